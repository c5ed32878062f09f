// One country's score: on the four countries' board and in the season's result.
#pragma once

#include <string>

#include "engine/widgets/image.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

struct CountryEventGlobalRankingBoardCountryScoreViewData {
  Sprite CountryIcon;
  std::string CountryName;
  int Score = 0;
};

class CountryEventCountryScoreView : public UIViewBase {
 public:
  void SetData(const CountryEventGlobalRankingBoardCountryScoreViewData& data);

 private:
  Child<Image> countryIcon_{this, "icon"};
  Child<UITextView> countryName_{this, "name"};
  Child<UITextView> score_{this, "score"};
};

}  // namespace zandrel
