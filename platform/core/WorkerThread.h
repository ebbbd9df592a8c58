#pragma once
// A thread of its own that runs posted tasks in order. No lock is held while a task runs or is
// destroyed, so a task may post again or take any other lock.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace eng {

class WorkerThread {
 public:
  WorkerThread();
  // Runs what is still queued, then joins.
  ~WorkerThread();
  WorkerThread(const WorkerThread&) = delete;
  WorkerThread& operator=(const WorkerThread&) = delete;

  void Post(std::function<void()> task);
  // Waits until every task posted so far has run and been destroyed. Does nothing on the worker itself.
  void Flush();
  bool IsCurrent() const { return std::this_thread::get_id() == thread_.get_id(); }

 private:
  void Loop();
  std::mutex m_;
  std::condition_variable cv_;
  std::deque<std::function<void()>> queue_;
  bool busy_ = false;
  bool stop_ = false;
  std::thread thread_;  // last: started once the queue exists
};

}  // namespace eng
