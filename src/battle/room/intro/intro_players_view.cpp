/*
 * Turns the state of the battle into the texts, sprites and flags of the versus screen, then draws
 * them. The builder reads the models and makes the choices that depend on the game mode; the views
 * only follow the finished data. IntroPlayersView closes both looks of each side, fills the header
 * and opens one look for each side. That look shows itself only when its portrait has been loaded,
 * and closing it gives the portrait back.
 */
#include "battle/room/intro/intro_players_view.h"

#include "app/model/arena_icons.h"
#include "app/model/arena_standing.h"
#include "app/model/arena_tables.h"
#include "battle/model/playground_modes.h"
#include "battle/model/state/player_info.h"
#include "battle/model/state/room_state.h"
#include "framework/localization/localization.h"
#include "heroes/model/hero_ids.h"

namespace zandrel {
namespace {

// The one skin ID that selects the second look; every other ID gets the first.
constexpr int kGildedIntroSkin = 1000;

bool ShowsTrophies(GameMode mode) {
  switch (mode) {
    case GameMode::Tutorial:
    case GameMode::FriendInvitedGame:
    case GameMode::Training:
    case GameMode::Challenge:
    case GameMode::GuildWarMode:
    case GameMode::ContestMode:
    case GameMode::EventBattleMode:
      return false;
    // NormalGame, Playground and DebugMode end here. A mode added to GameMode shows trophies
    // unless it is listed above.
    default:
      return true;
  }
}

void OpenSide(const Children<IntroPlayersSkinView>& skins, const IntroPlayerData& data) {
  // The order of a side's children matters: index 0 is the ordinary look and index 1 the gilded
  // one. The look that is not chosen stays hidden, because IntroPlayersView::Open has closed both
  // before.
  skins[data.IntroSkinID == kGildedIntroSkin ? 1 : 0].Open(data);
}

}  // namespace

REGISTER_VIEW(IntroPlayersView)

IntroPlayersDisplayData IntroPlayersDisplayDataBuilder::BuildData() const {
  // The arena rank belongs to NormalGame alone. In other modes its title is left empty and its
  // logo is still looked up, but the flag keeps it hidden.
  const bool isNormal = playerInfo_->GetGameMode() == GameMode::NormalGame;
  const int rank = arenaRank_->GetRank();
  return {
      .BattleMode = GetBattleModeTitle_(),
      .ArenaRank = isNormal ? rankNames_->GetNameData(rank).Title : "",
      .NeedShowArenaRankLogo = isNormal,
      .ArenaRankLogo = rankIcons_->GetIcon(rank),
      .SelfData = BuildPlayer_(PlayerType::Self),
      .OpponentData = BuildPlayer_(PlayerType::Opponent1),
  };
}

std::string IntroPlayersDisplayDataBuilder::GetBattleModeTitle_() const {
  switch (playerInfo_->GetGameMode()) {
    case GameMode::NormalGame:
      return rankNames_->GetNameData(arenaRank_->GetRank()).ThemeTitle;
    case GameMode::Playground:
    case GameMode::FriendInvitedGame:
      return playgroundModes_->GetNameByMode(playerInfo_->GetBattleModeId());
    case GameMode::Tutorial:
      return texts_->GetTextByKey("NoviceMode");
    case GameMode::Training:
      return texts_->GetTextByKey("TrainingMode");
    case GameMode::Challenge:
      return modes_->ChallengeTitle(playerInfo_->GetChallengeId());
    case GameMode::GuildWarMode:
      return texts_->GetTextByKey("GuildWarMode");
    case GameMode::ContestMode:
      return texts_->GetTextByKey("RankedMatchTitle");
    case GameMode::DebugMode:
      return texts_->GetTextByKey("DebugBattle");
    // EventBattleMode has no case of its own and gets an empty title.
    default:
      return {};
  }
}

// In a guild war the opponent is a stronghold, so its guild name is the name of the area. A
// winning streak is shown in NormalGame from the second win on: SerialWins of 1 hides it, 2 shows
// it.
IntroPlayerData IntroPlayersDisplayDataBuilder::BuildPlayer_(PlayerType side) const {
  const PlayerInfoData& player = playerInfo_->GetPlayerInfo(side);
  const GameMode mode = playerInfo_->GetGameMode();
  const bool isOpponent = side == PlayerType::Opponent1;
  IntroPlayerData data{
      .AvatarID = HeroSkinIDConverter::GetHeroAvatarID(player.LeaderHeroID, player.HeroSkins),
      .IntroSkinID = player.BattleIntroSkinID,
      .PlayerName = names_->GetPlayerName(side),
      .GuildName = isOpponent && entry_->CheckIsGuildWarMode()
                       ? modes_->GuildWarAreaName(playerInfo_->StrongholdState().AreaID)
                       : player.GuildName,
      .Trophies = player.Trophies,
      .SerialWinText = texts_->GetTextByKey("BattleWinStreak", player.SerialWins),
      .NeedShowTrophy = ShowsTrophies(mode),
      .NeedShowSerialWin = mode == GameMode::NormalGame && player.SerialWins > 1,
  };
  // Tests the name chosen above, not the player's own guild, so a stronghold's area name counts
  // too. The badge is looked up only if it will be seen.
  data.NeedShowGuild = !data.GuildName.empty() && mode != GameMode::ContestMode && mode != GameMode::EventBattleMode;
  if (data.NeedShowGuild) {
    data.GuildBadge = isOpponent && mode == GameMode::GuildWarMode ? badges_->GetMonsterArmyBadge()
                                                                   : badges_->GetGuildBadge(player.BadgeID);
  }
  return data;
}

void IntroPlayersSkinView::Open(const IntroPlayerData& data) {
  playerName_->SetLiteralText(data.PlayerName);
  guild_->SetActive(data.NeedShowGuild);
  guildName_->SetLiteralText(data.GuildName);
  guildBadge_->SetSprite(data.GuildBadge);
  trophy_->SetActive(data.NeedShowTrophy);
  trophies_->SetText(std::to_string(data.Trophies));
  serialWin_->SetActive(data.NeedShowSerialWin);
  serialWinText_->SetText(data.SerialWinText);
  // The load is made in the name of this view, which is how Close can release it. Show waits for
  // the sprite, so the look never appears with the portrait of an earlier player.
  portraits_->LoadSprite(this, data.AvatarID, [this](const Sprite& sprite) {
    avatar_->SetSprite(sprite);
    Show();
  });
}

void IntroPlayersSkinView::Close() {
  Hide();
  portraits_->ReleaseAllSprites(this);
}

void IntroPlayersView::Open(const IntroPlayersDisplayData& data) {
  // Lets go of the last opening's portraits and hides the look a side used then, which may not be
  // the one it uses now.
  Close();
  battleMode_->SetText(data.BattleMode);
  arenaRank_->SetText(data.ArenaRank);
  arenaRank_->SetVisible(!data.ArenaRank.empty());
  arenaRankLogo_->SetSprite(data.ArenaRankLogo);
  arenaRankLogo_->GetObject().SetActive(data.NeedShowArenaRankLogo);
  // A mode without a title (an event's battle) shows no empty band across the screen.
  header_->SetActive(!data.BattleMode.empty() || !data.ArenaRank.empty() || data.NeedShowArenaRankLogo);
  OpenSide(selfSkinViews_, data.SelfData);
  OpenSide(opponentSkinViews_, data.OpponentData);
  Show();
}

void IntroPlayersView::Close() {
  Hide();
  for (const auto& skin : selfSkinViews_) skin->Close();
  for (const auto& skin : opponentSkinViews_) skin->Close();
}

}  // namespace zandrel
