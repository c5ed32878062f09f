/*
 * Sets up and ticks the whole main scene. MainSceneLoop starts the loading first, then wires the
 * lobby's features, the common units, the network, the battle room and the battle test, and each
 * frame it ticks them in an order of its own. LobbyProcedure does most of the work: its SetUp
 * calls the features' setters or wires small links between two features directly, and its OnUpdate
 * passes the frame time on. Because callbacks fetch their targets with Get when they fire, a link
 * may name a feature that is set up further down.
 */
#include "scenes/main/procedures.h"

#include "app/lifecycle/logout_facade.h"
#include "app/platform/ads_facade.h"
#include "battle/room/battle_room_facade.h"
#include "boosts/rune_facade.h"
#include "decks/cooling/cooling_hero_bag.h"
#include "decks/main_hero_bag_facade.h"
#include "decks/other_bag/hero_bag.h"
#include "framework/audio/game_audio.h"
#include "framework/time/event_invoker.h"
#include "heroes/evo_intro_facade.h"
#include "heroes/hero_achievement_facade.h"
#include "heroes/hero_card_detail_facade.h"
#include "heroes/portrait_test_facade.h"
#include "lobby/currency_bar_facade.h"
#include "lobby/lobby_facade.h"
#include "lobby/lower_bar_menu_facade.h"
#include "lobby/manual/game_manual.h"
#include "lobby/notices/maintenance_facade.h"
#include "lobby/notices/set_aside_files_facade.h"
#include "lobby/notices/web_announcement_facade.h"
#include "lobby/player_info_bar_facade.h"
#include "lobby/settings/player_game_setting_facade.h"
#include "modes/arena/arena_facade.h"
#include "modes/boards/ranking_boards_facade.h"
#include "modes/challenges/challenge_facade.h"
#include "modes/contest/contest_facade.h"
#include "modes/contest/contest_setter.h"
#include "modes/country/country_event_setter.h"
#include "modes/history/battle_history_facade.h"
#include "modes/live/live_event_facade.h"
#include "modes/playground/playground_facade.h"
#include "modes/spectating/spectate_battle_facade.h"
#include "net/connection/network_procedure.h"
#include "net/polling.h"
#include "offers/event_buttons/lobby_event_buttons.h"
#include "offers/gift_packs/gift_pack_facade.h"
#include "offers/piggy_bank/piggy_bank_facade.h"
#include "offers/tiered_top_up/tiered_top_up_facade.h"
#include "offers/top_ups/top_ups_facade.h"
#include "rewards/claim_flow_facade.h"
#include "rewards/gifts/server_gift_facade.h"
#include "rewards/novice_login/novice_login_award_facade.h"
#include "rewards/quests/quest_facade.h"
#include "rewards/season_pass/season_pass_facade.h"
#include "scenes/common_modules.h"
#include "scenes/main/app_setters.h"
#include "scenes/main/battle_test_setter.h"
#include "scenes/main/battle_transit.h"
#include "scenes/main/board_setters.h"
#include "scenes/main/boost_setters.h"
#include "scenes/main/coin_event_setters.h"
#include "scenes/main/deck_setters.h"
#include "scenes/main/hero_setters.h"
#include "scenes/main/loading.h"
#include "scenes/main/offer_setters.h"
#include "scenes/main/reward_setters.h"
#include "scenes/main/skin_setters.h"
#include "scenes/main/social_setters.h"
#include "scenes/main/store_setters.h"
#include "scenes/scene_services.h"
#include "skins/store/skin_store_facade.h"
#include "social/emoticons/emoticon_bag_facade.h"
#include "social/guild/intro/guild_intro_facade.h"
#include "social/guild_war/guild_war_setter.h"
#include "social/mail/mail_facade.h"
#include "store/cash/recover_purchased.h"
#include "store/chests/chest_facade.h"
#include "store/chests/specific_hero_chest.h"
#include "store/page/store_facade.h"
#include "store/page/store_tags.h"
#include "ui/dialogs/dialogs_module.h"
#include "ui/screen/screen_animator.h"
#include "ui/touch/touch_effects.h"

