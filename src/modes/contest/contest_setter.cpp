/*
 * Joins the contest's button, entrance, panels and handler to one another and to the lobby's
 * identity, arcane and currency features. Control goes from the button to the entrance, which asks
 * for the main panel through its callback. SetUp must run before the button is used, and OnUpdate
 * must keep running for the contest's timers and animations.
 */
#include "modes/contest/contest_setter.h"

#include "boosts/arcane_facade.h"
#include "lobby/currency_bar_facade.h"
#include "modes/contest/contest_facade.h"
#include "modes/contest/contest_handlers.h"
#include "social/identity/player_identity_facade.h"

namespace zandrel {

void ContestBattleSetter::SetUp() {
  main_->SetUp();
  button_->SetUp();
  button_->RegisterOnNeedOpenContestBattle([this] { entrance_->OpenPanel(); });
  panel_->RegisterOnNeedOpenArcaneDetailPanel([this](ArcaneIDType arcane, int level) {
    arcanes_->OpenDetailPanelFromOtherSystem(arcane, level, ArcaneOpenMode::ContestBattleBag);
  });
  main_->RegisterOnNeedRefreshLobbyButton([this] { button_->RefreshLobbyButtonDirectlyIfInLobby(); });
  // Both boards get a copy of the same callback, so a card opens the same identity panel from
  // either.
  const auto openIdentity = [this](const std::string& friendCode) { identity_->OpenPanel(friendCode); };
  panel_->RegisterOnNeedOpenPlayerIdentity(openIdentity);
  lastSeason_->RegisterOnNeedOpenPlayerIdentity(openIdentity);
  handler_->RegisterOnNeedFlyHonorCoin([this] { currencyBar_->RefreshCurrencyWithFlyAnim(); });
  entrance_->RegisterOnNeedOpenMainPanel([this] {
    // Set just before opening, so the panel's request to close reaches the button's facade.
    main_->RegisterOnNeedCloseContestBattle([this] { button_->CloseContestBattle(); });
    main_->OpenPanel();
  });
}

// The season-reward panel is ticked here whichever feature opened it.
void ContestBattleSetter::OnUpdate(float deltaTime) {
  main_->OnUpdate(deltaTime);
  button_->OnUpdate(deltaTime);
  claimSeasonReward_->OnUpdate(deltaTime);
}

}  // namespace zandrel
