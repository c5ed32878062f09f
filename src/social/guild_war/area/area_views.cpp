/*
 * Fills the guild war views from ready-made data and wires their buttons. Set-up hooks read IDs
 * and difficulty from the templates, attach click handlers and hide the views that start closed;
 * SetContent and its kin then write texts and switch parts on and off. On the area map, data is
 * matched to stronghold buttons by ID, and clicks and stamp events travel from button to area view
 * to whoever registered there. The reward list is one flat run of entries, each showing one of
 * three kinds of row.
 */
#include "social/guild_war/area/area_views.h"

#include <cctype>
#include <iterator>

#include "engine/animation/animator.h"
#include "engine/assets/fields.h"
#include "engine/base/log.h"
#include "framework/random/random.h"
#include "heroes/model/hero_looks.h"
#include "rewards/common_award_observer.h"

namespace zandrel {

// The shared base GuildWarCueView isn't registered; its three derived views are, each under its
// own type.
REGISTER_VIEW(EnterStrongholdButtonView)
REGISTER_VIEW(GuildWarAreaView)
REGISTER_VIEW(GuildWarRuleSlotView)
REGISTER_VIEW(GuildWarAreaInfoView)
REGISTER_VIEW(GuildWarStartRestView)
REGISTER_VIEW(GuildWarStartBattleView)
REGISTER_VIEW(GuildWarBattleCompleteView)
REGISTER_VIEW(GuildWarSeasonResultView)
REGISTER_VIEW(GuildWarRankingRewardContentView)
REGISTER_VIEW(GuildWarRankingRewardTitleView)
REGISTER_VIEW(GuildWarRankingRewardEntryView)
REGISTER_VIEW(GuildWarAreaRankingRewardView)
REGISTER_VIEW(GuildWarHeroBagTutorialView)

namespace {

// Upper bound in seconds of the random wait before a stamp.
constexpr float kClearAnimMaxDelay = 0.5f;

}  // namespace

void EnterStrongholdButtonView::SetUpHook_() {
  // A template without an ID gives -1, which the area view will then fail to match unless the data
  // holds -1 too.
  strongholdID_ = Fields::Of(GetObject()).Int("strongholdID", -1);
  for (UIButtonView* button : {&*lockButton_, &*unlockButton_, &*clearButton_}) {
    // All three state buttons report the same ID. onClick_ is read at the click, so the handler
    // the area view sets later takes effect without wiring the buttons again.
    button->RegisterOnClick([this] { onClick_(strongholdID_); });
  }
  // Walks the whole subtree depth first and collects the boxes named "road" at any depth. The
  // lambda is passed to itself as self, because it can't refer to its own name while being
  // defined.
  const auto collect = [this](const auto& self, Object& object) -> void {
    for (Object* child : object.Children()) {
      if (child->Name() == "road") {
        if (Box* road = child->Get<Box>()) roads_.emplace_back(*road);
      }
      // Descends into roads as well, so a road nested under another is found.
      self(self, *child);
    }
  };
  collect(collect, GetObject());
  // Keeps the template's own colour as the locked colour. It has to be read here, before
  // SetContent paints over the roads.
  if (!roads_.empty()) roadLockColor_ = roads_.front()->Style().Color;
}

void EnterStrongholdButtonView::SetContent(const EnterStrongholdButtonViewInfo& info) {
  const StrongholdStateType state = info.StrongholdState;
  lock_->SetActive(state == StrongholdStateType::Lock);
  unlock_->SetActive(state == StrongholdStateType::UnLock);
  clear_->SetActive(state == StrongholdStateType::Clear);
  fighting_->SetActive(info.SomeMemberIsBatting);
  // These parts show just on an open stronghold outside the rest phase; a locked or cleared one
  // hides them in any phase.
  for (const auto& object : needCloseInRestObj_) {
    object->SetActive(state == StrongholdStateType::UnLock && !info.EnterStrongholdData.IsRest);
  }
  // Roads take the unlocked colour when this stronghold is cleared, not when it is merely open.
  for (const auto& road : roads_)
    road->SetColors(state == StrongholdStateType::Clear ? roadUnLockColor_ : roadLockColor_);
  // Drops a stamp still waiting from earlier content, which could otherwise play twice or on a
  // stronghold that is no longer cleared.
  eventInvoker_.CancelAllInvoke();
  if (state != StrongholdStateType::Clear) return;
  // A clear that needs no animation stops the animator instead, so the mark stands without a stamp
  // or its sound.
  if (!info.NeedPlayClearAnim) {
    clear_->GetOrAdd<Animator>().Stop();
    return;
  }
  // A random wait of up to half a second spreads the stamps out, so several strongholds cleared at
  // once don't all stamp in the same frame.
  eventInvoker_.Invoke(this, &EnterStrongholdButtonView::PlayClearAnim_, Random::Range(0.f, kClearAnimMaxDelay));
}

// Reports each stamp as it starts; the area presenter answers by playing the sound, so sound and
// animation begin together.
void EnterStrongholdButtonView::PlayClearAnim_() {
  clear_->GetOrAdd<Animator>().Play("stamp");
  onPlayClearAnim_();
}

void GuildWarAreaView::SetUpHook_() {
  const Fields fields = Fields::Of(GetObject());
  areaID_ = fields.Int("areaID", -1);
  // Just the exact word "Hard" selects the hard level; a missing field or any other spelling gives
  // Normal.
  difficultyLevel_ = fields.Has("difficulty") && fields.String("difficulty") == "Hard" ? AreaDifficultyLevel::Hard
                                                                                       : AreaDifficultyLevel::Normal;
  battleCountButton_->RegisterOnClick([this] { rewardRule_->SetActive(true); });
  infiniteButton_->RegisterOnClick([this] { onInfinite_(); });
  std::vector<int> ids;
  for (const auto& button : strongholdButtons_) {
    ids.push_back(button->GetStrongholdID());
    // Passes the event on through the area's own callback, read when the stamp plays, so the
    // presenter can register it long after this set-up.
    button->RegisterOnPlayOccupiedStrongholdAnim([this] { onPlayClearAnim_(); });
  }
  // The IDs must differ, since SetContent finds each button's data by ID and two equal ones would
  // show the same stronghold.
  GuildWarMapTool::CheckStrongholdIsRepeat(ids);
  Hide();
}

// Wraps the caller's action so it receives this area's ID; the ranking and reward buttons below do
// the same.
void GuildWarAreaView::RegisterOnInfoButtonClick(Callback<int> action) {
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

// Drives the stamp delays; without it a waiting stamp wouldn't play.
void GuildWarAreaView::OnUpdate(float deltaTime) {
  for (const auto& button : strongholdButtons_) button->OnUpdate(deltaTime);
}

// Writes the texts and pictures, then the visibility of each part, and last the stronghold
// buttons. The early return on a wrong count therefore leaves the upper parts already updated.
void GuildWarAreaView::SetContent(const GuildWarAreaViewInfo& info) {
  areaName_->SetText(info.AreaName);
  for (const auto& difficulty : difficulties_) difficulty->SetText(info.DifficultyLevel);
  toCurrentText_->SetText(info.GoToCurrentSeason);
  toLastText_->SetText(info.GoToLastSeason);
  groupName_->SetText(info.GroupName);
  // Without a group name the whole plate is hidden, not just its text.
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
  // Three cases follow from these two flags. The current war shows time, rewards, ranking and
  // progress; the current rest shows the time and, if there was one, the way to the last season;
  // the last season shows rewards, ranking, progress and the way back.
  const bool isWar = isCurrent && !info.IsRest;
  remainObj_->SetActive(isCurrent);
  rewardObj_->SetActive(!isCurrent || isWar);
  rankingObj_->SetActive(!isCurrent || isWar);
  toCurrentObj_->SetActive(!isCurrent);
  toLastObj_->SetActive(isCurrent && info.IsRest && info.HaveLastSeason);
  progressObj_->SetActive(!isCurrent || isWar);
  // Hiding the count also takes away the button that opens the reward rule.
  battleCountObj_->SetActive(!info.IsRewardClaimable);
  // Each refresh closes the reward rule.
  rewardRule_->SetActive(false);

  const int buttons = static_cast<int>(strongholdButtons_.size());
  // The counts must agree before any button is touched: five buttons and four entries log a
  // warning and leave buttons and boss as they were.
  if (static_cast<int>(info.StrongholdButtonViewInfos.size()) != buttons) {
    LogWarn(Format(
        " Guild War Area View Stronghold Length Not Equal To Server Server Length is : {0} Local Length is : {1}",
        info.StrongholdButtonViewInfos.size(), buttons));
    return;
  }
  for (const auto& button : strongholdButtons_) {
    // Matched by ID, so the order of the data doesn't matter. A button without a match is logged
    // and skipped, keeping its earlier state.
    const auto found = std::ranges::find(info.StrongholdButtonViewInfos, button->GetStrongholdID(),
                                         &EnterStrongholdButtonViewInfo::StrongholdID);
    if (found == info.StrongholdButtonViewInfos.end()) {
      LogWarn("Guild War Area View Can't find Match Stronghold ID");
      continue;
    }
    // A copy for the handler, because info belongs to the caller and may be gone at the click. The
    // handler ignores the ID it is given and passes on this fuller data.
    const EnterStrongholdData data = found->EnterStrongholdData;
    button->RegisterOnClick([this, data](int) { onEnterStronghold_(data); });
    button->SetContent(*found);
  }
  // The last button in the template decides on the boss: the boss is shown until that stronghold
  // is cleared. Reordering the buttons would tie it to another one.
  const EnterStrongholdButtonView& last = strongholdButtons_[buttons - 1];
  const auto lastInfo = std::ranges::find(info.StrongholdButtonViewInfos, last.GetStrongholdID(),
                                          &EnterStrongholdButtonViewInfo::StrongholdID);
  if (lastInfo != info.StrongholdButtonViewInfos.end()) {
    bossObj_->SetActive(lastInfo->StrongholdState != StrongholdStateType::Clear);
  }
}

void GuildWarAreaInfoView::SetUpHook_() {
  close_->RegisterOnClick([this] { Hide(); });
  ruleTab_->RegisterOnClick([this] { ShowTab_(true); });
  hintTab_->RegisterOnClick([this] { ShowTab_(false); });
  // Sets the tab before hiding, so the first opening starts on the rules.
  ShowTab_(true);
  Hide();
}

void GuildWarAreaInfoView::ShowTab_(bool isRule) {
  ruleTabOn_->SetActive(isRule);
  hintTabOn_->SetActive(!isRule);
  rulePage_->SetActive(isRule);
  hintPage_->SetActive(!isRule);
}

void GuildWarAreaInfoView::SetContent(const GuildWarAreaInfoViewInfo& info) {
  for (const auto& text : ruleTabTexts_) text->SetText(info.RuleTab);
  for (const auto& text : hintTabTexts_) text->SetText(info.HintTab);
  rules_.Show(info.Rules, [](GuildWarRuleSlotView& slot, const std::string& rule) { slot.SetRule(rule); });
}

// The page's heading is MainContent; the Title field isn't used here.
void GuildWarAreaInfoView::SetHintPage(const GuildWarHeroBagTutorialData& data) {
  hintTitle_->SetText(data.MainContent);
  hint1_->SetText(data.WeekHpContent);
  hint2_->SetText(data.CalculateHpContent);
  const std::string points[] = {data.CommonStrongholdHpContent, data.RareStrongholdHpContent,
                                data.EpicStrongholdHpContent, data.LegendaryStrongholdHpContent};
  // Stops at the shorter of the two, so a template with two labels gets the Common and Rare lines
  // and one with six leaves two untouched.
  for (int index = 0; index < static_cast<int>(hitPoints_.size()) && index < 4; ++index) {
    hitPoints_[index].SetText(points[index]);
  }
}

void GuildWarCueView::SetTexts(const std::string& title, const std::string& content) {
  title_->SetText(title);
  content_->SetText(content);
}

// Falls back to 1 second without an animator or a show state, so a cue without a clip still stays
// visible for a moment.
float GuildWarCueView::ShowAnimTime() const {
  const Animator* animator = GetObject().Get<Animator>();
  return animator && animator->HasState("show") ? animator->ClipLength("show") : 1.f;
}

void GuildWarSeasonResultView::SetTexts(const GuildWarSeasonResultViewTextData& texts) {
  title_->SetText(texts.TitleText);
  top_->SetText(texts.TopText);
  self_->SetText(texts.SelfText);
  nextGroupTitle_->SetText(texts.NextSeasonGroupTitleText);
}

void GuildWarRankingRewardContentView::SetData(const GuildWarRankingRewardContentViewData& data) {
  frame_->SetSprite(data.TopRankFrame);
  icon_->SetSprite(data.TopRankingIcon);
  top_->SetActive(data.IsTopRanking);
  ordinary_->SetActive(!data.IsTopRanking);
  rankingTitle_->SetText(data.RankingTitle);
  rewardTitle_->SetLiteralText(data.RewardTitle);
  rewardDescription_->SetLiteralText(data.RewardDescription);
  // A description is worth showing only when its first number is above 9.
  const std::string& text = data.RewardDescription;
  // The cast to unsigned char matters: isdigit is undefined for negative values, which bytes of
  // non-ASCII text can be where char is signed.
  const auto digit = std::ranges::find_if(text, [](unsigned char c) { return std::isdigit(c) != 0; });
  // Stays 0 without a digit, which hides the description. "500 gems" gives 500 and is shown; "Top
  // 5" gives 5 and is hidden.
  int number = 0;
  for (auto at = digit; at != text.end() && std::isdigit(static_cast<unsigned char>(*at)); ++at) {
    // Capped at a million at every step, so a long run of digits can't overflow; the largest value
    // before the cap is 10,000,009.
    number = std::min(number * 10 + (*at - '0'), 1'000'000);
  }
  rewardDescription_->GetObject().SetActive(number > 9);
  awards_->FillTile(*award_, data.AwardDefine);
}

// Every entry holds all three parts and shows the one for its kind; any other number hides them
// all.
void GuildWarRankingRewardEntryView::ShowAs(int kind) {
  title_->GetObject().SetActive(kind == 0);
  serverFirst_->SetActive(kind == 1);
  content_->GetObject().SetActive(kind == 2);
}

void GuildWarAreaRankingRewardView::SetLocalization(const std::string& title, const std::string& rule) {
  title_->SetText(title);
  rule_->SetText(rule);
}

// Appends a title and the all-servers block. The list keeps the order of calls, so this comes
// before the groups if the block is to stand on top.
void GuildWarAreaRankingRewardView::BuildTotalRewardView(const std::string& serverTitle,
                                                         const std::string& rewardDescription) {
  GuildWarRankingRewardEntryView& title = entries_.Add();
  title.ShowAs(0);
  title.Title().SetText(serverTitle);
  GuildWarRankingRewardEntryView& block = entries_.Add();
  block.ShowAs(1);
  block.serverFirstText_->SetText(rewardDescription);
}

// Flattens the groups into the list: a group of three bands adds four entries, a title and three
// rows, and an empty group adds just its title.
void GuildWarAreaRankingRewardView::BuildGroupRewardView(const std::vector<GuildWarRankingRewardViewData>& groups) {
  for (const GuildWarRankingRewardViewData& group : groups) {
    GuildWarRankingRewardEntryView& title = entries_.Add();
    title.ShowAs(0);
    title.Title().SetText(group.GroupName);
    for (const GuildWarRankingRewardContentViewData& data : group.ContentDatas) {
      GuildWarRankingRewardEntryView& row = entries_.Add();
      row.ShowAs(2);
      row.Content().SetData(data);
    }
  }
}

void GuildWarHeroBagTutorialView::SetData(const GuildWarHeroBagTutorialData& data) {
  title_->SetText(data.Title);
  // In the order of the labels in the template; the first text goes to the first label.
  const std::string texts[] = {data.MainContent,
                               data.WeekHpContent,
                               data.CalculateHpContent,
                               data.CommonStrongholdHpContent,
                               data.RareStrongholdHpContent,
                               data.EpicStrongholdHpContent,
                               data.LegendaryStrongholdHpContent};
  // Bounded by both sizes, so spare labels keep the template's text and spare texts are dropped.
  for (int index = 0; index < static_cast<int>(texts_.size()) && index < std::ssize(texts); ++index)
    texts_[index].SetText(texts[index]);
}

}  // namespace zandrel
