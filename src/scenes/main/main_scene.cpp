#include "scenes/main/main_scene.h"

#include <array>
#include <vector>

#include "app/app_module.h"
#include "app/lifecycle/logout_facade.h"
#include "app/platform/ads_facade.h"
#include "battle/result/reissue_battle_result_module.h"
#include "battle/room/battle_modules.h"
#include "battle/room/battle_room_facade.h"
#include "boosts/boost_module.h"
#include "boosts/model/boost_model_module.h"
#include "boosts/rune_setter.h"
#include "decks/cooling/cooling_hero_bag.h"
#include "decks/deck_module.h"
#include "decks/main_hero_bag_facade.h"
#include "decks/other_bag/hero_bag_facade.h"
#include "framework/audio/game_audio.h"
#include "framework/framework_modules.h"
#include "framework/inject/composition_root.h"
#include "framework/time/event_invoker.h"
#include "heroes/evo_intro_facade.h"
#include "heroes/hero_card_detail_facade.h"
#include "heroes/hero_module.h"
#include "heroes/model/hero_model_module.h"
#include "heroes/portrait_test_facade.h"
#include "lobby/currency_bar_facade.h"
#include "lobby/lobby_facade.h"
#include "lobby/lobby_modules.h"
#include "lobby/lower_bar_menu_facade.h"
#include "lobby/manual/game_manual.h"
#include "lobby/notices/maintenance_facade.h"
#include "lobby/notices/set_aside_files_facade.h"
#include "lobby/notices/web_announcement_facade.h"
#include "lobby/player_info_bar_facade.h"
#include "lobby/transit_battle_room_facade.h"
#include "modes/arena/arena_facade.h"
#include "modes/arena/arena_module.h"
#include "modes/arena/model/arena_model_module.h"
#include "modes/boards/ranking_boards_module.h"
#include "modes/challenges/challenge_module.h"
#include "modes/coin_event/coin_event_module.h"
#include "modes/contest/contest_module.h"
#include "modes/country/country_event_module.h"
#include "modes/history/battle_history_module.h"
#include "modes/live/live_event_module.h"
#include "modes/playground/playground_handlers.h"
#include "modes/playground/playground_module.h"
#include "modes/season/new_season_module.h"
#include "net/connection/network_procedure.h"
#include "net/polling.h"
#include "net/unheard_writes.h"
#include "offers/event_buttons/lobby_event_button_module.h"
#include "offers/gift_packs/gift_pack_facade.h"
#include "offers/gift_packs/gift_pack_module.h"
#include "offers/milestones/milestone_module.h"
#include "offers/monthly_cards/monthly_card_module.h"
#include "offers/piggy_bank/piggy_bank_facade.h"
#include "offers/piggy_bank/piggy_bank_module.h"
#include "offers/tiered_top_up/tiered_top_up_facade.h"
#include "offers/tiered_top_up/tiered_top_up_module.h"
#include "offers/top_ups/top_ups_facade.h"
#include "offers/top_ups/top_ups_module.h"
#include "rewards/award_module.h"
#include "rewards/claim_flow_facade.h"
#include "rewards/claim_flow_module.h"
#include "rewards/event_quests/event_quest_facade.h"
#include "rewards/event_quests/event_quest_module.h"
#include "rewards/gifts/server_gift_facade.h"
#include "rewards/gifts/server_gift_module.h"
#include "rewards/hero_achievements/hero_achievement_facade.h"
#include "rewards/hero_achievements/hero_achievement_module.h"
#include "rewards/model/event_quests.h"
#include "rewards/model/quests.h"
#include "rewards/model/reward_model_module.h"
#include "rewards/novice_login/novice_login_award_facade.h"
#include "rewards/novice_login/novice_login_award_module.h"
#include "rewards/quests/quest_facade.h"
#include "rewards/quests/quest_module.h"
#include "rewards/season_pass/season_pass_facade.h"
#include "rewards/season_pass/season_pass_module.h"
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
#include "scenes/main/lobby_setters.h"
#include "scenes/main/mode_setters.h"
#include "scenes/main/offer_setters.h"
#include "scenes/main/reward_setters.h"
#include "scenes/main/skin_setters.h"
#include "scenes/main/social_setters.h"
#include "scenes/main/store_setters.h"
#include "scenes/scene_services.h"
#include "skins/battle/skin_bag_facade.h"
#include "skins/model/skin_lookups.h"
#include "skins/model/skin_model_module.h"
#include "skins/model/skin_store.h"
#include "skins/skin_module.h"
#include "skins/store/skin_store_facade.h"
#include "social/emoticons/emoticon_bag_facade.h"
#include "social/emoticons/emoticon_module.h"
#include "social/friends/friend_module.h"
#include "social/guild/intro/guild_intro_module.h"
#include "social/guild/model/guild_model_module.h"
#include "social/guild/page/guild_module.h"
#include "social/guild_war/guild_war_module.h"
#include "social/guild_war/guild_war_setter.h"
#include "social/identity/identity_module.h"
#include "social/mail/mail_module.h"
#include "store/cash/cash_module.h"
#include "store/chests/chest_facade.h"
#include "store/chests/chest_module.h"
#include "store/chests/specific_hero_chest_facade.h"
#include "store/cooling/cooling_store_module.h"
#include "store/evolve/evolve_store_module.h"
#include "store/odds/chest_probability_module.h"
#include "store/page/store_facade.h"
#include "store/page/store_tags.h"
#include "store/store_model_module.h"
#include "store/store_module.h"
#include "tools/tools_module.h"
#include "ui/dialogs/dialogs_module.h"
#include "ui/screen/screen_animator.h"
#include "ui/screen/screen_modules.h"

