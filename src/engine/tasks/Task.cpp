/*
 * Runs coroutines over many frames on behalf of an owner. Start puts a task in a shared list and
 * runs it to its first wait, which records the coroutine to continue and the reason; the main
 * loop's calls then resume those whose reason is met. A task awaited directly runs inside its
 * caller's state, while one awaited through a handle has its own and wakes its waiters when it
 * finishes. Stopping only marks a task, and FreeEnded destroys the coroutines later, so it must
 * not be called from inside one.
 */
#include "engine/tasks/Task.h"

#include "engine/time/Time.h"

#include <vector>

namespace landslide
{
// A started task, with the chain of tasks that it awaits in turn.
struct TaskState : std::enable_shared_from_this<TaskState>
{
    enum class Status
    {
        Running,
        Finished,
        Stopped,
    };

    TaskState(const Trackable& taskOwner, Task task) : owner(&taskOwner), root(std::move(task))
    {
        root->m_coroutine.promise().state = this;
        innermost = root->m_coroutine;
    }

    // The status alone is not enough: when the owner goes, nothing changes it until FreeEnded.
    bool IsRunning() const { return status == Status::Running && owner; }

    void Stop()
    {
        if (status == Status::Running)
            status = Status::Stopped;
    }

    // The coroutine may lie deep in a chain of awaited tasks; Resume continues there, not at the
    // root.
    void Suspend(std::coroutine_handle<> coroutine, Wait reason)
    {
        innermost = coroutine;
        wait = std::move(reason);
        suspendedInFrame = Time::FrameCount();
    }

    bool IsDue();
    void Resume();
    void Finish();

