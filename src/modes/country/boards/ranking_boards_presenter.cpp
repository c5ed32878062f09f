/*
 * Runs the boards panel, where one of three pages is visible at a time. Opening shows the panel,
 * labels the tabs and selects the global page; each later tab tap comes back to SwitchPage. The
 * chosen page gets its callbacks first and its data last, because the callbacks supply the rows
 * for which the data gives the number. The callbacks capture the presenter, so it must outlive
 * their use by the view.
 */
#include "modes/country/boards/ranking_boards_presenter.h"

#include "app/model/account_info.h"
#include "framework/localization/localization.h"
#include "social/identity/player_identity_facade.h"

namespace zandrel {

void CountryEventRankingBoardsPresenter::OpenPanel() {
  CountryEventRankingBoardsView& view = View_();
  view.Show();
  view.RegisterOnTagButtonClick([this](int index) { SwitchPage(index); });
  // The order of the names follows Page, since a tab's index is used as the page index.
  view.SetLocalizationText({texts_->GetTextByKey("CountryFourKingdomsRankingTitle"),
                            texts_->GetTextByKey("CountryDomesticRankingTitle"),
                            texts_->GetTextByKey("CountryAccumulatedRewards")});
  SwitchPage(Global);
}

void CountryEventRankingBoardsPresenter::ClosePanel() {
  if (view_->IsViewInstantiated()) View_().Hide();
}

// Each page is built from the models as they are when it opens; a row's player is looked up again at the tap.
void CountryEventRankingBoardsPresenter::SwitchPage(int index) {
  CountryEventRankingBoardsView& view = View_();
  view.SelectTag(index);
  // All pages are hidden before one is shown, so no earlier page stays behind; an index outside
  // Page leaves all three hidden.
  view.GlobalBoard().Hide();
  view.CountryBoard().Hide();
  view.AccumulatedReward().Hide();
  const auto openSelf = [this] { onNeedOpenPlayerIdentity_(account_->FriendInviteCode); };
  if (index == Global) {
    CountryEventGlobalRankingBoardView& board = view.GlobalBoard();
    const CountryEventGlobalRankingBoardViewData data = global_->BuildViewData();
    board.Show();
    board.RegisterOnSelfRankButtonClick(openSelf);
    board.RegisterOnNeedSetRankData([this](int row, CountryEventGlobalRankingBoardContentView& item) {
      // The row number is captured by value because the handler runs after this callback has
      // returned.
      item.RegisterOnClick([this, row] { onNeedOpenPlayerIdentity_(global_->GetFriendCode(row)); });
      item.SetData(global_->BuildContentViewData(row));
    });
    board.SetData(data);
  } else if (index == Country) {
    CountryEventCountryRankingBoardView& board = view.CountryBoard();
    const CountryEventCountryRankingBoardViewData data = country_->BuildViewData();
    board.Show();
    board.RegisterOnSelfRankButtonClick(openSelf);
    board.RegisterOnNeedSetRankData([this](int row, CountryEventCountryRankingBoardContentView& item) {
      item.RegisterOnClick([this, row] { onNeedOpenPlayerIdentity_(country_->GetFriendCode(row)); });
      item.SetData(country_->BuildContentViewData(row));
    });
    board.SetData(data);
  } else if (index == Accumulated) {
    CountryEventAccumulatedRewardView& page = view.AccumulatedReward();
    const CountryEventAccumulatedRewardViewData data = accumulated_->BuildViewData();
    page.Show();
    page.RegisterOnNeedSetContentData([this](int row, CountryEventAccumulatedRewardContentView& item) {
      item.SetData(accumulated_->BuildContentViewData(row));
    });
    page.SetData(data);
  }
}

}  // namespace zandrel
