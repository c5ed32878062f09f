// The queue through which other threads hand work to the main thread.
#pragma once

#include <chrono>
#include <functional>

namespace zandrel {

class MainThread {
 public:
  // Any thread. The work runs under the frame guard at the start of the next frame, or sooner while the loop waits
  // for that frame. What is still queued when the App ends is dropped.
  static void Post(std::function<void()> work);

  // Runs what is queued; true if there was anything.
  static bool RunPosted();
  // Sleeps until something is queued or the time is up; true if something is.
  static bool WaitForWork(std::chrono::steady_clock::time_point deadline);
  static void DropPosted();
};

}  // namespace zandrel
