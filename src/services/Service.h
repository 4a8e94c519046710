#pragma once

#include "engine/base/TypeName.h"

#include <stdexcept>

namespace landslide
{
// The base of every service's interface. The application owns one implementation of each; the game finds it here.
template<class Interface>
class Service
{
public:
    static Interface& Current()
    {
        if (!m_current)
            throw std::logic_error(TypeName<Interface>() + " is not provided.");
        return static_cast<Interface&>(*m_current);
    }

    static bool IsProvided() { return m_current != nullptr; }

protected:
    Service() { m_current = this; }
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;
    virtual ~Service() { m_current = nullptr; }

private:
    static inline Service* m_current = nullptr;
};
}
