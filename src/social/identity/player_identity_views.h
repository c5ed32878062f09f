// The identity card: one scrolling column of blocks, the account, the guild, the deck, the arena and the battle
// record. The blocks that a card lacks are hidden and the column closes up.
#pragma once

#include <string>
#include <vector>

#include "engine/widgets/image.h"
#include "engine/widgets/scroll_view.h"
#include "heroes/widgets/hero_card_views.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/countdown.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

// Numbers arrive as text, so the view does no formatting of its own for this block.
struct IdentityAccountContent {
  Sprite Icon;
  Sprite Frame;
  std::string Name;  // Drawn as typed.
  std::string Level;
  Sprite ArenaRank;
  std::string Trophies;
  std::string FriendCode;  // Empty but on the player's own card.
  // Each of the three flags shows or hides one button, and all are off unless the caller sets
  // them.
  bool CanRename = false;
  bool CanInvite = false;
  bool CanDelete = false;
};

struct IdentityGuildContent {
  Sprite Badge;
  std::string GuildName;  // Drawn as typed.
  // The role as readable text, already looked up from the role's number.
  std::string PlayerRole;
  std::string Trophies;
};

// Rank and Trophies stand for the running season. The Last and Best fields are seen only with
// HasRecord.
struct IdentityArenaContent {
  Sprite Rank;
  std::string Trophies;
  // Chooses between two nodes, attend and cannot_attend, so that one of them is on and the other
  // off.
  bool CanAttend = false;
  bool HasRecord = false;
  Sprite LastRank;
  std::string LastTrophies;
  Sprite BestRank;
  std::string BestTrophies;
};

// Titles first, each followed by its amount.
struct IdentityBattleRecordContent {
  std::string Wins;
  std::string WinRate;
  // An amount and its total in one text, such as 40/52. Arcanes has the same form.
  std::string Cards;
  std::string Arcanes;
  std::string Strikes;
  std::string WinStreak;
};

// The presenter passes finished contents in and gets clicks back. No setter reads what another has
// set, so the blocks can be filled in any order. The countdown that SetArena starts goes on after
// the call and is ended by StopCountdown.
class PlayerIdentityView : public UIViewBase {
 public:
  static constexpr int kHeroSlotCount = 13;

  void SetAccount(const IdentityAccountContent& content);
  // Changes the name alone, so an open card keeps its scroll position and its countdown.
  void UpdatePlayerName(std::string_view name) { name_->SetLiteralText(name); }
  // Null hides the guild's block.
  void SetGuild(const IdentityGuildContent* content);
  // Slots past the heroes stay empty.
  void SetHeroes(const std::vector<CharacterContentData>& heroes, const std::vector<Callback<>>& onClicks);
  // An empty icon hides the picture. The level comes without a prefix: 7 is drawn as Lv7.
  void SetArcane(Sprite icon, std::string_view level);
  // remaining gives the seconds left and format turns them into text. The countdown keeps both
  // after the call, so whatever they refer to has to live as long as it runs.
  void SetArena(const IdentityArenaContent& content, CountdownView::RemainingSeconds remaining,
                CountdownView::Formatter format);
  void SetBattleRecord(const IdentityBattleRecordContent& content);
  // Back to the top, for the next card.
  void ResetContentPosition();
  // The countdown's functions lead back to the presenter, which calls this when the card closes.
  void StopCountdown() { seasonEnd_->Stop(); }

