// The identity card of a friend code: the account, the guild, the deck, the arena and the battle record.
#pragma once

#include <string>

#include "app/model/game_system_define.h"
#include "battle/model/guild_badges.h"
#include "framework/view/view_factory.h"
#include "rewards/model/season_pass.h"
#include "social/guild/model/guild_builder.h"
#include "social/model/friends.h"
#include "social/model/player_identity.h"
#include "social/model/player_identity_detail.h"

namespace zandrel {

class ArcaneLocalModel;
class ArcaneSettingTable;
class ArenaRankIconSettingTable;
class GameDateTimeRegulator;
class GetPlayerAllHeroesInfoLocalModel;
class HeroParser;
class HeroSkinParser;
class LocalizationTextDefineModel;
class PlayerIdentityView;
class TimeUnitParser;

// Holds the state of one card at a time: the data loaded for it and the actions that its buttons
// lead to. Those actions are registered from outside and looked up at the click, so one that is
// registered while the card is open takes effect at once.
class PlayerIdentityPresenter {
 public:
  // Opens the card of that code, from the cache. Not the cache's current code: another lookup (an invitation's, a
  // chat's) may have moved it while this card's answer was on its way.
  void OpenPanel(const std::string& friendCode);
  // Does nothing if no view has been made yet.
  void ClosePanel();
  bool IsOpen() const;
  // Still gives the last card's code after ClosePanel, so ask IsOpen first. The reference follows
  // data_ and changes with the next OpenPanel.
  const std::string& GetShownFriendCode() const { return data_.FriendCode; }
  // Call it after the account's name has changed, as the new name is read from there.
  void UpdatePlayerName();

  void RegisterOnRename(Callback<> action) { onRename_ = std::move(action); }
  void RegisterOnGuild(Callback<const std::string&> action) { onGuild_ = std::move(action); }
  // Receives the shown player's level and mastery set.
  void RegisterOnMastery(Callback<int, const std::string&> action) { onMastery_ = std::move(action); }
  void RegisterOnArcane(Callback<ArcaneIDType, int> action) { onArcane_ = std::move(action); }
  // Receives whether the card is the player's own, then the hero ID and the deck entry.
  void RegisterOnHero(Callback<bool, int, const HeroBasicData&> action) { onHero_ = std::move(action); }
  void RegisterOnCopy(Callback<const PlayerIdentityDetail&> action) { onCopy_ = std::move(action); }
  void RegisterOnInvite(Callback<const std::string&> action) { onInvite_ = std::move(action); }
  void RegisterOnDelete(Callback<const std::string&> action) { onDelete_ = std::move(action); }

 private:
  bool IsSelf_() const;
  // The Fill methods set the view's contents but don't show it, so OpenPanel can finish them all
  // before the card appears.
  void FillAccount_(PlayerIdentityView& view);
  void FillGuild_(PlayerIdentityView& view);
  void FillDeck_(PlayerIdentityView& view);
  void FillArena_(PlayerIdentityView& view);
  void FillBattleRecord_(PlayerIdentityView& view);

  // Lazy: code that has no need to create the view asks IsViewInstantiated before it calls View.
  Inject<ILazyViewFactory<PlayerIdentityView>> view_;
  Inject<PlayerIdentityLocalModel> cache_;
  Inject<PlayerIdentityParser> parser_;
  Inject<GetFriendListProtocolModel> friends_;
  Inject<AccountInfo> account_;
  Inject<HeroSkinParser> skins_;
  Inject<HeroParser> heroes_;
  Inject<ArenaRankIconSettingTable> rankIcons_;
  Inject<ArcaneSettingTable> arcaneIcons_;
  Inject<GuildBadgeArtistSettingTable> badges_;
  Inject<GuildBuilder> guildBuilder_;
  Inject<GetGameSystemDefineProtocolModel> systemDefine_;
  Inject<GetCurrentSeasonPassInfoProtocolModel> seasonPass_;
  Inject<GetPlayerAllHeroesInfoLocalModel> ownHeroes_;
  Inject<ArcaneLocalModel> ownArcanes_;
  Inject<GameDateTimeRegulator> clock_;
  Inject<TimeUnitParser> timeTexts_;
  Inject<LocalizationTextDefineModel> texts_;

  // Replaced together with detail_, which is parsed from this data's pack. Changing one alone
  // would mix two players on a card.
  PlayerIdentityData data_;
  PlayerIdentityDetail detail_;
  Callback<> onRename_;
  Callback<const std::string&> onGuild_;
  Callback<int, const std::string&> onMastery_;
  Callback<ArcaneIDType, int> onArcane_;
  Callback<bool, int, const HeroBasicData&> onHero_;
  Callback<const PlayerIdentityDetail&> onCopy_;
  Callback<const std::string&> onInvite_;
  Callback<const std::string&> onDelete_;
};

}  // namespace zandrel
