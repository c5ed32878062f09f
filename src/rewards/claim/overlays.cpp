/*
 * Drives the three overlays. The preview strip condenses the groups into a few entries, gives each
 * its caption and redraws just while it is open. The skip button and the strip are closed through
 * presenters that leave an inactive view alone.
 */
#include "rewards/claim/overlays.h"

#include "framework/text/format.h"
#include "rewards/common_award_observer.h"
#include "rewards/model/award_types.h"
#include "rewards/model/reward_groups.h"

namespace zandrel {
namespace {

constexpr std::size_t kMaxPreviewRewardAmount = 4;

}  // namespace

REGISTER_VIEW(PreviewRewardsView)
REGISTER_VIEW(ClaimChestRemainRewardAmountView)
REGISTER_VIEW(SkipRewardPerformanceView)

void PreviewRewardsView::SetRewards(const std::vector<AwardContentData>& rewards) {
  slots_.Show(rewards, [](AwardTileView& slot, const AwardContentData& reward) { slot.SetContent(reward); });
}

// Merges neighbours only. Three like chests, a currency and one more such chest give three
// entries: the chest with 3, the currency, and the chest with 1.
std::vector<AwardDefine> PreviewRewardsPresenter::BuildEntries(const std::vector<PurchasePackDefine>& groups) {
  std::vector<AwardDefine> entries;
  for (const PurchasePackDefine& group : groups) {
    if (!IsChestAward(group.AwardType)) {
      entries.push_back(RewardDataConverter::ConvertToAwardDefine(group));
    } else if (!entries.empty() && entries.back().Type() == group.AwardType &&
               entries.back().AwardItemID == group.ChestID) {
      ++entries.back().AwardNumber;
    } else {
      entries.push_back(MakeAward(group.AwardType, group.ChestID, 1));
    }
  }
  // Cut after merging, so the limit counts entries, not groups: five like chests in a row still
  // fit as one entry.
  if (entries.size() > kMaxPreviewRewardAmount) entries.resize(kMaxPreviewRewardAmount);
  return entries;
}

void PreviewRewardsPresenter::OpenPanel(const std::vector<PurchasePackDefine>& groups, bool forcePreview) {
  // An empty list gets no strip either, unless forced.
  if (!forcePreview && groups.size() <= 1) return;
  // Has to come before RefreshPanel, which returns at once while the view is inactive.
  view_->View().Show();
  RefreshPanel(groups);
}

void PreviewRewardsPresenter::RefreshPanel(const std::vector<PurchasePackDefine>& groups) {
  if (!view_->IsViewActive()) return;
  std::vector<AwardContentData> slots;
  for (const AwardDefine& entry : BuildEntries(groups)) {
    AwardContentData& slot = slots.emplace_back(awards_->GetAwardContentData(entry));
    // An accelerator's number is seconds, not a count.
    const bool isCounted = entry.AwardNumber > 1 && entry.Type() != CommonAwardType::ChestAccelerator;
    slot.AwardMessage = isCounted ? Format("x{0}", entry.AwardNumber) : "";
  }
  view_->View().SetRewards(slots);
}

void PreviewRewardsPresenter::ClosePanel() {
  if (view_->IsViewActive()) view_->View().Hide();
}

void ClaimChestRemainRewardAmountView::SetAmount(int amount) {
  amount_->SetText(ToText(amount));
  badge_->Play("Change");
}

void SkipRewardPerformancePresenter::OpenPanel(Callback<> onClick) {
  // In other scenes the callback is dropped along with the button, so the performance has to end
  // by itself.
  if (!scenes_->IsInScene(SceneType::Main)) return;
  view_->View().RegisterOnClick(std::move(onClick));
  view_->View().Show();
}

void SkipRewardPerformancePresenter::ClosePanel() {
  if (view_->IsViewActive()) view_->View().Hide();
}

}  // namespace zandrel
