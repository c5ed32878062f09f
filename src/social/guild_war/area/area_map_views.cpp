/*
 * Draws an area's map from a template that brings its own area ID, difficulty and stronghold
 * buttons. The area view matches each button to its data by stronghold ID, and the button then
 * shows its state, colours its roads and, for a newly taken stronghold, plays a stamp after a
 * random delay. Taps and stamp starts travel back up through callbacks, from button to area view
 * to whoever registered there. The setup hooks have to run first, as they read the IDs and wire
 * the taps.
 */
#include "social/guild_war/area/area_map_views.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/assets/fields.h"
#include "engine/base/log.h"
#include "framework/random/random.h"
#include "heroes/model/hero_looks.h"
#include "social/guild_war/model/war_map_builder.h"

namespace zandrel {

REGISTER_VIEW(EnterStrongholdButtonView)
REGISTER_VIEW(GuildWarAreaView)

namespace {

// Upper bound of the random wait, so strongholds taken at the same time stamp at different
// moments.
constexpr float kClearAnimMaxDelay = 0.5f;

}  // namespace

void EnterStrongholdButtonView::SetUpHook_() {
  strongholdID_ = Fields::Of(GetObject()).Int("strongholdID", -1);
  for (UIButtonView* button : {&*lockButton_, &*unlockButton_, &*clearButton_}) {
    // onClick_ is looked up at the moment of the tap, so SetContent of the map can replace the
    // action without wiring the three buttons again.
    button->RegisterOnClick([this] { onClick_(strongholdID_); });
  }
  // Finds roads at any depth. A lambda cannot name itself, so it is handed to itself as self;
  // children of a road are searched as well.
  const auto collect = [this](const auto& self, Object& object) -> void {
    for (Object* child : object.Children()) {
      if (child->Name() == "road") {
        if (Box* road = child->Get<Box>()) roads_.emplace_back(*road);
      }
      self(self, *child);
    }
  };
  collect(collect, GetObject());
  // The colour the template gives the first road becomes the locked colour. It must be read here,
  // before SetContent paints over it.
  if (!roads_.empty()) roadLockColor_ = roads_.front()->Style().Color;
}

void EnterStrongholdButtonView::SetContent(const EnterStrongholdButtonViewInfo& info) {
  const StrongholdStateType state = info.StrongholdState;
  lock_->SetActive(state == StrongholdStateType::Lock);
  unlock_->SetActive(state == StrongholdStateType::UnLock);
  clear_->SetActive(state == StrongholdStateType::Clear);
  fighting_->SetActive(info.SomeMemberIsBatting);
  for (const auto& object : needCloseInRestObj_) {
    // Shown only for an unlocked stronghold while the war is on; a locked or cleared one hides
    // these even in battle.
    object->SetActive(state == StrongholdStateType::UnLock && !info.EnterStrongholdData.IsRest);
  }
  for (const auto& road : roads_)
    road->SetColors(state == StrongholdStateType::Clear ? roadUnLockColor_ : roadLockColor_);
  // A stamp still waiting from the previous content is dropped, or a refresh could play it over
  // the new state.
  eventInvoker_.CancelAllInvoke();
  if (state != StrongholdStateType::Clear) return;
  if (!info.NeedPlayClearAnim) {
    // A stronghold cleared earlier shows its mark without the stamp.
    clear_->GetOrAdd<Animator>().Stop();
    return;
  }
  eventInvoker_.Invoke(this, &EnterStrongholdButtonView::PlayClearAnim_, Random::Range(0.f, kClearAnimMaxDelay));
}

void EnterStrongholdButtonView::PlayClearAnim_() {
  clear_->GetOrAdd<Animator>().Play("stamp");
  // The area view passes this on to the presenter, which plays the sound, so sound and stamp start
  // together after the delay.
  onPlayClearAnim_();
}

void GuildWarAreaView::SetUpHook_() {
  const Fields fields = Fields::Of(GetObject());
  areaID_ = fields.Int("areaID", -1);
  // Only the exact text Hard gives the hard level; a missing field or any other text means Normal.
  difficultyLevel_ = fields.Has("difficulty") && fields.String("difficulty") == "Hard" ? AreaDifficultyLevel::Hard
                                                                                       : AreaDifficultyLevel::Normal;
  battleCountButton_->RegisterOnClick([this] { rewardRule_->SetActive(true); });
  infiniteButton_->RegisterOnClick([this] { onInfinite_(); });
  std::vector<int> ids;
  for (const auto& button : strongholdButtons_) {
    // Relies on the buttons' own hooks having run; until then each ID is still -1.
    ids.push_back(button->GetStrongholdID());
    button->RegisterOnPlayOccupiedStrongholdAnim([this] { onPlayClearAnim_(); });
  }
  GuildWarMapTool::CheckStrongholdIsRepeat(ids);
  Hide();
}

void GuildWarAreaView::RegisterOnInfoButtonClick(Callback<int> action) {
  // The ID is read at the tap and added here, as the button's own click carries none.
  info_->RegisterOnClick([this, action = std::move(action)] { action(areaID_); });
}

void GuildWarAreaView::RegisterOnRankingButtonClick(Callback<int> action) {
  ranking_->RegisterOnClick([this, action = std::move(action)] { action(areaID_); });
}

void GuildWarAreaView::RegisterOnRewardButtonClick(Callback<int> action) {
  reward_->RegisterOnClick([this, action = std::move(action)] { action(areaID_); });
}

void GuildWarAreaView::SetInfiniteStrongHoldHighlight(bool on) {
  infiniteOn_->SetActive(on);
  infiniteOff_->SetActive(!on);
}

void GuildWarAreaView::OnUpdate(float deltaTime) {
  for (const auto& button : strongholdButtons_) button->OnUpdate(deltaTime);
}

// Fills the map in two parts: texts and visibility come first and always apply, then the
// strongholds, which are updated only if their number matches the template.
void GuildWarAreaView::SetContent(const GuildWarAreaViewInfo& info) {
  areaName_->SetText(info.AreaName);
  for (const auto& difficulty : difficulties_) difficulty->SetText(info.DifficultyLevel);
  toCurrentText_->SetText(info.GoToCurrentSeason);
  toLastText_->SetText(info.GoToLastSeason);
  groupName_->SetText(info.GroupName);
  // Without a name the whole plate goes, not just its text.
  groupNameObj_->SetActive(!info.GroupName.empty());
  battleCount_->SetText(info.BattleCount);
  rewardRuleText_->SetText(info.RewardRule);
  progressText_->SetText(info.ProgressRateText);
  remainTimeTitle_->SetText(info.RemainTimeTitle);
  remainTime_->SetText(info.RemainTime);
  infiniteText_->SetText(info.InfiniteStrongHoldText);
  // The boss's medallion is round: its head is the round cut of the same icon.
  bossHead_->SetSprite(RoundHeadIcon(info.BossIcon));
  badge_->SetSprite(info.GuildBadge);
  progressBar_->SetFillAmount(info.ProgressRateValue);

  const bool isCurrent = info.IsOpenFromCurrentSeason;
  // In battle the map shows remaining time, reward, ranking and progress. At rest it shows the
  // remaining time and, if there was a last season, the way to it. A last season's map shows
  // reward, ranking, progress and the way back.
  const bool isWar = isCurrent && !info.IsRest;
  remainObj_->SetActive(isCurrent);
  rewardObj_->SetActive(!isCurrent || isWar);
  rankingObj_->SetActive(!isCurrent || isWar);
  toCurrentObj_->SetActive(!isCurrent);
  toLastObj_->SetActive(isCurrent && info.IsRest && info.HaveLastSeason);
  progressObj_->SetActive(!isCurrent || isWar);
  battleCountObj_->SetActive(!info.IsRewardClaimable);
  // Every refill closes the rule, a refresh included.
  rewardRule_->SetActive(false);

  const int buttons = static_cast<int>(strongholdButtons_.size());
  if (static_cast<int>(info.StrongholdButtonViewInfos.size()) != buttons) {
    LogWarn(Format(
        " Guild War Area View Stronghold Length Not Equal To Server Server Length is : {0} Local Length is : {1}",
        info.StrongholdButtonViewInfos.size(), buttons));
    // Leaves all buttons and the boss as they were. For example, 9 strongholds in the data against
    // 10 in the template change none of them.
    return;
  }
  for (const auto& button : strongholdButtons_) {
    const auto found = std::ranges::find(info.StrongholdButtonViewInfos, button->GetStrongholdID(),
                                         &EnterStrongholdButtonViewInfo::StrongholdID);
    if (found == info.StrongholdButtonViewInfos.end()) {
      LogWarn("Guild War Area View Can't find Match Stronghold ID");
      // Only the unmatched button keeps its old look; the rest are still filled.
      continue;
    }
    // Copied for the lambda, since info need not outlive this call. The lambda ignores the ID it
    // is given, as the data already describes the stronghold.
    const EnterStrongholdData data = found->EnterStrongholdData;
    button->RegisterOnClick([this, data](int) { onEnterStronghold_(data); });
    button->SetContent(*found);
  }
  const EnterStrongholdButtonView& last = strongholdButtons_[buttons - 1];
  const auto lastInfo = std::ranges::find(info.StrongholdButtonViewInfos, last.GetStrongholdID(),
                                          &EnterStrongholdButtonViewInfo::StrongholdID);
  if (lastInfo != info.StrongholdButtonViewInfos.end()) {
    // The boss stays on the map until the last button's stronghold is cleared. Last means last in
    // the template, not the highest ID.
    bossObj_->SetActive(lastInfo->StrongholdState != StrongholdStateType::Clear);
  }
}

}  // namespace zandrel
