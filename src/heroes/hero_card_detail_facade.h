// Connects the buttons of a hero's card to their flows, and lets a scene connect the card to its other features.
#pragma once

#include "framework/inject/inject.h"
#include "heroes/hero_card_detail_observer.h"
#include "heroes/model/lobby_hero_handler.h"

namespace zandrel {

class EvoLevelUpHandler;
class HeroCardDetailLocalModel;
class HeroCardDetailPresenter;
class HeroCardDetailSkillEffectDescriptionPresenter;
class HeroStoryPresenter;
class HeroViewerPresenter;
class PressLevelUpCardHandler;
class UnlockEvoHandler;
struct HeroCardDetailActions;
struct HeroGrowthEvents;

class HeroCardDetailFacade {
 public:
  void SetUp();
  void OnUpdate(float deltaTime);
  // Replaces an open card, whose opener is not told.
  void OpenPanelWithOptionalData(const OpenHeroCardDetailRequiredData& required,
                                 const OpenHeroCardDetailOptionalData& optional);
  void RefreshPanel();
  void RefreshPanelIncludePortrait();
  // For a tutorial: celebrates the level that `raise` gives the hero in the model, with no request.
  void ShowLevelUp(int heroId, const Callback<>& raise);

  // The buttons of these three stay hidden until they have an action. The first two hear the hero's id.
  void RegisterOnNeedSelectSkin(Callback<int> action) { onSelectSkin_ = std::move(action); }
  void RegisterOnNeedOpenHeroAchievement(Callback<int> action) { onOpenAchievement_ = std::move(action); }
  void RegisterOnNeedOpenEvoIntro(Callback<> action) { onOpenEvoIntro_ = std::move(action); }

  void RegisterOnNeedRefreshLobbyHero(Callback<> action) { onRefreshLobbyHero_ = std::move(action); }
  // After every close, in this order.
  void RegisterOnNeedRefreshMainHeroBag(Callback<> action) { onRefreshMainHeroBag_ = std::move(action); }
  void RegisterOpenEvoIntroIfNeed(Callback<> action) { openEvoIntroIfNeed_ = std::move(action); }

  // See HeroGrowthEvents.
  void RegisterOnShowPlayerInfoBar(Callback<> action);
  void RegisterOnPlayerLevelUp(Callback<> action);
  void RegisterUpdateNotification(Callback<> action);
  void RegisterOnNeedResetPage(Callback<> action);
  void RegisterOnUpdatePlayerLevelExp(Callback<> action);

 private:
  HeroCardDetailActions BuildActions_(int heroId);
  void ClosePanel_();
  void CloseIfAutomatic_();
  void SwitchForm_(HeroTransState form);
  void OnNeedSetHeroTransState_(HeroTransState form);
  void SetHeroTransState_(HeroTransState form);
  void LevelUp_();

  Inject<HeroCardDetailObserver> observer_;
  Inject<HeroCardDetailPresenter> presenter_;
  Inject<HeroCardDetailLocalModel> model_;
  Inject<HeroCardDetailSkillEffectDescriptionPresenter> keywords_;
  Inject<HeroStoryPresenter> story_;
  Inject<HeroViewerPresenter> viewer_;
  Inject<LobbyHeroHandler> lobbyHero_;
  Inject<PressLevelUpCardHandler> levelUp_;
  Inject<UnlockEvoHandler> unlockEvo_;
  Inject<EvoLevelUpHandler> evoLevelUp_;
  Inject<HeroGrowthEvents> growthEvents_;
  Callback<int> onSelectSkin_;
  Callback<int> onOpenAchievement_;
  Callback<> onOpenEvoIntro_;
  Callback<> onRefreshLobbyHero_;
  Callback<> onRefreshMainHeroBag_;
  Callback<> openEvoIntroIfNeed_;
};

}  // namespace zandrel
