// The guild on the Community page: the refresh that asks the server which guild the player is in and opens one of
// three pages (locked below arena rank 3, the recommended guilds without a guild, the own guild's card in one), the
// welcome sound, the card's refresh every 600 s while the page shows, the cue of the player's guild events, the
// GuildLobby page's rooms: the chat, the bulletin, the login awards and the guild's store; and, for a leader or
// co-leader, the sign that players have asked to join, looked for on other pages of the lobby too.
#pragma once

#include <string>

#include "battle/model/guild_badges.h"
#include "battle/transit_battle_room_observer.h"
#include "framework/time/event_invoker.h"
#include "framework/time/refresh_cool_down.h"
#include "social/guild/model/guild_builder.h"
#include "social/guild/model/guild_life_files.h"
#include "social/guild/model/guild_management_steps.h"
#include "social/guild/model/guild_search_steps.h"
#include "social/guild/model/guild_steps.h"
#include "social/guild/model/guild_war_hooks.h"

namespace zandrel {

class CoolingStoreObserver;
class GameSoundPlayer;
class GuildEventCueView;
class GuildIntroView;
class GuildLobbyView;
class GuildLockedView;
class GuildRecommendedView;
class GuildSearchConditionView;
class GuildSwitchPageActionHandler;
class LocalizationTextDefineModel;
class PollingSender;
class PopUpMessagePresenter;
class ScrollingScreenPresenter;

enum class GuildPage { Locked, Recommend, GuildLobby };

class GuildPageFacade {
 public:
  static constexpr float kRecommendCoolDownSeconds = 20;
  static constexpr float kDetailCardSeconds = 600;
  static constexpr float kCueSeconds = 3;
  static constexpr float kApplicationsSeconds = 30;
  static constexpr float kAwayApplicationsSeconds = 120;

  void SetUp();
  void OnUpdate(float deltaTime);
  // At the lobby's first entry, after every battle and after each change of membership.
  void RefreshGuildPage();
  void StartKeepChecking();
  // The detail card of the own guild, fetched anew.
  void RefreshDetailCardBeforeGetSelfIdentity();
  // The Recommend page again from the cache.
  void RefreshRecommendDirectly();
  GuildPage CurrentPage() const { return page_; }

  void RegisterOnOpenGuild(Callback<const std::string&> action) { onOpenGuild_ = std::move(action); }
  void RegisterOnCreateGuild(Callback<> action) { onCreateGuild_ = std::move(action); }
  void RegisterOnApproveJoinGuildEvent(Callback<> action) { onApproveJoin_ = std::move(action); }
  void RegisterOnKickOutGuildEvent(Callback<> action) { onKickOut_ = std::move(action); }
  void RegisterOnNeedRefreshGuildDetailPanel(Callback<> action) { onRefreshDetailPanel_ = std::move(action); }
  // After each refresh has opened its page.
  void RegisterOnRefreshGuildPageEnd(Callback<> action) { onRefreshEnd_ = std::move(action); }

  // The GuildLobby page's rooms.
  void RegisterOnClickChatRoomButton(Callback<> action);
  void RegisterOnClickBulletinButton(Callback<> action);
  void RegisterOnClickGuildLoginAwardButton(Callback<> action);
  void RefreshBulletinRedDot();
  void EnableLoginRedDot(bool enable);
  // The applications that wait for a leader or co-leader, as last fetched or changed: on the card, and to the action
  // (0 for anyone else). The list is asked for when the page opens or is swiped to, at most every 30 s, with the
  // card's refresh, and while the lobby shows another page once the last look is 120 s old, for the lower bar's sign.
  void RefreshApplicationsHint();
  void RegisterOnApplicationsHint(Callback<int> action) { onApplicationsHint_ = std::move(action); }
  int WaitingApplicationCount() const;

 private:
  void StartFlow_();
  void AskGuildInfo_();
  void AskIdentity_(const std::string& guildTag);
  void EndFlow_();
  void OpenPage_(GuildPage page);
  void RefreshDetailCard_();
  void ShowRecommend_(bool isRecommend);
  void SearchByRecommend_();
  void Search_();
  void OnClickRefresh_();
  void OpenFilter_();
  void ShowConditions_();
  void SwitchCondition_(int row, int step);
  void KeepChecking_();
  void OnEvents_();
  void CloseCue_();
  // A swipe to the page looks again only when the last look is 30 s old.
  void CheckApplications_(bool always = true);
  void CheckApplicationsAway_();
  bool SeesApplications_() const;

  Inject<GuildLocalModel> guilds_;
  Inject<GuildBuilder> builder_;
  Inject<SelfGuildInfoTxtModel> selfGuildInfo_;
  Inject<GuildBadgeArtistSettingTable> badges_;
  Inject<IsPlayerInGuildQueueCommand> isPlayerInGuild_;
  Inject<GetPlayerGuildInfoQueueCommand> getPlayerGuildInfo_;
  Inject<GetGuildIdentityQueueCommand> getIdentity_;
  Inject<GetRecommendedGuildQueueCommand> getRecommended_;
  Inject<GetAllJoinApplicationsQueueCommand> getApplications_;
  Inject<GuildParser> parser_;
  Inject<SearchGuildQueueCommand> search_;
  Inject<GuildEventProtocolModel> events_;
  Inject<SeenPlayerTxtModel> seenPlayers_;
  Inject<BulletinTxtModel> bulletinSeen_;
  Inject<PollingSender> pollers_;
  Inject<CoolingStoreObserver> coolingStoreObserver_;
  Inject<ScrollingScreenPresenter> pages_;
  Inject<TransitBattleRoomLocalModel> battleRoom_;
  Inject<GameSoundPlayer> sounds_;
  Inject<LocalizationTextDefineModel> texts_;
  Inject<PopUpMessagePresenter> popUp_;
  Inject<GuildSwitchPageActionHandler> intro_;
  Inject<GuildIntroView> introView_;
  Inject<GuildLockedView> lockedView_;
  Inject<GuildRecommendedView> recommendView_;
  Inject<GuildLobbyView> lobbyView_;
  Inject<GuildWarHooks> guildWar_;
  Inject<GuildEventCueView> cue_;
  Inject<GuildSearchConditionView> filter_;
  SearchCondition condition_;  // The last one searched for.
  GuildPage page_ = GuildPage::Locked;
  bool isRecommend_ = true;
  bool isFirstRecommend_ = true;
  float recommendCoolDown_ = 0;  // Seconds left.
  RefreshCoolDownTool detailCardCoolDown_;
  RefreshCoolDownTool applicationsCoolDown_;
  RefreshCoolDownTool awayApplicationsCoolDown_;
  EventInvoker eventInvoker_;  // The card's check, once a second.
  EventInvoker cueInvoker_;
  Callback<const std::string&> onOpenGuild_;
  Callback<> onCreateGuild_;
  Callback<> onApproveJoin_;
  Callback<> onKickOut_;
  Callback<> onRefreshDetailPanel_;
  Callback<> onRefreshEnd_;
  Callback<int> onApplicationsHint_;
};

}  // namespace zandrel
