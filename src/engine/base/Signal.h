#pragma once

#include "engine/base/Log.h"
#include "engine/base/Ref.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <vector>

namespace landslide
{
// A call tied to an owner: `{this, &Row::Refresh}` or `{this, [this] { ... }}`.
// Calling one that is empty, or whose owner is gone, does nothing.
template<class... Args>
class Callback
{
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    // A function that captures nothing cannot outlive anything.
    template<std::convertible_to<void (*)(Args...)> Function>
    Callback(Function function) : m_call(function), m_identity(IdentityOf(static_cast<void (*)(Args...)>(function)))
    {
    }

    template<class Owner, class Function>
    Callback(Owner* owner, Function function) : m_owner(owner), m_owned(true)
    {
        if constexpr (std::is_member_function_pointer_v<Function>)
        {
            m_identity = IdentityOf(function);
            m_call = [owner, function](Args... args) { (owner->*function)(std::forward<Args>(args)...); };
        }
        else
            m_call = std::move(function);
    }

    // For a function whose captures are all values or handles.
    static Callback Unowned(std::function<void(Args...)> function)
    {
        Callback callback;
        callback.m_call = std::move(function);
        return callback;
    }

    explicit operator bool() const { return m_call && (!m_owned || m_owner); }
    bool IsOwnedBy(const Trackable* owner) const { return m_owned && m_owner.get() == owner; }

    // Only named functions have an identity; a lambda with captures equals nothing.
    bool operator==(const Callback& other) const
    {
        return m_identity != Identity{} && m_identity == other.m_identity && m_owner == other.m_owner;
    }

    // Calls a copy, so that the function may replace the callback that holds it.
    void operator()(Args... args) const
    {
        if (const auto call = *this ? m_call : nullptr)
            call(std::forward<Args>(args)...);
    }

private:
    using Identity = std::array<char, 2 * sizeof(void*)>;

    template<class Pointer>
    static Identity IdentityOf(Pointer pointer)
    {
        static_assert(sizeof(Pointer) <= sizeof(Identity));
        Identity identity{};
        std::memcpy(identity.data(), static_cast<const void*>(&pointer), sizeof(Pointer));
        return identity;
    }

    std::function<void(Args...)> m_call;
    Ref<const Trackable> m_owner;
    Identity m_identity{};
    bool m_owned = false;
};

// An observer list. Subscribers are called in order from a snapshot, and need not unsubscribe before they die.
template<class... Args>
class Signal
{
public:
    void Add(Callback<Args...> subscriber)
    {
        std::erase_if(m_subscribers, [](const auto& other) { return !other; });
        m_subscribers.push_back(std::move(subscriber));
    }

    template<class Owner, class Function>
    void Add(Owner* owner, Function function)
    {
        Add({owner, std::move(function)});
    }

    // Removes the latest subscription of that function.
    void Remove(const Callback<Args...>& subscriber)
    {
        if (const auto found = std::find(m_subscribers.rbegin(), m_subscribers.rend(), subscriber);
            found != m_subscribers.rend())
            m_subscribers.erase(std::next(found).base());
    }

    template<class Owner, class Function>
    void Remove(Owner* owner, Function function)
    {
        Remove({owner, function});
    }

    void RemoveAll(const Trackable* owner)
    {
        std::erase_if(m_subscribers, [owner](const auto& subscriber) { return subscriber.IsOwnedBy(owner); });
    }

    void Clear() { m_subscribers.clear(); }

    bool Contains(const Callback<Args...>& subscriber) const
    {
        return std::find(m_subscribers.begin(), m_subscribers.end(), subscriber) != m_subscribers.end();
    }

    bool HasSubscribers() const
    {
        return std::any_of(m_subscribers.begin(), m_subscribers.end(), [](const auto& one) { return bool(one); });
    }

    void operator()(Args... args) const
    {
        for (const auto snapshot = m_subscribers; const auto& subscriber : snapshot)
            Guarded([&] { subscriber(args...); });
    }

private:
    std::vector<Callback<Args...>> m_subscribers;
};
}
