/*
 * Brings the deploy screen in line with a state that was reached elsewhere. A reconnection closes
 * the waiting notice, restores the panels, reloads the buffs of each side and starts the
 * countdown. A spectator's update is filtered by state, role and cards before the extra cards are
 * opened and the arrangement is announced. The music is chosen anew from the current state at each
 * call.
 */
#include "battle/deploy/recovery/round_followers.h"

#include <algorithm>

#include "battle/deploy/arcanes/pick_panel.h"
#include "battle/deploy/cards/card_presenter.h"
#include "battle/deploy/finish/countdown.h"
#include "battle/deploy/model/card_arrangement.h"
#include "battle/deploy/opening/deploy_panels.h"
#include "battle/deploy/recovery/resumed_cards.h"
#include "battle/model/state/player_info.h"
#include "battle/model/state/rounds.h"
#include "battle/replay/services/buff_observer.h"
#include "engine/base/log.h"
#include "framework/audio/game_audio.h"

namespace zandrel {

void DeployCardNetworkRecoveryPlayerInfoHandler::NetworkRecoveryPlayerInfo() {
  panels_->CloseWaitForReturn();
  panels_->Restore();
  for (const PlayerType side : kPlayerTypes) buffs_->UpdateBuffFromServer(side);
  countdown_->Start();
}

void SpectateDeployCardResultHandler::SetUp() {
  picks_->RegisterOnReceivedCmdEvent({this, &SpectateDeployCardResultHandler::OnReceivedSpectateResultEvent_});
}

void SpectateDeployCardResultHandler::OnReceivedSpectateResultEvent_() {
  if (state_->GetCurrentState() != BattleState::DeployCard || !role_->CheckSelfIsSpectate()) return;
  const std::vector<PokerCard>& cards = watched_->GetSpectateCards();
  const ArcaneIDType arcane = playerInfo_->GetSelfInfo().ArcaneSkillID;
  // While the watched player still chooses among candidates, nothing is shown; a later result with
  // the pick settled gets through.
  if (ResumePokerCorrectionTool::IsPickOpen(arcane, cards)) return;
  if (Count(cards) < kDeckCardCount || !AreRealCards(cards)) return LogError("The watched cards cannot be shown.");

  // The check above ensures thirteen cards, so the iterator stays in range. An equal number of
  // cards on the table means that the extras are already open.
  if (Count(cards) <= kCardSlotCount && cards.size() != cards_->GetCurrentTotalCards().size()) {
    onOpenAdditionalPokers_({cards.begin() + kDeckCardCount, cards.end()});
  }
  if (arcane == ArcaneIDType::PickPokerCard) pickPanel_->ClosePanel();
  onSpectateResult_();
}

void DeployCardBGMHandler::PlayBGM() { music_->PlayBGM(ChooseClip()); }

BGMClip DeployCardBGMHandler::ChooseClip() const {
  // Guild war is decided first, so neither the last round nor low HP changes its music.
  if (entry_->CheckIsGuildWarMode()) {
    const BattleStrongholdState& stronghold = playerInfo_->StrongholdState();
    const bool isBoss = modes_->IsLegendaryStronghold(stronghold.AreaID, stronghold.StrongholdID);
    return isBoss ? BGMClip::GuildWarBossBattle : BGMClip::GuildWarNormalBattle;
  }
  // Either side's low HP is enough, not just the player's own.
  const bool isAnyoneDying = std::ranges::any_of(kPlayerTypes, [this](PlayerType side) {
    const PlayerInfoData& player = playerInfo_->GetPlayerInfo(side);
    return PlayerinfoTool::CheckPlayerIsDying(static_cast<float>(player.CurrentHP), static_cast<float>(player.MaxHP));
  });
  return rounds_->IsLastRound() || isAnyoneDying ? BGMClip::FinalRoundDeployDeck : BGMClip::DeployDeck;
}

}  // namespace zandrel
