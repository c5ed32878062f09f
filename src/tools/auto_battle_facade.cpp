/*
 * Keeps battles going by answering the events of `AutoBattleObserver`. Starting, or the call for a
 * next battle, leads to `ScheduleNextBattle_`, which has `eventInvoker_` run `StartBattle_` after
 * the set delay; that picks the mode, and challenges go on to the runner, which remembers how far
 * the schedule has come. The invoker gets its time from `OnUpdate`, and the flag in `setting_`
 * decides whether anything happens at all.
 */
#include "tools/auto_battle_facade.h"

#include "battle/widgets/game_result_presenter.h"
#include "engine/base/log.h"
#include "tools/battle_log_facade.h"
#include "tools/check_result_handler.h"
#include "ui/dialogs/common_dialogs.h"

namespace zandrel {

void AutoChallengeBattleRunner::StartFlow(const ChallengeSchedule& schedule) {
  progress_.TotalBattleCount = 0;
  for (const ChallengeSetting& setting : schedule.Settings) progress_.TotalBattleCount += setting.BattleCount;
  // Comes before the fraction is worked out, so the battle being started counts already: the first
  // of 5 reports 0.2.
  StartNext_(schedule.Settings);
  const auto total = static_cast<float>(progress_.TotalBattleCount);
  progress_.Progress = total == 0 ? 0 : static_cast<float>(progress_.CurrentBattleCount) / total;
  AutoBattleObserver::UpdateChallengeProgress(progress_);
}

// With settings of 2 and 1 battles, the first two calls start the first challenge, the third
// starts the second, and the fourth finds nothing left and sets `RunnerOver`. A setting of 0
// battles is passed over within the same call, and an empty schedule is over at once.
void AutoChallengeBattleRunner::StartNext_(const std::vector<ChallengeSetting>& settings) {
  while (HasIndex(settings, progress_.CurrentIndex)) {
    const ChallengeSetting& setting = At(settings, progress_.CurrentIndex);
    progress_.CurrentChallengeID = setting.ChallengeID;
    if (progress_.CurrentChallengeBattleCount < setting.BattleCount) {
      ++progress_.CurrentChallengeBattleCount;
      ++progress_.CurrentBattleCount;
      currentChallenge_->SetCurrentChallengeID(setting.ChallengeID);
      return battles_->StartChallengeBattle(setting.ChallengeID);
    }
    // Leaves before the index moves on, so the progress keeps naming the last challenge and its
    // count.
    if (&setting == &settings.back()) break;
    ++progress_.CurrentIndex;
    progress_.CurrentChallengeBattleCount = 0;
  }
  progress_.RunnerOver = true;
}

// The registered callbacks point to this object, so they must not outlive it.
AutoBattleFacade::~AutoBattleFacade() { AutoBattleObserver::UnRegisterAll(); }

void AutoBattleFacade::SetUp(const AutoBattleSetting& setting) {
  // Registers even for an inactive setting, so that `StartAutoBattle` can still switch the run on
  // later.
  setting_ = setting;
  AutoBattleObserver::StartAutoBattle = {this, &AutoBattleFacade::Start_};
  AutoBattleObserver::StopAutoBattle = {this, &AutoBattleFacade::Stop_};
  AutoBattleObserver::StartNextBattle = {this, &AutoBattleFacade::ScheduleNextBattle_};
  AutoBattleObserver::GameResultDisplayOver = {this, &AutoBattleFacade::PressExit_};
  AutoBattleObserver::SimpleDialogPopup = {this, &AutoBattleFacade::ConfirmDialog_};
  AutoBattleObserver::CheckBattleResultIsCorrect = [this] { checker_->CheckResultIsCorrect(); };
}

void AutoBattleFacade::OnUpdate(float deltaTime) {
  if (IsActive_()) eventInvoker_.OnUpdate(deltaTime);
}

void AutoBattleFacade::Start_(const AutoBattleSetting& setting) {
  setting_ = setting;
  // `progress_` lives on in the runner, so without this a new run would carry on where the last
  // one ended.
  if (IsActive_()) challenges_->Reset();
  ScheduleNextBattle_();
}

void AutoBattleFacade::Stop_(const AutoBattleSetting& setting) {
  // The new setting's own flag decides whether later events are still answered; the cancelling
  // below affects just what is already waiting.
  setting_ = setting;
  eventInvoker_.CancelAllInvoke();
}

void AutoBattleFacade::ScheduleNextBattle_() {
  if (IsActive_()) eventInvoker_.Invoke(this, &AutoBattleFacade::StartBattle_, setting_.DelayNextBattleTime);
}

void AutoBattleFacade::StartBattle_() {
  switch (setting_.BattleType) {
    case AutoBattleType::Training:
      return battles_->StartStrangerBattle(GameMode::Training, BattleRoomMode::NormalMode);
    case AutoBattleType::Playground:
      return battles_->StartStrangerBattle(GameMode::Playground, setting_.PlaygroundBattleRoomMode);
    case AutoBattleType::Challenge:
      return challenges_->StartFlow(setting_.ChallengeSchedule);
    case AutoBattleType::Event:
      return battles_->StartEventBattle(setting_.EventID);
    case AutoBattleType::Debug:
      return battles_->StartDebugBattle(GameMode::DebugMode, BattleRoomMode::NormalMode);
    default:
      return battles_->StartStrangerBattle(GameMode::NormalGame, BattleRoomMode::NormalMode);
  }
}

// Buttons are pressed in the next tick, as a player's would be: whoever showed them has finished by then.
void AutoBattleFacade::PressExit_() {
  if (IsActive_()) eventInvoker_.Invoke(resultPanel_.Get(), &GameResultPresenter::OnExitButtonClick, 0);
}

void AutoBattleFacade::ConfirmDialog_(const std::string& message) {
  if (!IsActive_()) return;
  // Logged before the dialog is confirmed, since nobody is there to read it.
  LogError(message);
  eventInvoker_.Invoke(dialog_.Get(), &SimpleDialogPresenter::OnClickConfirmButtonEvent, 0);
}

}  // namespace zandrel
