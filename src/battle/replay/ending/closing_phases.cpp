/*
 * Runs the closing phases of a round: the shared drain of life, the monster's retreat, and the end
 * of the round or game. The drain repeats itself through tween callbacks until a player is out of
 * life, while the other phases wait on eventInvoker_. They report their end through phase_.OnOver,
 * which a ForceQuit during a timed wait prevents by cancelling the pending step.
 */
#include "battle/replay/ending/closing_phases.h"

#include <algorithm>
#include <cmath>

#include "battle/hud/chat/battle_chat.h"
#include "battle/hud/panels/player_info_group.h"
#include "battle/hud/panels/player_info_presenters.h"
#include "battle/replay/attacks/general_attack.h"
#include "battle/replay/both_players.h"
#include "battle/replay/ending/announcements.h"
#include "battle/result/battle_info_parser.h"
#include "battle/result/tween_group.h"
#include "battle/room/stage/battle_background.h"
#include "battle/room/surrender/surrender_button.h"

namespace zandrel {
namespace {

constexpr float kDuelSteps = 5;
constexpr float kEscapeTime = 1;
constexpr float kGameOverDelay = 0.5f;
constexpr float kGameOverTime = 1;
// A boss's damage rank gets the time to finish its animation.
constexpr float kGameOverTimeWithRank = 1.5f;
constexpr float kRoundEndDelayWithRank = 2;

}  // namespace

void WhoIsWinnerHandler::Initialize() {
  for (const PlayerType player : kPlayerTypes) heroes_->Of(player).Hide();
  ForceQuit();
}

void WhoIsWinnerHandler::ForceQuit() { view_->Hide(); }

void WhoIsWinnerHandler::StartDecreaseAllLife() {
  if (parser_->CheckAnyPlayerDead()) return Finish_();
  view_->Show();
  for (const PlayerType player : kPlayerTypes) {
    heroes_->Of(player).InitializeRowData(rowType_, GetRowResult_(player));
    heroes_->Of(player).ShowGeneralAttack();
  }
  // Set once, from the life at the start, so that the steps do not shrink as life runs out.
  fullStep_ = WeakerLife_() / kDuelSteps;
  DecreaseOnce_();
}

float WhoIsWinnerHandler::WeakerLife_() const {
  return std::min(parser_->GetPlayerRemainHp(PlayerType::Self), parser_->GetPlayerRemainHp(PlayerType::Opponent1));
}

void WhoIsWinnerHandler::DecreaseOnce_() {
  if (parser_->CheckAnyPlayerDead() || selfResult_.CurrentHP < 1 || oppoResult_.CurrentHP < 1) return Finish_();
  // With 1003 life fullStep_ is 200.6: five steps of 200 leave 3, and a sixth takes those. The
  // lower bound of 1 keeps the drain moving when a fifth is less than that: 3 life gives 0.6 and
  // goes in three steps of 1.
  const float step = std::trunc(std::max(std::min(fullStep_, WeakerLife_()), 1.f));
  TweenBoth(
      *tweens_, [&](PlayerType player) { tweens_->StartDecreaseAllHp(player, step); }, [this] { DecreaseOnce_(); });
}

void WhoIsWinnerHandler::Finish_() {
  Initialize();
  phase_.OnOver();
}

void MonsterEscapeHandler::ForceQuit() {
  eventInvoker_.CancelAllInvoke();
  view_->Hide();
}

void MonsterEscapeHandler::MonsterEscape() {
  // A battle that is already decided ends the phase at once, without the banner.
  if (parser_->CheckAnyPlayerDead()) return phase_.OnOver();
  view_->Show();
  eventInvoker_.Invoke(this, &MonsterEscapeHandler::Finish_, kEscapeTime);
}

void MonsterEscapeHandler::Finish_() {
  view_->Hide();
  phase_.OnOver();
}

void RoundBattleResultEndProcessHandler::ForceQuit() {
  eventInvoker_.CancelAllInvoke();
  finishView_->Hide();
}

void RoundBattleResultEndProcessHandler::StartOneRoundBattleEndProcess() {
  // The round ends without delay unless the damage rank is still animating, which holds it back
  // for two seconds.
  eventInvoker_.Invoke([this] { phase_.OnOver(); },
                       damageRank_->IsDamageRankAnimPlaying() ? kRoundEndDelayWithRank : 0);
}

void RoundBattleResultEndProcessHandler::StartGameOverProcess() {
  eventInvoker_.Invoke(this, &RoundBattleResultEndProcessHandler::ShowGameOver_, kGameOverDelay);
}

void RoundBattleResultEndProcessHandler::EndProcess() {
  for (const PlayerType player : kPlayerTypes) panels_->Hide(player);
  chatButton_->Hide();
  surrenderButtons_->HideOutsideButton();
}

void RoundBattleResultEndProcessHandler::ShowGameOver_() {
  timeScale_->BattleSpeedRecovery();
  finishView_->Show();
  // The rank is checked only now, half a second after StartGameOverProcess, so an animation that
  // has ended by then no longer lengthens the banner's time.
  eventInvoker_.Invoke(this, &RoundBattleResultEndProcessHandler::FinishGame_,
                       damageRank_->IsDamageRankAnimPlaying() ? kGameOverTimeWithRank : kGameOverTime);
}

void RoundBattleResultEndProcessHandler::FinishGame_() {
  background_->Hide();
  finishView_->Hide();
  phase_.OnOver();
}

}  // namespace zandrel