namespace zandrel {
namespace {

void LoadingModule(Kernel& kernel) {
  kernel.BindEach<PreparePlayerPersistentProtocolHandler, PreparePlayerDataProtocolHandler, PrepareStartSetter,
                  NetworkRecoveryBattleSetter, FirstTimeEnterLobbySetter>();
  kernel.Get<ProtocolHooks>().NeedForceUpdate = ForceUpdateHandler::ForceUpdate;
}

void TransitBattleRoomModule(Kernel& kernel) {
  kernel.BindEach<TransitBattleRoomFacade, TransitBattleRoomSetter, TransitBattleRoomProtocolHandler,
                  BattleEndEnterLobbySetter>();
}

// What the whole scene reads: the common services, the touches, the screen's pages, the pollers, the loading and the
// app's services, whose dialogs lie under every feature's.
void MainSceneServicesModule(Kernel& kernel) {
  CommonModules(kernel);
  EventTriggerModule(kernel);
  TouchModule(kernel);
  ScreenModule(kernel);
  PollingSenderModule(kernel);
  LoadingModule(kernel);
  AppServicesModule(kernel);
}

// A setter is a class with a static SetUp, or one that the kernel makes; either way its entry names the class.
template <class T>
void SetUpOf() {
  if constexpr (requires { T::SetUp(); }) {
    T::SetUp();
  } else {
    Get<T>().SetUp();
  }
}

template <class T>
void TickOf(float deltaTime) {
  if constexpr (requires { T::OnUpdate(deltaTime); }) {
    T::OnUpdate(deltaTime);
  } else if constexpr (requires(T & ticked) { ticked.OnUpdate(deltaTime); }) {
    Get<T>().OnUpdate(deltaTime);
  } else {
    Get<T>().OnUpdate();
  }
}

struct MainSceneEntry {
  std::array<SceneInjectModule, 5> modules{};
  void (*setUp)() = nullptr;
  void (*tick)(float deltaTime) = nullptr;
};

// Each feature of the main scene: its modules, its set-up and its tick. The scene loads the modules from the top
// down, then runs the set-ups from the top down, and in each frame the ticks from the top down. A new feature's wiring
// is one row, above the six that close the table (the battle room's, the new day's, the focus's, the network's and the
// battle test's); what it adds to the lobby's shared lists (its views on the shared canvases, its defines, its
// requests, its refresh and its tables), its module adds to LobbyParts at their places, in this table's order. Each
// column keeps the order that it has always had, where that order shows:
// - modules: views that share a canvas stack in their modules' order, the later over the earlier (on the dialog
//   canvas the common dialogs, the app's, the quests'; on the lobby's dialog canvas the identity card, the friends,
//   the emoticon bag; the claims' performance under the lobby bars' flights; the hero detail under the guild war's;
//   the arena's level-up under the lobby bars'; the chests under the store's dialogs; on the store's dialog canvas
//   the evolution store, the odds, the restore's dialog and the purchase dialog; the skin choice under the skin
//   store's), and a module may read at binding what the rows above it bound (the guild's pollers);
// - set-ups: of two that register on one slot, the later wins; the loading comes first, since it loads the tables
//   and places the canvases that every set-up reads;
// - ticks: each sees, in the same frame, what the ticks above it did.
// Where two columns' orders disagree, one has a row of its own in its place: the ticks of the arena, the lobby page,
// the hero detail, the main bag, the season pass, the piggy bank and the battle room, whose set-ups stand in rows
// above or below, and the modules of the awards and of the emoticon bag. The specific-hero chest is set up with the
// chests, in the row above its own. The other rows of a tick alone are services that are set up elsewhere or not at
// all: the web announcement, the set-aside files, the portrait test, the delayed events, the dialogs, the playground,
// the screen, the audio, the info bar, the ads, the pollers and the evolution intro.
// clang-format off
constexpr MainSceneEntry kEntries[] = {
    {{MainSceneServicesModule},                    SetUpOf<LoadingLobbyRoomSetter>},
    {{AwardModule, ClaimRewardPerformanceModule}},
    {{ArenaModelModule, ArenaModule},              SetUpOf<ArenaSetter>},
    {{LobbyPageModule, TriviaModule, SpecialSignModule},
                                                   SetUpOf<LobbySetter>},
    {{LobbyBarsModule},                            SetUpOf<LowerBarMenuFacade>},
    {{LobbyNoticesModule},                         nullptr,                         TickOf<MaintenanceFacade>},
    {{},                                           nullptr,                         TickOf<WebAnnouncementFacade>},
    {{},                                           nullptr,                         TickOf<SetAsideFilesFacade>},
    {{},                                           nullptr,                         TickOf<HeroCardDetailFacade>},
    {{},                                           nullptr,                         TickOf<HeroPortraitTestFacade>},
    {{},                                           nullptr,                         TickOf<DelayQueueEventTrigger>},
    {{},                                           nullptr,                         TickOf<DialogSetter>},
    {{StoreModelModule, ChestModule},              SetUpOf<ChestSetter>,            TickOf<ChestFacade>},
    {{SpecificHeroChestModule},                    nullptr,                         TickOf<SpecificHeroChestFacade>},
    {{ChallengeModule},                            SetUpOf<ChallengeSetter>,        TickOf<ChallengeSetter>},
    {{TransitBattleRoomModule},                    SetUpOf<TransitBattleRoomSetter>},
    {{PlayerModifyNameModule},                     SetUpOf<PlayerModifyNameSetter>},
    {{NoviceLoginAwardModule},                     SetUpOf<NoviceLoginAwardFacade>},
    {{GiftPackMilestoneModule},                    SetUpOf<GiftPackMilestoneSetter>},
    {{DeckModule, MainHeroBagModule},              SetUpOf<MainHeroBagSetter>},
    {{HeroBagModule},                              SetUpOf<HeroBagFacade>},
    {{HeroModelModule, HeroModule},                SetUpOf<HeroCardDetailSetter>},
    {{},                                           nullptr,                         TickOf<ILobbyFacade>},
    {{},                                           nullptr,                         TickOf<PlaygroundModeHandler>},
    {{},                                           nullptr,                         TickOf<ScreenSetter>},
    {{},                                           nullptr,                         TickOf<SeasonPassFacade>},
    {{},                                           nullptr,                         TickOf<ArenaFacade>},
    {{QuestModelModule, QuestModule},              SetUpOf<QuestSetter>,            TickOf<QuestFacade>},
    {{RankingBoardsModule},                        SetUpOf<RankingBoardsSetter>,    TickOf<RankingBoardsSetter>},
    {{SeasonPassModule},                           SetUpOf<SeasonPassSetter>},
    {{},                                           nullptr,                         TickOf<GameAudioSetter>},
    {{EvolveStoreModule, ChestProbabilityModule, CashModule, StoreModule, CoolingStoreModule},
                                                   SetUpOf<StoreSetter>,            TickOf<StoreFacade>},
    {{},                                           SetUpOf<StoreTagsSetter>},
    {{},                                           SetUpOf<UnsettledWritesSetter>,  TickOf<UnheardWrites>},
    {{},                                           SetUpOf<EmoticonBagSetter>,      TickOf<EmoticonBagFacade>},
    {{TopUpsModule},                               SetUpOf<FirstTopUpFacade>},
    {{PlayerBagModule},                            SetUpOf<PlayerBagSetter>},
    {{},                                           nullptr,                         TickOf<MainHeroBagFacade>},
    {{GiftPackModule},                             SetUpOf<GiftPackSetter>,         TickOf<GiftPackFacade>},
    {{},                                           SetUpOf<CurrencyBarFacade>,      TickOf<CurrencyBarFacade>},
    {{PiggyBankModule},                            SetUpOf<PiggyBankSetter>},
    {{PlayerIdentityModule},                       SetUpOf<PlayerIdentitySetter>},
    {{BoostModelModule, ArcaneModule, MasteryModule},
                                                   SetUpOf<ArcaneSetter>},
    {{PlayerGameSettingModule},                    SetUpOf<RecoverPurchasedSetter>},
    {{},                                           SetUpOf<AccountLogoutFacade>},
    {{BattleHistoryModule},                        SetUpOf<BattleHistorySetter>},
    {{GameManualModule},                           SetUpOf<GameManualPresenter>},
    {{MailModule},                                 SetUpOf<MailSetter>},
    {{},                                           nullptr,                         TickOf<PlayerInfoBarFacade>},
    {{},                                           nullptr,                         TickOf<AdsFacade>},
    {{FriendPanelModule},                          SetUpOf<FriendPanelSetter>,      TickOf<FriendPanelSetter>},
    {{EmoticonBagModule}},
    {{GuildModelModule, GuildIntroModule, GuildModule},
                                                   SetUpOf<GuildLobbySetter>,       TickOf<GuildLobbySetter>},
    {{},                                           SetUpOf<ChargeCashSetter>,       TickOf<ChargeCashFacade>},
    {{HeroAchievementModule},                      SetUpOf<HeroAchievementSetter>,  TickOf<HeroAchievementFacade>},
    {{SkinModelModule, SkinBagModule},             SetUpOf<SkinSetter>,             TickOf<SkinSetter>},
    {{LobbyEventButtonModule},                     SetUpOf<LobbyEventButtonSetter>, TickOf<LobbyEventButtonSetter>},
    {{MonthlyCardModule},                          SetUpOf<SpecialStoreSetter>},
    {{ServerGiftModule, ReissueBattleResultModule},
                                                   SetUpOf<ServerGiftFacade>,       TickOf<ServerGiftFacade>},
    {{CoolingDeckModule, CoolingTeamWidgetsModule},
                                                   SetUpOf<CoolingHeroBagSetter>,   TickOf<CoolingHeroBagSetter>},
    {{GuildWarModule},                             SetUpOf<GuildWarSetter>,         TickOf<GuildWarSetter>},
    {{},                                           nullptr,                         TickOf<PollingSenderFacade>},
    {{CoinCollectionEventModule},                  SetUpOf<CoinCollectionEventSetter>,
                                                                                    TickOf<CoinCollectionEventSetter>},
    {{RuneModule},                                 SetUpOf<RuneSetter>},
    {{},                                           nullptr,                         TickOf<PiggyBankFacade>},
    {{SkinStoreModelModule, SelectHeroSkinModule, SkinStoreModule},
                                                   SetUpOf<SkinStoreSetter>,        TickOf<SkinStoreFacade>},
    {{ContestBattleModule},                        SetUpOf<ContestBattleSetter>,    TickOf<ContestBattleSetter>},
    {{EventQuestModelModule, EventQuestModule},    SetUpOf<EventQuestSetter>,       TickOf<EventQuestSetter>},
    {{TieredTopUpEventModule},                     SetUpOf<TieredTopUpSetter>,      TickOf<TieredTopUpEventFacade>},
    {{},                                           SetUpOf<WebSetter>},
    {{},                                           nullptr,                         TickOf<EvoIntroFacade>},
    {{},                                           SetUpOf<ClaimRewardPerformanceSetter>,
                                                   TickOf<ControlClaimRewardPerformanceFlowFacade>},
    {{AIDrawEventModule},                          SetUpOf<AIDrawEventSetter>,      TickOf<AIDrawEventSetter>},
    {{CountryEventModule},                         SetUpOf<CountryEventSetter>,     TickOf<CountryEventSetter>},
    {{},                                           nullptr,                         TickOf<BattleRoomFacade>},
    {{NewSeasonModule},                            SetUpOf<StartTheDaySetter>,      TickOf<StartTheDaySetter>},
    {{},                                           SetUpOf<ApplicationFocusSetter>},
    {{},                                           SetUpOf<NetworkProcedure>,       TickOf<NetworkProcedure>},
    {{BattleModules, PlaygroundModule},            SetUpOf<BattleRoomFacade>},
    {{BattleTestModule},                           SetUpOf<BattleTestSetter>,       TickOf<BattleTestSetter>},
};
// clang-format on

class MainSceneLoop : public ISceneLoop {
 public:
  void SetUp() override {
    for (const MainSceneEntry& entry : kEntries) {
      if (entry.setUp) entry.setUp();
    }
  }

  void OnUpdate(float deltaTime) override {
    for (const MainSceneEntry& entry : kEntries) {
      if (entry.tick) entry.tick(deltaTime);
    }
  }
};

}  // namespace

void BuildMainScene() {
  std::vector<SceneInjectModule> modules;
  for (const MainSceneEntry& entry : kEntries) {
    for (const SceneInjectModule module : entry.modules) {
      if (module) modules.push_back(module);
    }
  }
  ComposeScene<MainSceneLoop>(modules);
}

}  // namespace zandrel
