// The boards of guilds, this season's and last season's, and their rows. Guild names are other players' text: drawn
// literally.
#pragma once

#include <string>
#include <vector>

#include "engine/sprites/sprite.h"
#include "engine/widgets/image.h"
#include "social/guild_war/boards/board_views.h"

namespace zandrel {

// One guild's row, ready to draw: the rate and the time are already formatted text, and the
// builder fills both captions too.
struct GuildWarRankingGuildPageContentData {
  std::string OccupancyRateTitle;
  std::string ClearTimeTitle;
  std::string GuildName;
  std::string OccupancyRate;
  std::string ClearTime;
  // The place within the group or among all guilds, depending on the board; -1 when the own guild
  // is not on it.
  int Rank = 0;
  Sprite Badge;
  bool IsSelfGuild = false;
  // Identifies the guild when its row is clicked; it is not drawn.
  std::string GuildTag;
};

// A row of the guild boards, also used as a card of the season result. SetContent may be called
// again for another guild, as it overwrites every part and resets the special background.
class GuildWarRankingGuildPageContentView : public RankMarksView {
 public:
  void SetContent(const GuildWarRankingGuildPageContentData& data);
  // The season result's cards take a background of their own.
  void SetBackground(Sprite sprite);
  // Holds a single action: a later registration replaces the earlier one.
  void RegisterOnClick(Callback<const std::string&> action) { onClick_ = std::move(action); }

 private:
  void SetUpHook_() override;

  Child<Image> badge_{this, "badge"};
  Child<UITextView> name_{this, "name"};
  Child<UITextView> occupancy_{this, "occupancy"};
  Child<UITextView> occupancyTitle_{this, "occupancy_title"};
  Child<UITextView> clearTime_{this, "clear_time"};
  Child<UITextView> clearTimeTitle_{this, "clear_time_title"};
  // Shown only by SetBackground with a valid sprite, and hidden again by the next SetContent.
  Child<Image> special_{this, "special_background"};
  Child<UIButtonView> button_{this, "row_button"};
  // Set by SetContent and read at the click.
  std::string guildTag_;
  Callback<const std::string&> onClick_;
};

// This season's guild board, with a button leading to last season's.
class GuildWarRankingGuildPageView
    : public GuildWarRankingPageView<GuildWarRankingGuildPageContentView, GuildWarRankingGuildPageContentData> {
 public:
  GuildWarRankingGuildPageView() : GuildWarRankingPageView("social/guild_war/guild_row") {}
  void SetLastSeasonButtonActive(bool active) { lastSeason_->GetObject().SetActive(active); }
  void RegisterOnClickLastSeasonButton(Callback<> action) { lastSeason_->RegisterOnClick(std::move(action)); }

 private:
  Child<UIButtonView> lastSeason_{this, "last_season"};
};

// Last season's guilds as a plain list, without an own row. It starts hidden, and its rows use the
// same template as this season's board.
class GuildWarLastSeasonRankingPageView : public UIViewBase {
 public:
  void SetLocalizationData(const std::string& title, const std::string& noOne);
  void SetContents(const std::vector<GuildWarRankingGuildPageContentData>& contents);
  void ClearAllSlot() { rows_.Clear(); }
  // SetContents does not touch this message, so the caller has to switch it on for an empty list
  // and off for a filled one.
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
