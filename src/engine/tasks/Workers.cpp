/*
 * Runs work on Qt's global thread pool and brings results back through a mutex-guarded queue,
 * which RunPosted empties from the main loop.
 */
#include "engine/tasks/Workers.h"

#include <QThreadPool>

#include <mutex>
#include <thread>

namespace landslide::Workers
{
namespace
{
const std::thread::id MAIN_THREAD = std::this_thread::get_id();

std::mutex postedMutex;
std::vector<Callback<>> posted;

std::vector<Callback<>> TakePosted()
{
    const std::scoped_lock lock(postedMutex);
    return std::exchange(posted, {});
}
}

void Run(std::function<void()> work)
{
    QThreadPool::globalInstance()->start([work = std::move(work)] { Guarded(work); });
}

void PostToMainThread(Callback<> action)
{
    const std::scoped_lock lock(postedMutex);
    posted.push_back(std::move(action));
}

bool IsMainThread()
{
    return std::this_thread::get_id() == MAIN_THREAD;
}

void RunPosted()
{
    // The whole batch is taken, and the lock released, before the first action runs, so an action
    // may itself post without deadlock; what it posts waits for the next call.
    for (const Callback<>& action : TakePosted())
        Guarded(action);
}

void Shutdown()
{
    // Waiting comes first, since work still running could post after the queue was emptied.
    QThreadPool::globalInstance()->waitForDone();
    TakePosted();
}
}
