/*
 * Decides when the two surrender buttons are shown and when they are masked. Both share one mask
 * rule and one click action, but each has its own visibility.
 */
#include "battle/room/surrender/surrender_button.h"

#include "battle/model/state/room_state.h"
#include "battle/model/state/rounds.h"

namespace zandrel {

REGISTER_VIEW(SurrenderButtonView)

void SurrenderButtonPresenter::Initialize() {
  inside_->SetButtonActive(!entry_->CheckIsTutorialMode());
  HideOutsideButton();
}

void SurrenderButtonPresenter::ShowOutsideButtonAfterCheckRoomType() {
  outside_->SetButtonActive(entry_->CheckIsTrainingMode());
}

void SurrenderButtonPresenter::SetButtonMaskAfterCheck() {
  // A spectator sees the mask even in a round that allows surrender.
  const bool isMasked = role_->CheckSelfIsSpectate() || !IsSurrenderAllowed();
  inside_->SetButtonMaskActive(isMasked);
  outside_->SetButtonMaskActive(isMasked);
}

void SurrenderButtonPresenter::RegisterOnClickEvent(const Callback<>& action) {
  inside_->RegisterOnClickEvent(action);
  outside_->RegisterOnClickEvent(action);
}

bool SurrenderButtonPresenter::IsSurrenderAllowed() const {
  // These three modes allow it in any round; the others leave it to the current round.
  return entry_->CheckIsBattleWithFriend() || entry_->CheckIsTrainingMode() || entry_->CheckIsGuildWarMode() ||
         rounds_->IsCurrentRoundCanSurrender();
}

}  // namespace zandrel
