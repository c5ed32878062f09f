// The battle's state machine. It decides no outcome: the phases, the server and the recovery call it, and it stops the
// phase that ends and starts the next.
#pragma once

#include "battle/model/battle_entry.h"
#include "battle/model/battle_mode_hooks.h"
#include "engine/base/callback.h"
#include "framework/inject/inject.h"

namespace zandrel {

class BattleMainStateModel;
class BattleRoleTypeParser;
class BattleStateChangeChecker;
class DeployDeckCardFacade;
class EndBattleGameFacade;
class EnterSpectatingFacade;
class HeartbeatFacade;
class IntroPlayersFacade;
class NetworkRecoveryFacade;
class RoundBattleResultFacade;
class RoundCountsProtocolModel;
class BattleWithStrangerHandler;
class SearchLinkKeeper;
class SearchOpponentFacade;
class SocketFacade;
class StrengthenDetailFacade;
class SurrenderFacade;
// A scoped enum declared without a type has int underneath, so this line is enough for ResumeAt_
// to take the state by value.
enum class BattleState;

// GameLoop drives it in a fixed order: SetUp after the socket's own, then for a battle Initialize,
// the two Register calls and last StartMatching or StartNetworkRecovery.
class BattleMainProcessor {
 public:
  void SetUp();
  // At each battle's entry.
  void Initialize();
  // GameLoop calls the socket's RecvSocketPackets before this in the same frame.
  void OnUpdate(float deltaTime);

  void StartMatching();
  // Unlike for a search, GameLoop comes here without saving the entry or clearing the held award.
  void StartNetworkRecovery();
  // Called before GameLoop stops receiving messages; OnFocusEvent comes after it has dropped the
  // queued packets and started receiving again.
  void OnPauseEvent();
  void OnFocusEvent();

  // True gives the lobby NoResult and no award. After StartNetworkRecovery, GameLoop passes on
  // true whatever value arrives here.
  void RegisterOnExit(Callback<bool /*isCancelMatching*/> action) { onExit_ = std::move(action); }
  // A stronghold fought again, with the same team.
  void RegisterOnPlayAgain(Callback<const EnterGuildWarData&> action) { onPlayAgain_ = std::move(action); }

 private:
  void SetUpRounds_();
  void SetUpEnding_();
  void SetUpRecovery_();

  void OnMatched_();
  void OnAllBattleViewReady_();
  void OnDeployDeckEnd_(bool needForceQuitCurrentRoundBattleResult);
  void OnRoundBattleResultOver_(bool isGameOver);
  void OpenNextRound_();

  void ResumeAt_(BattleState state);
  void RecoverToMatching_();
  void SearchAgain_();
  void RecoverToDeployCard_(bool needRefreshDeployPanel);
  void RecoverToBattleResult_();
  void RecoverToGameOver_(bool canAskClaimAward);

  void ForceQuitPhases_();
  void OnBattleDecided_();
  void EndBattle_();
  void StartGameOverFlow_();
  void ExitWithLoadingPage_();
  void Exit_(bool isCancelMatching);

  Inject<BattleMainStateModel> state_;
  Inject<BattleRoleTypeParser> role_;
  Inject<RoundCountsProtocolModel> roundCounts_;
  Inject<NetworkRecoveryFacade> recovery_;
  Inject<HeartbeatFacade> heartbeat_;
  Inject<SocketFacade> socket_;
  Inject<BattleStateChangeChecker> watchdog_;
  Inject<EnterSpectatingFacade> spectating_;
  Inject<SearchOpponentFacade> search_;
  Inject<SearchLinkKeeper> searchLink_;
  Inject<BattleWithStrangerHandler> stranger_;
  Inject<IntroPlayersFacade> intro_;
  Inject<DeployDeckCardFacade> deploy_;
  Inject<RoundBattleResultFacade> replay_;
  Inject<EndBattleGameFacade> ending_;
  Inject<BattleModeHooks> modes_;
  Inject<SurrenderFacade> surrender_;
  Inject<StrengthenDetailFacade> strengthenDetail_;
  Callback<bool> onExit_;
  // Unless the entry can't be saved, GameLoop runs Initialize, both Register calls and
  // StartMatching inside this call, so a new battle has begun by the time it returns.
  Callback<const EnterGuildWarData&> onPlayAgain_;
};

}  // namespace zandrel
