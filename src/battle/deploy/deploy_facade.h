// The battle room's way into the deploy phase. It has no rules of its own: it orders and connects the handlers.
#pragma once

#include <vector>

#include "battle/deploy/recovery/resumed_cards.h"
#include "engine/base/callback.h"
#include "framework/inject/inject.h"

namespace zandrel {

// Declarations suffice for the Inject members; the .cpp includes the headers whose methods it
// calls. A handler's header can thus change without rebuilding the users of this one.
class BattleChatContentHandler;
class BattleRoleTypeParser;
class DeployArcanes;
class DeployCardBGMHandler;
class DeployCardForcePickHandler;
class DeployCardNetworkRecoveryPlayerInfoHandler;
class DeployDeckCardHandler;
class DeployFinishHandler;
class DeployHeroHandler;
class DeployRulePanelHandler;
class DuringDeployUploadHandler;
class NewRoundPlayerInfoRefreshHandler;
class PlayerInfoProtocolModel;
class RecommendDeckHintHandler;
class RoundCountsParser;
class SelfDeployFinishedStateModel;
class SpectateDeployCardResultHandler;
class StartNewRoundFlowHandler;
class SwitchPokerHandler;
class PlayerBuffDetailHandler;
class WeaponDetailPresenter;
// An opaque declaration has int as its underlying type, so BattleState can be passed by value
// here, and its definition must keep that type.
enum class BattleState;
struct PokerCard;

class DeployDeckCardFacade {
 public:
  // The callbacks handed out here hold `this`, so the facade must stay at its address for as long
  // as a handler may fire one.
  void SetUp();
  // At each entry into the battle room.
  void Initialize();
  void OnUpdate(float deltaTime);
  void ForceQuit();

  void OpenNewRound();
  void OpenNewRoundWaitingPanel();
  // `lastState` is the battle's state before the recovery.
  void NetworkRecovery(BattleState lastState, bool needRefreshDeployPanel);

  // Once a round, when its result has arrived. Hears whether another round's replay must be abandoned first.
  void RegisterOnDeployDeckEndEvent(Callback<bool> action) { onDeployDeckEndEvent_ = std::move(action); }
  void RegisterOnStartNewRoundFlowStartEvent(Callback<> action);
  void RegisterOnNeedForceEnterDeploy(Callback<> action);

 private:
  using Cards = std::vector<PokerCard>;

  // Both are called once from SetUp. A new link between two handlers belongs in one of them.
  void ConnectArranging_();
  void ConnectSkills_();

  // The two continuations of the opening flow. The recovery one either restores the arrangement or
  // falls back on the normal one.
  void StartNewRoundByNormalProcess_();
  void StartNewRoundByNetworkRecoveryProcess_();
  void SetRecoveredPokerAndHero_();
  void RebuildTable_();
  void ResumeArcane_();

  void OnSortedDefaultPokerEndEvent_();
  void OnDealHeroFlowEnd_();
  void OnCardsChanged_(bool uploadWithCoolDown);
  void OnAdditionCards_(const Cards& cards);
  void OnUsedDealPokerArcane_(const Cards& newDeck);
  void OnSwitchPokerFlowEnd_(const Cards& currentDeck);

  // The first may hold the end back for the force pick; the second carries it out.
  void OnReceivedRoundResultEvent_(bool needForceQuitCurrentRoundBattleResult);
  void OnDeployDeckEndEvent_(bool needForceQuitCurrentRoundBattleResult);

  Inject<StartNewRoundFlowHandler> opening_;
  Inject<NewRoundPlayerInfoRefreshHandler> refresh_;
  Inject<DeployCardBGMHandler> music_;
  Inject<DeployHeroHandler> heroes_;
  Inject<DeployDeckCardHandler> cards_;
  Inject<DeployFinishHandler> finish_;
  Inject<DuringDeployUploadHandler> upload_;
  Inject<DeployCardForcePickHandler> forcePick_;
  Inject<RecommendDeckHintHandler> hint_;
  Inject<DeployArcanes> arcanes_;
  Inject<SwitchPokerHandler> switching_;
  Inject<DeployRulePanelHandler> rules_;
  Inject<SpectateDeployCardResultHandler> spectate_;
  // Used only when a recovery keeps the current table instead of reopening the round.
  Inject<DeployCardNetworkRecoveryPlayerInfoHandler> recoveredPanels_;
  Inject<ResumeDeployCardsProtocolModel> resumed_;
  Inject<PlayerInfoProtocolModel> playerInfo_;
  // This class only reads the next three, to choose between dealing and restoring after a
  // recovery.
  Inject<RoundCountsParser> rounds_;
  Inject<SelfDeployFinishedStateModel> finished_;
  Inject<BattleRoleTypeParser> role_;
  Inject<BattleChatContentHandler> chat_;
  Inject<PlayerBuffDetailHandler> buffDetail_;
  Inject<WeaponDetailPresenter> weaponDetail_;
  // Held here, while the other two registrations go to the opening handler. ForceQuit leaves it in
  // place, so one registration serves round after round.
  Callback<bool> onDeployDeckEndEvent_;
};

}  // namespace zandrel
