/*
 * Collects last season's ranking into view data and runs the panel that shows it. BuildViewData
 * prepares the country scores, the player's own row and the texts, while the other players' rows
 * are built one by one when the view asks for them. OpenPanel registers the callbacks before
 * SetData, so a row requested while the data is applied already has its source.
 */
#include "modes/country/boards/last_season_presenter.h"

#include "app/model/account_info.h"
#include "framework/localization/localization.h"
#include "heroes/model/hero_skins.h"
#include "social/identity/player_identity_facade.h"

namespace zandrel {

CountryEventPrevSeasonGlobalRankingBoardViewData
CountryEventPrevSeasonGlobalRankingBoardViewDataBuilder::BuildViewData() const {
  const GetPlayerLastSeasonRankingResultResultPackage& self = define_->GetSelfLastSeasonRankingResult();
  CountryEventPrevSeasonGlobalRankingBoardViewData data;
  data.CountryScores = global_->BuildCountryScores(define_->GetLastSeasonCountryPoints());
  data.SelfRankTitle = texts_->GetTextByKey("CountryMyRanking");
  // Rank, country and scores come from last season's result, but tag and name from the present
  // account, so a renamed player appears under the new name.
  data.SelfRank = global_->BuildContentViewData({.Rank = self.NationalRank,
                                                 .PlayerTag = account_->FriendInviteCode,
                                                 .CountryID = self.CountryID,
                                                 .AvatarID = lobbyHero_->GetCurrentAvatarId(),
                                                 .Name = account_->Name,
                                                 .Score = self.Score,
                                                 .RankPoint = self.RankPoint});
  data.OthersRankTitle = texts_->GetTextByKey("CountryTopList_1", define_->GetLastSeasonRankingDisplayCount());
  data.OthersRankAmount = Count(define_->GetLastSeasonRankingResult());
  data.Title = texts_->GetTextByKey("CountryLastSeasonRanking");
  data.PrevSeasonNotRegistered = texts_->GetTextByKey("RankedMatchChoose");
  // Any result but kSuccess counts as not registered, and the view then shows the notice instead
  // of the player's row.
  data.IsPrevSeasonRegistered = self.Result == CallResult::kSuccess;
  return data;
}

void CountryEventPrevSeasonGlobalRankingBoardPresenter::OpenPanel() {
  const CountryEventPrevSeasonGlobalRankingBoardViewData data = builder_->BuildViewData();
  CountryEventPrevSeasonGlobalRankingBoardView& view = view_->View();
  view.Show();
  view.RegisterOnSelfRankButtonClick([this] { onNeedOpenPlayerIdentity_(account_->FriendInviteCode); });
  view.RegisterOnNeedSetRankData([this](int row, CountryEventGlobalRankingBoardContentView& item) {
    item.RegisterOnClick([this, row] { onNeedOpenPlayerIdentity_(builder_->GetFriendCode(row)); });
    item.SetData(builder_->BuildContentViewData(row));
  });
  view.RegisterOnCloseButtonClick([this] { ClosePanel(); });
  view.SetData(data);
}

void CountryEventPrevSeasonGlobalRankingBoardPresenter::ClosePanel() {
  // Closing a panel that was not yet instantiated does nothing.
  if (view_->IsViewInstantiated()) view_->View().Hide();
}

}  // namespace zandrel
