// The padlocks over the places whose cards cannot be moved in this round.
#pragma once

#include <span>

#include "framework/inject/inject.h"
#include "framework/view/view.h"

namespace zandrel {

class LockPokerCardParser;

// A padlock rattles when it is tapped, and keeps the tap from the card below.
class LockPokerCardView : public UIViewBase {
 public:
  void SetLocks(std::span<const int> indexes);

 private:
  void SetUpHook_() override;

  Children<Object> slots_{this, "slot"};
};

class LockPokerCardPresenter {
 public:
  void Open();
  void Close() { view_->Hide(); }

 private:
  Inject<LockPokerCardView> view_;
  Inject<LockPokerCardParser> locks_;
};

}  // namespace zandrel