namespace zandrel {
namespace {

// Has no tick of its own: once started, the loading goes from step to step through its callbacks.
struct LoadingLobbyRoomProcedure {
  static void SetUp();
};

// Goes on ticking during a battle, when the lobby is only hidden.
struct LobbyProcedure {
  static void SetUp();
  static void OnUpdate(float deltaTime);
};

// Units tied to the application and not to a lobby feature: the start of the day and the
// application's focus. Only the first is ticked.
struct CommonUnitProcedure {
  static void SetUp();
  static void OnUpdate(float deltaTime);
};

// The arena's links to the info bar, the quests and the hero detail. They are plain function
// fields on the observer, so assigning one again replaces the earlier function.
struct ArenaSetter {
  static void SetUp();
};

void ArenaSetter::SetUp() {
  Get<ArenaFacade>().SetUp();
  auto& arena = Get<ArenaObserver>();
  // Opening and closing are a pair: the info bar hidden here comes back in the closing callback,
  // which also updates the lobby's quest info. A change to one needs its counterpart in the other.
  arena.OnArenaPanelOpened = [] { Get<PlayerInfoBarFacade>().Hide(); };
  arena.OnArenaPanelClosed = [] {
    Get<PlayerInfoBarFacade>().Show();
    Get<ILobbyFacade>().UpdateQuestInfo();
  };
  // The hero opens under the Demo group, and the request carries its own closing callback, so the
  // arena is redrawn when this detail closes without a lasting registration on the observer.
  arena.OpenHeroDetailPanel = [](int heroId) {
    Get<HeroCardDetailObserver>().OpenPanel(
        {heroId, HeroBagGroupType::Demo},
        {.EventsData = {.OnPanelClosedEvent = [] { Get<ArenaFacade>().RefreshPanel(); }}});
  };
}

// The common modules come first, because the loading uses what they bring, such as the dialogs
// with which it can ask the player.
void LoadingLobbyRoomProcedure::SetUp() {
  Get<CommonSetter>().SetUp();
  GameDefineSetter::SetUp();
  LoadLobbySceneSetter::SetUp();
  // The loading starts here, before LobbyProcedure has wired anything. Its first steps must
  // therefore not count on the lobby's callbacks being in place.
  Get<PrepareStartSetter>().SendProtocol();
}

// Of two features that register on one observer, the later wins.
void LobbyProcedure::SetUp() {
  ArenaSetter::SetUp();
  LobbySetter::SetUp();
  Get<LowerBarMenuFacade>().SetUp();
  ChestSetter::SetUp();
  Get<ChallengeSetter>().SetUp();
  // ChallengeSetter has just registered the same refresh on this handler. As the later one wins, a
  // change to the refresh belongs here as well as there.
  Get<ChallengeHandler>().RegisterOnNeedRefreshLobbyEventButton(
      [] { Get<LobbyEventButtonFacade>().RefreshPanelDirectly(false); });
  Get<TransitBattleRoomSetter>().SetUp();
  PlayerModifyNameSetter::SetUp();
  Get<NoviceLoginAwardFacade>().SetUp();
  GiftPackMilestoneSetter::SetUp();
  // MaintenanceSetter and WebAnnouncementSetter: nothing to wire; their facades wire each poll and page as it opens.
  // DialogSetter: set up with the system canvas, so that the loading can already ask the player.
  MainHeroBagSetter::SetUp();
  Get<HeroBagFacade>().SetUp();
  HeroCardDetailSetter::SetUp();
  // PlayerCurrencySetter: the currency bar's set-up below listens for the balances' answers.
  QuestSetter::SetUp();
  RankingBoardsSetter::SetUp();
  // CommonAwardSetter: nothing to install; CommonAwardObserver looks the award tables up itself.
  SeasonPassSetter::SetUp();
  // StoreObserverSetter: nothing to install; StoreObserver looks the prices up itself.
  // ScreenSetter and GameAudioSetter: set up with the loading, whose pages and music are there before the lobby.
  StoreSetter::SetUp();
  Get<StoreTagsSetter>().SetUp();
  EmoticonBagSetter::SetUp();
  Get<FirstTopUpFacade>().SetUp();
  PlayerBagSetter::SetUp();
  GiftPackSetter::SetUp();
  Get<CurrencyBarFacade>().SetUp();
  Get<PiggyBankFacade>().SetUp();
  // A currency refresh that flies also has the piggy bank look again at whether it can store, a
  // link that neither feature's own set-up makes.
  Get<CurrencyBarFacade>().RegisterOnRefreshCurrencyWithFlyAnim(
      [] { Get<PiggyBankFacade>().RefreshPiggyBankWithCheckCanStorePiggyBank(); });
  PlayerIdentitySetter::SetUp();  // Also opens the card from the info bar.
  ArcaneSetter::SetUp();
  // This registration and the next form a loop: the settings panel starts the recovery of
  // purchases, and once the recovered rewards have been played, the panel shows the new balances.
  Get<PlayerGameSettingFacade>().RegisterOnNeedResumePurchase(
      [] { Get<RecoverPurchasedFacade>().StartRecoverPurchasedFlow(); });
  Get<RecoverPurchasedFacade>().RegisterOnRewardsPlayed([] { Get<PlayerGameSettingFacade>().RefreshBalances(); });
  Get<AccountLogoutFacade>().SetUp();
  // BattleEndEnterLobbySetter: nothing to wire; the battle transit calls it on each return.
  BattleHistorySetter::SetUp();
  Get<GameManualPresenter>().SetUp();
  MailSetter::SetUp();
  FriendPanelSetter::SetUp();
  GuildLobbySetter::SetUp();  // Also the intro under the Recommend page.
  ChargeCashSetter::SetUp();
  HeroAchievementSetter::SetUp();
  SkinSetter::SetUp();
  LobbyEventButtonSetter::SetUp();
  SpecialStoreSetter::SetUp();
  Get<ServerGiftFacade>().SetUp();
  Get<CoolingHeroBagSetter>().SetUp();
  // Assigned before the guild war's own set-up below, so that the function is there when that
  // set-up runs. The guild war hands over what should happen on closing, and the callback is moved
  // into the bag before it opens; team 2, for example, opens the Guild decks at index 2.
  Get<GuildWarSetter>().OpenGuildTeamBag = [](int team, Callback<> onClosed) {
    Get<CoolingHeroBagFacade>().RegisterOnPanelClosed(std::move(onClosed));
    Get<CoolingHeroBagFacade>().OpenPanel(CoolingDeckType::Guild, team);
  };
  Get<GuildWarSetter>().SetUp();
  // PollingSenderSetter: nothing to wire; the pollers start with the first entry.
  CoinCollectionEventSetter::SetUp();
  Get<RuneSetter>().SetUp();
  SkinStoreSetter::SetUp();
  Get<ContestBattleSetter>().SetUp();
  // Repeats the deck link that ContestBattleSetter made one line earlier, and replaces it, as does
  // the closing link below. The guild war uses the same bag, so each opener registers its own
  // closing callback before opening; skipping that could leave the other's callback to run when
  // this bag closes.
  Get<ContestBattleMainPresenter>().RegisterOnNeedEditDeck([](int deckIndex) {
    Get<CoolingHeroBagFacade>().RegisterOnPanelClosed([] { Get<ContestBattleMainHandler>().RefreshPanelDirectly(); });
    Get<CoolingHeroBagFacade>().OpenPanel(CoolingDeckType::ContestBattle, deckIndex);
  });
  Get<ContestBattleMainHandler>().RegisterOnNeedCloseHeroBag([] { Get<CoolingHeroBagFacade>().ClosePanel(); });
  EventQuestSetter::SetUp();
  // The event buttons are refreshed at the tiered top-up's request, since the carousel does not
  // watch that feature from here.
  Get<TieredTopUpEventFacade>().RegisterOnNeedRefreshLobbyEventButton(
      [] { Get<LobbyEventButtonFacade>().RefreshPanelDirectly(false); });
  WebSetter::SetUp();
  // EvoIntroSetter: nothing to wire.
  ClaimRewardPerformanceSetter::SetUp();
  // ObtainWaySetter: nothing more to wire; the carousel's setter hands each tapped page to its obtain way.
  Get<AIDrawEventSetter>().SetUp();
  Get<CountryEventSetter>().SetUp();
}

// Each call hands on the same frame time, in a fixed order. A feature added to SetUp gets no time
// until it has a line here too, so the comments among the calls mark those that need none.
void LobbyProcedure::OnUpdate(float deltaTime) {
  Get<MaintenanceFacade>().OnUpdate(deltaTime);
  // NoviceLoginAwardSetter: nothing to advance; its panel has no timer.
  Get<WebAnnouncementFacade>().OnUpdate(deltaTime);
  // Takes no frame time, like the portrait test, the main hero bag and the hero achievements
  // below, so nothing in these four can be timed by the value passed to this function.
  Get<SetAsideFilesFacade>().OnUpdate();
  Get<HeroCardDetailFacade>().OnUpdate(deltaTime);
  Get<HeroPortraitTestFacade>().OnUpdate();
  Get<DelayQueueEventTrigger>().OnUpdate(deltaTime);
  Get<DialogSetter>().OnUpdate(deltaTime);
  Get<ChestFacade>().OnUpdate(deltaTime);
  Get<SpecificHeroChestFacade>().OnUpdate(deltaTime);
  // Reaches the feature through its setter; others are ticked directly on their facade. A feature
  // should be ticked by one of the two ways, or its time would run at double speed.
  Get<ChallengeSetter>().OnUpdate(deltaTime);
  Get<ILobbyFacade>().OnUpdate(deltaTime);
  Get<PlaygroundModeHandler>().OnUpdate(deltaTime);
  Get<ScreenSetter>().OnUpdate(deltaTime);
  Get<SeasonPassFacade>().OnUpdate(deltaTime);
  Get<ArenaFacade>().OnUpdate(deltaTime);
  Get<QuestFacade>().OnUpdate(deltaTime);
  RankingBoardsSetter::OnUpdate(deltaTime);
  Get<GameAudioSetter>().OnUpdate(deltaTime);
  Get<StoreFacade>().OnUpdate(deltaTime);
  Get<EmoticonBagFacade>().OnUpdate(deltaTime);
  Get<MainHeroBagFacade>().OnUpdate();
  Get<GiftPackFacade>().OnUpdate(deltaTime);
  Get<CurrencyBarFacade>().OnUpdate(deltaTime);
  Get<PlayerInfoBarFacade>().OnUpdate(deltaTime);
  // PlayerIdentitySetter: nothing to advance; the card's countdown keeps itself.
  // BattleEndEnterLobbySetter: nothing to advance; nothing waits on its timer.
  // MailSetter: nothing to advance; each mail's countdown keeps itself.
  Get<AdsFacade>().OnUpdate(deltaTime);
  FriendPanelSetter::OnUpdate(deltaTime);
  GuildLobbySetter::OnUpdate(deltaTime);
  Get<ChargeCashFacade>().OnUpdate(deltaTime);
  Get<HeroAchievementFacade>().OnUpdate();
  SkinSetter::OnUpdate(deltaTime);
  LobbyEventButtonSetter::OnUpdate(deltaTime);
  Get<ServerGiftFacade>().OnUpdate(deltaTime);
  Get<CoolingHeroBagSetter>().OnUpdate(deltaTime);
  Get<GuildWarSetter>().OnUpdate(deltaTime);
  Get<PollingSenderFacade>().OnUpdate(deltaTime);
  CoinCollectionEventSetter::OnUpdate(deltaTime);
  Get<PiggyBankFacade>().OnUpdate(deltaTime);
  Get<SkinStoreFacade>().OnUpdate(deltaTime);
  // Advances three objects in one call: the contest's main facade, its lobby button and the
  // season-reward panel.
  Get<ContestBattleSetter>().OnUpdate(deltaTime);
  EventQuestSetter::OnUpdate(deltaTime);
  Get<TieredTopUpEventFacade>().OnUpdate(deltaTime);
  Get<EvoIntroFacade>().OnUpdate(deltaTime);
  Get<ControlClaimRewardPerformanceFlowFacade>().OnUpdate(deltaTime);
  Get<AIDrawEventSetter>().OnUpdate(deltaTime);
  // HeroBagSetter: nothing to advance; the bag has no timer.
  Get<CountryEventSetter>().OnUpdate(deltaTime);
}

void CommonUnitProcedure::SetUp() {
  StartTheDaySetter::SetUp();
  ApplicationFocusSetter::SetUp();
}

// The application's focus has a set-up but no tick.
void CommonUnitProcedure::OnUpdate(float deltaTime) { StartTheDaySetter::OnUpdate(deltaTime); }

}  // namespace

// The loading goes first, since it brings the common modules the rest builds on. The battle room
// is set up along with the lobby, not when a battle begins.
void MainSceneLoop::SetUp() {
  LoadingLobbyRoomProcedure::SetUp();
  LobbyProcedure::SetUp();
  CommonUnitProcedure::SetUp();
  Get<NetworkProcedure>().SetUp();
  Get<BattleRoomFacade>().SetUp();
  BattleTestSetter::SetUp();
}

// This order differs from the set-up's: the battle room comes right after the lobby, and the
// network near the end. What the network changes in its tick is therefore seen by the ticks of the
// lobby and the battle room only in the next frame.
void MainSceneLoop::OnUpdate(float deltaTime) {
  LobbyProcedure::OnUpdate(deltaTime);
  Get<BattleRoomFacade>().OnUpdate(deltaTime);
  CommonUnitProcedure::OnUpdate(deltaTime);
  Get<NetworkProcedure>().OnUpdate(deltaTime);
  BattleTestSetter::OnUpdate(deltaTime);
}

// Gives the lobby's buttons their panels. Several of those panels, such as the quests and the
// mails, are set up only later in LobbyProcedure, which works because they are looked up at the
// click.
void LobbySetter::SetUp() {
  Get<ILobbyFacade>().RegisterOnClickQuest([] { Get<QuestFacade>().OpenPanel(); });
  Get<ILobbyFacade>().RegisterOnClickRankingBoard([] { Get<RankingBoardBasePanelFacade>().OpenStartUpPage(); });
  Get<ILobbyFacade>().RegisterOnClickBattleHistory([] { Get<BattleHistoryFacade>().OpenPanel(); });
  Get<ILobbyFacade>().RegisterOnClickOpenWebAWebAnnouncement(
      [] { Get<WebAnnouncementFacade>().OpenPageFromLobbyMenu(); });
  Get<ILobbyFacade>().RegisterOnClickSettingButtonEvent([] { Get<PlayerGameSettingFacade>().OpenPanel(); });
  Get<ILobbyFacade>().RegisterOnClickMailButtonEvent([] { Get<MailFacade>().OpenPanel(); });
  Get<ILobbyFacade>().RegisterOnClickGameManual(
      [] { Get<GameManualPresenter>().OpenPage(GameManualPageType::GameRules); });
  Get<ILobbyFacade>().RegisterOnNeedStartPlayground([] { Get<PlaygroundModeHandler>().Open(); });
  // The lobby itself is set up after its callbacks are registered, so its buttons lead somewhere
  // as soon as they exist.
  Get<ILobbyFacade>().SetUp();
  // The touch effects and spectating have no line of their own in LobbyProcedure's set-up; this is
  // where they are set up.
  Get<TouchScreenEFXPresenter>().SetUp();
  Get<SpectateBattleFacade>().SetUp();
}

}  // namespace zandrel
