// What the places of a ranking board earn, band by band, with a note below. The contest and the country event show
// their own bands with the same row builder and row view.
#pragma once

#include <string>
#include <vector>

#include "net/protocols/common/awards.h"
#include "rewards/widgets/award_views.h"
#include "ui/lists/view_list.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

class CommonAwardObserver;

// Bound by the scene; this applies where it gives none.
struct RankingRewardDefineSetting {
  int LastTopRank = 3;  // the last single place that has a medal row
};

struct RankingRewardListContentViewInfo {
  bool IsTopRanking = false;
  int Frame = 0;           // 1 to 3 for the medals' frames, 0 for the plain one
  int TopRankingIcon = 1;  // the medal, 1 to 3
  std::string RankingTitle;
  std::vector<AwardDefine> AwardDefines;
};

struct RankingRewardListViewInfo {
  std::string Description;
  std::vector<RankingRewardListContentViewInfo> RewardViewInfos;
};

class RankingRewardListContentParser {
 public:
  static constexpr bool kAutoBind = true;

  RankingRewardListContentViewInfo BuildRankingRewardListContentViewInfo(const RankingAwardDefine& define) const;
  std::vector<RankingRewardListContentViewInfo> BuildRankingRewardListContentViewInfos(
      const std::vector<RankingAwardDefine>& defines) const;

 private:
  Inject<RankingRewardDefineSetting> setting_;
};

// One band; a tap on an award tells what it is.
class RankingRewardListContentView : public UIViewBase {
 public:
  void SetContent(const RankingRewardListContentViewInfo& info, const CommonAwardObserver& awards);

 private:
  Children<Object> frames_{this, "frame"};  // plain, then the three medals'
  Child<Object> topRanking_{this, "top"};
  Children<Object> medals_{this, "medal"};
  Child<Object> ordinaryRanking_{this, "ordinary"};
  Child<UITextView> rankingTitle_{this, "title"};
  ViewList<AwardTileView> awards_{this, "awards", AwardTileView::kTemplate};
};

class RankingRewardListView : public UIViewBase {
 public:
  void RegisterOnCloseButtonClick(Callback<> action) { close_->RegisterOnClick(std::move(action)); }
  void SetContent(const RankingRewardListViewInfo& viewInfo, const CommonAwardObserver& awards);
  void Reset() { bands_.Clear(); }

 private:
  void SetUpHook_() override { Hide(); }

  Child<UIButtonView> close_{this, "close"};
  ViewList<RankingRewardListContentView> bands_{this, "bands", "modes/boards/reward_band"};
  Child<UITextView> note_{this, "note"};
};

}  // namespace zandrel
