// The board of the player's own country.
#pragma once

#include <string>

#include "engine/widgets/image.h"
#include "modes/country/boards/board_base.h"

namespace zandrel {

struct CountryEventCountryRankingBoardContentViewData {
  // Kept whole, so that it can be handed to SetCommonData_ as it is.
  CountryEventRankingBoardContentViewData CommonData;
  // Already rounded by the builder; the view only draws it.
  Sprite AvatarIcon;
};

// SetBoard_ is a template that reads these fields by name, so they must keep the names that the
// other board's data uses.
struct CountryEventCountryRankingBoardViewData {
  std::string RefreshDataTime;
  std::string SelfRankTitle;
  CountryEventCountryRankingBoardContentViewData SelfRank;
  std::string OthersRankTitle;
  // Counts the listed players without the own row; their data is asked for later, by index.
  int OthersRankAmount = 0;
};

// Template modes/country/country_row.
class CountryEventCountryRankingBoardContentView : public CountryEventRankingBoardContentView {
 public:
  void SetData(const CountryEventCountryRankingBoardContentViewData& data);

 private:
  Child<Image> avatarIcon_{this, "picture"};
};

// Template modes/country/country_board: the board of the player's own country.
class CountryEventCountryRankingBoardView : public CountryEventBoardBase<CountryEventCountryRankingBoardContentView> {
 public:
  void SetData(const CountryEventCountryRankingBoardViewData& data) { SetBoard_(data); }
};

}  // namespace zandrel
