#include "scenes/main/main_scene.h"

#include "app/naming/modify_name_facade.h"
#include "battle/room/battle_modules.h"
#include "boosts/arcane_facade.h"
#include "boosts/mastery_facade.h"
#include "boosts/model/boost_model_module.h"
#include "boosts/rune_facade.h"
#include "decks/cooling/cooling_hero_bag.h"
#include "decks/main_hero_bag_facade.h"
#include "decks/model/deck_steps.h"
#include "decks/other_bag/hero_bag.h"
#include "decks/player_bag_facade.h"
#include "decks/widgets/cooling_team_widgets.h"
#include "framework/framework_modules.h"
#include "heroes/hero_module.h"
#include "heroes/model/hero_model_module.h"
#include "lobby/lobby_modules.h"
#include "lobby/manual/game_manual.h"
#include "lobby/model/trivia.h"
#include "lobby/settings/player_game_setting_facade.h"
#include "lobby/transit_battle_room_facade.h"
#include "modes/arena/arena_facade.h"
#include "modes/arena/model/arena_model_module.h"
#include "modes/boards/ranking_boards_facade.h"
#include "modes/challenges/challenge_module.h"
#include "modes/coin_event/coin_event_module.h"
#include "modes/contest/contest_module.h"
#include "modes/country/country_event_module.h"
#include "modes/history/battle_history_facade.h"
#include "modes/live/live_event_facade.h"
#include "modes/playground/playground_facade.h"
#include "modes/season/start_new_season_facade.h"
#include "net/polling.h"
#include "offers/event_buttons/lobby_event_buttons.h"
#include "offers/gift_packs/gift_pack_facade.h"
#include "offers/milestones/milestone_facade.h"
#include "offers/monthly_cards/monthly_card_facade.h"
#include "offers/piggy_bank/piggy_bank_facade.h"
#include "offers/tiered_top_up/tiered_top_up_facade.h"
#include "offers/top_ups/top_ups_facade.h"
#include "rewards/award_module.h"
#include "rewards/claim_flow_facade.h"
#include "rewards/event_quests/event_quest_facade.h"
#include "rewards/gifts/server_gift_facade.h"
#include "rewards/model/event_quests.h"
#include "rewards/model/quests.h"
#include "rewards/novice_login/novice_login_award_facade.h"
#include "rewards/quests/quest_facade.h"
#include "rewards/reissue_battle_result_facade.h"
#include "rewards/season_pass/season_pass_facade.h"
#include "scenes/common_modules.h"
#include "scenes/main/app_setters.h"
#include "scenes/main/battle_transit.h"
#include "scenes/main/loading.h"
#include "scenes/main/procedures.h"
#include "skins/battle/skin_bag.h"
#include "skins/model/skin_lookups.h"
#include "skins/model/skin_store.h"
#include "skins/store/select_hero_skin.h"
#include "skins/store/skin_store_facade.h"
#include "social/emoticons/emoticon_bag_facade.h"
#include "social/friends/friend_panel_facade.h"
#include "social/guild/intro/guild_intro_facade.h"
#include "social/guild/model/guild_model_module.h"
#include "social/guild/page/guild_module.h"
#include "social/guild_war/guild_war_setter.h"
#include "social/identity/player_identity_facade.h"
#include "social/mail/mail_facade.h"
#include "store/chests/chest_facade.h"
#include "store/cooling/cooling_store_module.h"
#include "store/store_model_module.h"
#include "store/store_module.h"
#include "tools/auto_battle_facade.h"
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

// Views that share a canvas stack in this order.
// clang-format off
constexpr SceneInjectModule kModules[] = {
    CommonModules,
    EventTriggerModule,
    TouchModule,
    ScreenModule,
    PollingSenderModule,
    LoadingModule,
    TransitBattleRoomModule,

    AppServicesModule,

    HeroModelModule,
    HeroModule,
    HeroAchievementModule,

    DeckModule,
    MainHeroBagModule,
    HeroBagModule,
    PlayerBagModule,
    PlayerModifyNameModule,

    BoostModelModule,
    ArcaneModule,
    MasteryModule,
    CoolingDeckModule,
    CoolingTeamWidgetsModule,
    RuneModule,

    SkinModelModule,
    SkinBagModule,
    SkinStoreModelModule,
    SelectHeroSkinModule,
    SkinStoreModule,

    StoreModelModule,
    ChestModule,
    StoreModule,
    CoolingStoreModule,

    AwardModule,
    ClaimRewardPerformanceModule,
    NoviceLoginAwardModule,
    ServerGiftModule,
    ReissueBattleResultModule,
    QuestModelModule,
    QuestModule,
    EventQuestModelModule,
    EventQuestModule,
    SeasonPassModule,

    ArenaModelModule,
    ArenaModule,
    NewSeasonModule,
    RankingBoardsModule,
    BattleHistoryModule,
    ContestBattleModule,
    ChallengeModule,
    CoinCollectionEventModule,
    CountryEventModule,
    AIDrawEventModule,

    LobbyBarsModule,
    LobbyPageModule,
    TriviaModule,
    SpecialSignModule,
    PlayerGameSettingModule,
    GameManualModule,
    LobbyNoticesModule,

    TopUpsModule,
    GiftPackModule,
    MonthlyCardModule,
    GiftPackMilestoneModule,
    PiggyBankModule,
    TieredTopUpEventModule,
    LobbyEventButtonModule,

    GuildModelModule,
    GuildIntroModule,
    GuildModule,
    GuildWarModule,
    PlayerIdentityModule,
    FriendPanelModule,
    MailModule,
    EmoticonBagModule,

    BattleModules,
    PlaygroundModule,

    BattleTestModule,
};
// clang-format on

}  // namespace

void BuildMainScene() { ComposeScene<MainSceneLoop>(kModules); }

}  // namespace zandrel
