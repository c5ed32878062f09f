// The rows of a stronghold's member rankings: contributions, and the best battles. Player names are other players'
// text: drawn literally.
#pragma once

#include <string>

#include "engine/sprites/sprite.h"
#include "engine/widgets/image.h"
#include "social/guild_war/boards/board_views.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

// Two plain structs carry values that are ready to draw from the ranking builders to a row widget
// that can draw either. The row stores the player's tag from them and hands it to the click
// callback.
struct StrongholdContribPageContent {
  int Rank = 0;
  Sprite Avatar;
  std::string Name;
  int Score = 0;
  std::string BattleTimes;
  std::string PlayerTag;
  bool IsSelf = false;
};

// A row of the damage ranking: Score holds the damage and Rating the sprite picked for it, in
// place of the battle count text.
struct RankContent {
  int Rank = 0;
  Sprite Avatar;
  std::string Name;
  int Score = 0;
  Sprite Rating;
  std::string PlayerTag;
  bool IsSelf = false;
};

class StrongholdRankRowView : public RankMarksView {
 public:
  void SetContrib(const StrongholdContribPageContent& content);
  void SetDamage(const RankContent& content);
  // Replaces the earlier callback, so a reused row does not call both.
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

}  // namespace zandrel
