// The milestone packages' screen and their section on the store's Special tab. The section shows a card for each pack
// that still has a reward to take; a card opens the screen on its pack: a tag for each package, its immediate reward,
// its price and its milestones, each claimed once reached. Packages are bought on the real-money road.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/claim_reward_performance_observer.h"
#include "app/model/purchase_records.h"
#include "app/platform/purchase_by_cash_observer.h"
#include "framework/view/view_bindings.h"
#include "offers/milestones/milestone_builder.h"
#include "ui/dialogs/purchase_dialog_facade.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/price_tag.h"
#include "ui/widgets/tabs.h"

namespace zandrel {

class CommonAwardObserver;
class DialogObserver;
class Kernel;
class PopUpMessagePresenter;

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

class GiftPackMilestonePresenter {
 public:
  static constexpr int kMaxRewardNumber = 5;

  void Show() { view_->Show(); }
  void Hide() { view_->Hide(); }
  void BuildMilestoneRewardViews();
  void DestroyAllMilestoneRewardViews();
  void SetTagDatas(const std::vector<PackageTagData>& datas) { tags_->SetTags(datas); }
  void SetTagActiveIndex(int index);
  int GetCurrentPackageIndex() const { return currentPackageIndex_; }
  void SetPackageData(const PackageData& data);
  void SetMilestoneRewardDatas(const std::vector<RewardData>& datas);
  void OnMilestoneRewardClaimed(int milestoneIndex, const RewardData& data);

  void RegisterOnNeedOpenPackageEvent(Callback<int> action);
  void RegisterOnNeedClosePanelEvent(Callback<> action) { tags_->RegisterOnClosePanelButtonClick(std::move(action)); }
  void RegisterOnClaimMilestoneRewardEvent(Callback<int, int> action) { onClaimMilestoneReward_ = std::move(action); }
  void RegisterOnPurchasePackageClick(Callback<int> action);

  // A chest that can't be claimed yet keeps its own tap, which tells what it holds.
  static bool IsLockedChest(const RewardData& data);

 private:
  Object& BuildContent_(const AwardDefine& award, Callback<> onClick) const;

  Inject<GiftPackMilestoneView> view_;
  Inject<GiftPackMilestoneTagsView> tags_;
  Inject<CommonAwardObserver> awards_;
  std::vector<Handle<GiftPackMilestoneRewardView>> rewardViews_;
  int currentPackageIndex_ = 0;
  Callback<int, int> onClaimMilestoneReward_;
};

// Buys a package: always for dollars, or their vouchers, on the real-money road.
class GiftPackMilestonePurchaseHandler {
 public:
  void PurchasePackageByIAP(const PurchasePackageTarget& target);
  void RegisterOnPurchasePackageSucceed(
      Callback<const PurchasePackageTarget&, const std::vector<PurchasePackDefine>&> a) {
    onPurchasePackageSucceed_ = std::move(a);
  }

 private:
  void OnAnswer_(const PurchaseMilestonePackageResultPackage& answer);

  Inject<PurchaseByCashObserver> cash_;
  Inject<PurchaseMilestonePackageCommand> purchase_;
  Inject<DialogObserver> dialogs_;
  Inject<GiftPackMilestoneLocalizationTextParser> texts_;
  PurchasePackageTarget currentPurchaseTarget_;
  Callback<const PurchasePackageTarget&, const std::vector<PurchasePackDefine>&> onPurchasePackageSucceed_;
};

// The screen's flow: which package shows, the purchase button and the claims.
class GiftPackMilestoneUIHandler {
 public:
  void OpenPanel(PackageType type);
  void ClosePanel();
  // Plays the package's awards, then shows it again as the server has it now.
  void OnPurchasePackageSucceed(const PurchasePackageTarget& target, const std::vector<PurchasePackDefine>& awards);
  void RegisterOnNeedPurchasePackage(Callback<const PurchasePackageTarget&> action) {
    onNeedPurchasePackage_ = std::move(action);
  }
  void RegisterOnMilestoneRewardClaimed(Callback<> action) { onMilestoneRewardClaimed_ = std::move(action); }

 private:
  void ShowPackage_(int index);
  void SetPackageData_(int index);
  void OnPurchasePackageClick_(int index);
  void RefreshMilestoneStoreState_(int displayIndex);
  void ClaimMilestoneReward_(int packageIndex, int milestoneIndex);
  void OnClaimAnswer_(const ClaimMilestoneAwardPackage& target, const ClaimMilestoneAwardResultPackage& answer);

  Inject<GiftPackMilestonePresenter> presenter_;
  Inject<GiftPackMilestoneBuilder> builder_;
  Inject<GiftPackMilestoneStateParser> states_;
  Inject<GetMilestoneStoreStateQueueCommand> getState_;
  Inject<ClaimMilestoneAwardCommand> claim_;
  Inject<ClaimRewardPerformanceObserver> performance_;
  Inject<PopUpMessagePresenter> popUp_;
  Inject<DialogObserver> dialogs_;
  PackageType currentPackageType_ = PackageType::PlayerLevel;
  bool isOpen_ = false;
  bool isClaiming_ = false;
  Callback<const PurchasePackageTarget&> onNeedPurchasePackage_;
  Callback<> onMilestoneRewardClaimed_;
};

class GiftPackMilestoneFacade {
 public:
  void SetUp();
  void OpenPanel(PackageType type) { ui_->OpenPanel(type); }
  // Asks for the state only when it is out of date, and then refreshes the dots.
  void GetMilestoneStoreStateIfNeed();
  void RegisterOnNeedRefreshBagHint(Callback<> action) { onNeedRefreshBagHint_ = std::move(action); }

 private:
  Inject<GiftPackMilestoneUIHandler> ui_;
  Inject<GiftPackMilestonePurchaseHandler> purchase_;
  Inject<GetMilestoneStoreStateQueueCommand> getState_;
  Callback<> onNeedRefreshBagHint_;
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

class ShopGiftPackMilestoneFacade {
 public:
  void SetUp();
  // The Special tab opened, or the store rebuilt while it shows: hidden once every reward is taken.
  void OpenStore();
  void CloseStore();
  void RegisterOnOpenGiftPackEvent(Callback<PackageType> action) { onOpenGiftPack_ = std::move(action); }
  // The card under Restore of a paid record of a package; null for a record of another kind.
  Object* BuildRecordCard(const RecordPurchaseData& record) const;

 private:
  Inject<ShopGiftPackMilestoneView> view_;
  Inject<GiftPackMilestoneBuilder> builder_;
  Inject<GiftPackMilestoneLocalizationTextParser> texts_;
  Inject<PurchaseDialogFacade> dialogs_;
  Callback<PackageType> onOpenGiftPack_;
};

void GiftPackMilestoneModule(Kernel& kernel);

}  // namespace zandrel
