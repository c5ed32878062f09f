/*
 * Builds the rows of the season pass panel from the road, the player's progress and the season's
 * open slot, and runs the purchase of a level. A build first records how far the player may claim,
 * because the purchase strips are judged against that record, then fills in rewards, states and
 * strips row by row. The rows gather in member lists, so ReleaseData has to come between two
 * builds of the same kind. A purchase goes from the strip through a confirming dialog to the
 * server, and its end event tells the owner to build again.
 */
#include "rewards/season_pass/season_pass_content.h"

#include <algorithm>

#include "app/model/account_info.h"
#include "app/model/currencies.h"
#include "framework/localization/localization.h"
#include "framework/text/format.h"
#include "net/protocols/common/call_result.h"
#include "rewards/common_award_observer.h"
#include "rewards/model/award_content.h"
#include "rewards/model/award_types.h"
#include "rewards/model/season_pass.h"
#include "rewards/season_pass/season_pass_dialogs.h"
#include "ui/dialogs/dialog_observer.h"

namespace zandrel {
int SeasonPassPurchaseLevelBuilder::GetMaxClaim() const {
  if (info_->HasTicket()) return info_->GetLevel();
  return std::min(info_->GetLevel(), season_->GetOpenSlot());
}

// With 30 normal levels and 40 in total, a player without premium can buy on strips 0 to 28, and
// one with ticket and premium up to 38: the last level has no next one to sell.
bool SeasonPassPurchaseLevelBuilder::IsPurchaseActive(int index) const {
  const int normal = road_->GetNormalAwardAmount();
  // Only the player's own level is sold: a strip held back at the last opening, below a level the flags have passed,
  // would show a button that buys nothing.
  if (index != maxClaim_ || index != info_->GetLevel()) return false;
  if (index >= normal - 1 && !info_->IsPremiumUser()) return false;
  if (!info_->HasTicket()) return true;
  if (index == normal - 1) return info_->IsPremiumUser();
  return index <= road_->GetTotalAwardAmount() - 2;
}

// With an open slot of 10 and 30 normal levels, a player without a ticket sees the wait on strips
// 10 to 28; strip 29, the last normal one, is left out. A ticket lifts the wait altogether.
bool SeasonPassPurchaseLevelBuilder::IsTimeLimitActive(int index) const {
  return !info_->HasTicket() && index + 1 != road_->GetNormalAwardAmount() && index >= season_->GetOpenSlot();
}

// The two flags are fixed when the row is built, while the click is judged again when it comes.
// The action holds this builder's pointer, so the builder has to outlive the rows.
SeasonPassLevelContentData SeasonPassPurchaseLevelBuilder::GetPurchaseData(int unlockLvPrice, int index) {
  return {.CurrencyMessage = ToText(unlockLvPrice),
          .CountDownTitleMessage = localizationTextDefineModel_->GetTextByKey("OpenSeasonPassAwardAt"),
          .CurrencyIcon = commonAwardObserver_->GetAwardIcon({CommonAwardType::Diamond, 0, unlockLvPrice}),
          .ClickAction = [this, unlockLvPrice, index] { OnClickPurchaseLevel(unlockLvPrice, index); },
          .IsPurchaseButtonActive = IsPurchaseActive(index),
          .IsTimeLimitActive = IsTimeLimitActive(index)};
}

void SeasonPassPurchaseLevelBuilder::OnClickPurchaseLevel(int unlockLvPrice, int index) {
  // The row may be older than the model: after a level is gained, a press on the former strip
  // would otherwise buy the next level at the old row's price.
  if (index != info_->GetLevel()) return;
  SeasonPassPayNextSlotDialogPresenter& dialog = *seasonPassPayNextSlotDialogPresenter_;
  dialog.SetUpLanguage();
  dialog.RegisterOnConfirmEvent([this, unlockLvPrice] { Purchase_(unlockLvPrice); });
  dialog.SetPrice(unlockLvPrice);
  dialog.Show();
}

void SeasonPassPurchaseLevelBuilder::Purchase_(int price) {
  // A balance equal to the price passes. This check spares a useless request; the request itself
  // carries neither price nor level, so the charge is settled by the server.
  if (accountInfo_->CurrentDiamonds < price) {
    return dialogObserver_->ShowSimpleDialog({.UseMsgKey = true, .Content = "NotEnoughDiamond"});
  }
  // A purchase whose answer was lost may have been made: the pass is read again, so that the strip stands where the
  // server says and a second press doesn't buy a second level unseen.
  purchasePassLevelCommand_->Send({}, {this, &SeasonPassPurchaseLevelBuilder::OnPurchased_}, [this](const auto&) {
    getSeasonPassInfoQueueCommand_->RegisterOnEndOfExecuted(onEndOfPurchaseLevelEvent_);
    getSeasonPassInfoQueueCommand_->Execute();
  });
}

void SeasonPassPurchaseLevelBuilder::OnPurchased_(const PurchasePassLevelResultPackage& answer) {
  // A refusal leaves the level as it was and does not raise the end event.
  if (answer.Result != CallResult::kSuccess)
    return dialogObserver_->ShowSimpleDialog({.UseMsgKey = true, .Content = "PurchaseFailed"});
  // The level is raised before the currency refresh starts, and the message and the end event wait
  // for its end, so a listener that rebuilds the panel finds both the new level and the refreshed
  // balance.
  info_->AddOneLevelFromPurchasePassLevelProtocol();
  updateCurrencyDisplayQueueCommand_->RegisterOnEndOfExecuted([this] {
    dialogObserver_->ShowPopMsgDialog({.UseMsgKey = true, .Content = "UpgradeSeasonPassLevelSuccess"});
    onEndOfPurchaseLevelEvent_();
  });
  updateCurrencyDisplayQueueCommand_->Execute();
}

// The order of the tests matters: the locks for a missing ticket or an unopened slot come before
// any look at claims. At level 5 with next 3 and all open, slot 2 is claimed, 3 can be claimed, 4
// and 5 must wait their turn and 6 is locked. With an open slot of 4 and no ticket, slot 5 is
// locked although it is reached, while 4 still counts as open.
SeasonRewardState SeasonPassContentBuilder::GetSlotState(int index, int next, bool isPaid) const {
  using enum SeasonRewardState;
  const int level = info_->GetLevel();
  if (isPaid && !info_->HasTicket()) return Lock;
  if (season_->GetOpenSlot() < index && !info_->HasTicket()) return Lock;
  if (level >= index && index == next) return EnableClaim;
  if (level >= index && index > next) return PleaseOrderClaim;
  if (index < next) return AlreadyClaimed;
  return Lock;
}

// Premium rewards wait until both upper tracks are claimed to their end; until then a reached one
// asks for order and the others are locked. After that, with level 32 and next 31, level 30 is
// claimed, 31 can be claimed, 32 must wait and 33 is locked.
SeasonRewardState SeasonPassContentBuilder::GetPremiumState(int level, bool isAllUpperClaimed) const {
  using enum SeasonRewardState;
  const int reached = info_->GetLevel();
  const int next = SlotAfter(info_->GetPremiumAwardClaimSlot());
  if (!info_->IsPremiumUser()) return Lock;
  if (!isAllUpperClaimed) return reached >= level ? PleaseOrderClaim : Lock;
  if (level < next) return AlreadyClaimed;
  if (reached >= level) return level == next ? EnableClaim : PleaseOrderClaim;
  return Lock;
}

SeasonPassContentData SeasonPassContentBuilder::Slot_(int level, const StandardCommonAwardData& award, bool isPaid,
                                                      Sprite frame) {
  const AwardContentData content = commonAwardObserver_->GetAwardContentData(award);
  // The press handler is looked up at the press, not copied into the row, so one registered after
  // the build is still called.
  return {.Level = level,
          .RewardType = award.AwardType,
          .RewardFrame = std::move(frame),
          .RewardSprite = content.AwardIcon,
          .RewardAmountMessage = IsChestAward(award.AwardType) ? std::string() : content.AwardMessage,
          .ClickAction = [this, level, isPaid](Vec2 position) { onSeasonContentPressEvent_(level, isPaid, position); }};
}

std::vector<SeasonPassData> SeasonPassContentBuilder::BuildContentData() {
  // Has to precede the loop: GetPurchaseData compares each strip with this record, and an outdated
  // one would leave the player's own level without its button.
  purchaseLevelBuilder_->RecordMaxClaim();
  const int reachedOpen = std::min(info_->GetLevel(), season_->GetOpenSlot());
  const std::vector<SeasonPassLevel>& rows = road_->GetSeasonPassData();
  for (int i = 0; i < Count(rows); ++i) {
    const SeasonPassLevel& row = rows[i];
    SeasonPassData data{.Level = row.Level,
                        .LevelImage = levelFrames_->GetSeasonPassLevelFrame(row.Level),
                        .IsArriveLevel = i < reachedOpen};
    data.NormalRewardContentData =
        Slot_(i, road_->GetContent(i, false), false, defaultAwardFrameSetting_->SeasonPassFreeFrame);
    data.NormalRewardContentData.State = GetSlotState(i, SlotAfter(info_->GetNormalAwardClaimSlot()), false);
    data.PaidRewardContentData =
        Slot_(i, road_->GetContent(i, true), true, defaultAwardFrameSetting_->SeasonPassPaidFrame);
    data.PaidRewardContentData.State = GetSlotState(i, SlotAfter(info_->GetPaidAwardClaimSlot()), true);
    data.PaidRewardContentData.IsPaidUser = info_->HasTicket();
    // Strips go by row.Level while the reward states go by i, and both are compared with the
    // player's level, so the road has to list its levels from 0 without gaps.
    data.SeasonPassLevelContentData = purchaseLevelBuilder_->GetPurchaseData(row.UnlockLvPrice, row.Level);
    resultData_.push_back(std::move(data));
  }
  return resultData_;
}

std::vector<SeasonPassPremiumData> SeasonPassContentBuilder::BuildPremiumContentData() {
  const int lastNormal = road_->GetNormalAwardAmount() - 1;
  // Claim slots are road indices: with 30 normal levels both tracks have to stand at 29 or beyond.
  const bool isAllUpperClaimed =
      info_->GetNormalAwardClaimSlot() >= lastNormal && info_->GetPaidAwardClaimSlot() >= lastNormal;
  purchaseLevelBuilder_->RecordMaxClaim();
  const int reachedOpen = std::min(info_->GetLevel(), season_->GetOpenSlot());
  for (const SeasonPassPremiumLevel& row : road_->GetSeasonPassPremiumData()) {
    SeasonPassPremiumData data{.Level = row.Level,
                               .LevelImage = levelFrames_->GetSeasonPassLevelFrame(row.Level),
                               .IsArriveLevel = row.Level < reachedOpen};
    // Premium rows are passed as paid, so a press reports them with the paid flag and their own
    // road level.
    data.RewardContentData = Slot_(row.Level, {row.AwardType, row.AwardID, row.AwardNum}, true,
                                   defaultAwardFrameSetting_->SeasonPassPaidFrame);
    data.RewardContentData.State = GetPremiumState(row.Level, isAllUpperClaimed);
    data.RewardContentData.IsPaidUser = info_->IsPremiumUser();
    data.SeasonPassLevelContentData = purchaseLevelBuilder_->GetPurchaseData(row.UnlockLvPrice, row.Level);
    premiumResultData_.push_back(std::move(data));
  }
  return premiumResultData_;
}

// Both builds append to these lists and return a copy, so without this a second build would hand
// back the old rows followed by the new.
void SeasonPassContentBuilder::ReleaseData() {
  resultData_.clear();
  premiumResultData_.clear();
}

void SeasonPassContentBuilder::RegisterOnEndOfPurchaseLevelEvent(Callback<> action) {
  purchaseLevelBuilder_->RegisterOnEndOfPurchaseLevelEvent(std::move(action));
}

}  // namespace zandrel
