// A stronghold's screen with its team selection, its reward, the members fighting there, its monster army, its runes
// and its member rankings. Player names are other players' text: drawn literally.
#pragma once

#include <string>
#include <vector>

#include "boosts/model/rune_tables.h"
#include "boosts/widgets/boost_views.h"
#include "decks/widgets/cooling_team_widgets.h"
#include "engine/widgets/box.h"
#include "engine/widgets/image.h"
#include "heroes/widgets/hero_portraits.h"
#include "rewards/widgets/award_views.h"
#include "social/guild_war/area/area_info_views.h"
#include "social/guild_war/boards/board_views.h"
#include "social/guild_war/model/war_map.h"
#include "ui/lists/view_list.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/tabs.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

struct StrongholdViewLanguage {
  std::string EnemyInfoText;
  std::string AwardsText;
  std::string ProgressRateTitle;
  std::string RemainTimeTitle;
  std::string RankingBoardText;
  std::string StrongholdClearText;
  std::string RuneText;
};

// The area's banner, with the portrait of the army's leader.
class StrongholdBannerView : public UIViewBase {
 public:
  void SetLeader(const Sprite& sprite) { leader_->SetSprite(sprite); }

 private:
  Child<Image> leader_{this, "leader"};
};

class GuildWarStrongholdView : public UIViewBase {
 public:
  void Show() override;
  void SetContent(const StrongholdViewInfo& info);
  void SetLanguage(const StrongholdViewLanguage& language);
  void UpdateRemainTime(const std::string& text);
  void EnableRemainTimeObj(bool enabled) { remainTimeObj_->SetActive(enabled); }
  void ReleaseAllAssets();

  void RegisterOnMonsterArmyInfoButtonClick(Callback<> action) { monsters_->RegisterOnClick(std::move(action)); }
  void RegisterOnRankingBoardButtonClick(Callback<> action) { ranking_->RegisterOnClick(std::move(action)); }
  void RegisterOnAwardsButtonClick(Callback<> action) { awards_->RegisterOnClick(std::move(action)); }
  void RegisterOnCombatantsButtonClick(Callback<> action) { combatants_->RegisterOnClick(std::move(action)); }
  void RegisterOnCloseButtonClick(Callback<> action) { close_->RegisterOnClick(std::move(action)); }
  void RegisterOnClickRuneBtn(Callback<> action) { rune_->RegisterOnClick(std::move(action)); }
  void RegisterOnPlayClearAnim(Callback<> action) { onPlayClearAnim_ = std::move(action); }

 private:
  void SetUpHook_() override { Hide(); }

  Inject<HeroPortraitAssetRepository> portraits_;
  Child<UITextView> monstersText_{this, "monsters/label"};
  Child<UITextView> awardsText_{this, "awards/label"};
  Child<UITextView> rankingText_{this, "ranking/label"};
  Child<UITextView> progressTitle_{this, "progress_title"};
  Children<UITextView> remainTimeTitles_{this, "remain_title"};
  Child<UITextView> clearText_{this, "clear_title/text"};
  Child<UITextView> runeText_{this, "rune/label"};
  Child<UITextView> name_{this, "header/title"};
  Child<UITextView> progressValue_{this, "progress_value"};
  Children<UITextView> remainTimes_{this, "remain_time"};
  Child<UITextView> maxDamage_{this, "max_damage"};
  Child<Box> progressBar_{this, "progress_bar/fill"};
  Child<Object> bannerSlot_{this, "banner_slot"};
  Child<UITextView> combatantCount_{this, "combatants/count"};
  Child<Object> fighting_{this, "fighting"};
  Child<UIButtonView> monsters_{this, "monsters"};
  Child<UIButtonView> ranking_{this, "ranking"};
  Child<UIButtonView> awards_{this, "awards"};
  Child<UIButtonView> combatants_{this, "combatants"};
  Child<UIButtonView> close_{this, "close"};
  Child<UIButtonView> rune_{this, "rune"};
  Child<Object> unfinishedBar_{this, "progress_bar"};
  Child<Object> clearTitle_{this, "clear_title"};
  Child<Object> remainTimeObj_{this, "remain"};
  Child<Object> runeObj_{this, "rune"};
  Handle<StrongholdBannerView> banner_;
  Callback<> onPlayClearAnim_;
  int leaderAvatarID_ = 0;
  bool needPlayFinishedTitle_ = false;
  int portraitRequest_ = 0;
};

struct SelectTeamViewLanguage {
  std::string EditorTeamText;
  std::string ClearText;
  std::string StartBattleText;
  std::string LockedBattleText;
  std::string NotAllowedText;
  std::string IsRest;
};

