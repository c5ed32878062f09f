// Plays battle after battle without a player, and has every round's result checked.
#pragma once

#include "battle/auto_battle_observer.h"
#include "framework/inject/inject.h"
#include "framework/time/event_invoker.h"
#include "lobby/prepare_battle_observer.h"
#include "modes/challenges/model/challenges.h"

namespace zandrel {

class CheckResultHandler;
class GameResultPresenter;
class SimpleDialogPresenter;

class AutoChallengeBattleRunner {
 public:
  void Reset() { progress_ = {}; }
  // Starts the schedule's next battle, if one is left, and reports the progress.
  void StartFlow(const ChallengeSchedule& schedule);

 private:
  void StartNext_(const std::vector<ChallengeSetting>& settings);

  Inject<PrepareBattleObserver> battles_;
  Inject<ChallengeLocalModel> currentChallenge_;
  ChallengeProgress progress_;
};

class AutoBattleFacade {
 public:
  ~AutoBattleFacade();

  // An active setting plays its first battle once the lobby has been entered.
  void SetUp(const AutoBattleSetting& setting);
  void OnUpdate(float deltaTime);

 private:
  bool IsActive_() const { return setting_.StartAutoBattle; }
  void Start_(const AutoBattleSetting& setting);
  void Stop_(const AutoBattleSetting& setting);
  void ScheduleNextBattle_();
  void StartBattle_();
  void PressExit_();
  void ConfirmDialog_(const std::string& message);

  Inject<PrepareBattleObserver> battles_;
  Inject<AutoChallengeBattleRunner> challenges_;
  Inject<CheckResultHandler> checker_;
  Inject<GameResultPresenter> resultPanel_;
  Inject<SimpleDialogPresenter> dialog_;
  AutoBattleSetting setting_;
  EventInvoker eventInvoker_;
};

}  // namespace zandrel
