// The seconds left to arrange. The server keeps the real deadline: this count shows it, warns, and hands over at zero.
#pragma once

#include "framework/inject/inject.h"
#include "framework/time/event_invoker.h"

namespace zandrel {

class BattleMainStateModel;
class DeployCountDownView;
class DeployTimeView;
class GameSoundPlayer;
class RoundTimeProtocolModel;

class DeployTimePresenter {
 public:
  // From the time that the server last gave.
  void Start();
  void Stop() { timer_.CancelAllInvoke(); }
  void ForceQuit();
  void Hide();
  void OnUpdate(float deltaTime) { timer_.OnUpdate(deltaTime); }

  void EnterNewRound() { selfDeployFinished_ = false; }
  // The count goes on, without its warnings.
  void OnSelfFinishedDeploy();

  int GetCurrentRemainTime() const { return currentRemainTime_; }
  int GetPlayerDeploySpendTime() const;  // 0 unless the player finished.
  // Too late for an answer from the server to be of use.
  bool CheckDeployDeadlineIsComing() const;

  void RegisterTimesUp(Callback<> action) { onTimesUp_ = std::move(action); }
  void RegisterOnStartFinalCountDown(Callback<> action) { onStartFinalCountDown_ = std::move(action); }

 private:
  void HasPassedOneSecond_();
  void PlayAlmostTimesUpAnimAfterCheck_();
  void ShowCurrentTimeAfterCheck_();

  Inject<RoundTimeProtocolModel> roundTime_;
  Inject<BattleMainStateModel> state_;
  Inject<GameSoundPlayer> sound_;
  Inject<DeployTimeView> timeView_;
  Inject<DeployCountDownView> countDownView_;
  EventInvoker timer_;
  int currentRemainTime_ = 0;
  bool selfDeployFinished_ = false;
  int playerDeploySpendTime_ = 0;
  Callback<> onTimesUp_;
  Callback<> onStartFinalCountDown_;
};

}  // namespace zandrel
