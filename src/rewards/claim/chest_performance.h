// A chest bursts open, its rewards are performed one by one, and a list sums them up.
#pragma once

#include <deque>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/widgets/image.h"
#include "framework/inject/inject.h"
#include "framework/time/event_invoker.h"
#include "framework/view/view_factory.h"
#include "rewards/claim/performance_handler.h"
#include "ui/widgets/button_view.h"

namespace zandrel {

class ChestRewardListPresenter;
class ClaimChestRemainRewardAmountView;
class ClaimRewardPerformanceClassificateFacade;
class CommonAwardObserver;
class GameSoundPlayer;

class OpenChestAnimView : public UIViewBase {
 public:
  void SetChestIcon(const Sprite& icon);
  void RegisterOnSkipOpenChestAnimButtonClick(Callback<> action) { skip_->RegisterOnClick(std::move(action)); }
  float GetOpenChestAnimSeconds() const { return animator_->ClipLength("Open"); }
  // When in the clip the chest lands, and when it bursts.
  float GetDropSeconds() const;
  float GetBurstSeconds() const;

 private:
  void SetUpHook_() override { Hide(); }

  Child<Animator> animator_{this, ""};
  Children<Image> pieces_{this, "piece"};
  Child<UIButtonView> skip_{this, "continue"};
};

// The part that ordinary chests and fire chests share: the burst, then the cards under their counter.
class ChestOpening {
 public:
  void Play(CommonAwardType chestType, int chestId, const std::vector<AwardDefine>& cards, Callback<> onEnd);
  // Without the burst and the counter.
  void PlayCard(const AwardDefine& card, Callback<> onEnd);
  // Ends what is showing and skips the cards that are left, without calling back.
  void SkipRest();
  void Skip(const std::vector<AwardDefine>& cards);
  void OnUpdate(float deltaTime) { eventInvoker_.OnUpdate(deltaTime); }

 private:
  void OnBurstEnd_();
  void PlayNextCard_();
  void CloseBurst_();
  void CloseCounter_();

  Inject<ClaimRewardPerformanceClassificateFacade> performances_;
  Inject<CommonAwardObserver> awards_;
  Inject<GameSoundPlayer> sounds_;
  Inject<ILazyViewFactory<OpenChestAnimView>> burst_;
  Inject<ILazyViewFactory<ClaimChestRemainRewardAmountView>> counter_;
  EventInvoker eventInvoker_;
  std::deque<AwardDefine> cards_;
  ClaimSkippableRewardPerformanceHandlerBase* playing_ = nullptr;
  Callback<> onEnd_;
};

class ClaimChestPerformanceHandler final : public ClaimSkippableRewardPerformanceHandlerBase {
 public:
  void Skip(const PurchasePackDefine& reward) override { opening_->Skip(reward.Awards); }
  void RegisterOnListOpened(Callback<> action) { onListOpened_ = std::move(action); }

 private:
  void Open_(const PurchasePackDefine& reward) override;
  void Close_() override;

  Inject<ChestOpening> opening_;
  Inject<ChestRewardListPresenter> list_;
  Callback<> onListOpened_;
};

}  // namespace zandrel
