// One rank of the season's result, with the first award of its kind.
#pragma once

#include <string>
#include <string_view>

#include "net/protocols/common/awards.h"
#include "rewards/widgets/award_views.h"
#include "ui/lists/view_list.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

class CommonAwardObserver;

struct CountryEventSeasonEndResultViewRankData {
  bool IsInRanking = false;
  int Rank = 0;
  std::string NotInRanking;
};

struct CountryEventSeasonEndResultViewRewardData {
  bool HasReward = false;
  AwardDefine Reward;
};

// One rank of the result panel, with the first award of its kind.
class CountryEventSeasonEndRankView : public UIViewBase {
 public:
  void SetData(std::string_view title, const CountryEventSeasonEndResultViewRankData& rank,
               const CountryEventSeasonEndResultViewRewardData& reward, const CommonAwardObserver& awards);

 private:
  Child<UITextView> title_{this, "title"};
  Children<Object> medals_{this, "medal"};
  Child<Object> othersRankRoot_{this, "place"};
  Child<UITextView> othersRank_{this, "place/label"};
  Child<Object> rewardRoot_{this, "reward"};
  ViewList<AwardTileView> rewardSlot_{this, "reward", AwardTileView::kTemplate};
};

}  // namespace zandrel
