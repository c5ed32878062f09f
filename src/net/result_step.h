// A step outside any chain, whose caller wants the answer's result code. Like every step, it needs no binding. A write
// that failed ends with `kNotDelivered`, which is one more refusal to its caller; a read waits for the player.
#pragma once

#include <limits>
#include <utility>

#include "net/command.h"
#include "net/protocols/common/call_result.h"

namespace zandrel {

// The result code that a caller hears of a write that failed: one more refusal, which the connection panel has
// already explained to the player.
inline constexpr int kNotDelivered = std::numeric_limits<int>::min();

// Whether the server answered a write and turned it down, which its caller tells. A write whose answer went unheard,
// or that was held back while an earlier one is checked, may yet have been done: the connection panel or the word
// that it is still being checked has told the player, and its caller tells no failure of its own.
constexpr bool IsTurnedDown(int result) { return result != CallResult::kSuccess && result != kNotDelivered; }

template <class CommandType>
class ResultStep {
 public:
  static constexpr bool kAutoBind = true;
  using Request = typename CommandType::Request;
  using Result = typename CommandType::Result;
  void RegisterOnEndOfExecuted(Callback<int> onEnd) { onEnd_ = std::move(onEnd); }

 protected:
  // `store` hears every answer, refusals included, before the caller does.
  void Send_(Request request, Callback<const Result&> store = {}) {
    command_->Send(
        std::move(request),
        [this, store = std::move(store)](const Result& result) {
          store(result);
          onEnd_(result.Result);
        },
        [this](const std::exception&) { onEnd_(kNotDelivered); });
  }

 private:
  Inject<CommandType> command_;
  Callback<int> onEnd_;
};

}  // namespace zandrel
