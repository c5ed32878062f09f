// The guild war's boards: the tabs, the pages of guilds, members and players, last season's page, and their rows.
// Guild and player names are other players' text: drawn literally.
#pragma once

#include <string>
#include <vector>

#include "engine/sprites/sprite.h"
#include "engine/widgets/image.h"
#include "ui/lists/view_list.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/tabs.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

struct GuildWarRankingGuildPageContentData {
  std::string OccupancyRateTitle;
  std::string ClearTimeTitle;
  std::string GuildName;
  std::string OccupancyRate;
  std::string ClearTime;
  int Rank = 0;
  Sprite Badge;
  bool IsSelfGuild = false;
  std::string GuildTag;
};

struct GuildWarRankingMemberPageContent {
  int Rank = 0;
  Sprite Avatar;
  std::string Name;
  int TotalDamage = 0;
  std::string BattleTimes;
  std::string Role;
  std::string PlayerTag;
  bool IsSelf = false;
};

struct GuildWarRankingPlayerPageContent {
  int Rank = 0;
  Sprite Avatar;
  Sprite Badge;
  std::string Name;
  std::string GuildName;
  int Contrib = 0;
  std::string PlayerTag;
  bool IsSelf = false;
};

// What every row shows of its rank: nothing at 0 or below, a medal for the first three, else the number.
class RankMarksView : public UIViewBase {
 public:
  void SetRank(int rank);
  void SetIsSelf(bool isSelf);

 private:
  Children<Object> medals_{this, "medal"};
  Child<UITextView> rank_{this, "rank"};
  Child<Object> ownBackground_{this, "own_background"};
  Child<Object> otherBackground_{this, "other_background"};
};

class GuildWarRankingGuildPageContentView : public RankMarksView {
 public:
  void SetContent(const GuildWarRankingGuildPageContentData& data);
  // The season result's cards take a background of their own.
  void SetBackground(Sprite sprite);
  void RegisterOnClick(Callback<const std::string&> action) { onClick_ = std::move(action); }

 private:
  void SetUpHook_() override;

  Child<Image> badge_{this, "badge"};
  Child<UITextView> name_{this, "name"};
  Child<UITextView> occupancy_{this, "occupancy"};
  Child<UITextView> occupancyTitle_{this, "occupancy_title"};
  Child<UITextView> clearTime_{this, "clear_time"};
  Child<UITextView> clearTimeTitle_{this, "clear_time_title"};
  Child<Image> special_{this, "special_background"};
  Child<UIButtonView> button_{this, "row_button"};
  std::string guildTag_;
  Callback<const std::string&> onClick_;
};

class GuildWarRankingMemberPageContentView : public RankMarksView {
 public:
  void SetData(const GuildWarRankingMemberPageContent& content);
  void RegisterOnClick(Callback<const std::string&> action) { onClick_ = std::move(action); }

 private:
  void SetUpHook_() override;

  Child<Image> avatar_{this, "avatar"};
  Child<UITextView> name_{this, "name"};
  Child<UITextView> damage_{this, "score"};
  Child<UITextView> battleTimes_{this, "battle_times"};
  Child<UITextView> role_{this, "role"};
  Child<UIButtonView> button_{this, "row_button"};
  std::string playerTag_;
  Callback<const std::string&> onClick_;
};

class GuildWarRankingPlayerPageContentView : public RankMarksView {
 public:
  void SetData(const GuildWarRankingPlayerPageContent& content);
  void RegisterOnClick(Callback<const std::string&> action) { onClick_ = std::move(action); }

 private:
  void SetUpHook_() override;

  Child<Image> avatar_{this, "avatar"};
  Child<Image> badge_{this, "badge"};
  Child<UITextView> name_{this, "name"};
  Child<UITextView> guildName_{this, "guild_name"};
  Child<UITextView> contrib_{this, "score"};
  Child<UIButtonView> button_{this, "row_button"};
  std::string playerTag_;
  Callback<const std::string&> onClick_;
};

