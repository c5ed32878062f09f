/*
 * Sends each call for a side to the presenter of the panel in use, and keeps the opponent's total
 * damage in step with it. Presenter_ asks the player info at every call whether the opponent is an
 * immortal monster, so that info has to be in place before a panel is shown or refreshed. Values
 * for deploying, appended hits and a new round are fetched here, while those for draw effects and
 * team buffs come from the caller.
 */
#include "battle/hud/panels/player_info_group.h"

#include "battle/hud/panels/player_info_views.h"
#include "battle/model/state/player_info.h"
#include "battle/model/state/room_state.h"
#include "battle/model/values/deploy_values.h"

namespace zandrel {

// Both presenters are built around views injected on the spot, so the views have to be bound
// before the group is first made.
PlayerInfoGroup::PlayerInfoGroup()
    : self_(PlayerType::Self, *Inject<SelfPlayerInfoView>()),
      opponent_(PlayerType::Opponent1, *Inject<OpponentInfoView>()) {}

void PlayerInfoGroup::Show(PlayerType side) {
  Presenter_(side).Show();
  totalDamage_->OpanePanel(side);
}

void PlayerInfoGroup::Hide(PlayerType side) {
  if (side == PlayerType::Self) return self_.Hide();
  // Both, as the last battle's opponent may have been of the other kind.
  opponent_.Hide();
  boss_->Hide();
  totalDamage_->ClosePanel(side);
}

void PlayerInfoGroup::GetHurt(PlayerType side) { Presenter_(side).View().GetHurt(); }
void PlayerInfoGroup::PlayDieAnim(PlayerType side) { Presenter_(side).View().PlayDieAnim(); }
void PlayerInfoGroup::PlayDieOverAnim(PlayerType side) { Presenter_(side).View().PlayDieOverAnim(); }

void PlayerInfoGroup::ForceQuit() {
  for (const PlayerType side : kPlayerTypes) Hide(side);
  // Hide has already closed the boss's panel; this also stops its rank animation and cancels the
  // delayed call that would end it.
  boss_->ForceQuit();
}

void PlayerInfoGroup::SetGameStartPlayerInfo(PlayerType side) {
  Presenter_(side).SetGameStartPlayerInfo(names_->GetPlayerName(side));
  totalDamage_->RefreshFromStart(side);
}

void PlayerInfoGroup::RefreshPlayerInfoFromServer(PlayerType side) {
  Presenter_(side).RefreshDisplayValuesFromServerData();
  totalDamage_->RefreshFromServerData(side);
}

void PlayerInfoGroup::RefreshDeployingLifeInfo(PlayerType side) {
  // The stage matters to the boss's presenter alone, which skips some stages; the ordinary one
  // shows the values whatever the stage.
  Presenter_(side).RefreshLifeStage(LifeStage::Deploying, deployingLife_->GetPlayerInfo(side));
}

void PlayerInfoGroup::RefreshAppendHitInfo(PlayerType side) {
  Presenter_(side).RefreshLifeStage(LifeStage::AppendHit, appendHit_->GetPlayerInfo(side));
}

void PlayerInfoGroup::RefreshStartNewRoundInfo(PlayerType side) {
  Presenter_(side).RefreshLifeStage(LifeStage::StartNewRound, startNewRound_->GetPlayerInfo(side));
}

void PlayerInfoGroup::RefreshDrawEffectInfo(PlayerType side, const LifeTweeningInfoData& values) {
  Presenter_(side).RefreshLifeStage(LifeStage::DrawEffect, values);
}

void PlayerInfoGroup::RefreshTeamBuffInfo(PlayerType side, const LifeTweeningInfoData& values) {
  Presenter_(side).RefreshLifeStage(LifeStage::TeamBuff, values);
}

// Has to come before RefreshBattleResultAllInfo, which reads the values that this fills. The HUD's
// module hooks it to the recorder of the replay's start state.
void PlayerInfoGroup::RecordPlayerInfoToBattleResultInfoData(PlayerType side) {
  Presenter_(side).RecordPlayerInfoToBattleResultInfoData();
}

void PlayerInfoGroup::RefreshBattleResultAllInfo(PlayerType side) {
  Presenter_(side).RefreshBattleResultAllInfo();
  totalDamage_->RefreshFromBattleResultInfo(side);
}

// Registers on all three panels instead of through Presenter_, whose answer holds only for the
// present opponent. The boss's panel reports Opponent1 as the ordinary one does, so the listener
// need not know which was tapped.
void PlayerInfoGroup::RegisterOnClickStrengthenDetailBtn(const Callback<PlayerType>& action) {
  self_.View().RegisterOnClickStrengthenDetailBtn([action] { action(PlayerType::Self); });
  opponent_.View().RegisterOnClickStrengthenDetailBtn([action] { action(PlayerType::Opponent1); });
  boss_->View().RegisterOnClickStrengthenDetailBtn([action] { action(PlayerType::Opponent1); });
}

PlayerInfoPresenter& PlayerInfoGroup::Presenter_(PlayerType side) {
  if (side == PlayerType::Self) return self_;
  return playerInfo_->CheckIsImmortalMonster() ? *boss_ : opponent_;
}

}  // namespace zandrel
