// The codes of an answer's `Result` that every call shares. A call whose answer tells more codes apart names them
// beside its answer, in a struct of the call's name and `Result` (`ManualRefreshEvolveStoreResult`); a call whose
// codes are few and fixed has an enum for its `Result` instead (`ResumePurchaseResult`).
#pragma once

namespace zandrel {

struct CallResult {
  static constexpr int kSuccess = 0;
  // What the local server answers when it turns a call down for a reason that the call has no code of its own for.
  static constexpr int kRefused = 1;
};

}  // namespace zandrel
