// Keeping up with a round from outside: after a reconnection, as a spectator, and in the choice of its music.
#pragma once

#include "battle/link/recv_commands.h"
#include "battle/replay/services/buff_observer.h"
#include "framework/inject/inject.h"

namespace zandrel {

class ArcanePickPokerCardPanelPresenter;
class DeployDeckCardPresenter;
class DeployPanels;
class DeployTimePresenter;
class GameBGMPlayer;
class RoundCountsParser;
enum class BGMClip;

// For a reconnection into the round that is still on screen.
class DeployCardNetworkRecoveryPlayerInfoHandler {
 public:
  void NetworkRecoveryPlayerInfo();

 private:
  Inject<DeployPanels> panels_;
  Inject<BuffObserver> buffs_;
  Inject<DeployTimePresenter> countdown_;
};

// Hears how the watched player arranges.
class SpectateDeployCardResultHandler {
 public:
  void SetUp();
  void RegisterOnNeedForcePickCardBySpectate(Callback<> action) { onSpectateResult_ = std::move(action); }
  void RegisterOnNeedOpenAdditionalPokers(Callback<const std::vector<PokerCard>&> action) {
    onOpenAdditionalPokers_ = std::move(action);
  }

 private:
  void OnReceivedSpectateResultEvent_();

  Inject<SetPickCardResultRecvCmd> picks_;
  Inject<SetPickCardResultProtocolModel> watched_;
  Inject<PlayerInfoProtocolModel> playerInfo_;
  Inject<BattleMainStateModel> state_;
  Inject<BattleRoleTypeParser> role_;
  Inject<DeployDeckCardPresenter> cards_;
  Inject<ArcanePickPokerCardPanelPresenter> pickPanel_;
  Callback<> onSpectateResult_;
  Callback<const std::vector<PokerCard>&> onOpenAdditionalPokers_;
};

class DeployCardBGMHandler {
 public:
  void PlayBGM();
  BGMClip ChooseClip() const;

 private:
  Inject<GameBGMPlayer> music_;
  Inject<PlayerInfoProtocolModel> playerInfo_;
  Inject<RoundCountsParser> rounds_;
  Inject<EnterBattleDefineModel> entry_;
  Inject<BattleModeHooks> modes_;
};

}  // namespace zandrel
