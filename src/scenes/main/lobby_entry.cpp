/*
 * Decides where the player lands once the start-up requests are done, and carries out the entry
 * into the lobby. CheckRecoveryBattle picks an unseen guild war result, a running battle or the
 * lobby, in that order. The battle paths come back through ReturnToLobby_, so they too end in
 * EnterLobbyRoomInFirstTime. That method refreshes the features, runs the pop-ups as a chain, and
 * opens swiping and releases the held notices only in the chain's end callback.
 */
#include "app/game_time_facade.h"
#include "app/lifecycle/start_the_day_facade.h"
#include "app/model/lobby_parts.h"
#include "app/platform/ads_facade.h"
#include "app/widgets/loading_page.h"
#include "battle/auto_battle_observer.h"
#include "battle/model/state/in_battle_check.h"
#include "battle/model/transit.h"
#include "decks/main_hero_bag_facade.h"
#include "decks/player_bag_facade.h"
#include "lobby/currency_bar_facade.h"
#include "lobby/lobby_facade.h"
#include "lobby/notices/maintenance_facade.h"
#include "lobby/notices/set_aside_files_facade.h"
#include "lobby/notices/web_announcement_facade.h"
#include "lobby/page/lobby_views.h"
#include "lobby/player_info_bar_facade.h"
#include "lobby/transit_battle_room_facade.h"
#include "modes/arena/arena_facade.h"
#include "modes/arena/arena_level_up_facade.h"
#include "modes/challenges/challenge_facade.h"
#include "modes/season/start_new_season_facade.h"
#include "net/polling.h"
#include "offers/event_buttons/lobby_event_button_facade.h"
#include "offers/gift_packs/gift_pack_facade.h"
#include "offers/milestones/milestone_facade.h"
#include "offers/piggy_bank/piggy_bank_facade.h"
#include "offers/top_ups/top_ups_facade.h"
#include "rewards/claim_flow_facade.h"
#include "rewards/gifts/server_gift_facade.h"
#include "rewards/novice_login/novice_login_award_facade.h"
#include "rewards/season_pass/season_pass_facade.h"
#include "scenes/main/battle_transit.h"
#include "scenes/main/loading.h"
#include "scenes/main/reward_setters.h"
#include "scenes/scene_services.h"
#include "skins/battle/skin_bag_facade.h"
#include "social/friends/friend_panel_facade.h"
#include "social/friends/invite_player_facade.h"
#include "social/guild/page/guild_page_facade.h"
#include "social/guild_war/result/result_facade.h"
#include "social/links/hyper_link_invitation_facade.h"
#include "social/mail/mail_facade.h"
#include "store/cash/purchase_by_cash_facade.h"
#include "store/cash/recover_purchased_facade.h"
#include "store/chests/chest_facade.h"
#include "store/page/store_refresh_observer.h"
#include "ui/pages/scrolling_screen_presenter.h"

