// The milestone packages' views: the screen's package, its tag bar and its rewards, and the store section's cards.
#pragma once

#include <string_view>
#include <vector>

#include "framework/view/view.h"
#include "offers/milestones/milestone_builder.h"
#include "ui/dialogs/store_info.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/price_tag.h"
#include "ui/widgets/tabs.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

// One reward, as locked, ready to claim or taken. Template offers/milestone_reward.
class GiftPackMilestoneRewardView : public RectGUIViewBase {
 public:
  static constexpr const char* kTemplate = "offers/milestone_reward";

  void SetStateData(const RewardStateData& data);
  // The view takes the content over. A locked chest shows no lock block, so that its own tap tells what it holds.
  void SetContentView(Object& content, bool isLockedChest);

 private:
  struct StateView {
    Child<Object> State;
    Child<Object> Slot;
  };

  Child<Object> lockStateBlock_{this, "lock_block"};
  StateView lockState_{{this, "locked"}, {this, "locked/slot"}};
  StateView canGetState_{{this, "can_get"}, {this, "can_get/slot"}};
  StateView gottonState_{{this, "gotten"}, {this, "gotten/slot"}};
  Child<UITextView> description_{this, "target"};
  StateView* currentState_ = &lockState_;
};

// The tag bar: a tag for each package, with a dot while it has a reward to claim, and the screen's close button.
class GiftPackMilestoneTagsView : public UIViewBase {
 public:
  void RegisterOnTagClick(Callback<int> action) { tags_->RegisterOnSelect(std::move(action)); }
  void RegisterOnClosePanelButtonClick(Callback<> action) { close_->RegisterOnClick(std::move(action)); }
  void SetTags(const std::vector<PackageTagData>& datas);
  void Show(int index);

 private:
  Child<TabStripView> tags_{this, "tags"};
  Child<UIButtonView> close_{this, "close"};
};

// Template offers/milestones: the package on show, its immediate reward, its price and its milestones.
class GiftPackMilestoneView : public UIViewBase {
 public:
  void RegisterOnPurchaseButtonClick(Callback<> action) { purchase_->RegisterOnClick(std::move(action)); }
  void SetPackage(const PackageData& data);
  GiftPackMilestoneRewardView& ImmediatelyRewardView() { return *immediatelyRewardView_; }
  // Shown one for each milestone of the package; at most five.
  std::vector<Handle<GiftPackMilestoneRewardView>> BuildMilestoneRewardViews(int count);
  void DestroyAllMilestoneRewardViews() { rewards_->DestroyChildren(); }

 private:
  void SetUpHook_() override;
  void SetRewardLayout_(int rewardCount);

  Child<UITextView> title_{this, "title"};
  Child<UITextView> subTitle_{this, "subtitle"};
  Child<Object> playerLevelBanner_{this, "banner/level"};
  Child<Object> arenaBanner_{this, "banner/arena"};
  Child<UITextView> immediatelyRewardInfo_{this, "now/label"};
  Child<UITextView> totalRewardDescription_{this, "total"};
  Child<GiftPackMilestoneRewardView> immediatelyRewardView_{this, "now/reward"};
  Child<UIButtonView> purchase_{this, "buy"};
  Child<PriceTagView> price_{this, "buy/price"};
  Child<Object> lockState_{this, "buy/locked"};
  Child<Object> canPurchaseState_{this, "buy/price"};
  Child<Object> activeState_{this, "activated"};
  Child<UITextView> activated_{this, "activated/label"};
  Child<Object> rewards_{this, "rewards"};
  std::vector<Handle<GiftPackMilestoneRewardView>> rewardViews_;
};

// A pack's card on the Special tab: its next package, its price, and a dot while a reward waits.
class ShopGiftPackMilestoneContentView : public RectGUIViewBase {
 public:
  static constexpr const char* kTemplate = "offers/milestone_card";

  void SetContent(const ShopGiftPackData& data);
  void RegisterOnOpenGiftPack(Callback<> action) { open_->RegisterOnClick(std::move(action)); }

 private:
  Child<UIButtonView> open_{this, ""};
  Child<UITextView> worth_{this, "worth/label"};
  Child<UITextView> title_{this, "title"};
  Child<UITextView> description_{this, "description"};
  Child<Object> playerLevelBackground_{this, "background/level"};
  Child<Object> arenaBackground_{this, "background/arena"};
  Child<PriceTagView> price_{this, "offer/price"};
  Child<UITextView> activated_{this, "activated/label"};
  Child<Object> hint_{this, "dot"};
  Child<Object> canPurchaseState_{this, "offer"};
  Child<Object> activatedState_{this, "activated"};
  Child<Object> worthBadge_{this, "worth"};
};

// Template offers/milestone_section: the title, the info button and the cards.
class ShopGiftPackMilestoneView : public RectGUIViewBase {
 public:
  void SetTitle(std::string_view title) { title_->SetText(title); }
  void RegisterOnClickInfoButton(Callback<Object&> action) { info_.RegisterOnClickInfoButtonEvent(std::move(action)); }
  ShopGiftPackMilestoneContentView& AddCard();
  void DestroyAllContentViews() { cards_->DestroyChildren(); }

 private:
  void SetUpHook_() override { Hide(); }

  Child<UITextView> title_{this, "title/label"};
  StoreInfoContent info_{this, "info"};
  Child<Object> cards_{this, "cards"};
};

}  // namespace zandrel
