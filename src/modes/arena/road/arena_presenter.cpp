/*
 * Loads the trophy road's view, fills it from the arena's parsers and tables, and turns taps into
 * observer calls or messages. RefreshPanel builds the rank blocks from the top down, and each
 * block fills its heroes and rewards. Loading also sets the progress bar and the scroll position,
 * which a later refresh leaves alone, so the road does not jump after a claim. Taps on rewards
 * lead to a claim, the hero choice or a hint why it must wait.
 */
#include "modes/arena/road/arena_presenter.h"

#include "app/model/arena_icons.h"
#include "app/model/arena_standing.h"
#include "framework/localization/localization.h"
#include "modes/arena/road/road_views.h"
#include "rewards/common_award_observer.h"
#include "ui/dialogs/dialog_observer.h"

namespace zandrel {
namespace {

// The table is indexed by the claim state, so its entries must keep the order of
// ArenaRewardClaimState: UnLocked, at index 2, gives PleaseOrderClaim.
ArenaRewardState SlotStateOf(ArenaRewardClaimState state) {
  constexpr ArenaRewardState kStates[] = {ArenaRewardState::AlreadyClaimed, ArenaRewardState::EnableClaim,
                                          ArenaRewardState::PleaseOrderClaim, ArenaRewardState::Lock};
  return At(kStates, state);
}

}  // namespace

void ArenaPresenter::OpenPanel() { view_->Load({this, &ArenaPresenter::OnLoaded_}); }

void ArenaPresenter::RefreshPanel() {
  if (!view_->IsViewInstantiated()) return;
  const int highestRank = Count(ranks_->GetRankDefines());
  // One block more than there are ranks, for the qualifying rank 0 at the bottom. With 5 ranks,
  // index 0 shows rank 5 and index 5 shows rank 0.
  view_->View().Blocks.Show(highestRank + 1,
                            [&](ArenaContentView& block, int index) { FillBlock_(block, highestRank - index); });
  view_->View().SetScrollTarget(rewards_->GetScrollTargetTrophies());
}

void ArenaPresenter::OnLoaded_() {
  ArenaView& view = view_->View();
  view.CloseButton->RegisterOnClick({this, &ArenaPresenter::Close_});
  // This has to come first: it fills the blocks that the bar is measured against and sets the
  // target for the jump below.
  RefreshPanel();

  const auto progressOf = [this](int trophies) {
    return ArenaTrophyProgressData{trophies, progress_->CalculateProgressInTopBound(trophies)};
  };
  view.SetTrophyProgress(progressOf(standing_->GetTrophies()), progressOf(standing_->GetHighestTrophies()),
                         standing_->GetTrophies() > ranks_->GetMaxTrophies());
  view.ScrollToCanClaimReward();
  observer_->OnArenaPanelOpened();
}

void ArenaPresenter::Close_() {
  // The view is destroyed, not hidden, so opening the panel again goes through the load and a full
  // fill.
  view_->Destroy();
  observer_->OnArenaPanelClosed();
}

ArenaContentViewData ArenaPresenter::GetContentViewData_(int rank) const {
  // The qualifying block returns before the lookups by rank and leaves icon, league title and
  // requirement at their defaults.
  if (rank == 0) return {.RankTitle = texts_->GetTextByKey("ArenaRankNovicenQualifying"), .IsQualifying = true};
  const LocalizationArenaRankData& names = rankNames_->GetNameData(rank);
  return {.LeagueIcon = rankIcons_->GetIcon(rank),
          .LeagueTitle = names.ThemeTitle,
          .RankTitle = names.Title,
          .RequiredTrophies = ranks_->GetRankTrophiesRequired(rank)};
}

void ArenaPresenter::FillBlock_(ArenaContentView& block, int rank) {
  block.SetData(GetContentViewData_(rank));
  block.InfoButton->RegisterOnClick([this, rank] { observer_->OpenInfoPanel(rank); });

  block.Heroes.Show(heroes_->GetUnlockableHeroeIDs(rank), [&](HeroAvatarView& card, int heroId) {
    // The count of 0 does not matter here, since just the icon and frame are used.
    const AwardContentData content = awards_->GetAwardContentData({CommonAwardType::Hero, heroId, 0});
    card.SetAvatar(content.AwardIcon, content.FrameIcon);
    // Greying follows the rank's lock, and a greyed card still opens the hero's details.
    card.GetObject().SetGreyed(heroes_->IsLocked(rank));
    card.RegisterOnClick([this, heroId] { observer_->OpenHeroDetailPanel(heroId); });
  });

  const std::vector<ArenaRewardDefineData> rewards = rewards_->GetRewardDefinesInRank(rank);
  block.Rewards.Show(Count(rewards), [&](ArenaRewardView& row, int fromTop) {
    // Rewards come lowest first but the list runs from the top, so the index is turned round: of
    // three rewards, row 0 takes position 2. Sides alternate by position from the bottom, so a
    // rank's lowest reward is even.
    const int position = Count(rewards) - 1 - fromTop;
    row.SetOdd(position % 2 == 1);
    FillReward_(row, rewards[position]);
  });
}

void ArenaPresenter::FillReward_(ArenaRewardView& row, const ArenaRewardDefineData& reward) {
  std::vector<AwardContentData> contents;
  for (const StandardCommonAwardData& award : rewards_->GetAwards(reward)) {
    contents.push_back(awards_->GetAwardContentData(award));
    // A single item needs no amount text, but heroes keep theirs.
    if (award.Count <= 1 && award.AwardType != CommonAwardType::Hero) contents.back().AwardMessage.clear();
  }
  row.Milestone->SetTrophiesRequired(reward.TrophiesRequired);
  row.Content->SetRewardContents(contents);
  row.Content->SetRewardType(SlotStateOf(rewards_->GetClaimState(reward)));
  // The reward is captured by copy because the vector it comes from is gone when FillBlock_
  // returns.
  row.Content->RegisterOnClickReward([this, reward] { OnClickReward_(reward); });
}

void ArenaPresenter::OnClickReward_(const ArenaRewardDefineData& reward) {
  // The state is read again at the tap, so a claim made since the last fill counts.
  switch (rewards_->GetClaimState(reward)) {
    case ArenaRewardClaimState::CanClaim:
      // A hero choice is not claimed here; its dialog sends the claim together with the chosen
      // hero.
      if (reward.RewardType == ArenaRewardType::SelectHero) return observer_->OpenSelectHeroPanel(reward.Order);
      return observer_->ClaimReward(reward.Order, ClaimArenaAwardQueueCommand::kNoHeroChoice);
    case ArenaRewardClaimState::Locked:
      return dialogs_->ShowPopMsgDialog({.Content = texts_->GetTextByKey("UnlockTrophy", reward.TrophiesRequired)});
    case ArenaRewardClaimState::UnLocked:
      return dialogs_->ShowPopMsgDialog({.UseMsgKey = true, .Content = "PleaseClaimByOrder"});
    case ArenaRewardClaimState::Claimed:
      return;
  }
}

}  // namespace zandrel