namespace zandrel {
namespace {

// Some of these send requests of their own, which nothing here waits for.
void RefreshLobby() {
  Get<PlayerInfoBarFacade>().RefreshInfo();
  Get<PlayerInfoBarFacade>().Show();
  Get<ChestFacade>().OpenPanel();
  Get<ChestFacade>().RefreshAllChestSlotDirectly();
  Get<CurrencyBarFacade>().RefreshCurrencyDirectly();
  Get<CurrencyBarFacade>().Show();
  Get<ILobbyFacade>().UpdateLobbyInfo();
  Get<ILobbyFacade>().RefreshPortrait();
  Get<ArenaFacade>().RefreshEnterArenaButtonDirectly();
  Get<SeasonPassFacade>().RefreshEnterSeasonPassButtonDirectly();
  Get<ChargeCashFacade>().RefreshLobbyButtonWithoutSendProtocol();
  Get<MainHeroBagFacade>().InitializeNewHeroData();
  Get<MainHeroBagFacade>().OpenPanel();
  Get<PokerSkinBagFacade>().FirstTimeEnterLobby();
  Get<SkillBoardSkinBagFacade>().FirstTimeEnterLobby();
  Get<GuildPageFacade>().RefreshGuildPage();
  Get<GuildPageFacade>().StartKeepChecking();
  // Features that are not named in this function add their refreshes to LobbyParts, and they run
  // at four fixed places in it. Moving a Run call changes what those refreshes find already done.
  Get<LobbyParts>().refresh.Run(LobbyRefreshPlace::AfterGuildPage);
  Get<HyperLinkInvitationFacade>().CheckNeedJoinGuild();
  Get<HyperLinkInvitationFacade>().CheckNeedRequestToBeFriends();
  Get<PlayerBagFacade>().RefreshBagHint();
  Get<MailFacade>().RefreshMail();
  Get<AdsFacade>().Initialize();
  Get<NoviceLoginAwardFacade>().RefreshEnterButtonStatus();
  EventQuestSetter::RefreshButtons();
  Get<LobbyParts>().refresh.Run(LobbyRefreshPlace::AfterEventQuests);
  Get<LobbyEventButtonFacade>().RefreshPanelFromServer(true);
  Get<InvitePlayerFacade>().RefreshHintActive();
  Get<ServerGiftFacade>().InitializeSystem();
  // From here to the new season's check, services that go on working after this function returns
  // are started, so it is meant for the entry and not for an ordinary redraw.
  Get<PollingSenderFacade>().OnEnterLobbyRoom();
  Get<StartTheDayFacade>().StartChecking();
  Get<StartNewSeasonFacade>().StartEveryHourChecking();
  Get<LobbyParts>().refresh.Run(LobbyRefreshPlace::AfterNewSeason);
  Get<CurrencyBarFacade>().RefreshCurrencyDirectly(CurrencyType::SkinCoin);
  Get<CurrencyBarFacade>().RefreshCurrencyDirectly(CurrencyType::EventCoin);
  Get<CurrencyBarFacade>().RefreshCurrencyDirectly(CurrencyType::EventCoin2);
  Get<CurrencyBarFacade>().RefreshCurrencyDirectly(CurrencyType::Voucher);
  Get<CurrencyBarFacade>().RefreshCurrencyDirectly(CurrencyType::EvoCoin);
  // The recommended pack can pop up from here, which is why the caller holds the notice pop-ups
  // before it calls this function.
  Get<GiftPackFacade>().PopRecommendPackIfNeed([] { Get<StoreRefreshObserver>().RefreshStorePage(); });
  Get<FriendPanelFacade>().RefreshFriendList();
  Get<LobbyParts>().refresh.Run(LobbyRefreshPlace::End);
}

// The order is what the player sees: set-aside files, a reissued battle result, rewards not yet
// seen, the season check, the novice login award and the web announcement. A step that receives
// next keeps the chain waiting until it calls it, so each path through such a step has to call it.
// The two Do steps take no next and hold nothing up.
std::vector<ResumableChain::Step> PopUps() {
  // clang-format off
  return {
      ResumableChain::Read([](Callback<> next) { Get<SetAsideFilesFacade>().TellFromEnterGame(next); }),
      ResumableChain::Claim(ReissueBattleResultSetter::StartFlow),
      ResumableChain::Read([](auto next) {
        Get<ControlClaimRewardPerformanceFlowFacade>().StartReplayNotSeenRewardPerformanceFlow(next);
      }),
      ResumableChain::Do([] { Get<PiggyBankFacade>().RefreshPiggyBank(); }),
      ResumableChain::Do([] { Get<FirstTopUpFacade>().RefreshEnterButtonState(); }),
      ResumableChain::Read([](Callback<> next) { Get<StartNewSeasonFacade>().StartManualCheckingFlow(next); }),
      ResumableChain::Read([](auto next) { Get<NoviceLoginAwardFacade>().OpenFromFirstTimeEnterLobby(next); }),
      ResumableChain::Read([](Callback<> next) { Get<WebAnnouncementFacade>().OpenPageFromEnterGame(next); }),
  };
  // clang-format on
}

// Starts from the entry saved for the last battle and overwrites three fields. The game mode comes
// from the model that also answers whether a battle is running, so it wins over the saved one.
TransitToBattleRoomData BuildRecoveryData(bool forceMatch) {
  TransitToBattleRoomData data = LastEnterBattleRoomTxtModel().Load();
  data.IsNetworkRecovery = true;
  data.ForceMatch = forceMatch;
  data.GameMode = Get<IsInBattleProtocolModel>().GetGameMode();
  return data;
}

}  // namespace

void FirstTimeEnterLobbySetter::EnterLobbyRoomInFirstTime() {
  Get<CheckLoginDataPagePresenter>().Hide();
  // Both holds must come before RefreshLobby, which can already raise a pack's pop-up and redraw
  // the side menu's buttons. This one is released only at the end of the chain.
  Get<GiftPackFacade>().HoldNoticePopUps();
  // The first payment's and the piggy bank's states are asked for among the pop-ups below.
  Get<LobbySideMenuSlotView>().HoldLeftColumnUntil(
      [] { return Get<PiggyBankFacade>().HasShownState() && Get<FirstTopUpFacade>().HasShownState(); });
  RefreshLobby();
  popUps_.Run(PopUps(), [] {
    Get<SetAsideFilesFacade>().OnEntryOver();
    // The purchase facade hears that the entry is over only after the recovered deliveries have
    // been told. The three calls below do not wait for that.
    Get<RecoverPurchasedFacade>().TellDeliveredUnheard([] { Get<PurchaseByCashFacade>().OnEntryOver(); });
    Get<GameTimeFacade>().StartUpdateServerTime();
    Get<ScrollingScreenPresenter>().OpenScroll();
    Get<GiftPackFacade>().ReleaseNoticePopUps();
  });
  // This stands outside the end callback, so it does not wait for the pop-ups to finish.
  AutoBattleObserver::StartNextBattle();
}

void NetworkRecoveryBattleSetter::CheckRecoveryBattle() {
  Get<CheckLoginDataPagePresenter>().Hide();
  GuildWarResultFacade& guildWar = Get<GuildWarResultFacade>();
  // An unseen result wins even if a battle is also running. With both present, only the result's
  // panel opens, and the running battle is not entered from here.
  if (guildWar.CheckHasUnDisplayResult()) {
    // A stronghold battle that the server still holds comes first; fighting again starts a new one.
    const auto enterLobby = [] { Get<FirstTimeEnterLobbySetter>().EnterLobbyRoomInFirstTime(); };
    guildWar.RegisterOnCommitScoreOver(enterLobby);
    guildWar.RegisterOnDealWithErrorResultOver(enterLobby);
    // Playing again is a new match: ForceMatch is true and IsNetworkRecovery keeps its default.
    // Resuming, below, sets them the other way round. The lambda keeps this and a reference to the
    // facade, so both must live as long as the panel can call it.
    guildWar.RegisterOnNeedPlayAgain([this, &guildWar] {
      EnterBattle_({.ForceMatch = true,
                    .GameMode = GameMode::GuildWarMode,
                    .BattleRoomMode = BattleRoomMode::Undefined,
                    .EnterGuildWarData = guildWar.PlayAgainEntry()});
    });
    // The lobby shows behind the panel: its header tells the account as the login found it, not the set-up's blanks.
    Get<PlayerInfoBarFacade>().RefreshInfo();
    Get<CurrencyBarFacade>().RefreshCurrencyDirectly();
    guildWar.OpenPanel();
  } else if (Get<IsInBattleProtocolModel>().GetIsInBattle()) {
    EnterBattle_(BuildRecoveryData(false));
  } else {
    Get<FirstTimeEnterLobbySetter>().EnterLobbyRoomInFirstTime();
  }
  // Reached from all three branches, so the maintenance check also runs behind a result panel or a
  // battle.
  Get<MaintenanceFacade>().StartLoopingGetMaintenanceStatus();
}

void NetworkRecoveryBattleSetter::EnterBattle_(const TransitToBattleRoomData& data) {
  Get<TransitBattleRoomFacade>().HideLobbyRoom();
  auto& battleRoom = Get<TransitBattleRoomObserver>();
  // Registered before the branch below, so that both ways into the battle have their way back.
  battleRoom.RegisterOnEnterLobbyRoomEvent({this, &NetworkRecoveryBattleSetter::ReturnToLobby_});
  // A challenge battle reads its challenge's define, which must be there first.
  if (data.GameMode == GameMode::Challenge) {
    // The data is captured by value because the callers pass temporaries, which are gone by the
    // time the server's answer arrives.
    return Get<ChallengeFacade>().SynchroChallengeDefineFromServer(
        [data] { Get<TransitBattleRoomObserver>().InvokeEnterBattleRoom(data); });
  }
  battleRoom.InvokeEnterBattleRoom(data);
}

void NetworkRecoveryBattleSetter::ReturnToLobby_(const TransitToLobbyRoomData& data) {
  Get<TransitBattleRoomProtocolHandler>().ReturnToLobbyRoom([this, data] {
    const std::vector<ResumableChain::Step> flows = {
        ResumableChain::Read([data](Callback<> next) {
          Get<ArenaLevelUpFlowFacade>().StartLevelUpFlow(data.BeforeBattleArenaLevel,
                                                         data.IsPlayerRankHighestBeforeBattle, next);
        }),
    };
    // The battle was entered without the lobby's first refresh, so the full first entry happens
    // now, after the arena level-up flow. That flow gets the level and rank from before the
    // battle.
    chain_.Run(flows, [] { Get<FirstTimeEnterLobbySetter>().EnterLobbyRoomInFirstTime(); });
    // Runs as soon as the chain has been started, without waiting for the level-up flow to end.
    Get<GiftPackMilestoneFacade>().GetMilestoneStoreStateIfNeed();
  });
}

}  // namespace zandrel
