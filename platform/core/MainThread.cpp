/*
 * Queues tasks behind one mutex until Drain runs them; Handoff wraps a function so that each call
 * posts a copy of it.
 */
#include "platform/core/MainThread.h"

#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace eng {
namespace {

// Initialised before main, so on the main thread.
const std::thread::id kMainThread = std::this_thread::get_id();

std::mutex& Lock() {
  static std::mutex m;
  return m;
}
std::vector<std::function<void()>>& Queue() {
  static std::vector<std::function<void()>> q;
  return q;
}

}  // namespace

void MainThread::Post(std::function<void()> task) {
  std::lock_guard l(Lock());
  Queue().push_back(std::move(task));
}

void MainThread::Drain() {
  std::vector<std::function<void()>> tasks;
  {
    // Swap under the lock, run outside it: a task that calls Post would otherwise lock the same
    // non-recursive mutex again.
    std::lock_guard l(Lock());
    tasks.swap(Queue());
  }
  for (auto& t : tasks)
    if (t) t();
}

void MainThread::Clear() {
  // Outlives the lock below, so destructors of the tasks' captures run unlocked and may call Post.
  std::vector<std::function<void()>> dropped;
  {
    std::lock_guard l(Lock());
    dropped.swap(Queue());
  }
}

std::function<void()> MainThread::Handoff(std::function<void()> f) {
  return [f = std::move(f)] { Post(f); };
}

std::function<void()> MainThread::Handoff(std::weak_ptr<void> alive, std::function<void()> f) {
  return [alive = std::move(alive), f = std::move(f)] {
    Post([alive, f] {
      // Tested when the task runs, not when it is posted: the receiver can go in between.
      if (!alive.expired()) f();
    });
  };
}

bool MainThread::IsCurrent() { return std::this_thread::get_id() == kMainThread; }

}  // namespace eng
