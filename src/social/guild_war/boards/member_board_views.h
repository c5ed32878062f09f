// The board of the own guild's members, and its rows. Player names are other players' text: drawn literally.
#pragma once

#include <string>

#include "engine/sprites/sprite.h"
#include "engine/widgets/image.h"
#include "social/guild_war/boards/board_views.h"

namespace zandrel {

// One member's row. BattleTimes and Role arrive as finished text, while the damage stays a number
// until it is drawn.
struct GuildWarRankingMemberPageContent {
  // Counted from 1 in order of damage; the default 0 means the own player was not found, and draws
  // neither medal nor number.
  int Rank = 0;
  Sprite Avatar;
  std::string Name;
  int TotalDamage = 0;
  std::string BattleTimes;
  std::string Role;
  std::string PlayerTag;
  bool IsSelf = false;
};

// Inherits the rank marks and own-row background, and adds the member's details.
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
  // Belongs to the member last given to SetData.
  std::string playerTag_;
  Callback<const std::string&> onClick_;
};

// Needs only the row template; filling, clicks and the empty notice come from the base page.
class GuildWarRankingMemberPageView
    : public GuildWarRankingPageView<GuildWarRankingMemberPageContentView, GuildWarRankingMemberPageContent> {
 public:
  GuildWarRankingMemberPageView() : GuildWarRankingPageView("social/guild_war/member_row") {}
};

}  // namespace zandrel
