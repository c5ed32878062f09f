// Switches a hero between its normal and its evolved skill, once a round. Nothing changes until the server has
// answered.
#pragma once

#include "battle/link/recv_commands.h"
#include "battle/link/send_commands.h"

namespace zandrel {

class DeployHeroCardPresenter;
class DialogObserver;
class DispatchHeroCardModel;
class DispatchHeroCardPresenter;
class EvoHeroDoubleCheckDialogView;
class GameSoundPlayer;
class HeroCardSlotController;
class HeroSkillLightRefresher;
class HeroSkillManualDataBuilder;

class EvolveHeroManager {
 public:
  void SetUp();
  void ForceQuit();

  // The hero's auras, and so the buffs on show, may be others now.
  void RegisterOnHeroEvolved(Callback<> action) { onHeroEvolved_ = std::move(action); }

 private:
  void OpenDialog_(int slotId);
  void SendSwitch_(int slotId, HeroTransState currentForm);
  void OnEvolvedHero_(PlayerType side, int slotId);
  void ShowMessage_(std::string textKey);

  Inject<DeployHeroCardPresenter> hand_;
  Inject<DispatchHeroCardPresenter> rows_;
  Inject<DispatchHeroCardModel> rowModel_;
  Inject<HeroCardSlotController> controller_;
  Inject<HeroSkillLightRefresher> lights_;
  Inject<EvoHeroDoubleCheckDialogView> dialog_;
  Inject<HeroSkillManualDataBuilder> manuals_;
  Inject<EvolveHeroSendCmd> evolve_;
  Inject<UnEvolveHeroSendCmd> unEvolve_;
  Inject<EvolveHeroResultRecvCmd> result_;
  Inject<EvolvedHeroRecvCmd> evolvedHero_;
  Inject<EvolvedHeroInBattleLocalModel> switched_;
  Inject<PlayerInfoProtocolModel> playerInfo_;
  Inject<BattleMainStateModel> state_;
  Inject<DialogObserver> dialogs_;
  Inject<GameSoundPlayer> sound_;
  Callback<> onHeroEvolved_;
};

}  // namespace zandrel
