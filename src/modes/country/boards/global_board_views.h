// The four countries' board: their scores, and the players of all of them.
#pragma once

#include <string>
#include <vector>

#include "engine/widgets/image.h"
#include "modes/country/boards/board_base.h"
#include "modes/country/boards/country_score_view.h"

namespace zandrel {

struct CountryEventGlobalRankingBoardContentViewData {
  CountryEventRankingBoardContentViewData CommonData;
  Sprite CountryIcon;
  int RankScore = 0;
};

struct CountryEventGlobalRankingBoardViewData {
  std::vector<CountryEventGlobalRankingBoardCountryScoreViewData> CountryScores;
  std::string RefreshDataTime;
  std::string SelfRankTitle;
  CountryEventGlobalRankingBoardContentViewData SelfRank;
  std::string OthersRankTitle;
  int OthersRankAmount = 0;
};

// Template modes/country/global_row.
class CountryEventGlobalRankingBoardContentView : public CountryEventRankingBoardContentView {
 public:
  void SetData(const CountryEventGlobalRankingBoardContentViewData& data);

 private:
  Child<Image> countryIcon_{this, "picture"};
  Child<UITextView> rankScore_{this, "rank_score"};
};

// Template modes/country/global_board: the four countries' scores and the board of all of them.
class CountryEventGlobalRankingBoardView : public CountryEventBoardBase<CountryEventGlobalRankingBoardContentView> {
 public:
  void SetData(const CountryEventGlobalRankingBoardViewData& data);

 private:
  Children<CountryEventCountryScoreView> countryScores_{this, "country_score"};
};

}  // namespace zandrel