// The four guild teams and the start button, on the stronghold's screen.
class GuildWarSelectTeamView : public UIViewBase {
 public:
  void SetLocalizationTexts(const SelectTeamViewLanguage& texts);
  void RegisterOnEditorTeamButtonClick(Callback<> action) { edit_->RegisterOnClick(std::move(action)); }
  void RegisterOnClickStartBattleButton(Callback<> action) { start_->RegisterOnClick(std::move(action)); }
  void RegisterOnClickNotAllowedButton(Callback<> action) { notAllowed_->RegisterOnClick(std::move(action)); }
  void RegisterOnClickSlotEvent(Callback<int> action) { onClickSlotEvent_ = std::move(action); }
  void Select(int team);
  void UnSelectAllSlot();
  void SetStartBattleButtonState(StartBattleButtonState state);
  void SetState(int team, TeamSlotState state, bool masteryUnfinished);
  void SetCoolingTime(int team, const std::string& time);
  void SetTeamLeaderAvatar(const GuildWarSelectTeamAvatarData& data, int team);

 private:
  void SetUpHook_() override;

  Child<UITextView> editText_{this, "edit/label"};
  Child<UITextView> clearText_{this, "clear_mark/text"};
  Child<UITextView> lockedText_{this, "locked_mark/text"};
  Child<UITextView> startText_{this, "start/label"};
  Child<UITextView> notAllowedText_{this, "not_allowed/label"};
  Child<UITextView> closedText_{this, "closed_mark/text"};
  Child<UIButtonView> edit_{this, "edit"};
  Child<UIButtonView> start_{this, "start"};
  Child<UIButtonView> notAllowed_{this, "not_allowed"};
  Child<Object> startObj_{this, "start"};
  Child<Object> clearObj_{this, "clear_mark"};
  Child<Object> lockedObj_{this, "locked_mark"};
  Child<Object> closedObj_{this, "closed_mark"};
  Child<Object> notAllowedObj_{this, "not_allowed"};
  Children<GuildWarSelectTeamSlotView> slots_{this, "team_slot"};
  Callback<int> onClickSlotEvent_;
};

class GuildWarStrongholdRewardView : public UIViewBase {
 public:
  AwardTileView& Award() { return *award_; }
  void SetStrongStateType(StrongholdStateType state);
  void SetTxtDefine(const std::string& title, const std::string& unPassMsg, const std::string& passedMsg);
  void RegisterOnClickExit(Callback<> action) { exit_->RegisterOnClick(std::move(action)); }

 private:
  void SetUpHook_() override { Hide(); }

  Child<UITextView> title_{this, "title"};
  Child<AwardTileView> award_{this, "award"};
  Child<UITextView> unPass_{this, "un_pass"};
  Child<UITextView> passed_{this, "passed"};
  Child<UIButtonView> exit_{this, "close"};
};

struct GuildWarCombatantCardData {
  std::string PlayerTag;
  Sprite Avatar;
  std::string Name;
  std::string SpectateBattleText;
};

class GuildWarCombatantCardView : public UIViewBase {
 public:
  void SetData(const GuildWarCombatantCardData& data);
  void RegisterOnWatch(Callback<const std::string&> action) { onWatch_ = std::move(action); }

 private:
  void SetUpHook_() override;

  Child<UITextView> name_{this, "name"};
  Child<Image> avatar_{this, "avatar"};
  Child<UIButtonView> watch_{this, "watch"};
  Child<UITextView> watchText_{this, "watch/label"};
  std::string playerTag_;
  Callback<const std::string&> onWatch_;
};

class GuildWarCombatantsView : public UIViewBase {
 public:
  void SetContent(const std::vector<GuildWarCombatantCardData>& cards);
  void SetNoOneBattingActive(bool active) { noOne_->SetActive(active); }
  void ClearAllSlot() { cards_.Clear(); }
  void SetLocalization(const std::string& title, const std::string& noOneBatting);
  void RegisterOnClickExit(Callback<> action);
  void RegisterOnSpectateButtonClick(Callback<const std::string&> action) { onWatch_ = std::move(action); }

 private:
  void SetUpHook_() override { Hide(); }

  Children<UIButtonView> exits_{this, "close"};
  ViewList<GuildWarCombatantCardView> cards_{this, "cards", "social/guild_war/combatant_card"};
  Child<Object> noOne_{this, "no_one"};
  Child<UITextView> title_{this, "title"};
  Child<UITextView> noOneText_{this, "no_one/text"};
  Callback<const std::string&> onWatch_;
};

class MonsterArmyInfoSlotView : public UIViewBase {
 public:
  void SetInfo(const MonsterArmyViewInfo& info, Callback<> onClick);

 private:
  Child<UIButtonView> info_{this, "info"};
  Child<Image> head_{this, "head"};
  Child<Image> frame_{this, "frame"};
  Child<Image> skill_{this, "skill"};
  Child<Object> multiSkill_{this, "multi_skill"};
  Child<UITextView> level_{this, "level"};
};

class GuildWarMonsterArmyInfoView : public UIViewBase {
 public:
  void SetLanguage(const std::string& panelTitle) { title_->SetText(panelTitle); }
  void SetContent(const GuildWarMonsterArmyInfoViewInfo& info, Callback<> onArcane,
                  Callback<const MonsterArmyViewInfo&> onHero);
  void RegisterOnCloseButtonClick(Callback<> action) { close_->RegisterOnClick(std::move(action)); }

 private:
  void SetUpHook_() override { Hide(); }

