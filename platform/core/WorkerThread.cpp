/*
 * Runs posted closures one at a time on a dedicated thread; a single mutex guards the queue and
 * both flags, and a single condition variable carries the wake-ups in both directions.
 */
#include "platform/core/WorkerThread.h"

#include <utility>

namespace eng {

WorkerThread::WorkerThread() : thread_([this] { Loop(); }) {}

WorkerThread::~WorkerThread() {
  {
    std::lock_guard l(m_);
    stop_ = true;
  }
  cv_.notify_all();
  thread_.join();
}

void WorkerThread::Post(std::function<void()> task) {
  {
    std::lock_guard l(m_);
    queue_.push_back(std::move(task));
  }
  cv_.notify_all();
}

void WorkerThread::Flush() {
  if (IsCurrent()) return;
  std::unique_lock l(m_);
  cv_.wait(l, [this] { return queue_.empty() && !busy_; });
}

void WorkerThread::Loop() {
  for (;;) {
    std::function<void()> task;
    {
      std::unique_lock l(m_);
      cv_.wait(l, [this] { return stop_ || !queue_.empty(); });
      // Stopping alone does not end the loop: it returns once the queue is drained, so tasks still
      // queued at destruction run.
      if (queue_.empty()) return;
      task = std::move(queue_.front());
      queue_.pop_front();
      busy_ = true;
    }
    if (task) task();
    task = nullptr;  // its captures go before Flush returns
    {
      std::lock_guard l(m_);
      busy_ = false;
    }
    cv_.notify_all();
  }
}

}  // namespace eng
