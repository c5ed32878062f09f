/*
 * Announces a season by name and, if the record holds enough, shows the last trophies and places.
 * OpenPanel fills in the names, records the season and runs the registered refresh action.
 * RefreshRankingPanel then reads the record and fills or hides the ranking part. SetSource has to
 * come before both, since calling an empty std::function throws.
 */
#include "ui/dialogs/new_season_dialog.h"

#include "engine/assets/fields.h"

namespace zandrel {
namespace {

constexpr int kNone = SeasonRankingRecord::kNone;
constexpr int kLastRankWithBadge = 3;
constexpr int kMostTrophiesKept = 4999;

}  // namespace

REGISTER_VIEW(StartNewSeasonRankingView)
REGISTER_VIEW(StartNewSeasonDialogView)

void StartNewSeasonRankingView::SetRanking(int rank) {
  // Other values, such as 0 or -2, leave the row as it was. Rank 2 shows a badge, rank 4 the plain
  // number, and kNone the unranked note.
  if (rank < 1 && rank != kNone) return;
  const bool hasBadge = rank != kNone && rank <= kLastRankWithBadge;
  highRankImage_->GetObject().SetActive(hasBadge);
  lowRankText_->SetVisible(rank > kLastRankWithBadge);
  noRankObj_->SetActive(rank == kNone);
  (hasBadge ? highRankText_ : lowRankText_)->SetText(std::to_string(rank));
  // Ranks count from 1 and sprites from 0, so rank 3 takes index 2 and the list needs three
  // badges.
  if (hasBadge) highRankImage_->SetSprite(At(Fields::Of(GetObject()).Sprites("badges"), rank - 1));
}

void StartNewSeasonDialogView::SetTrophy(int trophy) {
  trophy_->SetText(std::to_string(trophy));
  // The note appears from 5000 trophies on; at 4999 it stays hidden.
  trophyReset_->SetActive(trophy > kMostTrophiesKept);
}

void StartNewSeasonDialogView::SetRanking(int global, int novice) {
  globalRanking_->SetRanking(global);
  noviceRanking_->SetRanking(novice);
  noviceRanking_->SetVisible(novice >= 0);
}

StartNewSeasonDialogView& StartNewSeasonDialogPresenter::View_() {
  // Asked before View() creates the view, so the exit button is hooked just once, on first use.
  if (!view_->IsViewInstantiated()) {
    view_->View().RegisterOnClickExitEvent({this, &StartNewSeasonDialogPresenter::OnClickExitEvent_});
  }
  return view_->View();
}

void StartNewSeasonDialogPresenter::OpenPanel() {
  const std::string name = source_.GetSeasonName();
  View_().SetSeasonName(name);
  View_().SetSeasonSubName(source_.GetSeasonSubName());
  source_.SetCurrentSeason(name);
  refreshRankingPanel_();
}

bool StartNewSeasonDialogPresenter::NeedToShowRankingPanel(const SeasonRankingRecord& record) {
  // Trophies alone are not enough: 5200 with no place on a board gives false. Zero trophies count
  // as known.
  return record.LastTrophies != kNone && (record.Area != kNone || record.Elite != kNone || record.Novice != kNone);
}

void StartNewSeasonDialogPresenter::RefreshRankingPanel() {
  const SeasonRankingRecord record = source_.GetRankingRecord();
  if (!NeedToShowRankingPanel(record)) return HideRankingPanel();
  View_().SetRankingPanelActive(true);
  View_().SetTrophy(record.LastTrophies);
  View_().SetRanking(record.Elite, record.Novice);
}

void StartNewSeasonDialogPresenter::HideRankingPanel() {
  View_().SetRankingPanelActive(false);
  // Zero also switches off the reset note, which may be left from an earlier record.
  View_().SetTrophy(0);
}

void StartNewSeasonDialogPresenter::OnClickExitEvent_() {
  // Hiding first lets the exit action open this dialog again.
  Hide();
  onClickExitEvent_.RunOnce();
}

}  // namespace zandrel
