/*
 * Works out the lobby button's hint and red dot from stored models, without asking the server.
 */
#include "modes/contest/contest_presenters.h"

#include "framework/localization/localization.h"

namespace zandrel {

using enum CoolingDeckType;

void LobbyContestBattleButtonPresenter::RefreshDirectly() {
  const bool isRegistered = state_->GetRegisterInfo().RegisterState == ContestBattleRegisterState::RegisteredAndJoined;
  // Sign-up needs an unregistered player and fighting a registered one, so both cannot hold at
  // once. A registered player whose battle is open still gets no hint when HasNotInCDDeck is
  // false.
  const bool canSignUp = !limit_->IsArenaRankNotEnoughToRegister() && !isRegistered &&
                         state_->GetSeasonInfo().State == ContestBattleSeasonState::Rest;
  const bool canFight = isRegistered && states_->IsBattleOpening() && decks_->IsCoolingInfoExist(ContestBattle) &&
                        builder_->HasNotInCDDeck();
  if (canSignUp || canFight) {
    view_->SetHint(true, texts_->GetTextByKey(canSignUp ? "RankedMatchOpenForSignUp" : "RankedMatchBeginsBattle"));
  } else {
    view_->SetHint(false, "");
  }
  view_->SetRedDotActive(pending_->HasAward());
}

}  // namespace zandrel
