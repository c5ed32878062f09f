/*
 * Fills and reveals the two halves of the table for a row. Setting the data only loads texts;
 * cards, labels and bonuses become visible through ShowCards, OpenCards, UpdateFinalPokerEnhance
 * and ShowRowResult, in that order, and Clear hides them again. BuildPlayerCards must have
 * supplied the card views before ShowCards can lay out a hand.
 */
#include "battle/replay/compare/compare_card_view.h"

namespace zandrel {

REGISTER_VIEW(RoundBattleResultCompareCardView)

void PokerEnhanceView::SetTexts(PokerEnhanceTexts texts) {
  texts_ = std::move(texts);
  label_->SetText(texts_.PosBuff);
}

void PokerEnhanceView::PlayPrepareEffect() {
  // Clear leaves the effect object inactive, so it is switched on before its animation is played.
  effect_->GetObject().SetActive(true);
  effect_->Play("PreparePointUp");
}

void PokerEnhanceView::ShowTotal() {
  label_->SetText(texts_.Total);
  // Without a relayed part the effect goes off and only the label changes.
  effect_->GetObject().SetActive(texts_.HasAppend);
  if (texts_.HasAppend) effect_->Play("PointUp");
}

void PokerEnhanceView::Clear() {
  label_->Hide();
  effect_->GetObject().SetActive(false);
}

void CompareSideView::BuildPlayerCards(const std::vector<Handle<PokerCardView>>& cards) {
  cards_ = cards;
  for (int i = 0; i < Count(cards_); ++i) {
    PokerCardView& card = *cards_[i];
    // Card i goes to slot i, so there must be at least as many slots as cards.
    card.SetParentKeepLocalPosition(slots_[i]);
    card.SetAllButtonDisable();
    card.SetUnselect();
    card.Hide();
  }
}

void CompareSideView::RemoveCards() {
  // The handles go first, so that a later Clear does not call cards that were destroyed with the
  // slots' children.
  cards_.clear();
  for (const Handle<Object>& slot : slots_) slot->DestroyChildren();
}

void CompareSideView::SetCompareCardData(const CompareCardData& data) {
  rankClassName_->SetText(data.RankClassName);
  pokerSum_->SetText(data.PokerSum);
  pokerSumEnhance_->SetTexts(data.PokerSumEnhance);
  pokerSuit_->SetText(data.PokerSuit);
  pokerSuitEnhance_->SetTexts(data.PokerSuitEnhance);
  teamAtk_->SetText(std::to_string(data.TeamAtk));
  SetWinStarCount(data.StartWinStar);
}

void CompareSideView::SetWinStarCount(int count) { winStarCount_->SetText(std::to_string(count)); }

void CompareSideView::ShowCards(std::span<const DisplayPokerData> cards) {
  const int shownCount = std::min(Count(cards), Count(cards_));
  // Three cards in five slots give (5 - 3) / 2 = 1 and fill slots 1 to 3; five cards start at slot
  // 0. Cards beyond the available views are left out.
  const int firstSlot = (Count(cards_) - shownCount) / 2;
  for (int i = 0; i < shownCount; ++i) {
    PokerCardView& card = *cards_[firstSlot + i];
    card.Show();
    // The effects stay hidden while the card lies face down; OpenCards brings them back.
    card.ForceHideNonnativeEffect();
    card.PlayShowBackAnim();
    card.SetCardData(cards[i].PokerCard);
    card.SetBlindedIconActive(cards[i].IsBlinded);
  }
}

void CompareSideView::OpenCards() {
  for (const Handle<PokerCardView>& card : cards_) {
    card->PlayOpenAnim();
    card->DisplayNonnativeEffect();
  }
  rankClassName_->Show();
  pokerSum_->Show();
  pokerSuit_->Show();
  pokerSumEnhance_->Reveal();
  pokerSuitEnhance_->Reveal();
}

void CompareSideView::UpdateFinalPokerEnhance() {
  pokerSumEnhance_->ShowTotal();
  pokerSuitEnhance_->ShowTotal();
}

void CompareSideView::PlayResultAnim(RowType row, BattleResult result) {
  results_[row].GetObject().SetActive(true);
  // The animation is chosen by the enum value's name, so renaming a BattleResult value needs the
  // same change in the animator.
  results_[row].Play(EnumName(result));
}

void CompareSideView::PlayHideAnim() {
  for (const Handle<PokerCardView>& card : cards_) card->PlayHideAnim();
  for (const Handle<Animator>& result : results_) result->GetObject().SetActive(false);
}

void CompareSideView::Clear() {
  for (const Handle<PokerCardView>& card : cards_) {
    card->ForceHideNonnativeEffect();
    card->Hide();
  }
  for (const Handle<Animator>& result : results_) result->GetObject().SetActive(false);
  rankClassName_->Hide();
  pokerSum_->Hide();
  pokerSuit_->Hide();
  pokerSumEnhance_->Clear();
  pokerSuitEnhance_->Clear();
  teamAtkObj_->SetActive(false);
  winStarObj_->SetActive(false);
}

void RoundBattleResultCompareCardView::SetUpHook_() {
  Clear();
  Hide();
}

void RoundBattleResultCompareCardView::SetRowBattleName(std::string_view name) {
  for (const Handle<UITextView>& label : battleNames_) label->SetText(name);
}

void RoundBattleResultCompareCardView::ShowRowResult(RowType row, BattleResult result) {
  swapEffect_->SetActive(false);
  battleName_->SetActive(false);
  resultMessages_[result].SetActive(true);
  self_->PlayResultAnim(row, result);
  opponent_->PlayResultAnim(row, Reversed(result));
}

float RoundBattleResultCompareCardView::PlaySwapHandAnim(SwapHandState state) {
  // The caller waits for the returned time before it shows the verdict, so 0 means no wait.
  if (state == SwapHandState::NoSwap) return 0;
  swapAnimator_->Play(EnumName(state));
  return swapAnimator_->ClipLength(EnumName(state));
}

void RoundBattleResultCompareCardView::Clear() {
  self_->Clear();
  opponent_->Clear();
  battleName_->SetActive(false);
  for (const Handle<Object>& message : resultMessages_) message->SetActive(false);
  swapEffect_->SetActive(false);
  swapAnimator_->Stop();
}

}  // namespace zandrel
