// The board of all players of the area, and its rows. Player and guild names are other players' text: drawn literally.
#pragma once

#include <string>

#include "engine/sprites/sprite.h"
#include "engine/widgets/image.h"
#include "social/guild_war/boards/board_views.h"

namespace zandrel {

// One player's row, with the badge and name of the player's guild beside the player's own.
struct GuildWarRankingPlayerPageContent {
  // Taken from the board as sent, not counted here; -1 when the own player is not on it.
  int Rank = 0;
  Sprite Avatar;
  Sprite Badge;
  std::string Name;
  std::string GuildName;
  int Contrib = 0;
  std::string PlayerTag;
  bool IsSelf = false;
};

// Filled through SetData; the page then registers the click action that receives the player's tag.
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
  // Read at the click, so it must change together with the drawn player.
  std::string playerTag_;
  Callback<const std::string&> onClick_;
};

class GuildWarRankingPlayerPageView
    : public GuildWarRankingPageView<GuildWarRankingPlayerPageContentView, GuildWarRankingPlayerPageContent> {
 public:
  GuildWarRankingPlayerPageView() : GuildWarRankingPageView("social/guild_war/player_row") {}
  // Call it with false too when the player is listed: that brings back an own row hidden earlier.
  void SetNotInTop(const std::string& text, bool notInTop);

 private:
  Child<UITextView> notInTop_{this, "not_in_top"};
};

}  // namespace zandrel
