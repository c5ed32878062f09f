// The heroes' way through a round: the new hand, its deal, and the end of placing.
#pragma once

#include <span>

#include "battle/replay/services/buff_observer.h"
#include "engine/base/callback.h"
#include "framework/inject/inject.h"

namespace zandrel {

class CursedAmountProtocolModel;
class DeployHeroCardPresenter;
class DeployOpponentPosBuffProxy;
class DispatchHeroCardPresenter;
class EvolveHeroManager;
class HeroCardSkillManualPresenter;
class HeroCardSlotController;
class HeroSkillLightRefresher;
class PlayerInfoProtocolModel;
class PosBuffDetailPresenter;
class WeaponDetailPresenter;
class WeaponListButtonPresenter;

class DeployHeroHandler {
 public:
  void SetUp();
  void Initialize();
  void ForceQuit();
  void OnUpdate(float deltaTime);

  // A full hand and empty rows, which take no taps yet.
  void SetNewRoundHeroSlots();
  void SetUnDealHeroIsBlank();
  // New cards arrive, attacks and curses count, mad heroes take their rows, and then the player may place.
  void StartDealHeroFlow();
  // The round as it was left, without any of that. Takes a hand index for each row.
  void SetRecoveredHero(std::span<const int> selectedHeroIndexes);
  void EnableInput();
  void DisableInput();
  void CloseDeployFlowEndUI();

  void RefreshAllHeroSkillLight();
  void ClearAllHeroSkillLight();
  void ChangedAtkInDeployingEvent(float thisEffectMulti);

  void RegisterOnDispatchHeroHasAnyChangeEvent(Callback<> action) { onRowsChange_ = std::move(action); }
  void RegisterOnDealHeroFlowEnd(Callback<> action) { onDealHeroFlowEnd_ = std::move(action); }

 private:
  void EndDealHeroFlow_();
  void PutOnRows_(std::span<const int> rowHeroes, bool flies);
  void RefreshBuffs_();

  Inject<DeployHeroCardPresenter> hand_;
  Inject<DispatchHeroCardPresenter> rows_;
  Inject<HeroCardSlotController> controller_;
  Inject<HeroSkillLightRefresher> lights_;
  Inject<HeroCardSkillManualPresenter> manual_;
  Inject<EvolveHeroManager> evolve_;
  Inject<PlayerInfoProtocolModel> playerInfo_;
  Inject<CursedAmountProtocolModel> curses_;
  Inject<BuffObserver> buffs_;
  Inject<PosBuffDetailPresenter> posBuffDetail_;
  Inject<DeployOpponentPosBuffProxy> opponentPosBuffs_;
  Inject<WeaponListButtonPresenter> weaponButtons_;
  Inject<WeaponDetailPresenter> weaponDetail_;
  Callback<> onRowsChange_;
  Callback<> onDealHeroFlowEnd_;
};

}  // namespace zandrel
