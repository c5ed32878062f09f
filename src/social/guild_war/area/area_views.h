// The guild war's area map, its stronghold buttons, the area's rules and tips, the season's cues and result, and the
// list of what the ranking pays. Guild names are other players' text: drawn literally.
#pragma once

#include <string>
#include <vector>

#include "engine/widgets/box.h"
#include "engine/widgets/image.h"
#include "framework/time/event_invoker.h"
#include "rewards/widgets/award_views.h"
#include "social/guild_war/boards/board_views.h"
#include "social/guild_war/model/war_map.h"
#include "ui/lists/view_list.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

class CommonAwardObserver;

// One stronghold of a map, and the roads that lead to it.
class EnterStrongholdButtonView : public UIViewBase {
 public:
  int GetStrongholdID() const { return strongholdID_; }
  // May be called again at any time; each call cancels a stamp still waiting from the one before.
  void SetContent(const EnterStrongholdButtonViewInfo& info);
  // Replaces the earlier handler. The area view sets a new one with each refresh, to carry the
  // fresh stronghold data.
  void RegisterOnClick(Callback<int> action) { onClick_ = std::move(action); }
  void RegisterOnPlayOccupiedStrongholdAnim(Callback<> action) { onPlayClearAnim_ = std::move(action); }
  // Advances the wait before the stamp; the area view forwards it to all of its buttons.
  void OnUpdate(float deltaTime) { eventInvoker_.OnUpdate(deltaTime); }

 private:
  void SetUpHook_() override;
  void PlayClearAnim_();

  Child<Object> lock_{this, "lock"};
  Child<Object> unlock_{this, "unlock"};
  Child<Object> clear_{this, "clear"};
  Child<Object> fighting_{this, "fighting"};
  // One button for each state, all with the same click, so a locked stronghold reports clicks as
  // well.
  Child<UIButtonView> lockButton_{this, "lock_button"};
  Child<UIButtonView> unlockButton_{this, "unlock_button"};
  Child<UIButtonView> clearButton_{this, "clear_button"};
  std::vector<Handle<Box>> roads_;  // The first stronghold has none.
  // Shown while the stronghold is open and the war isn't resting.
  Children<Object> needCloseInRestObj_{this, "in_war"};
  // A grey used when the template has no roads; otherwise set-up replaces it with the first road's
  // colour.
  Color roadLockColor_{0.4717f, 0.4717f, 0.4717f, 1};
  Color roadUnLockColor_{1, 1, 1, 1};
  // Read from the template on set-up; -1 means none was given.
  int strongholdID_ = -1;
  EventInvoker eventInvoker_;
  Callback<int> onClick_;
  Callback<> onPlayClearAnim_;
};

// One area's map, as its template lays it out.
class GuildWarAreaView : public UIViewBase {
 public:
  int GetAreaID() const { return areaID_; }
  AreaDifficultyLevel GetDifficultyLevel() const { return difficultyLevel_; }
  void SetContent(const GuildWarAreaViewInfo& info);
  // Changes the time alone, so the presenter can call it at each tick without rebuilding the map.
  void UpdateRemainTime(const std::string& text) { remainTime_->SetText(text); }
  void SetRewardRuleActive(bool active) { rewardRule_->SetActive(active); }
  void SetInfiniteStrongHoldActive(bool active) { infinite_->SetActive(active); }
  void SetInfiniteStrongHoldHighlight(bool on);
  // Independent of the highlight; the presenter decides both from the season's progress.
  void SetInfiniteStrongHoldRedDotActive(bool active) { infiniteDot_->SetActive(active); }
  void OnUpdate(float deltaTime);

  void RegisterOnCloseButtonClick(Callback<> action) { close_->RegisterOnClick(std::move(action)); }
  void RegisterOnInfoButtonClick(Callback<int> action);
  void RegisterOnRankingButtonClick(Callback<int> action);
  void RegisterOnRewardButtonClick(Callback<int> action);
  void RegisterOnGoToCurrentSeasonButtonClick(Callback<> action) { toCurrent_->RegisterOnClick(std::move(action)); }
  void RegisterOnGoToLastSeasonButtonClick(Callback<> action) { toLast_->RegisterOnClick(std::move(action)); }
  // Kept here and read at the click, so it may be registered before or after SetContent.
  void RegisterOnEnterStrongholdButtonClick(Callback<const EnterStrongholdData&> action) {
    onEnterStronghold_ = std::move(action);
  }
  // Replaced at each opening by the presenter, whose handler carries the data of that opening.
  void RegisterOnInfiniteStrongHoldButtonClick(Callback<> action) { onInfinite_ = std::move(action); }
  void RegisterOnPlayOccupiedStrongholdAnim(Callback<> action) { onPlayClearAnim_ = std::move(action); }

