// The versus screen, and what it shows of the battle and of each side.
#pragma once

#include <string>

#include "app/model/sides_and_rows.h"
#include "battle/model/battle_mode_hooks.h"
#include "battle/model/guild_badges.h"
#include "engine/widgets/image.h"
#include "heroes/widgets/hero_portraits.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

class ArenaRankIconSettingTable;
class EnterBattleDefineModel;
class GetArenaRankProtocolModel;

class LocalizationArenaRankTable;
class LocalizationTextDefineModel;
class PlayerInfoProtocolModel;
class PlayerNameParser;
class PlaygroundModeLocalizationTable;

// What one side's look displays. The NeedShow flags decide which groups are visible; the texts are
// filled in whether or not their group is shown.
struct IntroPlayerData {
  int AvatarID = 0;
  // Chooses which of a side's looks is opened.
  int IntroSkinID = 0;
  std::string PlayerName;
  std::string GuildName;
  // Left at its default when NeedShowGuild is false.
  Sprite GuildBadge;
  int Trophies = 0;
  std::string SerialWinText;
  bool NeedShowTrophy = false;
  bool NeedShowSerialWin = false;
  // False for a side without a guild name, and in contest and event battles.
  bool NeedShowGuild = false;
};

struct IntroPlayersDisplayData {
  std::string BattleMode;
  // Empty outside NormalGame, which hides the text.
  std::string ArenaRank;
  bool NeedShowArenaRankLogo = false;
  Sprite ArenaRankLogo;
  IntroPlayerData SelfData;
  IntroPlayerData OpponentData;
};

// Takes a snapshot of the models when BuildData is called. It keeps no result, so a later change
// in the models needs a new call.
class IntroPlayersDisplayDataBuilder {
 public:
  IntroPlayersDisplayData BuildData() const;

 private:
  // Empty for a mode without a title.
  std::string GetBattleModeTitle_() const;
  IntroPlayerData BuildPlayer_(PlayerType side) const;

  Inject<PlayerInfoProtocolModel> playerInfo_;
  Inject<PlayerNameParser> names_;
  Inject<EnterBattleDefineModel> entry_;
  Inject<GetArenaRankProtocolModel> arenaRank_;
  Inject<ArenaRankIconSettingTable> rankIcons_;
  Inject<LocalizationArenaRankTable> rankNames_;
  Inject<PlaygroundModeLocalizationTable> playgroundModes_;
  Inject<GuildBadgeArtistSettingTable> badges_;
  Inject<BattleModeHooks> modes_;
  Inject<LocalizationTextDefineModel> texts_;
};

// One side in one of its looks.
class IntroPlayersSkinView : public UIViewBase {
 public:
  // Returns before the look is visible, since it waits for the portrait.
  void Open(const IntroPlayerData& data);
  // Hides the look and releases the portraits loaded for it.
  void Close();

 private:
  // A look stays hidden from its set-up until it is opened.
  void SetUpHook_() override { Hide(); }

  Inject<HeroPortraitAssetRepository> portraits_;
  Child<Image> avatar_{this, "avatar"};
  Child<UITextView> playerName_{this, "name"};
  Child<Object> guild_{this, "guild"};
  Child<Image> guildBadge_{this, "guild/icon"};
  Child<UITextView> guildName_{this, "guild/label"};
  Child<Object> trophy_{this, "trophy"};
  Child<UITextView> trophies_{this, "trophy/label"};
  Child<Object> serialWin_{this, "streak"};
  Child<UITextView> serialWinText_{this, "streak/label"};
};

class IntroPlayersView : public UIViewBase {
 public:
  // Can be called again without a Close in between, as it closes first.
  void Open(const IntroPlayersDisplayData& data);
  // Also lets go of the portraits.
  void Close();

 private:
  void SetUpHook_() override { Hide(); }

  Child<UITextView> battleMode_{this, "mode"};
  Child<UITextView> arenaRank_{this, "rank"};
  Child<Image> arenaRankLogo_{this, "rank_logo"};
  Child<Object> header_{this, "header"};
  // Index 0 is the ordinary look, index 1 the gilded one; the opponent's children follow the same
  // order.
  Children<IntroPlayersSkinView> selfSkinViews_{this, "self"};
  Children<IntroPlayersSkinView> opponentSkinViews_{this, "opponent"};
};

}  // namespace zandrel
