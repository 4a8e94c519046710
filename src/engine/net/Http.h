#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace landslide
{
class HttpRequest
{
public:
    using Form = std::vector<std::pair<std::string, std::string>>;

    enum class Priority
    {
        Normal,
        Low,
    };

    // Only http and https. The request fails when nothing arrives for that long, and ends with the last handle on it.
    static HttpRequest Get(const std::string& url, double timeoutSeconds = 30, Priority priority = Priority::Normal);
    static HttpRequest PostForm(const std::string& url, const Form& form, double timeoutSeconds = 30);

    bool IsDone() const;
    // Empty after a success. A status of 400 or more is a failure.
    const std::string& error() const;
    const std::string& body() const;
    // From 0 to 1.
    float progress() const;

private:
    struct State;

    explicit HttpRequest(std::shared_ptr<State> state) : m_state(std::move(state)) {}

    std::shared_ptr<State> m_state;
};
}
