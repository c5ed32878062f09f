/*
 * Shows the state of each row and answers taps on it with a tip. SetCards keeps a copy of the
 * deck, and the tap handlers work from that copy, so each change of the cards has to be passed in.
 * Showing is separate: SetCards can hide the helper but never opens it.
 */
#include "battle/deploy/cards/poker_helper_presenter.h"

#include "battle/deploy/model/card_arrangement.h"
#include "battle/deploy/widgets/poker_helper_view.h"
#include "battle/model/rules/buff_rules.h"
#include "battle/model/state/player_info.h"
#include "framework/text/format.h"
#include "ui/dialogs/dialog_observer.h"

namespace zandrel {

void DeployPokerHelperPresenter::SetUp() {
  view_->RegisterOnClickNotLegalButtonEvent({this, &DeployPokerHelperPresenter::ShowNotLegalTip_});
  view_->RegisterOnClickRowAnalysisButtonEvent({this, &DeployPokerHelperPresenter::ShowRowAnalysisButtonEvent_});
}

void DeployPokerHelperPresenter::OnUpdate() {
  // A tip lasts until the next touch begins, wherever that is.
  if (touch_->IsPlayerTouchBegan()) view_->CloseAllTip();
}

void DeployPokerHelperPresenter::Show() { view_->Show(); }

void DeployPokerHelperPresenter::Hide() {
  view_->Hide();
  view_->CloseAllTip();
}

void DeployPokerHelperPresenter::SetCards(std::span<const PokerCard> newDeck) {
  // The stored deck stays as it was, so it is never shorter than a full one after the first valid
  // call.
  if (Count(newDeck) < kDeckCardCount) return Hide();
  currentDeck_.assign(newDeck.begin(), newDeck.end());
  view_->SetEachRowStatus(statuses_->BuildEachRowStatusData(currentDeck_));
}

void DeployPokerHelperPresenter::ShowNotLegalTip_(int row) {
  view_->OpenNotLegalRowTip(row, reasons_->GetReasonData(row, currentDeck_));
}

void DeployPokerHelperPresenter::ShowRowAnalysisButtonEvent_(int row) {
  const RowType rowType = At(kRowTypes, row);
  // A blind card in the row gives a message instead of the analysis, so that its sum is not given
  // away.
  if (blinds_->CheckHasBlindCard(PokerCardTool::GetRowCards(currentDeck_, rowType))) {
    return dialogs_->ShowPopMsgDialog({.UseMsgKey = true, .Content = "BuffIconBlindPokerInfo"});
  }
  const EachRowAnalysisTipData tip = analyses_->GetTipData(currentDeck_, row);
  const int bonus = ToInt(PosBuffParser::GetRowPositionBuffTotalValueByType(playerInfo_->GetSelfInfo().PosBuffInfo,
                                                                            rowType, PosBuffType::PokerSumEnhance));
  // A bonus of 0 is left out. With a sum of 25 and a bonus of 3 the tip reads "25 + 3", with the 3
  // in colour.
  const std::string addition = bonus == 0 ? "" : Format(" + <color=#dc9100>{0}</color>", bonus);
  view_->OpenRowAnalysisTip(
      row, Format("{0}{1}{2}\n{3}{4}", tip.PokerSumTitle, tip.PokerSum, addition, tip.WinRateTitle, tip.WinRateMsg));
}

}  // namespace zandrel
