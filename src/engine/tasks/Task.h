#pragma once

#include "engine/base/Signal.h"

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <utility>

namespace landslide
{
struct TaskState;

// A coroutine that may span frames. It runs once it is started on an owner, or awaited by a task that runs.
// Pass it arguments by value, and never make a capturing lambda one.
class [[nodiscard]] Task
{
public:
    struct promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    struct ReturnToCaller : std::suspend_always
    {
        std::coroutine_handle<> await_suspend(Coroutine finished) noexcept;
    };

    struct promise_type
    {
        Task get_return_object() { return Task(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }

        TaskState* state = nullptr;
        std::coroutine_handle<> caller;
        std::exception_ptr exception;
    };

    Task(Task&& other) noexcept : m_coroutine(std::exchange(other.m_coroutine, {})) {}
    ~Task();

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(Coroutine caller);
    void await_resume() const;

private:
    friend struct TaskState;

    explicit Task(Coroutine coroutine) : m_coroutine(coroutine) {}

    Coroutine m_coroutine;
};

// A task that has been started. Whoever awaits one that was stopped, or that threw, never resumes.
class TaskHandle
{
public:
    TaskHandle() = default;
    explicit TaskHandle(std::shared_ptr<TaskState> state) : m_state(std::move(state)) {}

    bool IsRunning() const;
    void Stop() const;

    bool await_ready() const { return false; }
    bool await_suspend(Task::Coroutine waiter) const;
    void await_resume() const {}

private:
    std::shared_ptr<TaskState> m_state;
};

// What a task waits for; made by the functions below.
struct [[nodiscard]] Wait
{
    enum class Kind
    {
        Frame,
        EndOfFrame,
        GameTime,
        RealTime,
        Condition,
        OtherTask,
        Halt,
    };

    bool await_ready() const { return false; }
    bool await_suspend(Task::Coroutine waiter);
    void await_resume() const {}

    Kind kind = Kind::Frame;
    double until = 0;
    std::function<bool()> condition = {};
};

Wait NextFrame();
Wait EndOfFrame();
Wait Seconds(double seconds);
Wait RealSeconds(double seconds);

// Asked now, then once a frame.
Wait Until(std::function<bool()> condition);

// Stops every task of the owner, this one among them: nothing after it runs.
Wait Halt();

// Lets a task wait for a callback. A late answer to a task that has been stopped is harmless.
//     Pending<bool> saved;
//     session.Save(saved.Resolver());
//     co_await saved.Answered();
template<class... Args>
class Pending
{
public:
    Callback<Args...> Resolver() const
    {
        return Callback<Args...>::Unowned([answer = m_answer](Args... args) { answer->emplace(args...); });
    }

    bool IsAnswered() const { return m_answer->has_value(); }

    Wait Answered() const
    {
        return Until([answer = m_answer] { return answer->has_value(); });
    }

    template<std::size_t Index = 0>
    const auto& Value() const
    {
        return std::get<Index>(m_answer->value());
    }

private:
    using Answer = std::optional<std::tuple<std::decay_t<Args>...>>;

    std::shared_ptr<Answer> m_answer = std::make_shared<Answer>();
};

namespace Tasks
{
// Runs the task up to its first wait. It dies with its owner.
TaskHandle Start(const Trackable& owner, Task task);

// A task that is running just now goes no further than its next wait.
void StopAll(const Trackable& owner);
bool AnyRunning(const Trackable& owner);

// For the main loop.
void ResumeDue();
void ResumeAtEndOfFrame();
void FreeEnded();
}
}
