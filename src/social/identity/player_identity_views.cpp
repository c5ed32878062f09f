/*
 * Writes finished texts and sprites into the card's widgets, block by block, and switches off what
 * a card lacks. The one view is filled again for each card, so a setter has to overwrite or hide
 * whatever the last card left behind. Clicks and the countdown are handed on to the widgets that
 * run them.
 */
#include "social/identity/player_identity_views.h"

#include "engine/base/checked.h"
#include "engine/base/log.h"
#include "framework/text/format.h"

namespace zandrel {

REGISTER_VIEW(PlayerIdentityView)

void PlayerIdentityView::SetAccount(const IdentityAccountContent& content) {
  icon_->SetSprite(content.Icon);
  frame_->SetSprite(content.Frame);
  name_->SetLiteralText(content.Name);
  level_->SetText(content.Level);
  rank_->SetSprite(content.ArenaRank);
  trophies_->SetText(content.Trophies);
  friendCodeRow_->SetActive(!content.FriendCode.empty());
  friendCode_->SetLiteralText(content.FriendCode);
  rename_->SetVisible(content.CanRename);
  invite_->SetVisible(content.CanInvite);
  delete_->SetVisible(content.CanDelete);
}

void PlayerIdentityView::SetGuild(const IdentityGuildContent* content) {
  guildTitle_->SetActive(content != nullptr);
  guild_->SetActive(content != nullptr);
  // The hidden block keeps the last guild's texts, which the next guild overwrites.
  if (!content) return;
  badge_->SetSprite(content->Badge);
  guildName_->SetLiteralText(content->GuildName);
  role_->SetText(content->PlayerRole);
  guildTrophies_->SetText(content->Trophies);
}

void PlayerIdentityView::SetHeroes(const std::vector<CharacterContentData>& heroes,
                                   const std::vector<Callback<>>& onClicks) {
  // A deck that is too long is logged, not refused: of 15 heroes on 13 slots, the last two are
  // left out.
  if (Count(heroes) > Count(heroes_)) {
    LogWarn(Format("The card shows {0} of the deck's {1} heroes", Count(heroes_), Count(heroes)));
  }
  // Runs over the slots, not the heroes, so that cards left from a longer deck are hidden. With 8
  // heroes on 13 slots, slots 8 to 12 go dark.
  for (int slot = 0; slot < Count(heroes_); ++slot) {
    CharacterContentView& card = heroes_[slot];
    const bool isFilled = slot < Count(heroes);
    card.SetVisible(isFilled);
    if (!isFilled) continue;
    card.SetContent(At(heroes, slot));
    // onClicks needs an entry for each hero shown, since the same index is read in both lists.
    card.RegisterOnClick(At(onClicks, slot));
  }
}

void PlayerIdentityView::SetArcane(Sprite icon, std::string_view level) {
  // An empty sprite converts to false and switches the picture's object off.
  arcaneIcon_->GetObject().SetActive(static_cast<bool>(icon));
  arcaneIcon_->SetSprite(icon);
  // The empty case keeps a bare Lv off a deck without an arcane.
  arcaneLevel_->SetText(level.empty() ? "" : "Lv" + std::string(level));
}

void PlayerIdentityView::SetArena(const IdentityArenaContent& content, CountdownView::RemainingSeconds remaining,
                                  CountdownView::Formatter format) {
  seasonRank_->SetSprite(content.Rank);
  seasonTrophies_->SetText(content.Trophies);
  attend_->SetActive(content.CanAttend);
  cannotAttend_->SetActive(!content.CanAttend);
  seasonEnd_->Start(std::move(remaining), std::move(format));
  // The last and the best season lie under this one node, so it hides both. Their texts are set
  // either way.
  record_->SetActive(content.HasRecord);
  lastRank_->SetSprite(content.LastRank);
  lastTrophies_->SetText(content.LastTrophies);
  bestRank_->SetSprite(content.BestRank);
  bestTrophies_->SetText(content.BestTrophies);
}

void PlayerIdentityView::SetBattleRecord(const IdentityBattleRecordContent& content) {
  wins_->SetText(content.Wins);
  winRate_->SetText(content.WinRate);
  cards_->SetText(content.Cards);
  arcanes_->SetText(content.Arcanes);
  strikes_->SetText(content.Strikes);
  winStreak_->SetText(content.WinStreak);
}

void PlayerIdentityView::ResetContentPosition() {
  // Stopped first, as a scroll that still glides could carry the column away from the top again.
  scroll_->StopMovement();
  scroll_->SetOffset({0, 0});
}

}  // namespace zandrel