 private:
  void SetUpHook_() override;

  Child<UITextView> areaName_{this, "area_name"};
  // All labels of this name get the same text.
  Children<UITextView> difficulties_{this, "difficulty"};
  Child<UITextView> toLastText_{this, "to_last/label"};
  Child<UITextView> toCurrentText_{this, "to_current/label"};
  Child<UITextView> groupName_{this, "group_name/text"};
  Child<UITextView> battleCount_{this, "battle_count/text"};
  Child<UITextView> rewardRuleText_{this, "reward_rule/text"};
  Child<Image> bossHead_{this, "boss/head"};
  Child<Image> badge_{this, "badge"};
  Child<Box> progressBar_{this, "progress/bar/fill"};
  Child<UITextView> progressText_{this, "progress/text"};
  Child<UITextView> remainTimeTitle_{this, "remain/title"};
  Child<UITextView> remainTime_{this, "remain/time"};
  Child<Object> remainObj_{this, "remain"};
  Child<Object> bossObj_{this, "boss"};
  Child<Object> rewardObj_{this, "reward"};
  Child<Object> rankingObj_{this, "ranking"};
  // This node is bound twice, here to switch it on and off and below as a button to take its
  // clicks.
  Child<Object> toLastObj_{this, "to_last"};
  Child<Object> toCurrentObj_{this, "to_current"};
  Child<Object> progressObj_{this, "progress"};
  // Opened by the battle count button, closed by the presenter on a touch and by each SetContent.
  Child<Object> rewardRule_{this, "reward_rule"};
  Child<Object> battleCountObj_{this, "battle_count"};
  Child<Object> groupNameObj_{this, "group_name"};
  Child<UIButtonView> close_{this, "close"};
  Child<UIButtonView> info_{this, "info"};
  Child<UIButtonView> ranking_{this, "ranking"};
  Child<UIButtonView> reward_{this, "reward"};
  Child<UIButtonView> toLast_{this, "to_last"};
  Child<UIButtonView> toCurrent_{this, "to_current"};
  // The battle count plate is itself the button, so hiding the plate also closes the way to the
  // reward rule.
  Child<UIButtonView> battleCountButton_{this, "battle_count"};
  Child<UIButtonView> infiniteButton_{this, "infinite"};
  Child<UITextView> infiniteText_{this, "infinite/label"};
  Child<Object> infinite_{this, "infinite"};
  Child<Object> infiniteOn_{this, "infinite/on"};
  Child<Object> infiniteOff_{this, "infinite/off"};
  Child<Object> infiniteDot_{this, "infinite/dot"};
  // Their number must equal the number of strongholds in the data, their IDs must differ, and the
  // last one governs the boss picture.
  Children<EnterStrongholdButtonView> strongholdButtons_{this, "stronghold"};
  // What the presenter searches by, and what the info, ranking and reward buttons hand to their
  // actions.
  int areaID_ = -1;
  // Comes from the template, not from the data; the presenter passes it to the builder.
  AreaDifficultyLevel difficultyLevel_ = AreaDifficultyLevel::Normal;
  Callback<const EnterStrongholdData&> onEnterStronghold_;
  Callback<> onInfinite_;
  Callback<> onPlayClearAnim_;
};

class GuildWarRuleSlotView : public UIViewBase {
 public:
  void SetRule(const std::string& text) { rule_->SetText(text); }

 private:
  Child<UITextView> rule_{this, "rule"};
};

// The order of the fields is part of the contract: the builder fills them by position. Adding or
// moving one means changing the builder and checking both views that read them.
struct GuildWarHeroBagTutorialData {
  // Used by the hero bag tutorial alone; the area's hint page takes MainContent as its heading.
  std::string Title;
  std::string MainContent;
  std::string WeekHpContent;
  std::string CalculateHpContent;
  // This and the next three carry the team HP of one stronghold rank each, already worked into the
  // text.
  std::string CommonStrongholdHpContent;
  std::string RareStrongholdHpContent;
  std::string EpicStrongholdHpContent;
  std::string LegendaryStrongholdHpContent;
};

