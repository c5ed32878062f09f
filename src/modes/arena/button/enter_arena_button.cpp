/*
 * Builds what the lobby's arena button shows and plays the counting-in of won trophies. The
 * builder turns a rank and a trophy count into view data, adding a hint that it reads from the
 * current models, and the view copies that data into its widgets. The handler remembers the rank
 * and trophies on display; on a gain it starts the flying trophies, waits for their arrival, then
 * lets the counter redraw the button number by number. At the end it sets the display to the
 * model's values and calls the caller back.
 */
#include "modes/arena/button/enter_arena_button.h"

#include "app/model/arena_icons.h"
#include "app/model/arena_standing.h"
#include "boosts/model/arcane_tables.h"
#include "framework/audio/clips.h"
#include "framework/audio/game_audio.h"
#include "framework/text/format.h"
#include "framework/time/event_invoker.h"
#include "heroes/model/hero_tables.h"
#include "rewards/common_award_observer.h"
#include "rewards/widgets/flying_resources.h"

namespace zandrel {

REGISTER_VIEW(EnterArenaButtonView)

void EnterArenaButtonView::SetData(const EnterArenaButtonViewData& data) {
  rankIcon_->SetSprite(data.RankIcon);
  rankTitle_->SetText(data.RankTitle);
  trophies_->SetText(ToText(data.Trophies));
  currentFill_->SetFillAmount(data.CurrentTrophiesProgress);
  highestFill_->SetFillAmount(data.HighestTrophiesProgress);

  // Big alone loops the animation and shows the claim mark; Small shows a resting icon, and Hide
  // turns the whole hint off.
  const bool canClaim = data.HintState == ArenaRewardHintState::Big;
  hint_->GetObject().SetActive(data.HintState != ArenaRewardHintState::Hide);
  hint_->Play(canClaim ? "Loop" : "Idle");
  hintIcon_->SetSprite(data.HintIcon);
  claimMark_->SetActive(canClaim);
}

// Rank and trophies come from the caller because the display can trail the model during a count.
// The highest bar is full once the record lies in a later rank: with rank 3 shown and a record in
// rank 4 it gets 1, while a record still in rank 3 gets its own progress.
EnterArenaButtonViewData EnterArenaButtonBuilder::GetData(int rank, int trophies) const {
  const int highest = standing_->GetHighestTrophies();
  return {.Trophies = trophies,
          .RankIcon = rankIcons_->GetIcon(rank),
          .RankTitle = rankNames_->GetNameData(rank).Title,
          .CurrentTrophiesProgress = progress_->GetButtonProgress(trophies),
          .HighestTrophiesProgress =
              rank < ranks_->ConvertTrophiesToRank(highest) ? 1 : progress_->GetButtonProgress(highest),
          .HintIcon = GetHintIcon_(),
          .HintState = GetHintState_()};
}

// A claimable reward wins even at maximum trophies, so the hint hides only when nothing can be
// claimed.
ArenaRewardHintState EnterArenaButtonBuilder::GetHintState_() const {
  if (rewards_->HasCanClaimReward()) return ArenaRewardHintState::Big;
  return standing_->GetTrophies() >= ranks_->GetMaxTrophies() ? ArenaRewardHintState::Hide
                                                              : ArenaRewardHintState::Small;
}

Sprite EnterArenaButtonBuilder::GetHintIcon_() const {
  // The first test is needed beside the second: a reward from another rank may still wait while
  // the current rank has none left.
  if (rewards_->HasCanClaimReward() || !rewards_->IsClaimedAllRewardInCurrentRank()) {
    return GetRewardIcon_(rewards_->GetNextRewardDefine());
  }
  // The last rank has no successor to show, so the icon stays empty there.
  return standing_->GetRank() >= ranks_->GetMaxRank() ? Sprite() : rankIcons_->GetIcon(standing_->GetRank() + 1);
}

Sprite EnterArenaButtonBuilder::GetRewardIcon_(const ArenaRewardDefineData& reward) const {
  switch (reward.RewardType) {
    case ArenaRewardType::Credit:
    case ArenaRewardType::Diamond:
      // The cast relies on both enums giving these kinds the same values.
      return awards_->GetAwardHintIcon(static_cast<CommonAwardType>(reward.RewardType));
    case ArenaRewardType::Hero:
      // A hero's hint depends on rarity, not on which hero it is.
      return awards_->GetAwardHintIcon(
          CommonAwardObserver::ParseHeroTypeWithCommon(heroes_->GetHeroRarityById(reward.RewardID)));
    case ArenaRewardType::Arcane:
      return arcanes_->GetArcaneHintById(static_cast<ArcaneIDType>(reward.RewardID));
    case ArenaRewardType::SelectHero:
      return hintIcons_->GetHintIcon(ArenaHintType::SelectHero);
    default:
      // Taking the front is valid because GetAwards returns at least one award for any reward.
      return awards_->GetAwardIcon(rewards_->GetAwards(reward).front());
  }
}

void PerformAddTrophiesHandler::UpdateCurrentArenaData() {
  currentDisplayRank_ = standing_->GetRank();
  currentDisplayTrophies_ = standing_->GetTrophies();
  view_->SetData(builder_->GetData(currentDisplayRank_, currentDisplayTrophies_));
}

void PerformAddTrophiesHandler::RefreshEnterArenaButtonWithFlyAnim(Callback<> onEnd) {
  // Both ways out run this, so the display matches the model before the caller goes on.
  const Callback<> end = [this, onEnd] {
    UpdateCurrentArenaData();
    onEnd();
  };
  // Equal or lower trophies, as after a loss, skip the flight but still refresh the button.
  if (standing_->GetTrophies() <= currentDisplayTrophies_) return end();

  view_->SetHighestTrophiesProgressZero();
  PerformFlyingResourceView& flights = flights_->View();
  // The difference is taken in double, so it cannot overflow an int before ToInt.
  flights.PlayFlyingResource(
      {.ResourceType = FlyingResourceType::Trophy,
       .FlyItemAmount = ToInt(static_cast<double>(standing_->GetTrophies()) - currentDisplayTrophies_)});
  delays_->Invoke([this, end] { StartCounting_(end); }, flights.GetArriveTargetPassingTime(FlyingResourceType::Trophy));
}

void PerformAddTrophiesHandler::StartCounting_(const Callback<>& onEnd) {
  // The count starts from the number still on display and lasts as long as the flight view's
  // adding phase.
  counter_.SetStartNumber(currentDisplayTrophies_,
                          flights_->View().GetAddingPerformDuration(FlyingResourceType::Trophy));
  counter_.RegisterOnNumberAddition({this, &PerformAddTrophiesHandler::OnCount_});
  counter_.RegisterOnceOnEndEvent(onEnd);
  counter_.StartPlayNumber(standing_->GetTrophies());
}

void PerformAddTrophiesHandler::OnCount_(int trophies) {
  sounds_->Play(SoundClip::CoinDiamondUp);
  // A repeated number still plays the sound but skips the redraw.
  if (std::exchange(currentDisplayTrophies_, trophies) == trophies) return;
  // The rank steps up on the exact requirement: if rank 3 needs 200, then 199 still shows rank 2
  // and 200 shows rank 3. The first test keeps the lookup from going past the last rank.
  if (currentDisplayRank_ < ranks_->GetMaxRank() &&
      trophies >= ranks_->GetRankTrophiesRequired(currentDisplayRank_ + 1)) {
    ++currentDisplayRank_;
  }
  view_->SetData(builder_->GetData(currentDisplayRank_, trophies));
}

}  // namespace zandrel
