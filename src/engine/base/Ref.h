#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

namespace landslide
{
// Anything that a Ref can point at, a subscriber can be tied to and a task can belong to.
class Trackable
{
public:
    Trackable() = default;
    Trackable(const Trackable&) = delete;
    Trackable& operator=(const Trackable&) = delete;
    virtual ~Trackable() { MarkDestroyed(); }

    bool IsAlive() const { return *m_alive; }

protected:
    void MarkDestroyed() { *m_alive = false; }

private:
    template<class>
    friend class Ref;

    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

[[noreturn]] void ThrowAbsentRef();

// A handle that reads as absent once its target is destroyed. Following an absent one throws.
template<class T>
class Ref
{
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template<std::convertible_to<T*> Pointer>
        requires std::is_pointer_v<Pointer>
    Ref(Pointer target) : m_target(target), m_alive(target ? static_cast<const Trackable*>(target)->m_alive : nullptr)
    {
    }

    template<class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : Ref(other.get())
    {
    }

    T* get() const { return m_alive && *m_alive ? m_target : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return &**this; }

    T& operator*() const
    {
        if (!*this)
            ThrowAbsentRef();
        return *m_target;
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }

private:
    T* m_target = nullptr;
    std::shared_ptr<bool> m_alive;
};
}
