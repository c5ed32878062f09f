// The identity card, opened by friend code from the info bar, the friend list, the applicants, the invited players,
// the guild or a ranking: `Get<PlayerIdentityFacade>().OpenPanel(code)`.
#pragma once

#include <string>

#include "app/model/game_system_define.h"
#include "battle/model/guild_badges.h"
#include "framework/view/view_factory.h"
#include "rewards/model/season_pass.h"
#include "social/guild/model/guild_builder.h"
#include "social/model/friends.h"
#include "social/model/player_identity.h"

namespace zandrel {

class ArcaneLocalModel;
class ArcaneSettingTable;
class ArenaRankIconSettingTable;
class DialogObserver;
class GameDateTimeRegulator;
class GetPlayerAllHeroesInfoLocalModel;
class HeroParser;
class HeroSkinParser;
class Kernel;
class LocalizationTextDefineModel;
class PlayerIdentityView;
class PopUpMessagePresenter;
class TimeUnitParser;

// What the player is told of a friend request, here as in the friend list.
class FriendRequestMessages {
 public:
  static constexpr bool kAutoBind = true;

  // Returns whether the request was sent (0).
  bool Show(int result);
  // A dialog of the key's text, given the code.
  void ShowWithCode(std::string_view key, int code);

 private:
  Inject<DialogObserver> dialogs_;
  Inject<LocalizationTextDefineModel> texts_;
};

class PlayerIdentityFriendHandler {
 public:
  void OnClickInviteFriendBtn(const std::string& friendCode);
  void OnClickDeleteFriendBtn(const std::string& friendCode);
  // Once the friend is gone and the list read again.
  void RegisterOnDeleteFriendFlowEnd(Callback<> action) { onDeleteFlowEnd_ = std::move(action); }
  void RegisterOnNeedCancelFriendApproveRefreshTimer(Callback<> action) { onCancelApproveTimer_ = std::move(action); }

 private:
  Inject<GetFriendListProtocolModel> friends_;
  Inject<GetFriendSettingProtocolModel> setting_;
  Inject<SendFriendAllowRequestQueueCommand> sendRequest_;
  Inject<DeleteFriendCommand> deleteFriend_;
  Inject<GetFriendListQueueCommand> getFriends_;
  Inject<FriendRequestMessages> messages_;
  Inject<DialogObserver> dialogs_;
  Callback<> onDeleteFlowEnd_;
  Callback<> onCancelApproveTimer_;
};

class PlayerIdentityPresenter {
 public:
  // Opens the card of that code, from the cache. Not the cache's current code: another lookup (an invitation's, a
  // chat's) may have moved it while this card's answer was on its way.
  void OpenPanel(const std::string& friendCode);
  void ClosePanel();
  bool IsOpen() const;
  const std::string& GetShownFriendCode() const { return data_.FriendCode; }
  void UpdatePlayerName();

  void RegisterOnRename(Callback<> action) { onRename_ = std::move(action); }
  void RegisterOnGuild(Callback<const std::string&> action) { onGuild_ = std::move(action); }
  void RegisterOnMastery(Callback<int, const std::string&> action) { onMastery_ = std::move(action); }
  void RegisterOnArcane(Callback<ArcaneIDType, int> action) { onArcane_ = std::move(action); }
  void RegisterOnHero(Callback<bool, int, const HeroBasicData&> action) { onHero_ = std::move(action); }
  void RegisterOnCopy(Callback<const PlayerIdentityDetail&> action) { onCopy_ = std::move(action); }
  void RegisterOnInvite(Callback<const std::string&> action) { onInvite_ = std::move(action); }
  void RegisterOnDelete(Callback<const std::string&> action) { onDelete_ = std::move(action); }

 private:
  bool IsSelf_() const;
  void FillAccount_(PlayerIdentityView& view);
  void FillGuild_(PlayerIdentityView& view);
  void FillDeck_(PlayerIdentityView& view);
  void FillArena_(PlayerIdentityView& view);
  void FillBattleRecord_(PlayerIdentityView& view);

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

class PlayerIdentityFacade {
 public:
  void SetUp();
  // A player whom the server doesn't know opens nothing, and the player is told.
  void OpenPanel(const std::string& friendCode);
  // The player's own entry, fresh.
  void UpdateSelfIdentity();
  // The guild's page calls it after each refresh; the first, at the lobby's start, changes nothing.
  void UpdateSelfIdentityFromRefreshGuildEnd();
  void UpdatePlayerName() { presenter_->UpdatePlayerName(); }
  // The friend panel's refresh of its list, after a friend has been removed here.
  void RegisterOnNeedRefreshFriendList(Callback<> action) { onNeedRefreshFriendList_ = std::move(action); }
  void RegisterOnNeedCancelFriendApproveRefreshTimer(Callback<> action) {
    friendHandler_->RegisterOnNeedCancelFriendApproveRefreshTimer(std::move(action));
  }

 private:
  Inject<PlayerIdentityPresenter> presenter_;
  Inject<PlayerIdentityFriendHandler> friendHandler_;
  Inject<GetPlayerIdentityInfoQueueCommand> getIdentity_;
  Inject<DialogObserver> dialogs_;
  Callback<> onNeedRefreshFriendList_;
  bool isFirstGuildRefresh_ = true;
};

void PlayerIdentityModule(Kernel& kernel);

}  // namespace zandrel