// The four boards' tabs: the own group's guilds, all guilds, the own guild's members, all players.
class GuildWarRankingSwitchPageView : public UIViewBase {
 public:
  void SetLocalizationText(const std::string& title, const std::vector<std::string>& tabs);
  void Select(int tab) { tabs_->Select(tab); }
  void RegisterOnClickExitButton(Callback<> action) { exit_->RegisterOnClick(std::move(action)); }
  void RegisterOnClickTag(Callback<int> action) { tabs_->RegisterOnSelect(std::move(action)); }

 private:
  void SetUpHook_() override { Hide(); }

  Child<UITextView> title_{this, "header/title"};
  Child<UIButtonView> exit_{this, "header/close"};
  Child<TabStripView> tabs_{this, "tabs"};
};

// A page with the own row at the top and the board below it.
template <class Row, class Content>
class GuildWarRankingPageView : public UIViewBase {
 public:
  void SetLocalizationData(const std::string& selfBanner, const std::string& topBanner) {
    selfBanner_->SetText(selfBanner);
    topBanner_->SetText(topBanner);
  }
  void SetSelfContent(const Content& content);
  void SetTopContents(const std::vector<Content>& contents);
  void ClearAllSlot() { rows_.Clear(); }
  void RegisterOnNeedOpen(Callback<const std::string&> action) { onOpen_ = std::move(action); }

 protected:
  explicit GuildWarRankingPageView(const char* rowTemplate) : rows_(this, "rows", rowTemplate) {}
  void SetUpHook_() override { Hide(); }

  Child<Row> self_{this, "self_row"};
  Child<UITextView> selfBanner_{this, "self_banner"};
  Child<UITextView> topBanner_{this, "top_banner"};
  ViewList<Row> rows_;
  Callback<const std::string&> onOpen_;
};

class GuildWarRankingGuildPageView
    : public GuildWarRankingPageView<GuildWarRankingGuildPageContentView, GuildWarRankingGuildPageContentData> {
 public:
  GuildWarRankingGuildPageView() : GuildWarRankingPageView("social/guild_war/guild_row") {}
  void SetLastSeasonButtonActive(bool active) { lastSeason_->GetObject().SetActive(active); }
  void RegisterOnClickLastSeasonButton(Callback<> action) { lastSeason_->RegisterOnClick(std::move(action)); }

 private:
  Child<UIButtonView> lastSeason_{this, "last_season"};
};

class GuildWarRankingMemberPageView
    : public GuildWarRankingPageView<GuildWarRankingMemberPageContentView, GuildWarRankingMemberPageContent> {
 public:
  GuildWarRankingMemberPageView() : GuildWarRankingPageView("social/guild_war/member_row") {}
};

class GuildWarRankingPlayerPageView
    : public GuildWarRankingPageView<GuildWarRankingPlayerPageContentView, GuildWarRankingPlayerPageContent> {
 public:
  GuildWarRankingPlayerPageView() : GuildWarRankingPageView("social/guild_war/player_row") {}
  void SetNotInTop(const std::string& text, bool notInTop);

 private:
  Child<UITextView> notInTop_{this, "not_in_top"};
};

class GuildWarLastSeasonRankingPageView : public UIViewBase {
 public:
  void SetLocalizationData(const std::string& title, const std::string& noOne);
  void SetContents(const std::vector<GuildWarRankingGuildPageContentData>& contents);
  void ClearAllSlot() { rows_.Clear(); }
  void SetNoOneMsg(bool active) { noOne_->GetObject().SetActive(active); }
  void RegisterOnNeedOpenGuildDetail(Callback<const std::string&> action) { onOpen_ = std::move(action); }
  void RegisterOnClickExitButton(Callback<> action) { exit_->RegisterOnClick(std::move(action)); }

 private:
  void SetUpHook_() override { Hide(); }

  Child<UITextView> title_{this, "title"};
  Child<UITextView> noOne_{this, "no_one"};
  Child<UIButtonView> exit_{this, "close"};
  ViewList<GuildWarRankingGuildPageContentView> rows_{this, "rows", "social/guild_war/guild_row"};
  Callback<const std::string&> onOpen_;
};

}  // namespace zandrel
