/*
 * Keeps posted work in one mutex-guarded queue, which the main thread empties in batches.
 */
#include "engine/app/main_thread.h"

#include <condition_variable>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/base/log.h"

namespace zandrel {
namespace {

std::mutex mutex;
std::condition_variable arrived;
std::vector<std::function<void()>> queue;

// Swapping the queue out lets work run, or be destroyed, with the mutex free, so it may itself
// call Post; what it adds waits for the next batch.
std::vector<std::function<void()>> TakeQueue() {
  const std::scoped_lock lock(mutex);
  return std::exchange(queue, {});
}

}  // namespace

void MainThread::Post(std::function<void()> work) {
  const std::scoped_lock lock(mutex);
  queue.push_back(std::move(work));
  arrived.notify_one();
}

bool MainThread::RunPosted() {
  const auto taken = TakeQueue();
  for (const auto& work : taken) Guarded(work);
  return !taken.empty();
}

bool MainThread::WaitForWork(std::chrono::steady_clock::time_point deadline) {
  std::unique_lock lock(mutex);
  // The condition is checked before sleeping, so work posted earlier returns at once.
  return arrived.wait_until(lock, deadline, [] { return !queue.empty(); });
}

void MainThread::DropPosted() { TakeQueue(); }

}  // namespace zandrel
