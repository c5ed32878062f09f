/*
 * Shows a copy of the hand and collects the positions that the player marks. The presenter owns
 * the state, the marks and the limit, and pushes them to the view through Refresh_ after each
 * change. Card views are requested on opening and released on closing. The marks outlive the
 * confirmation, because ExchangeFor needs them when the drawn cards arrive.
 */
#include "battle/deploy/switching/switch_panel.h"

#include <algorithm>

#include "battle/model/state/player_info.h"
#include "framework/localization/localization.h"
#include "skins/widgets/skin_assets.h"

namespace zandrel {

REGISTER_VIEW(SwitchPokerPanelView)

void SwitchPokerPanelView::Open(const PokerCardViews& cardViews, std::span<const DisplayPokerData> data) {
  slots_->RemoveInSlotCards();
  cards_ = cardViews;
  slots_->SetCardViewsToSlots(cards_);
  for (int i = 0; i < Count(cards_); ++i) {
    // The ID is the index in the hand, the same number that SetMarks looks for among the marked
    // positions.
    cards_[i]->SetCardID(i);
    cards_[i]->RegisterOnClickCardEvent(onClickCard_);
    ShowPoker(*cards_[i], At(data, i));
  }
  // Fourteen cards give one extra, so the frame appears; with thirteen it stays hidden.
  const int extraCount = Count(cards_) - kDeckCardCount;
  additionFrame_->SetActive(extraCount > 0);
  if (extraCount > 0) slots_->SetAdditionCardsPoint(extraCount);
  Show();
}

void SwitchPokerPanelView::Close() {
  cards_.clear();
  slots_->RemoveInSlotCards();
  Hide();
}

void SwitchPokerPanelView::SetMarks(std::span<const int> positions) {
  for (int i = 0; i < Count(cards_); ++i) {
    ShowSelected(*cards_[i], std::ranges::count(positions, i) > 0);
  }
}

void SwitchPokerPanelView::SetButtons(bool canConfirm, bool canCancel) {
  confirm_->SetButtonEnabled(canConfirm);
  cancel_->SetButtonEnabled(canCancel);
}

void SwitchPokerPanelPresenter::SetUp() {
  view_->RegisterOnClickCardEvent({this, &SwitchPokerPanelPresenter::OnClickCard_});
  view_->RegisterOnClickCancelSelectButtonEvent({this, &SwitchPokerPanelPresenter::OnClickCancelSelect_});
  view_->RegisterOnClickConfirmButtonEvent({this, &SwitchPokerPanelPresenter::OnClickConfirm_});
}

void SwitchPokerPanelPresenter::OpenPanel(Cards cards) {
  state_ = State::Marking;
  currentCards_ = std::move(cards);
  canSwitchCardLimit_ = playerInfo_->GetSelfInfo().SwitchPokerCount;
  selectingSwitchCardIds_.clear();
  // The marks are reset before this request, and Refresh_ follows Open because it acts on the
  // cards that the view has just received.
  skins_->CreatePokerCards(this, PlayerType::Self, Count(currentCards_), [this](const PokerCardViews& cardViews) {
    view_->Open(cardViews, display_->GetSelfDisplayPokerData(currentCards_));
    Refresh_();
  });
}

void SwitchPokerPanelPresenter::ClosePanel() {
  state_ = State::Closed;
  view_->Close();
  // The view lets go of its cards before they are released.
  skins_->ReleasePokerCards(this);
}

SwitchPokerPanelPresenter::Exchange SwitchPokerPanelPresenter::ExchangeFor(const Cards& drawn) const {
  Exchange exchange{.Held = currentCards_};
  for (int i = 0; i < Count(drawn); ++i) {
    // With marks {4, 0} and drawn {a, b}, a goes to position 4 and b to position 0, while Returned
    // gets the old cards of 4 and 0 in that order. There must be no more drawn cards than marks.
    exchange.Returned.push_back(std::exchange(At(exchange.Held, At(selectingSwitchCardIds_, i)), drawn[i]));
  }
  return exchange;
}

void SwitchPokerPanelPresenter::OnClickCard_(int position) {
  if (state_ != State::Marking) return;
  // A second tap takes the mark off. This comes before the limit check, so a card can still be
  // unmarked when the limit is reached.
  if (!std::erase(selectingSwitchCardIds_, position)) {
    if (MarkedCount() >= canSwitchCardLimit_) return onMoreThanLimit_();
    selectingSwitchCardIds_.push_back(position);
  }
  Refresh_();
}

void SwitchPokerPanelPresenter::OnClickCancelSelect_() {
  if (state_ != State::Marking) return;
  selectingSwitchCardIds_.clear();
  Refresh_();
}

void SwitchPokerPanelPresenter::OnClickConfirm_() {
  if (state_ != State::Marking || MarkedCount() == 0) return;
  // The state changes before the callback runs, so a second tap cannot send another request and
  // the answer finds the panel waiting.
  state_ = State::Confirmed;
  Refresh_();
  onConfirm_(MarkedCount());
}

void SwitchPokerPanelPresenter::Refresh_() {
  const bool isMarking = state_ == State::Marking;
  view_->SetMarks(selectingSwitchCardIds_);
  view_->SetButtons(/*canConfirm=*/isMarking && MarkedCount() > 0, /*canCancel=*/isMarking);
  // With a limit of 3 and one card marked, the text shows 2.
  view_->SetRemainCardsText(
      Format("{0} {1}", texts_->GetTextByKey("BattleRemainingNumber"), canSwitchCardLimit_ - MarkedCount()));
}

}  // namespace zandrel