  // The presenter registers these anew for each card, as the invite and delete actions carry that
  // card's friend code.
  void RegisterOnClickCloseButtonEvent(Callback<> action) { close_->RegisterOnClick(std::move(action)); }
  void RegisterOnRenameButtonClickEvent(Callback<> action) { rename_->RegisterOnClick(std::move(action)); }
  void RegisterOnInviteFriendButtonClick(Callback<> action) { invite_->RegisterOnClick(std::move(action)); }
  void RegisterOnDeleteFriendButtonClick(Callback<> action) { delete_->RegisterOnClick(std::move(action)); }
  // Registered only for a card with a guild, since the action needs the guild's tag.
  void RegisterOnGuildButtonClick(Callback<> action) { guildButton_->RegisterOnClick(std::move(action)); }
  void RegisterOnArcaneButtonClick(Callback<> action) { arcaneButton_->RegisterOnClick(std::move(action)); }
  void RegisterOnMasteryButtonClick(Callback<> action) { mastery_->RegisterOnClick(std::move(action)); }
  void RegisterOnCopyButtonClick(Callback<> action) { copy_->RegisterOnClick(std::move(action)); }

 private:
  Child<UIButtonView> close_{this, "close"};
  Child<ScrollView> scroll_{this, "scroll"};

  Child<Image> icon_{this, "account/icon"};
  Child<Image> frame_{this, "account/frame"};
  Child<UITextView> name_{this, "account/name"};
  Child<UITextView> level_{this, "account/level"};
  Child<Image> rank_{this, "account/rank"};
  Child<UITextView> trophies_{this, "account/trophies"};
  // The code's text has a path of its own beside this row, and SetAccount empties it when the row
  // is hidden.
  Child<Object> friendCodeRow_{this, "account/code_row"};
  Child<UITextView> friendCode_{this, "account/code"};
  Child<UIButtonView> rename_{this, "account/rename"};
  Child<UIButtonView> invite_{this, "account/invite"};
  Child<UIButtonView> delete_{this, "account/delete"};

  // The title is a node apart from the block, so SetGuild has to switch both, or a heading would
  // stand over nothing.
  Child<Object> guildTitle_{this, "guild_title"};
  Child<Object> guild_{this, "guild"};
  Child<UIButtonView> guildButton_{this, "guild/open"};
  Child<Image> badge_{this, "guild/badge"};
  Child<UITextView> guildName_{this, "guild/name"};
  Child<UITextView> role_{this, "guild/role"};
  Child<UITextView> guildTrophies_{this, "guild/trophies"};

  // The icon and the level are not below the button's path, so hiding the icon leaves the button
  // as it is.
  Child<UIButtonView> arcaneButton_{this, "deck/arcane"};
  Child<Image> arcaneIcon_{this, "deck/arcane_icon"};
  Child<UITextView> arcaneLevel_{this, "deck/arcane_level"};
  Child<UIButtonView> mastery_{this, "deck/mastery"};
  Child<UIButtonView> copy_{this, "deck/copy"};
  // The number of widgets bound here decides how many heroes SetHeroes can show.
  Children<CharacterContentView> heroes_{this, "hero"};

  Child<Image> seasonRank_{this, "arena/rank"};
  Child<UITextView> seasonTrophies_{this, "arena/trophies"};
  Child<Object> attend_{this, "arena/attend"};
  Child<Object> cannotAttend_{this, "arena/cannot_attend"};
  Child<CountdownView> seasonEnd_{this, "arena/season_end"};
  Child<Object> record_{this, "arena_record"};
  Child<Image> lastRank_{this, "arena_record/last_rank"};
  Child<UITextView> lastTrophies_{this, "arena_record/last_trophies"};
  Child<Image> bestRank_{this, "arena_record/best_rank"};
  Child<UITextView> bestTrophies_{this, "arena_record/best_trophies"};

  // These bindings lead to the amounts alone, and the view sets no titles for them.
  Child<UITextView> wins_{this, "battle_record/wins/amount"};
  Child<UITextView> winRate_{this, "battle_record/win_rate/amount"};
  Child<UITextView> cards_{this, "battle_record/cards/amount"};
  Child<UITextView> arcanes_{this, "battle_record/arcanes/amount"};
  Child<UITextView> strikes_{this, "battle_record/strikes/amount"};
  Child<UITextView> winStreak_{this, "battle_record/win_streak/amount"};
};

}  // namespace zandrel