// The area's rules, and on its other tab the tips about the monsters' life.
class GuildWarAreaInfoView : public UIViewBase {
 public:
  void SetContent(const GuildWarAreaInfoViewInfo& info);
  // Fills the hint tab whether or not it is the visible one, so switching tabs needs no new data.
  void SetHintPage(const GuildWarHeroBagTutorialData& data);

 private:
  void SetUpHook_() override;
  // True for the rules, false for the tips; one page and its tab mark are on at a time.
  void ShowTab_(bool isRule);

  Child<UIButtonView> close_{this, "close"};
  Child<UIButtonView> ruleTab_{this, "rule_tab"};
  Child<UIButtonView> hintTab_{this, "hint_tab"};
  Children<UITextView> ruleTabTexts_{this, "rule_tab/label"};
  Children<UITextView> hintTabTexts_{this, "hint_tab/label"};
  Child<Object> ruleTabOn_{this, "rule_tab/on"};
  Child<Object> hintTabOn_{this, "hint_tab/on"};
  Child<Object> rulePage_{this, "rule_page"};
  Child<Object> hintPage_{this, "hint_page"};
  // Slots are made from their own template to fit the number of rules.
  ViewList<GuildWarRuleSlotView> rules_{this, "rules", "social/guild_war/rule_slot"};
  Child<UITextView> hintTitle_{this, "hint_title"};
  Child<UITextView> hint1_{this, "hint_1"};
  Child<UITextView> hint2_{this, "hint_2"};
  // Takes up to four lines, in the order Common, Rare, Epic, Legendary.
  Children<UITextView> hitPoints_{this, "hit_points"};
};

// The two phase cues play their clip and then close by themselves; the area-cleared cue waits for its button.
class GuildWarCueView : public UIViewBase {
 public:
  void SetTexts(const std::string& title, const std::string& content);
  // Set by the area-cleared cue; the phase cues leave it as the template has it.
  void SetTip(const std::string& tip) { tip_->SetText(tip); }
  // The length of the show clip, in seconds.
  float ShowAnimTime() const;
  void RegisterOnClickClose(Callback<> action) { close_->RegisterOnClick(std::move(action)); }

 private:
  Child<UITextView> title_{this, "title"};
  Child<UITextView> content_{this, "content"};
  Child<UITextView> tip_{this, "tip"};
  Child<UIButtonView> close_{this, "close"};
};
// Empty on purpose of type alone: each cue has its own factory and registration, and the phase
// presenter picks its texts by comparing the type.
class GuildWarStartRestView : public GuildWarCueView {};
class GuildWarStartBattleView : public GuildWarCueView {};
class GuildWarBattleCompleteView : public GuildWarCueView {};

// Filled by position in the presenter's SetUp, so the order of the fields matters.
struct GuildWarSeasonResultViewTextData {
  std::string TitleText;
  std::string TopText;
  std::string SelfText;
  std::string NextSeasonGroupTitleText;
};

// The last season's top three guilds of the group, and the own guild with the group it goes to.
class GuildWarSeasonResultView : public UIViewBase {
 public:
  void SetTexts(const GuildWarSeasonResultViewTextData& texts);
  // The template decides how many cards there are; the presenter hides those without a guild.
  int TopCardCount() const { return static_cast<int>(topCards_.size()); }
  // The index isn't checked, so it must be from 0 to TopCardCount() - 1.
  GuildWarRankingGuildPageContentView& TopCard(int index) { return topCards_[index]; }
  GuildWarRankingGuildPageContentView& SelfCard() { return *selfCard_; }
  void SetNextSeasonGroup(const std::string& group) { nextGroup_->SetText(group); }
  void RegisterOnClickClose(Callback<> action) { close_->RegisterOnClick(std::move(action)); }

 private:
  // Hidden until the presenter has filled the cards and calls Show.
  void SetUpHook_() override { Hide(); }

  Child<UIButtonView> close_{this, "close"};
  Child<UITextView> title_{this, "title"};
  Child<UITextView> top_{this, "top_title"};
  Child<UITextView> self_{this, "self_title"};
  Child<UITextView> nextGroupTitle_{this, "next_group_title"};
  Child<UITextView> nextGroup_{this, "next_group"};
  Children<GuildWarRankingGuildPageContentView> topCards_{this, "top_card"};
  Child<GuildWarRankingGuildPageContentView> selfCard_{this, "self_card"};
};

