#include "engine/app/background.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace zandrel {
namespace {

std::atomic<int> inFlight = 0;

// Started at the first piece of work and stopped, its queue dropped, as the program ends.
class Worker {
 public:
  static Worker& Shared() {
    static Worker worker;
    return worker;
  }

  void Add(std::function<void()> work) {
    {
      const std::scoped_lock lock(mutex_);
      queue_.push_back(std::move(work));
    }
    arrived_.notify_one();
  }

 private:
  Worker()
      : thread_([this](const std::stop_token& stop) {
          while (const std::function<void()> work = Next_(stop)) work();
        }) {}

  ~Worker() {
    {
      const std::scoped_lock lock(mutex_);
      thread_.request_stop();
    }
    arrived_.notify_one();
  }

  std::function<void()> Next_(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    arrived_.wait(lock, [&] { return stop.stop_requested() || !queue_.empty(); });
    if (stop.stop_requested()) return {};
    std::function<void()> work = std::move(queue_.front());
    queue_.pop_front();
    return work;
  }

  std::mutex mutex_;
  std::condition_variable arrived_;
  std::deque<std::function<void()>> queue_;
  std::jthread thread_;  // Last, so that it stops and joins before the queue goes.
};

}  // namespace

Background::InFlightToken::InFlightToken() { ++inFlight; }
Background::InFlightToken::~InFlightToken() { --inFlight; }

int Background::InFlight() { return inFlight; }

void Background::Queue_(std::function<void()> work) { Worker::Shared().Add(std::move(work)); }

}  // namespace zandrel
