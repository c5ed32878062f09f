/*
 * Turns reward definitions into rows and draws them. The parser settles the look of a band, from
 * its ranks and the bound setting, and the views only switch objects on and off to match. The rows
 * copy the awards, so they don't depend on the definitions afterwards.
 */
#include "modes/boards/widgets/ranking_reward_list.h"

#include "framework/text/format.h"
#include "rewards/common_award_observer.h"

namespace zandrel {
namespace {

constexpr int kMedals = 3;

bool IsMedalRank(int rank) { return rank >= 1 && rank <= kMedals; }

}  // namespace

RankingRewardListContentViewInfo RankingRewardListContentParser::BuildRankingRewardListContentViewInfo(
    const RankingAwardDefine& define) const {
  const bool isSingle = define.StartRank == define.EndRank;
  // With LastTopRank at 3, the band 2 to 2 gives a top row with frame 2, icon 2 and title "2",
  // while 4 to 10 gives an ordinary row with frame 0, icon 1 and title "4~10". Frame looks at
  // StartRank alone, so a band 1 to 3 is an ordinary row with frame 1.
  return {
      .IsTopRanking = isSingle && define.StartRank <= setting_->LastTopRank,
      .Frame = IsMedalRank(define.StartRank) ? define.StartRank : 0,
      .TopRankingIcon = define.StartRank == 2 || define.StartRank == 3 ? define.StartRank : 1,
      .RankingTitle = isSingle ? Format("{0}", define.StartRank) : Format("{0}~{1}", define.StartRank, define.EndRank),
      .AwardDefines = define.Awards};
}

std::vector<RankingRewardListContentViewInfo> RankingRewardListContentParser::BuildRankingRewardListContentViewInfos(
    const std::vector<RankingAwardDefine>& defines) const {
  std::vector<RankingRewardListContentViewInfo> infos;
  infos.reserve(defines.size());
  for (const RankingAwardDefine& define : defines) infos.push_back(BuildRankingRewardListContentViewInfo(define));
  return infos;
}

void RankingRewardListContentView::SetContent(const RankingRewardListContentViewInfo& info,
                                              const CommonAwardObserver& awards) {
  for (int index = 0; index < std::ssize(frames_); ++index) frames_[index].SetActive(index == info.Frame);
  topRanking_->SetActive(info.IsTopRanking);
  ordinaryRanking_->SetActive(!info.IsTopRanking);
  // Medals have no plain entry in front as the frames do, hence the offset: for place 2 the frame
  // is frames_[2] but the medal is medals_[1].
  for (int index = 0; index < std::ssize(medals_); ++index) medals_[index].SetActive(index + 1 == info.TopRankingIcon);
  rankingTitle_->SetText(info.RankingTitle);
  awards_.Show(info.AwardDefines, [&](AwardTileView& tile, const AwardDefine& award) { awards.FillTile(tile, award); });
}

void RankingRewardListView::SetContent(const RankingRewardListViewInfo& viewInfo, const CommonAwardObserver& awards) {
  bands_.Show(viewInfo.RewardViewInfos,
              [&](RankingRewardListContentView& band, const RankingRewardListContentViewInfo& info) {
                band.SetContent(info, awards);
              });
  note_->SetText(viewInfo.Description);
}

REGISTER_VIEW(RankingRewardListContentView)
REGISTER_VIEW(RankingRewardListView)

}  // namespace zandrel
