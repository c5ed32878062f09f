/*
 * Turns the states and amounts of the two top-ups into what shows: buttons, red dots, hero slots
 * and tier rows. Taps go back out through stored callbacks, with a slot number or a tier index,
 * and the facades decide what they mean. The views keep no state of their own beyond those
 * callbacks.
 */
#include "offers/top_ups/top_up_views.h"

#include "engine/base/log.h"
#include "rewards/common_award_observer.h"

namespace zandrel {

void FirstTopUpEnterButtonView::SetUpHook_() {
  redDot_->SetVisible(false);
  Hide();
}

void FirstTopUpEnterButtonView::SetState(FirstTopUpState state) {
  switch (state) {
    case FirstTopUpState::NeverPurchase:
    case FirstTopUpState::HasPurchaseButNotGain:
      // The button shows in both states; the dot tells them apart, lit only while a paid-for hero
      // waits to be claimed.
      redDot_->SetVisible(state == FirstTopUpState::HasPurchaseButNotGain);
      return Show();
    case FirstTopUpState::AlreadyGain:
      redDot_->SetVisible(false);
      return Hide();
  }
}

void FirstTopUpPanelView::SetUpHook_() {
  for (int slot = 0; slot < std::ssize(claim_); ++slot) {
    // Reads onClickClaim_ at the tap, not now, so the callback may be registered after this setup
    // and replaced later. The slot is captured by value, as the loop moves on.
    claim_[slot].RegisterOnClick([this, slot] { onClickClaim_(slot); });
  }
  for (int slot = 0; slot < std::ssize(preview_); ++slot) {
    preview_[slot].RegisterOnClick([this, slot] { onClickPreview_(slot); });
  }
  Hide();
}

// Above the Claim buttons the rule says that the purchase is made; before it, what makes it.
void FirstTopUpPanelView::SetClaimBtnsActive(bool active) {
  for (const Handle<UIButtonView>& claim : claim_) claim->GetObject().SetActive(active);
  rule_->SetTextByKey(active ? "FirstTopUpRuleClaim" : "FirstTopUpRule");
}

void FirstTopUpPanelView::SetHeroes(const std::vector<Sprite>& portraits, const std::vector<std::string>& names) {
  // Stops at the shorter of slots and portraits: 3 slots with 2 heroes leave the third slot as it
  // was. The names aren't checked, so there must be at least one for each portrait.
  for (int slot = 0; slot < std::ssize(portraits_) && slot < std::ssize(portraits); ++slot) {
    portraits_[slot].SetSprite(portraits[slot]);
    names_[slot].SetText(names[slot]);
  }
}

void ChargeCashAwardsSlotView::SetData(const SingleChargeCashContentData& data, const CommonAwardObserver& awards) {
  amount_->SetText(data.TargetAmount + " USD");
  // The three marks follow one state, so a row shows exactly one of them, and a refreshed row
  // drops its old one.
  canNotReceive_->SetActive(data.ButtonState == ChargeCashButtonState::NotYetReached);
  canReceive_->SetActive(data.ButtonState == ChargeCashButtonState::CanReceive);
  alreadyReceived_->SetActive(data.ButtonState == ChargeCashButtonState::AlreadyReceived);
  awards_.Show(data.Awards, [&awards](AwardTileView& tile, const AwardDefine& award) { awards.FillTile(tile, award); });
}

void ChargeCashView::SetData(const ChargeCashDisplayData& data, const CommonAwardObserver& awards) {
  amount_->SetText(data.AccumulatedAmount + " USD");
  timeIsExpired_->SetActive(data.TimeIsExpired);
  rows_.Show(data.ContentData, [this, &awards](ChargeCashAwardsSlotView& row, const SingleChargeCashContentData& tier) {
    row.SetData(tier, awards);
    // The index is copied out of the data, which may be gone by the time the row is tapped.
    row.RegisterOnClickReceive([this, index = tier.AwardId] { onReceive_(index); });
  });
}

REGISTER_VIEW(FirstTopUpEnterButtonView)
REGISTER_VIEW(FirstTopUpPanelView)
REGISTER_VIEW(LobbyChargeCashButtonView)
REGISTER_VIEW(ChargeCashAwardsSlotView)
REGISTER_VIEW(ChargeCashView)

}  // namespace zandrel
