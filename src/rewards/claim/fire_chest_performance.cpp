/*
 * Leads a fire chest from its burst to its payout. Play shows the cards through ChestOpening and
 * then opens the change panel, which is rebuilt from chests_ on each opening. A swap travels from
 * ChangeCard_ over the server to OnCardChanged_, which updates chests_, plays the new card and
 * opens the panel again. Confirm_ leads to Claim_, and onEnd_ runs once the reward list is done
 * with the awards the server applied.
 */
#include "rewards/claim/fire_chest_performance.h"

#include "engine/base/checked.h"
#include "framework/localization/localization.h"
#include "net/protocols/common/call_result.h"
#include "net/protocols/rewards/fire_chests.h"
#include "rewards/claim/chest_performance.h"
#include "rewards/claim/classification.h"
#include "rewards/claim/overlays.h"
#include "ui/dialogs/dialog_observer.h"

namespace zandrel {
namespace {

// The swap had been made before; the answer tells how the cards lie now.

}  // namespace

REGISTER_VIEW(FireChestView)

void FireChestView::BuildItems(const std::vector<Item>& items, bool canSwap, Callback<int> onClickSlot) {
  items_.Show(items, [&](ChestRewardListSlotView& view, const Item& item) {
    view.SetContent(item.Card);
    view.SetVibration(canSwap);
    // The click reports the card's slot in the chest, not its place in the list, because the two
    // differ once a slot without a card is left out.
    view.RegisterOnClick([onClickSlot, slot = item.Slot] { onClickSlot(slot); });
  });
}

void FireChestView::PopUpItems(std::optional<int> onlyIndex) {
  for (int index = 0; index < Count(items_); ++index) {
    // With an index, that item alone pops up, with 0 as its argument. Without one, items 0, 1 and
    // 2 get 0, 1 and 2.
    if (!onlyIndex || index == *onlyIndex) items_[index].PopUp(onlyIndex ? 0 : index);
  }
}

void FireChestView::SetUpHook_() {
  SetUpdating_(true);
  info_->RegisterOnClick([this] { infoPanel_->SetActive(true); });
  Hide();
}

void FireChestView::OnUpdate_(float) {
  if (touches_->IsPlayerTouchBegan()) infoPanel_->SetActive(false);
}

void ClaimFireChestPerformanceHandler::Play(OnPaid onEnd) {
  onEnd_ = std::move(onEnd);
  const ChestName kind = chests_->GetNextFireChestState().ChestType;
  // The skip button comes before the cards, because OpenChangeCardPanel_ closes it. Offered
  // afterwards, it could stay over the panel if the opening ended at once.
  OfferSkip_();
  opening_->Play(CommonAwardType::AutoChest, static_cast<int>(kind), chests_->GetCurrentSelectRewards(),
                 [this] { OpenChangeCardPanel_({}); });
}

void ClaimFireChestPerformanceHandler::ShowAsRead() {
  // While cards are still playing there is no panel to correct. It reads chests_ when it opens.
  if (!view_->IsViewActive()) return;
  if (chests_->IsOpening()) return OpenChangeCardPanel_({});
  view_->View().Hide();
  // The chest is gone without an answer to read its awards from, so the listener hears an empty
  // list.
  onEnd_.RunOnce({});
}

void ClaimFireChestPerformanceHandler::OfferSkip_() {
  skip_->OpenPanel([this] {
    // SkipRest does not call back, so the panel has to be opened here.
    opening_->SkipRest();
    OpenChangeCardPanel_({});
  });
}

// Turns the changed slot into a place in the list. If slots 0 and 2 hold cards and slot 1 holds
// none, a change in slot 2 makes changedItem 1, the count of items before it is added. Without a
// changed slot, or if that slot has no card, changedItem stays empty and the whole list pops up.
void ClaimFireChestPerformanceHandler::OpenChangeCardPanel_(std::optional<int> changedSlot) {
  skip_->ClosePanel();
  const FireChestState& chest = chests_->GetCurrent();
  std::vector<FireChestView::Item> items;
  std::optional<int> changedItem;
  for (int slot = 0; slot < Count(chest.Rewards); ++slot) {
    const AwardDefine* card = chests_->GetCurrentSelectReward(slot);
    if (!card) continue;
    if (slot == changedSlot) changedItem = Count(items);
    items.push_back({slot, cards_->BuildChestRewardListData(*card)});
  }

  FireChestView& view = view_->View();
  view.Show();
  view.RegisterOnClickConfirmButton({this, &ClaimFireChestPerformanceHandler::Confirm_});
  view.SetReplaceCountText(
      texts_->GetTextByKey("FireChestSelectReplace", chest.RemainReplaceCount, chest.ReplaceCount));
  view.BuildItems(items, chest.RemainReplaceCount > 0, {this, &ClaimFireChestPerformanceHandler::ChangeCard_});
  view.PopUpItems(changedItem);
}

void ClaimFireChestPerformanceHandler::ChangeCard_(int slot) {
  const FireChestState& chest = chests_->GetCurrent();
  // The panel stays open without swaps left and its cards can still be tapped, so the count is
  // tested here before anything is sent.
  if (chest.RemainReplaceCount <= 0) return ShowDialog_("FireChestNotEnoughExchange");
  replace_->Send({.UID = chest.UID, .RewardIndex = slot, .CurrentSelectedIndex = At(chest.Rewards, slot).Index},
                 [this, slot](const ReplaceNextFireChestRewardResultPackage& answer) { OnCardChanged_(slot, answer); });
}

void ClaimFireChestPerformanceHandler::OnCardChanged_(int slot, const ReplaceNextFireChestRewardResultPackage& answer) {
  if (answer.Result != CallResult::kSuccess && answer.Result != ReplaceNextFireChestRewardResult::kAlreadyReplaced)
    return ShowDialog_("FireChestExchangeFailed");
  // Has to come before the new indexes are set. Afterwards the same lookup would return the new
  // card, and the old one's experience would stay counted.
  if (const AwardDefine* old = chests_->GetCurrentSelectReward(slot)) performances_->TakeBackExp(*old);
  chests_->SetCurrentSelectIndex(answer.SelectedIndexes);
  chests_->SetRemainCount(answer.RemainReplaceCount);

  view_->View().Hide();
  const AwardDefine* card = chests_->GetCurrentSelectReward(slot);
  // Without a card in the slot there is nothing to play, so the panel opens again at once.
  if (!card) return OpenChangeCardPanel_({});
  OfferSkip_();
  opening_->PlayCard(*card, [this, slot] { OpenChangeCardPanel_(slot); });
}

void ClaimFireChestPerformanceHandler::Confirm_() {
  // The second question is asked just while swaps are left that claiming would give up.
  if (chests_->GetCurrent().RemainReplaceCount <= 0) return Claim_();
  dialogs_->ShowDoubleCheckDialog(
      {.UseMsgKey = true, .Content = "FireChestDoubleCheck", .OnClickConfirm = [this] { Claim_(); }});
}

void ClaimFireChestPerformanceHandler::Claim_() {
  claim_->Send({.UID = chests_->GetCurrent().UID, .CurrentSelectedIndexes = chests_->GetCurrentSelectIndexes()},
               [this](const ClaimFireChestResultPackage& answer) {
                 // On failure the panel stays open, so the player can confirm again.
                 if (answer.Result != CallResult::kSuccess) return ShowDialog_("FireChestGetChestFailed");
                 view_->View().Hide();
                 // The awards are copied into the callback, since the answer is merely a reference
                 // and the list closes later.
                 list_->OpenPanel(answer.AppliedAwards, [this, paid = answer.AppliedAwards] { onEnd_.RunOnce(paid); });
               });
}

void ClaimFireChestPerformanceHandler::ShowDialog_(const char* key) {
  dialogs_->ShowSimpleDialog({.UseMsgKey = true, .Content = key});
}

}  // namespace zandrel
