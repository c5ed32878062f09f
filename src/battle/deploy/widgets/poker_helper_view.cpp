/*
 * Fills in the hand, legality and tips of each row's heading on the deploy screen. The outer view
 * keeps no status of its own: it hands element n of the data, or a row number, to the row view
 * with the same index. Clicks travel the other way, carrying only that row number, and the tips
 * open when the outer view is called with their content.
 */
#include "battle/deploy/widgets/poker_helper_view.h"

namespace zandrel {

REGISTER_VIEW(DeployPokerHelperView)

void PokerHelperRowView::SetStatus(const RowStatusData& status) {
  // A blind card overrides the great style: with both flags true showsGreat is false, so the
  // normal label carries kBlindRowText and the logo is switched off.
  const bool showsGreat = status.IsGreatClass && !status.HasBlindCard;
  greatClass_->SetVisible(showsGreat);
  normalClass_->SetVisible(!showsGreat);
  (showsGreat ? *greatClass_ : *normalClass_).SetText(status.HasBlindCard ? kBlindRowText : status.RankClass);
  logo_->SetSprite(status.RankLogo);
  logo_->GetObject().SetActive(!status.HasBlindCard);
  legalMark_->SetActive(status.IsLegal);
  NotLegalButton->SetVisible(!status.IsLegal);
  alarm_->SetActive(!status.IsLegal);
}

void PokerHelperRowView::OpenAnalysisTip(std::string_view content) {
  analysisText_->SetText(content);
  analysisTip_->SetActive(true);
}

void PokerHelperRowView::OpenNotLegalTip(const NotLegalReasonData& reason) {
  const std::array rivals{&reason.Bigger, &reason.Smaller};
  // Index 0 is the bigger row and 1 the smaller, which must match the order of the rival children.
  for (int index = 0; index < Count(rivals); ++index) {
    rivalNames_[index].SetText(rivals[index]->Name);
    rivalClasses_[index].SetText(rivals[index]->Class);
    rivalLogos_[index].SetSprite(rivals[index]->ClassIcon);
    // A rival without an icon has its image switched off instead of keeping the previous sprite on
    // show.
    rivalLogos_[index].GetObject().SetActive(static_cast<bool>(rivals[index]->ClassIcon));
  }
  connective_->SetText(reason.CannotBeGreaterThan);
  notLegalTip_->SetActive(true);
}

void PokerHelperRowView::CloseTips() {
  analysisTip_->SetActive(false);
  notLegalTip_->SetActive(false);
}

void DeployPokerHelperView::SetEachRowStatus(const EachRowStatusData& data) {
  for (int row = 0; row < kRowCount; ++row) rows_[row].SetStatus(data[row]);
}

void DeployPokerHelperView::CloseAllTip() {
  for (const auto& row : rows_) row->CloseTips();
}

void DeployPokerHelperView::RegisterOnClickNotLegalButtonEvent(const Callback<int>& action) {
  // The capture copies the action as well as the row, so each button keeps a callback of its own
  // after this call returns.
  for (int row = 0; row < kRowCount; ++row) rows_[row].NotLegalButton->RegisterOnClick([=] { action(row); });
}

void DeployPokerHelperView::RegisterOnClickRowAnalysisButtonEvent(const Callback<int>& action) {
  for (int row = 0; row < kRowCount; ++row) rows_[row].AnalysisButton->RegisterOnClick([=] { action(row); });
}

}  // namespace zandrel
