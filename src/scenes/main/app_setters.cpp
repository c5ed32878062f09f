/*
 * Wires the main scene's app-wide events to its features: a new day, a new season, focus and
 * pause, the server's time, page switches and the links of a web page. Most handlers look their
 * services up with Get when the event comes; the page switch handler holds references to two of
 * them instead. A return to the game goes from OnFocus to a request for the server's time, and the
 * handler for the received time then refreshes what depends on the clock.
 */
#include "scenes/main/app_setters.h"
#include "modes/boards/ranking_boards_facade.h"

#include "app/app_module.h"
#include "app/cooling_store_observer.h"
#include "app/game_time_facade.h"
#include "app/lifecycle/alert_facade.h"
#include "app/lifecycle/application_focus_facade.h"
#include "app/lifecycle/start_the_day_facade.h"
#include "app/model/account_steps.h"
#include "app/model/arena_standing.h"
#include "app/model/player_game_setting.h"
#include "app/model/web_addresses.h"
#include "app/platform/ads_facade.h"
#include "app/platform/platform_services.h"
#include "app/web/web_facade.h"
#include "battle/transit_battle_room_observer.h"
#include "boosts/model/player_arcanes.h"
#include "boosts/rune_facade.h"
#include "chat/model/emoticons.h"
#include "framework/inject/kernel.h"
#include "heroes/model/hero_skins.h"
#include "heroes/model/player_heroes.h"
#include "lobby/currency_bar_facade.h"
#include "lobby/lobby_facade.h"
#include "lobby/prepare_battle_observer.h"
#include "modes/challenges/challenge_facade.h"
#include "modes/coin_event/box_lottery/box_lottery_facade.h"
#include "modes/coin_event/model/coin_event.h"
#include "modes/season/start_new_season_facade.h"
#include "net/unheard_writes.h"
#include "offers/event_buttons/lobby_event_button_facade.h"
#include "offers/model/gift_packs.h"
#include "offers/model/milestones.h"
#include "offers/model/monthly_cards.h"
#include "offers/monthly_cards/monthly_card_facade.h"
#include "offers/piggy_bank/piggy_bank_facade.h"
#include "offers/top_ups/top_ups_facade.h"
#include "rewards/event_quests/event_quest_facade.h"
#include "rewards/model/chest_slots.h"
#include "rewards/model/quests.h"
#include "rewards/model/season_pass.h"
#include "rewards/novice_login/novice_login_award_facade.h"
#include "rewards/quests/quest_facade.h"
#include "rewards/season_pass/season_pass_facade.h"
#include "scenes/main/reward_setters.h"
#include "scenes/scene_services.h"
#include "skins/battle/skin_bag_facade.h"
#include "skins/model/skin_steps.h"
#include "social/guild/login_awards/guild_login_facade.h"
#include "social/guild_war/stronghold/stronghold_facade.h"
#include "social/links/hyper_link_invitation_facade.h"
#include "store/chests/chest_facade.h"
#include "store/page/store_facade.h"
#include "store/page/store_refresh_observer.h"
#include "ui/pages/scrolling_screen_presenter.h"

