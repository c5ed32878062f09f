// What tells the player about skills: the lights for the rows on which each would fire, and the manual.
#pragma once

#include "battle/model/battle_settings.h"
#include "framework/inject/inject.h"

namespace zandrel {

class BattleMainStateModel;
class DeployDeckCardModel;
class DeployHeroCardPresenter;
class DispatchHeroCardModel;
class DispatchHeroCardPresenter;
class DisplayedEffectParser;
class HeroActivateSkillDetector;
class HeroSkillManualDataBuilder;
class HeroSkillManualView;
class PlayerInfoProtocolModel;
struct HeroSlot;

class HeroSkillLightRefresher {
 public:
  void RefreshAllHeroSkillLight();
  void RefreshDeployHeroLight();
  // Also the lights of the waiting rows, and the marks of sealed skills.
  void RefreshDispatchHeroLight();

 private:
  Inject<DeployHeroCardPresenter> hand_;
  Inject<DispatchHeroCardPresenter> rows_;
  Inject<DispatchHeroCardModel> rowModel_;
  Inject<DeployDeckCardModel> cards_;
  Inject<PlayerInfoProtocolModel> playerInfo_;
  Inject<HeroActivateSkillDetector> detector_;
};

class HeroCardSkillManualPresenter {
 public:
  // Not for a blinded hero, nor outside the deploy phase.
  void ShowSkillManual(const HeroSlot& slot);
  void Hide();

 private:
  Inject<HeroSkillManualView> view_;
  Inject<BattleMainStateModel> state_;
  Inject<DisplayedEffectParser> effects_;
  Inject<HeroSkillManualDataBuilder> manuals_;
  Inject<LimitValueDefine> limits_;
  Inject<PlayerInfoProtocolModel> playerInfo_;
};

}  // namespace zandrel
