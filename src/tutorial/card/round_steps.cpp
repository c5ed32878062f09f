/*
 * Replays the two scripted rounds and then opens the result screen. Play_ is the path both rounds
 * share: it closes the deploy screen, builds the opening packet, derives the result from it and
 * gives both to the battle, which answers through one callback for a pause and one for the end.
 * The step passes its updates on to the battle.
 */
#include "tutorial/card/round_steps.h"

#include "app/model/tutorial_name.h"
#include "battle/scripted_round_facade.h"
#include "battle/widgets/game_result.h"
#include "rewards/common_award_observer.h"
#include "tutorial/card/deploy_facade.h"
#include "tutorial/card/deploy_tables.h"
#include "tutorial/card/round_results.h"
#include "tutorial/steps/conversation_steps.h"

namespace zandrel {
namespace {

constexpr int kArcaneRound = 2;

}  // namespace

void ClickStartStep::Play_(int round, Callback<> onPauseCompare, Callback<> onEnd) {
  deploy_->Close();
  NewBattleRoundPacket start = tables_->BuildNewBattleRoundPacket(round);
  // Changed before the result is built, because the result packet copies these states and has to
  // show the same 0.
  if (round == kArcaneRound) At(start.PlayerBattleStates, PlayerType::Self).CurrentPokerMana = 0;
  battle_->Play(tables_->BuildStartBattlePacket(round), start, results_->BuildResultPacket(start),
                std::move(onPauseCompare), std::move(onEnd));
}

void ClickStartStep::OnUpdateHook_(float deltaTime) { battle_->OnUpdate(deltaTime); }

void ClickStart1Step::OnClickButton_() {
  Play_(1, {this, &ClickStart1Step::OnPauseCompare_}, {this, &ClickStart1Step::OnBattleEnd_});
}

void ClickStart1Step::OnPauseCompare_() {
  // Each pause takes the next talk, so the section needs one for every pause. The comparison goes
  // on only when the player's click calls ContinueCompare.
  stopTalkStep_->SetStepData(talks_->Get(currentStopStep_++));
  stopTalkStep_->RegisterOnClickAction([this] {
    display_->CloseAll();
    battle_->ContinueCompare();
  });
  stopTalkStep_->Active();
}

void ClickStart1Step::OnBattleEnd_() {
  constexpr float kTitleSeconds = 1;
  deploy_->OpenRound(kArcaneRound);
  battle_->ShowRoundTitle(kArcaneRound);
  eventInvoker_.Invoke(
      [this] {
        battle_->CloseRoundTitle();
        deploy_->SetArcaneButtonFullMana(kArcaneRound);
        onExecuteEnd_();
      },
      kTitleSeconds);
}

void ClickStart2Step::OnClickButton_() {
  // Nobody speaks in this round, so a pause is answered by continuing at once.
  Play_(kArcaneRound, {battle_.Get(), &ScriptedRoundFacade::ContinueCompare}, onExecuteEnd_);
}

void ShowBattleResultStep::Active() {
  constexpr float kPerformanceSeconds = 3.5f;
  Display_();
  const AwardContentData chest = awards_->GetAwardContentData(
      AwardDefine{.AwardType = static_cast<int>(CommonAwardType::Chest), .AwardItemID = 1, .AwardNumber = 1});
  // The opponent's full HP from round 1 is shown as the total damage dealt.
  const TutorialPlayerInfo opponent = tables_->GetDeployTutorialPlayerInfoByRound(PlayerType::Opponent1, 1);
  screen_->OpenGameResultPanel({.GameMode = GameMode::Tutorial,
                                .SelfPlayerName = TutorialName::GetName(),
                                .OpponentName = tables_->GetOpponentName(),
                                .SelfResult = BattleResultType::Win,
                                .GainBattleChestStatus = GainBattleChestStatus::HasChest,
                                .AwardDefines = {{CommonAwardType::Chest, chest.AwardIcon, chest.AwardMessage}},
                                .OtherInfo = {.TotalDamage = opponent.MaxHP}});
  eventInvoker_.Invoke(this, &ShowBattleResultStep::OnEndPerformance_, kPerformanceSeconds);
}

void ShowBattleResultStep::OnEndPerformance_() {
  // The button is offered only now, after the 3.5 seconds, so the result can't be closed earlier.
  view_->RegisterOnClickButtonEvent([this] {
    screen_->Close();
    battle_->LeaveRoom();
    onExecuteEnd_();
  });
  view_->Show();
}

}  // namespace zandrel