namespace zandrel {

namespace {

void OnStartNewDay() {
  Get<QuestFacade>().OnStartNewDayEvent();
  Get<StoreFacade>().SetNewDay();
  Get<ChallengeFacade>().RefreshPanelFromServer();
  // The refresh of the event buttons is handed over as a callback, so its moment is up to
  // EventQuestFacade; the calls below can't count on its having run.
  Get<EventQuestFacade>().OnStartNewDay([] { Get<LobbyEventButtonFacade>().RefreshPanelFromServer(true); });
  Get<PokerSkinBagFacade>().SetNewDay();
  Get<SkillBoardSkinBagFacade>().SetNewDay();
  Get<GuildLoginFacade>().RefreshGetGuildLoginAwardState();
  Get<PiggyBankFacade>().RefreshPiggyBank();
  Get<RuneFacade>().RefreshPayment();
  Get<RefreshCoinEventInfoFacade>().Refresh();
  Get<BoxLotteryFacade>().OnStartNewDay();
  EventQuestSetter::RefreshButtons();
  Get<NoviceLoginAwardFacade>().RefreshOnStartTheDay();
  Get<MonthlyCardFacade>().StartNewDay();
}

void OnFocus() {
  LogInfo("Focus application");
  Get<ApplicationAlertFacade>().CancelAllAlert();
  // Just sends the request. The refreshes that need the answer are in the handler that
  // ApplicationFocusSetter::SetUp registers for a received time, so they aren't repeated here.
  Get<GameTimeFacade>().SendTimeProtocol();
  Get<StartTheDayFacade>().OnFocus();
  Get<ChestFacade>().RefreshAllChestSlotWithProtocol();
  Get<ILobbyFacade>().RefreshInfo();
  Get<HyperLinkInvitationFacade>().CheckNeedJoinGuild();
  Get<HyperLinkInvitationFacade>().CheckNeedRequestToBeFriends();
  Get<TransitBattleRoomObserver>().InvokeOnFocus();
  Get<UnheardWrites>().ReadIfUnsettled();
  Get<WebObserver>().OnFocus();
}

void OnPause() {
  LogInfo("Pause application");
  // Stands before the mute check, so that alerts set earlier are cancelled for a player who has
  // muted notifications too, and the pause processes further down start with none pending.
  Get<ApplicationAlertFacade>().CancelAllAlert();
  Get<StartTheDayFacade>().OnPause();
  Get<TransitBattleRoomObserver>().InvokeOnPause();
  // Muting skips the four pause processes below. The day's facade and the battle room have been
  // told of the pause by then, as they need to hear of it whatever the setting.
  if (Get<PlayerGameSettingTxtModel>().IsNotifyMute()) return;
  Get<QuestFacade>().StartOnPauseProcess();
  Get<ChestFacade>().StartOnPauseProcess();
  Get<GuildWarStrongholdFacade>().StartOnPauseProcess();
  Get<StartNewSeasonFacade>().StartOnPauseProcess();
}

}  // namespace

// The login scene lists the platform, third-party login and language modules for itself, so a
// change to one of those three reaches both scenes.
void AppServicesModule(Kernel& kernel) {
  PlatformServicesModule(kernel);
  ThirdPartyLoginToolModule(kernel);
  AdsModule(kernel);
  WebModule(kernel);
  InAppPurchaseModule(kernel);
  SelectLanguageModule(kernel);
}

void StartTheDaySetter::SetUp() {
  Get<StartNewSeasonFacade>().SetUp();
  Get<StartTheDayFacade>().RegisterOnStartNewDayEvent(OnStartNewDay);
  // The ranking boards and the season pass hear of the new season before its own flow starts, so
  // whatever that flow shows comes after both have been told.
  Get<StartNewSeasonFacade>().RegisterOnStartNewSeasonByTimerEvent([] {
    Get<PersonalRankingBoardsFacade>().OnStartNewSeasonEvent();
    Get<SeasonPassFacade>().OnStartNewSeasonEvent();
    Get<StartNewSeasonFacade>().StartNewSeasonAfterCheckStayInLobby();
  });
}

void StartTheDaySetter::OnUpdate(float deltaTime) {
  Get<StartTheDayFacade>().OnUpdate(deltaTime);
  Get<StartNewSeasonFacade>().OnUpdate(deltaTime);
}

void ApplicationFocusSetter::SetUp() {
  auto& focus = Get<ApplicationFocusFacade>();
  focus.SetUp();
  focus.RegisterOnFocusEvent(OnFocus);
  focus.RegisterOnPauseEvent(OnPause);
  // With the server's time read again, what the game clock alone had taken away shows again while it is still on.
  Get<GameTimeFacade>().RegisterOnReceivedTimeEvent([] {
    // Hangs on the arrival of the time and not on the focus event, so these calls have to bear
    // being run more than once for one return to the game.
    Get<StartNewSeasonFacade>().OnFocusGameEvent();
    Get<StoreRefreshObserver>().RefreshStorePage();
    Get<LobbyEventButtonFacade>().RefreshPanelDirectly(false);
    Get<ChargeCashFacade>().RefreshLobbyButtonWithoutSendProtocol();
  });
}

namespace {

// What each page shows that a write may change: the page observes it while the row rests there, and the
// `ShowAfterRead` of each redraws it. The guild's and the challenges' pages show nothing that a write names.
UnheardReads ReadsShownOn(ScrollScreenSlotType page) {
  // Each list has to keep up with what its page draws: a read left out here isn't observed for
  // that page, so a page that starts to show new data needs the command that reads it added.
  switch (page) {
    case ScrollScreenSlotType::Store:
      return UnheardReads::Of<GetDailyGiftPackInfoQueueCommand, GetRecommendPackInfoQueueCommand,
                              GetEventGiftPackPurchaseInfoQueueCommand, GetMilestoneStoreStateQueueCommand,
                              GetMonthlyCardStatesQueueCommand>();
    case ScrollScreenSlotType::Bag:
      return UnheardReads::Of<GetPlayerAllHeroesInfoQueueCommand, GetPlayerHeroSkinQueueCommand,
                              GetBattleSkinInfoQueueCommand, GetEmoticonInfoQueueCommand,
                              GetPlayerAllArcanesInfoQueueCommand>();
    case ScrollScreenSlotType::Lobby:
      return UnheardReads::Of<GetChestSlotInfoQueueCommand, GetChestAcceleratorDateQueueCommand,
                              GetLobbyHeroQueueCommand, GetQuestInfoQueueCommand, GetDailyGiftInfoQueueCommand,
                              GetSeasonPassInfoQueueCommand, GetArenaAwardInfoQueueCommand>();
    case ScrollScreenSlotType::Community:
    case ScrollScreenSlotType::Challenge:
      break;
  }
  // Reached from the two pages above and from a value that matches no case, which is possible
  // since the page switch handler casts a plain int. With an empty set the row observes nothing.
  return {};
}

}  // namespace

// The bars stand over every page; the row observes what the page it rests on shows. A page change while a write is
// unsure reads again what they observe then.
void UnsettledWritesSetter::SetUp() {
  // Both names refer to services and not to locals, so the handler below may capture them by
  // reference and still use them after this function has returned. The services must live as long
  // as the handler stays registered.
  UnheardWrites& unheard = Get<UnheardWrites>();
  ScrollingScreenPresenter& pages = Get<ScrollingScreenPresenter>();
  unheard.Observe(&Get<CurrencyBarFacade>(),
                  UnheardReads::Of<GetPlayerCurrencyQueueCommand, GetMasterInfoQueueCommand>());
  // Covers the page that is open now. The handler below runs on a later switch, so without this
  // line the first page's reads would go unobserved until the player left it.
  unheard.Observe(&pages, ReadsShownOn(pages.GetCurrentPage()));
  // Going from the bag to the community page, for example, changes the row's set from five reads
  // (heroes, hero skins, battle skins, emoticons and arcanes) to none. The currency bar's two
  // reads are observed under another key and stay as they are.
  pages.AddRegisterOnSwitchPage([&unheard, &pages](int page) {
    // Must come before the read, so that the read covers the page just opened and not the one just
    // left.
    unheard.Observe(&pages, ReadsShownOn(static_cast<ScrollScreenSlotType>(page)));
    unheard.ReadObservedIfUnsettled();
  });
}

void WebSetter::SetUp() {
  Get<WebFacade>().SetUp();
  // The web page's links reach the game through this observer, with one registration for each kind
  // of link, so the features named below need not know of the web view. They are looked up when a
  // link is followed, not here.
  auto& web = Get<WebObserver>();
  web.RegisterOnLinkToStore([] { Get<ScrollingScreenPresenter>().SwitchPage(ScrollScreenSlotType::Store); });
  web.RegisterOnLinkToFacebookPage([] { Get<WebAddressParser>().OpenInBrowser(WebAddressType::FBFanPage); });
  web.RegisterOnLinkToEventBattle([](int eventId) { Get<PrepareBattleObserver>().StartEventBattle(eventId); });
  web.RegisterOnLinkToSeasonPass([] { Get<SeasonPassFacade>().ShowSeasonPassPanel(); });
  web.RegisterOnLinkToSeasonBattleRanking([] { Get<PersonalRankingBoardsFacade>().DirectToRankingAwardPanel(); });
  web.RegisterOnLinkToEventStore([] { Get<CoolingStoreObserver>().OpenCoolingStore(CoolingStoreType::Event); });
  web.RegisterOnClaimAwards([](const auto& awards) { Get<ClaimRewardPerformanceObserver>().StartFlow(awards); });
}

}  // namespace zandrel
