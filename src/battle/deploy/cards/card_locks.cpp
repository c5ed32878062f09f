/*
 * Puts a padlock on every deck place once, and then only turns the places on or off. The presenter
 * opens the view just when the round has locked cards.
 */
#include "battle/deploy/cards/card_locks.h"

#include <algorithm>

#include "battle/deploy/model/card_arrangement.h"
#include "engine/animation/animator.h"
#include "ui/widgets/button_view.h"

namespace zandrel {

REGISTER_VIEW(LockPokerCardView)

void LockPokerCardView::SetUpHook_() {
  for (int i = 0; i < kDeckCardCount; ++i) {
    auto& padlock = BuildView<UIButtonView>("battle/arcanes/card_lock", slots_[i]);
    padlock.RegisterOnClick([&padlock] { padlock.GetObject().Get<Animator>()->SetTrigger("FeedBack"); });
  }
  Hide();
}

void LockPokerCardView::SetLocks(std::span<const int> indexes) {
  // Every place is set anew, so no padlock of an earlier round stays. The indexes {0, 4} leave
  // only those two on.
  for (int i = 0; i < Count(slots_); ++i) slots_[i].SetActive(std::ranges::count(indexes, i) > 0);
}

void LockPokerCardPresenter::Open() {
  if (!locks_->CheckHasLockedPokerCard()) return;
  view_->SetLocks(locks_->GetLockedIndexes());
  view_->Show();
}

}  // namespace zandrel