  Child<UITextView> title_{this, "title"};
  ViewList<MonsterArmyInfoSlotView> heroes_{this, "heroes", "social/guild_war/monster_slot"};
  ViewList<GuildWarRuleSlotView> rules_{this, "rules", "social/guild_war/rule_slot"};
  Child<Image> arcane_{this, "arcane/icon"};
  Child<UITextView> arcaneLevel_{this, "arcane/level"};
  Child<UIButtonView> arcaneButton_{this, "arcane"};
  Child<UIButtonView> close_{this, "close"};
};

struct StrongholdRuneListData {
  std::string OppoRuneTitle;
  std::string SelfRuneTitle;
  std::vector<RunesPropertyData> OppoRunes;
  std::vector<RunesPropertyData> SelfRunes;
};

// A row of the rune list: a side's title, or one rune.
class StrongholdRuneListEntryView : public UIViewBase {
 public:
  void SetTitle(const std::string& title);
  void SetRune(const RunesPropertyData& rune);

 private:
  Child<Object> subTitle_{this, "sub_title"};
  Child<UITextView> subTitleText_{this, "sub_title/label"};
  Child<RunePropertySlotView> rune_{this, "rune"};
};

class StrongholdRuneListView : public UIViewBase {
 public:
  void SetLocalization(const std::string& title) { title_->SetText(title); }
  void Build(const StrongholdRuneListData& data);

 private:
  void SetUpHook_() override;

  Child<UITextView> title_{this, "title"};
  Child<UIButtonView> close_{this, "close"};
  ViewList<StrongholdRuneListEntryView> entries_{this, "entries", "social/guild_war/rune_entry"};
};

struct StrongholdContribPageContent {
  int Rank = 0;
  Sprite Avatar;
  std::string Name;
  int Score = 0;
  std::string BattleTimes;
  std::string PlayerTag;
  bool IsSelf = false;
};

struct RankContent {
  int Rank = 0;
  Sprite Avatar;
  std::string Name;
  int Score = 0;
  Sprite Rating;
  std::string PlayerTag;
  bool IsSelf = false;
};

struct StrongholdDamageTopPageData {
  std::string BannerView;  // a template
  int LeaderAvatarID = 0;
  std::vector<RankContent> Contents;
};

class StrongholdRankRowView : public RankMarksView {
 public:
  void SetContrib(const StrongholdContribPageContent& content);
  void SetDamage(const RankContent& content);
  void RegisterOnClick(Callback<const std::string&> action) { onClick_ = std::move(action); }

 private:
  void SetUpHook_() override;

  Child<Image> avatar_{this, "avatar"};
  Child<UITextView> name_{this, "name"};
  Child<UITextView> score_{this, "score"};
  Child<UITextView> battleTimes_{this, "battle_times"};
  Child<Image> rating_{this, "rating"};
  Child<UIButtonView> button_{this, "row_button"};
  std::string playerTag_;
  Callback<const std::string&> onClick_;
};

// The two tabs of a stronghold's member rankings, and their two pages.
class StrongholdRankingSwitchPageView : public UIViewBase {
 public:
  void SetLocalization(const std::string& title, const std::string& contrib, const std::string& damage);
  void Select(int tab) { tabs_->Select(tab); }
  void RegisterOnClickTag(Callback<int> action) { tabs_->RegisterOnSelect(std::move(action)); }
  void RegisterOnClickExitButton(Callback<> action) { exit_->RegisterOnClick(std::move(action)); }

 private:
  void SetUpHook_() override { Hide(); }

  Child<UITextView> title_{this, "header/title"};
  Child<UIButtonView> exit_{this, "header/close"};
  Child<TabStripView> tabs_{this, "tabs"};
};

class StrongholdContribPageView : public UIViewBase {
 public:
  void SetLocalization(const std::string& title) { title_->SetText(title); }
  void SetContents(const std::vector<StrongholdContribPageContent>& contents);
  void ClearAllSlot() { rows_.Clear(); }
  void RegisterOnNeedOpenPlayerInfo(Callback<const std::string&> action) { onOpen_ = std::move(action); }

 private:
  void SetUpHook_() override { Hide(); }

  Child<UITextView> title_{this, "title"};
  ViewList<StrongholdRankRowView> rows_{this, "rows", "social/guild_war/stronghold_rank_row"};
  Callback<const std::string&> onOpen_;
};

class StrongholdDamageTopPageView : public UIViewBase {
 public:
  void SetLocalization(const std::string& title) { title_->SetText(title); }
  void SetData(const StrongholdDamageTopPageData& data);
  void Show() override;
  void ReleaseAllAssets();
  void RegisterOnNeedOpenPlayerInfo(Callback<const std::string&> action) { onOpen_ = std::move(action); }

 private:
  void SetUpHook_() override { Hide(); }

  Inject<HeroPortraitAssetRepository> portraits_;
  Child<UITextView> title_{this, "title"};
  Child<Object> bannerSlot_{this, "banner_slot"};
  Children<StrongholdRankRowView> rows_{this, "damage_row"};
  Handle<StrongholdBannerView> banner_;
  int leaderAvatarID_ = 0;
  Callback<const std::string&> onOpen_;
};

}  // namespace zandrel
