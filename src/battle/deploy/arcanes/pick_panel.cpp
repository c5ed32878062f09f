/*
 * Shows an arcane's candidates and hands the chosen one to the listener. The presenter keeps the
 * candidates and the selected index, while the view holds the card views and reports clicks by
 * index, so both must keep the same order. Confirming closes the panel before the listener hears
 * of the choice.
 */
#include "battle/deploy/arcanes/pick_panel.h"

#include "battle/model/state/room_state.h"
#include "skins/widgets/skin_assets.h"

namespace zandrel {

REGISTER_VIEW(ArcanePickPokerCardPanelView)

void ArcanePickPokerCardPanelView::OpenPanel(const PokerCardViews& cardViews,
                                             std::span<const DisplayPokerData> candidates) {
  // Clears the places first, so that opening twice does not leave old cards under the new ones.
  // Places without a candidate stay inactive.
  ClosePanel();
  cards_ = cardViews;
  Show();
  for (int i = 0; i < Count(cards_); ++i) {
    PokerCardView& card = *cards_[i];
    points_[i].SetActive(true);
    card.SetParentKeepLocalPosition(points_[i]);
    // The index serves as the card's id, and comes back through the click event as the selection.
    card.SetCardID(i);
    card.RegisterOnClickCardEvent(onSelectCard_);
    ShowPoker(card, At(candidates, i));
    card.PlayFlopCardAnim();
  }
  confirm_->DisableButton();
}

void ArcanePickPokerCardPanelView::ClosePanel() {
  cards_.clear();
  for (const auto& point : points_) {
    point->DestroyChildren();
    point->SetActive(false);
  }
  Hide();
}

void ArcanePickPokerCardPanelView::SetSelected(int index) {
  for (int i = 0; i < Count(cards_); ++i) ShowSelected(*cards_[i], i == index);
  confirm_->EnableButton();
}

void ArcanePickPokerCardPanelPresenter::SetUp() {
  view_->RegisterOnSelectCardEvent({this, &ArcanePickPokerCardPanelPresenter::OnSelectCard_});
  view_->RegisterOnClickConfirmButton({this, &ArcanePickPokerCardPanelPresenter::OnClickConfirm_});
}

void ArcanePickPokerCardPanelPresenter::OpenPanel(Cards candidates) {
  candidates_ = std::move(candidates);
  selectedIndex_ = kNone;
  // The view opens in the callback, when the cards exist, and reads the candidates from the
  // member.
  skins_->CreatePokerCards(this, PlayerType::Self, Count(candidates_), [this](const PokerCardViews& cards) {
    view_->OpenPanel(cards, display_->GetSelfDisplayPokerData(candidates_));
  });
}

void ArcanePickPokerCardPanelPresenter::ClosePanel() {
  selectedIndex_ = kNone;
  view_->ClosePanel();
  skins_->ReleasePokerCards(this);
}

void ArcanePickPokerCardPanelPresenter::OnSelectCard_(int index) {
  if (role_->CheckSelfIsSpectate()) return;
  selectedIndex_ = index;
  view_->SetSelected(index);
}

void ArcanePickPokerCardPanelPresenter::OnClickConfirm_() {
  if (selectedIndex_ == kNone) return;
  const PokerCard chosen = At(candidates_, selectedIndex_);
  Cards others = candidates_;
  others.erase(others.begin() + selectedIndex_);
  // Closing resets selectedIndex_, so the chosen card and the others are taken out before. With
  // index 1 of three candidates, the others are those at 0 and 2.
  ClosePanel();
  onSelected_({chosen.Suit, chosen.Rank, PokerCard::kNonnative}, others);
}

}  // namespace zandrel
