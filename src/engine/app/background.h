// Work too slow for a frame, such as decoding a picture, done on a thread of its own, one piece at a time; its answer
// is handed back through `MainThread::Post`.
#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/app/main_thread.h"

namespace zandrel {

class Background {
 public:
  // `work` runs on the background thread and must touch nothing of the main thread's; `answer` then runs on the main
  // thread with its result, or with `Result{}` if it threw. An answer whose receiver may be gone by then checks a
  // handle first.
  template <class Result>
  static void Run(std::function<Result()> work, std::function<void(Result)> answer) {
    // The answer, and the handles in it, are copied and destroyed on the main thread only: the background thread
    // only moves the pointer to them on.
    auto answering = std::make_shared<const std::function<void(Result)>>(std::move(answer));
    auto token = std::make_shared<const InFlightToken>();
    Queue_([work = std::move(work), answering = std::move(answering), token = std::move(token)]() mutable {
      auto result = std::make_shared<Result>();
      try {
        *result = work();
      } catch (...) {  // No result: the answer gets the empty one.
      }
      MainThread::Post([answering = std::move(answering), token = std::move(token), result = std::move(result)] {
        (*answering)(std::move(*result));
      });
    });
  }

  // Pieces handed over whose answer has neither run nor been dropped: a driver waits for them as for calls.
  static int InFlight();

 private:
  struct InFlightToken {
    InFlightToken();
    ~InFlightToken();
  };

  static void Queue_(std::function<void()> work);
};

}  // namespace zandrel
