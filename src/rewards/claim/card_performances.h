// The performances of hero and arcane cards. The player's models are refreshed only after the last of them, so each
// handler keeps its own count of the experience shown so far.
#pragma once

#include <map>

#include "framework/inject/inject.h"
#include "framework/time/event_invoker.h"
#include "framework/view/view_factory.h"
#include "rewards/claim/card_views.h"
#include "rewards/claim/performance_handler.h"

namespace zandrel {

class ArcaneLocalModel;
class ArcaneParser;
class CommonAwardObserver;
class GameSoundPlayer;
class GetPlayerAllHeroesInfoLocalModel;
class HeroLevelUpRegulator;
class HeroParser;
class HeroSkinParser;
class HeroUnitParser;
class LocalizationTextDefineModel;
struct ArcaneInfo;

class ClaimCardPerformanceHandlerBase : public ClaimSkippableRewardPerformanceHandlerBase {
 public:
  // What one step of the bar adds, so that even a large award fills within a second.
  static int GetExpStep(int awardNumber);

  void Skip(const PurchasePackDefine& reward) override;
  void OnUpdate(float deltaTime) { eventInvoker_.OnUpdate(deltaTime); }
  void ClearCachedData() { cache_.clear(); }
  // For a card that was shown and then swapped for another.
  void TakeBackExp(const AwardDefine& card);

 protected:
  struct CardState {
    int CurrentExp = 0;
    bool Owned = false;
  };

  void Open_(const PurchasePackDefine& reward) override;
  void Close_() override;
  CardState& Cached_(int id);
  const AwardDefine& Award_() const { return award_; }

  virtual CardState ReadPlayerState_(int id) const = 0;
  virtual CardPerformanceViewData BuildViewData_(const AwardDefine& award, int exp) const = 0;
  virtual CardExpData BuildExpData_(const AwardDefine& award, int exp) const = 0;
  virtual void OnCardClosed_() { OnNeedEndPlay_(); }

  Inject<CommonAwardObserver> awards_;
  Inject<LocalizationTextDefineModel> texts_;
  Inject<GameSoundPlayer> sounds_;

 private:
  void OnAppeared_();
  void AddExp_();

  Inject<ILazyViewFactory<ClaimCardPerformanceView>> view_;
  EventInvoker eventInvoker_;
  std::map<int, CardState> cache_;  // With every award that has been opened or skipped.
  AwardDefine award_;
  int shownExp_ = 0;
};

class ClaimHeroPerformanceHandler final : public ClaimCardPerformanceHandlerBase {
 public:
  void Skip(const PurchasePackDefine& reward) override;

 private:
  CardState ReadPlayerState_(int heroId) const override;
  CardPerformanceViewData BuildViewData_(const AwardDefine& award, int exp) const override;
  CardExpData BuildExpData_(const AwardDefine& award, int exp) const override;
  void OnCardClosed_() override;
  void Close_() override;

  Inject<GetPlayerAllHeroesInfoLocalModel> playerHeroes_;
  Inject<HeroParser> heroes_;
  Inject<HeroUnitParser> units_;
  Inject<HeroSkinParser> skins_;
  Inject<HeroLevelUpRegulator> levels_;
  Inject<ILazyViewFactory<ClaimNewHeroPerformanceView>> newHeroView_;
};

class ClaimArcanePerformanceHandler final : public ClaimCardPerformanceHandlerBase {
  CardState ReadPlayerState_(int arcaneId) const override;
  CardPerformanceViewData BuildViewData_(const AwardDefine& award, int exp) const override;
  CardExpData BuildExpData_(const AwardDefine& award, int exp) const override;
  ArcaneInfo InfoAt_(int arcaneId, int exp) const;

  Inject<ArcaneLocalModel> playerArcanes_;
  Inject<ArcaneParser> arcanes_;
};

}  // namespace zandrel
