// The codes of an answer's `Result` that every call shares. A call whose answer tells more codes apart names them
// beside its answer, in a struct of the call's name and `Result` (`ManualRefreshEvolveStoreResult`), or an enum of that
// name (`CreateGuildResult`); a call whose codes are few and fixed may type its `Result` with the enum
// (`ResumePurchaseResult`). The local server answers with these names, and the client tells codes apart by them.
#pragma once

namespace zandrel {

struct CallResult {
  static constexpr int kSuccess = 0;
  // What the local server answers when it turns a call down for a reason that the call has no code of its own for.
  static constexpr int kRefused = 1;
};

}  // namespace zandrel
