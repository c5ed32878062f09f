// Last season's board of the four countries, over the boards until closed.
#pragma once

#include <string>

#include "modes/country/boards/global_board_views.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

struct CountryEventPrevSeasonGlobalRankingBoardViewData : CountryEventGlobalRankingBoardViewData {
  std::string Title;
  std::string PrevSeasonNotRegistered;
  bool IsPrevSeasonRegistered = false;
};

// Template modes/country/last_season: last season's board, over the boards until closed.
class CountryEventPrevSeasonGlobalRankingBoardView : public CountryEventGlobalRankingBoardView {
 public:
  void RegisterOnCloseButtonClick(Callback<> action) { close_->RegisterOnClick(std::move(action)); }
  void SetData(const CountryEventPrevSeasonGlobalRankingBoardViewData& data);

 private:
  Child<UITextView> title_{this, "title"};
  Child<UIButtonView> close_{this, "close"};
  Child<Object> notRegisteredRoot_{this, "not_registered"};
  Child<UITextView> notRegistered_{this, "not_registered/label"};
};

}  // namespace zandrel
