#pragma once

#include <string>
#include <string_view>

namespace landslide
{
// A component that the publisher's SDK reaches by the name of its object, so that it may be replaced by a restart.
class MessageReceiver
{
public:
    virtual void OnMessage(std::string_view function, const std::string& text) = 0;

    // Says whether an object of that name took the message.
    static bool Send(std::string_view objectName, std::string_view function, const std::string& text);

protected:
    ~MessageReceiver() = default;
};
}
