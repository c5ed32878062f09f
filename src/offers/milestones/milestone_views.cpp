/*
 * Writes the milestone data onto the screen, its tags, its rewards and the store's cards, mostly
 * by switching prepared state objects on and off. The views are reused from one package to the
 * next, so each setter first undoes what the last one left. A reward view needs SetStateData
 * before SetContentView, because the state chosen by the first decides which slot the second
 * fills.
 */
#include "offers/milestones/milestone_views.h"

#include "engine/base/log.h"
#include "framework/text/format.h"
#include "framework/view/view_bindings.h"

namespace zandrel {

REGISTER_VIEW(GiftPackMilestoneRewardView)

REGISTER_VIEW(GiftPackMilestoneTagsView)

REGISTER_VIEW(GiftPackMilestoneView)

REGISTER_VIEW(ShopGiftPackMilestoneContentView)

REGISTER_VIEW(ShopGiftPackMilestoneView)

void GiftPackMilestoneRewardView::SetStateData(const RewardStateData& data) {
  for (StateView* view : {&lockState_, &canGetState_, &gottonState_}) view->State->SetActive(false);
  // Without the package bought, the lock shows whatever the state says: a reward with
  // TargetReached still looks locked until the purchase.
  currentState_ = &lockState_;
  if (data.IsPackagePurchased) {
    switch (data.State) {
      case RewardState::TargetNotReached:
        currentState_ = &lockState_;
        break;
      case RewardState::TargetReached:
        currentState_ = &canGetState_;
        break;
      case RewardState::Gotton:
        currentState_ = &gottonState_;
        break;
      default:
        throw std::out_of_range(Format("No such reward state: {0}", static_cast<int>(data.State)));
    }
  }
  currentState_->State->SetActive(true);
  description_->SetText(data.Description);
}

void GiftPackMilestoneRewardView::SetContentView(Object& content, bool isLockedChest) {
  // The block is off for a locked chest, which keeps its own tap to tell what it holds.
  lockStateBlock_->SetActive(!isLockedChest);
  // All three slots are emptied, not just the current one: after a claim the old content sits in
  // the slot of canGetState_, while the new goes into that of gottonState_.
  for (StateView* view : {&lockState_, &canGetState_, &gottonState_}) view->Slot->DestroyChildren();
  content.SetParent(&*currentState_->Slot);
  // The anchored position is relative to the parent, so it is reset after the move into the slot.
  content.Rect().SetAnchoredPosition({0, 0});
}

void GiftPackMilestoneTagsView::SetTags(const std::vector<PackageTagData>& datas) {
  // Stops at the shorter of the two: with 3 entries and 2 tabs, the third entry isn't shown.
  for (int index = 0; index < std::min(Count(datas), tags_->TabCount()); ++index) {
    tags_->Tab(index).SetText(datas[index].Title);
    tags_->Tab(index).SetRedDot(datas[index].IsHint);
  }
}

void GiftPackMilestoneTagsView::Show(int index) {
  // Named with its base class, since this class's own Show takes an index.
  UIViewBase::Show();
  tags_->Select(index);
}

void GiftPackMilestoneView::SetUpHook_() { Hide(); }

void GiftPackMilestoneView::SetPackage(const PackageData& data) {
  title_->SetText(data.Title);
  subTitle_->SetText(data.SubTitle);
  if (data.PackageType == PackageType::PlayerLevel || data.PackageType == PackageType::Arena) {
    playerLevelBanner_->SetActive(data.PackageType == PackageType::PlayerLevel);
    arenaBanner_->SetActive(data.PackageType == PackageType::Arena);
  }
  immediatelyRewardInfo_->SetText(data.ImmediatelyGetRewardInfo);
  totalRewardDescription_->SetText(data.TotalRewardDescription);
  // Sets only the state and its text; the presenter adds the reward's content afterwards.
  immediatelyRewardView_->SetStateData(data.ImmediatelyReward.StateData);
  activated_->SetText(data.Acticated);
  price_->SetData(data.PriceData);
  // Everything is put back to a neutral start, because the package shown before may have been a
  // purchased one, which leaves the button disabled and hidden.
  lockState_->SetActive(false);
  canPurchaseState_->SetActive(false);
  activeState_->SetActive(false);
  purchase_->EnableButton();
  purchase_->Show();
  // Still tappable, so that it can say why it can't be bought yet, but greyed, so that it doesn't look for sale.
  purchase_->GetObject().SetGreyed(data.PurchaseState == MilestonePurchaseState::CannotPurchase);
  switch (data.PurchaseState) {
    case MilestonePurchaseState::CannotPurchase:
      // Both are on here: the package keeps its purchase part under the lock, while a purchased
      // one shows only activeState_.
      lockState_->SetActive(true);
      canPurchaseState_->SetActive(true);
      break;
    case MilestonePurchaseState::CanPurchase:
      canPurchaseState_->SetActive(true);
      break;
    case MilestonePurchaseState::Purchased:
      activeState_->SetActive(true);
      purchase_->DisableButton();
      purchase_->Hide();
      break;
    default:
      throw std::out_of_range(Format("No such purchase state: {0}", static_cast<int>(data.PurchaseState)));
  }
  SetRewardLayout_(data.RewardCount);
}

// With a count of 3 and five views, 0 to 2 are switched on, and 3 and 4 off. A count above the
// number of views is logged, and every view there is shows.
void GiftPackMilestoneView::SetRewardLayout_(int rewardCount) {
  if (rewardCount > Count(rewardViews_)) LogError(Format("rewardCount > 5: {0}", rewardCount));
  for (int index = 0; index < Count(rewardViews_); ++index) {
    if (rewardViews_[index]) rewardViews_[index]->GetObject().SetActive(index < rewardCount);
  }
}

// Clearing drops the handles and isn't a call to destroy the views, so OpenPanel destroys the old
// ones first. The list is returned as a copy: the presenter fills its own, this view keeps one for
// the layout, and both refer to the same views.
std::vector<Handle<GiftPackMilestoneRewardView>> GiftPackMilestoneView::BuildMilestoneRewardViews(int count) {
  rewardViews_.clear();
  for (int index = 0; index < count; ++index)
    rewardViews_.emplace_back(
        &BuildView<GiftPackMilestoneRewardView>(GiftPackMilestoneRewardView::kTemplate, *rewards_));
  return rewardViews_;
}

// The store's section.

void ShopGiftPackMilestoneContentView::SetContent(const ShopGiftPackData& data) {
  worth_->SetText(data.Worth);
  title_->SetText(data.Title);
  description_->SetText(data.Description);
  if (data.Type == PackageType::PlayerLevel || data.Type == PackageType::Arena) {
    playerLevelBackground_->SetActive(data.Type == PackageType::PlayerLevel);
    arenaBackground_->SetActive(data.Type == PackageType::Arena);
  }
  price_->SetData(data.PriceData);
  activated_->SetText(data.Acticated);
  // A card under Restore turns off all four of these. On a store card exactly one of
  // canPurchaseState_ and activatedState_ is on, so a pack with every package bought and a reward
  // waiting shows as activated, with its hint.
  hint_->SetActive(data.HasReward && !data.IsResumePurchase);
  canPurchaseState_->SetActive(!data.IsAllPackagePurchased && !data.IsResumePurchase);
  activatedState_->SetActive(data.IsAllPackagePurchased && !data.IsResumePurchase);
  worthBadge_->SetActive(!data.IsResumePurchase);
}

ShopGiftPackMilestoneContentView& ShopGiftPackMilestoneView::AddCard() {
  // The card comes back unfilled, and the caller must give it its content and its action.
  return BuildView<ShopGiftPackMilestoneContentView>(ShopGiftPackMilestoneContentView::kTemplate, *cards_);
}

}  // namespace zandrel
