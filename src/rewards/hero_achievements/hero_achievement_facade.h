// Opens a hero's achievements, and claims their awards.
#pragma once

#include "app/claim_reward_performance_observer.h"
#include "framework/view/view_factory.h"
#include "heroes/model/hero_achievements.h"
#include "ui/touch/touch_screen.h"

namespace zandrel {

class CommonAwardObserver;
class HeroAchievementView;
class HeroSkinParser;
class LocalizationTextDefineModel;
struct HeroAchievementContentData;
struct HeroAchievementData;

class HeroAchievementFacade {
 public:
  void OpenPanel(int heroId);
  void OnUpdate();
  void RegisterOnPanelClosed(Callback<> action) { onClose_ = std::move(action); }
  // Runs when a claimed award has been performed.
  void RegisterOnUpdateDetail(Callback<> action) { onUpdateDetail_ = std::move(action); }
  // Once the achievements are read again after a claim whose answer went unheard: the open panel shows them so.
  void ShowAsRead();

 private:
  HeroAchievementData BuildData_(int heroId);
  HeroAchievementContentData BuildRow_(const HeroAchievementBuildData& hero, ClaimHeroAchievementIndex task);
  void Claim_(int heroId, ClaimHeroAchievementIndex task);
  void OnClaimed_(int heroId, ClaimHeroAchievementIndex task, const std::vector<PurchasePackDefine>& awards);
  void Close_();

  Inject<IAssetKeyViewFactory<HeroAchievementView>> view_;
  Inject<HeroAchievementParser> parser_;
  Inject<GetHeroAchievementInfoLocalModel> infos_;
  Inject<GetHeroAchievementDefineProtocolModel> defines_;
  Inject<ClaimHeroAchievementCommand> claim_;
  Inject<HeroInformationTable> table_;
  Inject<HeroSkinParser> skins_;
  Inject<CommonAwardObserver> awards_;
  Inject<ClaimRewardPerformanceObserver> rewards_;
  Inject<TouchScreenAssistant> touches_;
  Inject<LocalizationTextDefineModel> texts_;
  Callback<> onClose_;
  Callback<> onUpdateDetail_;
  int heroId_ = 0;  // The hero whose achievements are open.
};

}  // namespace zandrel