    Ref<const Trackable> owner;
    // Optional, so that FreeEnded can destroy the coroutine while handles still hold the state.
    std::optional<Task> root;
    std::coroutine_handle<> innermost;
    Status status = Status::Running;
    Wait wait;
    std::int64_t suspendedInFrame = 0;
    std::vector<std::shared_ptr<TaskState>> waiters;
};

namespace
{
// Sums of frame lengths fall a hair short of round figures.
constexpr double TIME_TOLERANCE = 1e-6;

std::vector<std::shared_ptr<TaskState>> tasks;
}

bool TaskState::IsDue()
{
    // A wait begun in frame 7 is not met before frame 8, even for zero seconds or when ResumeDue
    // runs later in frame 7.
    if (!IsRunning() || suspendedInFrame == Time::FrameCount())
        return false;
    switch (wait.kind)
    {
    case Wait::Kind::Frame:
        return true;
    case Wait::Kind::GameTime:
        return Time::GameTime() + TIME_TOLERANCE >= wait.until;
    case Wait::Kind::RealTime:
        return Time::UnscaledTime() + TIME_TOLERANCE >= wait.until;
    case Wait::Kind::Condition:
        try
        {
            // The condition may itself stop the task, so that is asked again after it.
            return wait.condition() && IsRunning();
        }
        catch (...)
        {
            Log::CurrentException();
            Stop();
            return false;
        }
    // The end of the frame and other tasks resume their waiters elsewhere; a halt is never
    // resumed.
    default:
        return false;
    }
}

void TaskState::Resume()
{
    // While it runs it waits for nothing that a frame could bring.
    wait = {Wait::Kind::OtherTask};
    innermost.resume();
    // The root is done only when the whole chain has returned; otherwise the task has met another
    // wait or was stopped.
    if (root->m_coroutine.done())
        Finish();
}

void TaskState::Finish()
{
    if (const std::exception_ptr exception = root->m_coroutine.promise().exception)
    {
        Stop();
        Guarded([&] { std::rethrow_exception(exception); });
    }
    if (status == Status::Stopped)
        return;
    // Set before the waiters run, so that one awaiting this task again goes straight on.
    status = Status::Finished;
    for (const auto& waiter : std::exchange(waiters, {}))
        if (waiter->IsRunning())
            waiter->Resume();
}

std::coroutine_handle<> Task::ReturnToCaller::await_suspend(Coroutine finished) noexcept
{
    const promise_type& promise = finished.promise();
    // A task stopped while the inner one ran does not return to its caller; control goes back to
    // Resume.
    if (promise.caller && promise.state->IsRunning())
        return promise.caller;
    return std::noop_coroutine();
}

// Destroying a coroutine also destroys the tasks held in its frame, so freeing the root frees the
// chain.
Task::~Task()
{
    if (m_coroutine)
        m_coroutine.destroy();
}

std::coroutine_handle<> Task::await_suspend(Coroutine caller)
{
    TaskState* state = caller.promise().state;
    if (!state->IsRunning())
        return std::noop_coroutine();
    m_coroutine.promise().state = state;
    m_coroutine.promise().caller = caller;
    return m_coroutine;
}

void Task::await_resume() const
{
    // Thrown on in the caller, so an exception climbs the chain until it is caught or reaches the
    // root, where Finish takes it.
    if (m_coroutine.promise().exception)
        std::rethrow_exception(m_coroutine.promise().exception);
}

bool TaskHandle::IsRunning() const
{
    return m_state && m_state->IsRunning();
}

void TaskHandle::Stop() const
{
    if (m_state)
        m_state->Stop();
}

bool TaskHandle::await_suspend(Task::Coroutine waiter) const
{
    TaskState& waiting = *waiter.promise().state;
    // False lets the waiter go on at once. An empty handle counts as finished.
    if (!m_state || m_state->status == TaskState::Status::Finished)
        return !waiting.IsRunning();
    waiting.Suspend(waiter, {Wait::Kind::OtherTask});
    if (m_state->IsRunning())
        m_state->waiters.push_back(waiting.shared_from_this());
    return true;
}

bool Wait::await_suspend(Task::Coroutine waiter)
{
    TaskState& waiting = *waiter.promise().state;
    if (kind == Kind::Halt && waiting.owner)
        Tasks::StopAll(*waiting.owner);
    // An exception from this first asking is thrown inside the task, which may catch it; a later
    // one, in IsDue, stops the task.
    if (kind == Kind::Condition && waiting.IsRunning() && condition())
        return false;
    waiting.Suspend(waiter, std::move(*this));
    return true;
}

Wait NextFrame()
{
    return {Wait::Kind::Frame};
}

Wait EndOfFrame()
{
    return {Wait::Kind::EndOfFrame};
}

Wait Seconds(double seconds)
{
    // The time is fixed when the wait is made, not when it is awaited: two seconds made at 10.0
    // and awaited at 11.5 end at 12.0.
    return {Wait::Kind::GameTime, Time::GameTime() + seconds};
}

Wait RealSeconds(double seconds)
{
    return {Wait::Kind::RealTime, Time::UnscaledTime() + seconds};
}

Wait Until(std::function<bool()> condition)
{
    return {Wait::Kind::Condition, 0, std::move(condition)};
}

Wait Halt()
{
    return {Wait::Kind::Halt};
}

TaskHandle Tasks::Start(const Trackable& owner, Task task)
{
    // A copy of the pointer, not a reference into the list: the task may start others, and the
    // list may then move its elements.
    const auto state = tasks.emplace_back(std::make_shared<TaskState>(owner, std::move(task)));
    if (state->IsRunning())
        state->Resume();
    return TaskHandle(state);
}

void Tasks::StopAll(const Trackable& owner)
{
    for (const auto& task : tasks)
        if (task->owner.get() == &owner)
            task->Stop();
}

bool Tasks::AnyRunning(const Trackable& owner)
{
    return std::ranges::any_of(tasks,
                               [&](const auto& task) { return task->owner.get() == &owner && task->IsRunning(); });
}

// By index, because a task that resumes may start others.
void Tasks::ResumeDue()
{
    // The count is taken beforehand, so tasks started during the pass, which have already run to
    // their first wait, are not visited.
    for (std::size_t i = 0, count = tasks.size(); i < count; ++i)
        if (TaskState& task = *tasks[i]; task.IsDue())
            task.Resume();
}

void Tasks::ResumeAtEndOfFrame()
{
    // Gathered first, so a task that waits for the end of the frame again is not resumed twice in
    // one pass.
    std::vector<TaskState*> due;
    for (const auto& task : tasks)
        if (task->wait.kind == Wait::Kind::EndOfFrame)
            due.push_back(task.get());
    for (TaskState* task : due)
        if (task->IsRunning())
            task->Resume();
}

void Tasks::FreeEnded()
{
    std::erase_if(tasks,
                  [](const auto& task)
                  {
                      if (task->IsRunning())
                          return false;
                      // A task whose owner is gone still has the status Running; this makes it
                      // Stopped for the handles that remain.
                      task->Stop();
                      task->wait = {};
                      // Tasks that await each other hold each other's state, and would never be
                      // freed without this.
                      task->waiters.clear();
                      task->root.reset();
                      return true;
                  });
}
}
