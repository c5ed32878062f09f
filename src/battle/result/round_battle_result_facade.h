// The entry to a round's replay. It plays the stored result, from the models alone, and says whether the battle is
// over.
#pragma once

#include "battle/link/send_commands.h"
#include "battle/model/time_scale.h"
#include "battle/result/replay_sequencer.h"
#include "framework/inject/inject.h"

namespace zandrel {

class PlayerInfoProtocolModel;
class ReplayPhases;
class RoundBattleNetworkRecoveryHandler;
class RoundBattleResultBGMHandler;
class RoundBattleResultLocalModel;
class RoundBattleResultProtocolModel;
class RoundBattleResultStartProcessHandler;
class RoundBattleResultTweenHandler;
class RoundCountsParser;

class RoundBattleResultFacade {
 public:
  RoundBattleResultFacade();

  void SetUp();       // Once a scene.
  void Initialize();  // Before each battle.
  void OnUpdate(float deltaTime);

  void StartRoundBattleResultProcess();
  // Starts over after a resume. The rows that the server has passed play fast, behind a panel.
  void NetworkRecovery();
  // Nothing is sent, and no callback follows.
  void ForceQuit();

  // The replay waits after each row's cards have been compared, until ContinueCompare.
  void RegisterOnPauseCompare(Callback<> action) { onPauseCompare_ = std::move(action); }
  void ContinueCompare() { continueCompare_.RunOnce(); }
  void RegisterOnRoundBattleResultProcessOver(Callback<bool /*isGameOver*/> action) {
    onRoundBattleResultProcessOver_ = std::move(action);
  }
  // Runs when the shown values should equal the server's: after the last strike, or at a death within a row.
  void RegisterOnCheckResult(Callback<> action) { onCheckResult_ = std::move(action); }

  ReplayPhase GetPhase() const { return sequencer_.GetPhase(); }
  RowType GetRow() const { return sequencer_.GetRow(); }

 private:
  void StartPhase_(ReplayPhase phase, PhasePreparation preparation, const PhaseCallbacks& callbacks);
  void ShareResult_();
  void StartRowBattle_(RowType row);
  void ProcessOver_();
  RoundEnding GetEnding_() const;
  bool IsGameOver_() const;

  Inject<IRowBattleAnimStateSendCmd> rowStateSender_;
  Inject<IBattleAnimEndSendCmd> animEndSender_;
  Inject<PlayerInfoProtocolModel> playerInfo_;
  Inject<RoundBattleResultProtocolModel> result_;
  Inject<RoundBattleResultLocalModel> progress_;
  Inject<RoundCountsParser> rounds_;
  Inject<RoundBattleResultBGMHandler> music_;
  Inject<RoundBattleNetworkRecoveryHandler> recovery_;
  Inject<RoundBattleResultStartProcessHandler> startProcess_;
  Inject<RoundBattleResultTweenHandler> tweenHandler_;
  Inject<ReplayPhases> phases_;
  Inject<TimeScaleModel> timeScale_;
  ReplaySequencer sequencer_;
  Callback<bool> onRoundBattleResultProcessOver_;
  Callback<> onPauseCompare_;
  Callback<> onCheckResult_;
  Callback<> continueCompare_;
};

}  // namespace zandrel