struct GuildWarRankingRewardContentViewData {
  // True for a band of a single rank within the top limit; it chooses between the two looks of the
  // row.
  bool IsTopRanking = false;
  Sprite TopRankFrame;
  Sprite TopRankingIcon;
  // A single rank such as "3", or a range such as "4~10".
  std::string RankingTitle;
  std::string RewardTitle;
  // Shown when the first number in it is 10 or more, hidden otherwise.
  std::string RewardDescription;
  // The type is written with its namespace because the member has the same name and hides it
  // inside the struct.
  zandrel::AwardDefine AwardDefine;
};

struct GuildWarRankingRewardViewData {
  std::string GroupName;
  // In the order the rows are listed; when empty, the group's title stands alone.
  std::vector<GuildWarRankingRewardContentViewData> ContentDatas;
};

// One band of ranks and what it pays. A chest on the award tile tells what it holds when tapped.
class GuildWarRankingRewardContentView : public UIViewBase {
 public:
  void SetData(const GuildWarRankingRewardContentViewData& data);

 private:
  // Fills the award tile from the award's definition.
  Inject<CommonAwardObserver> awards_;
  Child<Image> frame_{this, "frame"};
  Child<Image> icon_{this, "icon"};
  Child<UITextView> rankingTitle_{this, "ranking_title"};
  Child<UITextView> rewardTitle_{this, "reward_title"};
  Child<UITextView> rewardDescription_{this, "reward_description"};
  // Of this and the ordinary part exactly one is on after SetData.
  Child<Object> top_{this, "top"};
  Child<Object> ordinary_{this, "ordinary"};
  Child<AwardTileView> award_{this, "award"};
};

class GuildWarRankingRewardTitleView : public UIViewBase {
 public:
  void SetText(const std::string& text) { text_->SetText(text); }

 private:
  Child<UITextView> text_{this, "label"};
};

// Rows of two kinds in one list: a title, the all-servers block, or a reward.
class GuildWarRankingRewardEntryView : public UIViewBase {
 public:
  // Returns the title part whatever kind the entry shows; without ShowAs(0) the text may be set on
  // a hidden part.
  GuildWarRankingRewardTitleView& Title() { return *title_; }
  GuildWarRankingRewardContentView& Content() { return *content_; }
  void ShowAs(int kind);  // 0 title, 1 all servers, 2 reward

 private:
  Child<GuildWarRankingRewardTitleView> title_{this, "group_title"};
  Child<Object> serverFirst_{this, "server_first"};
  Child<UITextView> serverFirstText_{this, "server_first/text"};
  Child<GuildWarRankingRewardContentView> content_{this, "content"};
  // The list view writes the all-servers text directly, as that part has no accessor.
  friend class GuildWarAreaRankingRewardView;
};

// Rows pile up in the order of the calls: clear, then the all-servers block, then the groups.
// Skipping the clear would add a second set below the first.
class GuildWarAreaRankingRewardView : public UIViewBase {
 public:
  void SetLocalization(const std::string& title, const std::string& rule);
  void RegisterOnCloseButtonClick(Callback<> action) { close_->RegisterOnClick(std::move(action)); }
  void DestroyContentObjects() { entries_.Clear(); }
  void BuildTotalRewardView(const std::string& serverTitle, const std::string& rewardDescription);
  void BuildGroupRewardView(const std::vector<GuildWarRankingRewardViewData>& groups);

 private:
  Child<UITextView> title_{this, "title"};
  Child<UITextView> rule_{this, "rule"};
  Child<UIButtonView> close_{this, "close"};
  ViewList<GuildWarRankingRewardEntryView> entries_{this, "entries", "social/guild_war/reward_entry"};
};

class GuildWarHeroBagTutorialView : public UIViewBase {
 public:
  void SetData(const GuildWarHeroBagTutorialData& data);
  void RegisterOnClickExitButton(Callback<> action) { exit_->RegisterOnClick(std::move(action)); }

 private:
  Child<UITextView> title_{this, "title"};
  // Up to seven are filled, in the order of the data's fields after the title.
  Children<UITextView> texts_{this, "tip"};
  Child<UIButtonView> exit_{this, "close"};
};

}  // namespace zandrel
