// Each call of the main road in turn fails, times out, is garbled or answers extreme values, while the road is played:
// the game never freezes, tells the player of a failure, and goes on once the player has closed the connection panel,
// or tapped again what sent the call. A place that only a new start mends fails the test. Each case prints one line,
// "CASE road call fault: outcome", which scripts/soak sums up by road and fault.
//
// A road that a feature adds is one more entry of `kRoads`: the script that plays it, and the calls that the server's
// log shows it making.
#include <cxxabi.h>
#include <gmock/gmock.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <span>
#include <sstream>

#include "driver/journeys.h"
#include "driver/lockstep_server.h"
#include "engine/app/app.h"
#include "engine/scene/world.h"
#include "framework/text/format.h"
#include "framework/text/strings.h"
#include "net/command.h"
#include "net/steps.h"
#include "net/unheard_writes.h"
#include "tests/soak/soak.h"
#include "tests/support/driver_test.h"

namespace zandrel {
namespace {

// The calls are those that the server's log shows each road making, in order.
struct Road {
  const char* Name;
  const char* Setup;  // Played before the fault is set.
  const char* Script;
  std::vector<const char*> Calls;
};

const Road kRoads[] = {
    {"fresh-guest",
     "",
     "include parts/reach-lobby.drive",
     {"GetServerStatus",
      "GetMaintenanceStatus",
      "CreateAccount",
      "GetPlayerID",
      "UpdatePlayerLang",
      "UpdatePlayerClientVersion",
      "GetTutorialProgress",
      "GetClientDefineState",
      "GetHeroAchievementDefine",
      "GetHeroAchievementActiveDefine",
      "GetModifierNameDefine",
      "GetDrawingPacketDefine",
      "GetNoviceLoginAwardDefine",
      "GetCurrencyDefine",
      "GetHeroSkinDefine",
      "GetCommunityButtonDefine",
      "GetHeroSkillDefine",
      "GetHeroSkillEffectDefine",
      "GetArcaneEffectDefine",
      "GetCashProductIDDefine",
      "GetFireChestProbDefine",
      "GetUnlockDeckPriceDefine",
      "SetClientDefineState"}},
    {"returning",
     "include parts/reach-lobby.drive",
     "restart\ninclude parts/settle-in-lobby.drive",
     {"GetServerStatus", "GetMaintenanceStatus", "GetPlayerID", "UpdatePlayerClientVersion", "GetTutorialProgress",
      "GetClientDefineState", "GetServerTime", "GetGameSystemDefine", "GetLoginData", "GetChestSlotInfo",
      "GetChestAcceleratorDate", "GetNoviceLoginAwardState", "GetPlayerCurrency", "GetPlayerAllHeroesInfo",
      "GetEmoticonInfo", "GetLobbyHero", "GetCurrentDeckInfo", "GetDeck", "GetPlayerAllArcaneInfo",
      "GetHolidayDoubleInfo", "GetHolidayDoubleDefine", "GetHolidayDoubleSchedule", "GetNewsSetting",
      "GetHeroAchievementInfo", "GetBattleSkinInfo", "GetPlayerAdsInfo", "GetGiftBoxInfo", "GetGuildSetting",
      "IsInBattle", "GetStrongholdDamageRankDefine", "GetPlayerHeroSkin", "GetNotification", "GetPlayerOptions",
      "GetPlayerDeckStates", "ClaimBattleAward", "GetFireChestState", "GetSeasonInfo",
      // The lobby's features.
      "GetCurrentSeasonPassInfo", "GetQuestInfo", "GetDailyStoreInfo", "GetDailyGiftInfo", "GetMonthlyCardStates",
      "GetChargeCashInfo", "GetMailState", "GetInvitePlayerInfo", "GetStrongholdBattleResult", "GetFriendSetting",
      "HasContestBattlePendingReward", "GetCoinEventInfo", "GetFriendBattleInvitation", "SandboxUnsettledReceipts",
      "GetPlayerGuildInfo", "GetAvailableNoviceEventQuestState", "GetChallengeDefine", "GetEventButtonDefine",
      "GetCoolingDeckInfo", "GetFriendAllowRequestList", "GetFriendList", "GetCountryEventState",
      "GetGuildLoginAwardState", "GetSpecificEventQuestState", "GetPiggyBankState", "GetFirstPurchaseState"}},
    // The milestone packs' state is kept, and asked again at a start only once the player has passed a pack's first
    // target since it was kept.
    {"returning-past-a-milestone",
     "include parts/reach-lobby.drive\nserver level 5",
     "restart\ninclude parts/settle-in-lobby.drive",
     {"GetMilestoneStoreState"}},
    {"battle",
     "include parts/reach-lobby.drive",
     "include battle.drive",
     {"ClaimBattleAward", "GetServerTime", "GetPlayerCurrency", "GetChestSlotInfo", "GetMasterInfo",
      "GetHolidayDoubleInfo", "Player/GetArenaRank", "GetChestAcceleratorDate", "GetHeroAchievementInfo",
      "GetSeasonInfo"}},
    {"chest",
     "include parts/reach-lobby.drive",
     "include chest.drive",
     {"OpenChest", "ReserveChest", "ClaimChest", "GetAdsEnableDownload", "ClaimChestWithAd"}},
    {"deck",
     "include parts/reach-lobby.drive",
     "include deck.drive",
     {"ModifyDeckName", "SetMasterySet", "PutHeroToDeck", "LevelUpHero", "UnlockEvoHero", "SetSingleHeroEvoState",
      "LevelUpArcane", "SwitchCurrentArcane", "SetCurrentDeck", "ClearDeckHero", "SetDeckSet"}},
    {"country event",
     "include parts/reach-lobby.drive",
     "tap lobby_button\nwait register\ntap register/country[2]\ntap @ButtonConfirm\nwait boards\ntap tabs/tab[1]\n"
     "tap tabs/tab[2]\ntap boards/close\nwait no banner",
     {"GetCountryEventState", "GetCountryEventRankingResult", "GetPlayerLastSeasonRankingResult",
      "HasCountryEventPendingReward", "SelectCountry"}},
    {"guild",
     "include parts/reach-lobby.drive\nserver trophies 300\nserver friend make Lea LEA234567 900\n"
     "server guild found Lea \"Iron Wolves\"\nserver guild join player \"Iron Wolves\"\n"
     "server guild speak Lea \"Welcome\"\nserver balance Materia 600",
     "restart\ninclude parts/settle-in-lobby.drive\nswipe 360 700 left\nwait chat_room\ntap chat_room\n"
     "wait guild_chat\ntap write\ntap guild_chat_input/input\ntype \"Hi all\"\ntap guild_chat_input/send\n"
     "wait guild_chat/\"Hi all\"\ntap guild_chat/close\ntap bulletin\nwait guild_bulletin\n"
     "tap guild_bulletin/close\ntap login_award\nwait guild_login\ntap guild_login/daily/award_tile\n"
     "wait item_reward\ntap item_reward/continue\nwait no item_reward\ntap guild_login/close\ntap guild_store\n"
     "wait cooling_store/goods/cooling_store_goods[4]\ntap cooling_store_goods[2]/goods\nwait purchase_dialog/buy\n"
     "tap purchase_dialog/buy\nwait item_reward/continue\ntap item_reward/continue\nwait no item_reward",
     {"GetPlayerGuildInfo", "GetGuildIdentity", "GetGuildLoginAwardState", "SendGuildMessage", "GetGuildBulletin",
      "ClaimGuildDailyLoginAward", "GetGuildStoreState", "GetGuildStoreDefine", "PurchaseGuildStoreItem"}},
    {"guild war",
     "server state guild-war-member\ninclude parts/reach-lobby.drive\nserver clock 1d\nrestart\n"
     "include parts/settle-in-lobby.drive\nserver battle calm\nserver battle rounds 1",
     "tap @LobbyMenuGuild\ntap @GuildWarMode\nwait cue_war\n"
     "tap cue_war/close\ntap guild_war_area_0/stronghold[0]\nwait guild_war_stronghold/team_slot[0]\n"
     "tap guild_war_stronghold/start\ntap team_double_check/confirm\ntap select_runes/rune_option[0]/confirm\n"
     "wait intro 40\nserver battle rows win win win\ninclude parts/play-round.drive\n"
     "wait guild_war_game_result/commit 120\ntap guild_war_game_result/commit\ntap @ButtonConfirm\n"
     "wait guild_war_stronghold/team_slot[0]/cooling 60",
     {"GetGuildWarState", "GetCurrentSeasonAreaState", "GetGuildWarGroupRanking", "GetStrongholdState",
      "GetStrongholdBattleResult", "GetReChallengeCount", "UploadStrongholdBattleResult"}},
    {"contest",
     "include parts/reach-lobby.drive",
     "include contest.drive",
     {"GetPlayerContestBattleState", "GetCoolingDeckInfo", "HasContestBattlePendingReward", "RegisterContestBattle"}},
    {"contest-season",
     "include parts/reach-lobby.drive",
     "include contest-season.drive",
     {"HasContestBattlePendingReward", "ClaimContestBattlePendingReward"}},
    {"challenge",
     "include parts/reach-lobby.drive",
     "include challenge.drive",
     {"GetChallengeDefine", "JoinChallenge", "GetChallengeDeckDefine", "ClearChallengeDeck", "IsEnableChallenge",
      "GetChallengeResult", "ClaimChallengeAward", "PurchaseChallengeTimes"}},
    {"tutorials",
     "server tutorial 0\nallow \"Auto plus one tutorial progress\"",
     "include first-run.drive",
     {"GetTutorialProgress", "RecordTutorialStep", "ApplyTutorialAward", "SetTutorialProgress", "CreatePlayerName",
      "GetPlayerName"}},
    // The event store: a purchase, and the counts and balances read again.
    {"event store",
     "include parts/reach-lobby.drive\n"
     "server balance EventCoin 300\n"
     "restart\n"
     "include parts/settle-in-lobby.drive",
     "cooling-store Event\n"
     "wait cooling_store/goods/cooling_store_goods[2]\n"
     "tap cooling_store_goods[2]/goods\n"
     "wait purchase_dialog/buy\n"
     "tap purchase_dialog/buy\n"
     "wait item_reward/continue\n"
     "tap item_reward/continue\n"
     "wait no item_reward\n"
     "tap cooling_store/close\n"
     "wait no cooling_store",
     {"GetEventStoreState", "GetEventStoreDefine", "PurchaseEventStoreItem", "GetPlayerCurrency"}},
    // The live-stream event on air: its tips, a free comment, the gift it unlocks, a paid comment, and close.
    {"live event",
     "server event-button live icon-live GamePage ToAILiveStreaming 86400\n"
     "include parts/reach-lobby.drive\n"
     "server balance EventCoin2 3\n"
     "server balance Diamond 200\n"
     "server live start 0 900\n"
     "restart\n"
     "include parts/settle-in-lobby.drive",
     "wait event_buttons/page\n"
     "tap event_buttons/previous\n"
     "wait 1\n"
     "tap event_buttons/page\n"
     "wait tutorial/tip[3]\n"
     "tap tutorial/close\n"
     "wait reward/locked\n"
     "tap custom_reply/input\n"
     "type \"Hello\"\n"
     "tap custom_reply/send_normal\n"
     "wait reward/claimable/claim\n"
     "tap reward/claimable/claim\n"
     "wait item_reward/continue\n"
     "tap item_reward/continue\n"
     "wait no item_reward\n"
     "tap custom_reply/send_special\n"
     "wait donate_dialog/tier[0]\n"
     "tap donate_dialog/input\n"
     "type \"Thanks\"\n"
     "tap donate_dialog/tier[0]\n"
     "wait no donate_dialog/tier\n"
     "tap main_buttons/close\n"
     "wait no custom_reply/input",
     {"GetEventInfo", "UpdateState", "AddNormalComment", "ClaimFreeGift", "AddSpecialComment"}},
    // The offers: an event pack, a monthly card, a milestone package and its claim, the piggy bank and a tier.
    {"offers",
     "include parts/reach-lobby.drive\n"
     "server level 3\n"
     "server balance Diamond 400\n"
     "server event-button harvest icon-store GamePage ToTieredTopUp:1 600\n"
     "restart\n"
     "include parts/settle-in-lobby.drive",
     "tap @LobbyMenuStore\n"
     "wait 1\n"
     "reveal event_packs/blocks/gift_pack_event_block[0]/cards/gift_pack[0]\n"
     "tap event_packs/blocks/gift_pack_event_block[0]/cards/gift_pack[0]\n"
     "wait purchase_dialog\n"
     "tap purchase_dialog/buy\n"
     "wait skip_rewards\n"
     "tap skip_rewards\n"
     "tap reward_list/confirm\n"
     "wait no reward_list\n"
     "tap store_tags/tab[1]\n"
     "wait monthly_cards/cards/monthly_card[0]\n"
     "tap monthly_cards/cards/monthly_card[0]/offer/buy\n"
     "if simple_dialog/@RemainBindAccountWhenPurchase tap simple_dialog/confirm\n"
     "wait sandbox_sheet\n"
     "tap sandbox_sheet/succeed\n"
     "include parts/play-awards.drive\n"
     "wait monthly_cards/cards/monthly_card[0]/activated\n"
     "reveal milestones/cards/milestone_card[0]\n"
     "tap milestones/cards/milestone_card[0]\n"
     "wait milestones/buy\n"
     "tap milestones/buy\n"
     "if simple_dialog/@RemainBindAccountWhenPurchase tap simple_dialog/confirm\n"
     "wait sandbox_sheet\n"
     "tap sandbox_sheet/succeed\n"
     "include parts/play-awards.drive\n"
     "wait milestones/rewards/milestone_reward[0]/can_get\n"
     "tap milestones/rewards/milestone_reward[0]/can_get\n"
     "include parts/play-awards.drive\n"
     "wait milestones/rewards/milestone_reward[0]/gotten\n"
     "tap milestones/close\n"
     "tap @LobbyMenuLobby\n"
     "wait piggy_bank_button\n"
     "tap piggy_bank_button\n"
     "wait piggy_bank/buy\n"
     "tap piggy_bank/buy\n"
     "if simple_dialog/@RemainBindAccountWhenPurchase tap simple_dialog/confirm\n"
     "wait sandbox_sheet\n"
     "tap sandbox_sheet/succeed\n"
     "include parts/play-awards.drive\n"
     "wait no piggy_bank/buy\n"
     "wait event_buttons/page\n"
     "tap event_buttons/page\n"
     "wait tiered_top_up/tiers/tiered_top_up_tier[0]\n"
     "tap tiered_top_up/tiers/tiered_top_up_tier[0]\n"
     "wait purchase_dialog\n"
     "tap purchase_dialog/buy\n"
     "include parts/play-awards.drive\n"
     "wait tiered_top_up/tiers/tiered_top_up_tier[0]/sold_out\n"
     "tap tiered_top_up/close",
     {"GetDailyGiftPackInfo", "GetEventGiftPackDefine", "GetEventGiftPackPurchaseInfo", "GetRecommendPackInfo",
      "PurchaseEventGiftPack", "PurchaseMonthlyCard", "GetMonthlyCardStates", "PurchaseMilestonePackage",
      "GetMilestoneStoreState", "ClaimMilestoneAward", "PurchasePiggyBankItem", "GetPiggyBankState",
      "GetPlayerTieredTopUpState", "PurchaseTieredTopUpGiftPack"}},
    // The coin event's games from the carousel: a spin of each wheel, a box and a card drawn, two milestones claimed.
    // Their defines are fetched once, by the carousel, before the road.
    {"draw-games",
     "include parts/reach-lobby.drive\n"
     "server event-button harvest end\n"
     "server event-button festival end\n"
     "server event-button store end\n"
     "server event-button pass end\n"
     "server event-button tiered-top-up end\n"
     "server event-button event-store end\n"
     "server event-button live end\n"
     "server country join 1\n"
     "server balance EventCoin 300\n"
     "server box-lottery draws 5\n"
     "server poking draws 5\n"
     "restart\n"
     "include parts/settle-in-lobby.drive",
     "wait event_buttons/page\n"
     "tap event_buttons/page\n"
     "wait lucky_wheel/draw\n"
     "tap lucky_wheel/draw\n"
     "wait 9\n"
     "include parts/play-awards.drive\n"
     "tap lucky_wheel/exit\n"
     "wait no lucky_wheel\n"
     "tap event_buttons/next\n"
     "wait 1\n"
     "tap event_buttons/page\n"
     "wait bet_wheel/draw\n"
     "tap bet_wheel/draw\n"
     "wait 9\n"
     "include parts/play-awards.drive\n"
     "tap bet_wheel/exit\n"
     "wait no bet_wheel\n"
     "tap event_buttons/next\n"
     "wait 1\n"
     "tap event_buttons/next\n"
     "wait 1\n"
     "tap event_buttons/page\n"
     "wait box_lottery/draw\n"
     "tap lottery_milestone[0]\n"
     "include parts/play-awards.drive\n"
     "tap box_lottery/draw\n"
     "wait 6\n"
     "include parts/play-awards.drive\n"
     "tap box_lottery/exit\n"
     "wait no box_lottery\n"
     "tap event_buttons/previous\n"
     "wait 1\n"
     "tap event_buttons/page\n"
     "wait poking_card[15]\n"
     "tap poking_card[15]\n"
     "include parts/play-awards.drive\n"
     "tap lottery_milestone[0]\n"
     "include parts/play-awards.drive\n"
     "tap poking_lottery/exit\n"
     "wait no poking_lottery",
     {"GetCoinDrawInfo", "DrawEventCoinAward", "HasRegisteredCountryEvent", "DrawBetWheelAward",
      "GetLittleMaryAwardDefine", "GetLittleMaryDrawState", "ClaimLittleMaryDrawCountAward", "DrawLittleMaryAward",
      "GetPokingLotteryDrawInfo", "DrawPokingLotteryAward", "ClaimPokingDrawCountAward"}},
    // The store: its tabs, the day's free special, a chest, diamonds on the sandbox sheet, and the restore.
    {"store",
     "include parts/reach-lobby.drive\n"
     "server balance Diamond 400\n"
     "restart\n"
     "include parts/settle-in-lobby.drive",
     "tap @LobbyMenuStore\n"
     "wait season_pass\n"
     "reveal daily_specials/slot[0]/free_card\n"
     "tap daily_specials/slot[0]/free_card\n"
     "wait purchase_dialog\n"
     "tap purchase_dialog/buy\n"
     "wait no purchase_dialog\n"
     "reveal chests/goods_card[0]\n"
     "tap chests/goods_card[0]\n"
     "wait chest_info\n"
     "tap chest_info/pay\n"
     "wait skip_rewards\n"
     "tap skip_rewards\n"
     "tap reward_list/confirm\n"
     "wait no reward_list\n"
     "tap store_tags/tab[1]\n"
     "wait 1\n"
     "tap store_tags/tab[0]\n"
     "wait 1\n"
     "reveal diamonds/goods_card[0]\n"
     "tap diamonds/goods_card[0]\n"
     "wait purchase_dialog/buy\n"
     "tap purchase_dialog/buy\n"
     "tap @ButtonConfirm\n"
     "wait sandbox_sheet\n"
     "tap sandbox_sheet/succeed\n"
     "wait no purchase_dialog\n"
     "tap @LobbyMenuLobby\n"
     "tap menu/toggle\n"
     "tap menu/Setting\n"
     "tap restore\n"
     "wait 2\n"
     "tap close",
     {"GetChestStore", "GetSpecificHeroChestStore", "GetDailyStoreInfo", "GetEmoticonStore", "GetEvolveStoreState",
      "PurchaseDailyStoreGoods", "PurchaseChestGoods", "SandboxIssueReceipt", "PurchasePersistentGoods",
      "GetFirstPurchaseState", "SandboxUnsettledReceipts"}},
    // Skins: a card skin and a skill board put on in the bag, and a card skin bought in the store's skin tab.
    {"skins",
     "include parts/reach-lobby.drive\n"
     "server card-skin 2 1\n"
     "server board-skin 1\n"
     "server balance SkinCoin 500\n"
     "restart\n"
     "include parts/settle-in-lobby.drive",
     "tap lower_bar/tab[1]\n"
     "wait main_bag\n"
     "tap main_bag/bag_tabs/tab[2]\n"
     "wait poker_skin_bag/owned/slot[1]\n"
     "tap poker_skin_bag/owned/slot[0]/preview\n"
     "wait poker_skin_bag/owned/slot[0]/use\n"
     "tap poker_skin_bag/owned/slot[0]/use\n"
     "wait poker_skin_bag/owned/slot[0]/in_use\n"
     "tap skin_tags_page/skin_tags/tab[1]\n"
     "wait skill_board_skin_bag/owned/slot[0]\n"
     "tap skill_board_skin_bag/owned/slot[0]/preview\n"
     "wait skill_board_skin_bag/owned/slot[0]/use\n"
     "tap skill_board_skin_bag/owned/slot[0]/use\n"
     "wait skill_board_skin_bag/owned/slot[0]/in_use\n"
     "tap @LobbyMenuStore\n"
     "wait season_pass\n"
     "tap store_tags/@StoreTagsSkin\n"
     "wait skin_store/section[1]/goods[0]\n"
     "tap skin_store/skin_kinds/tab[1]\n"
     "wait skin_store/section[1]/goods[0]\n"
     "tap skin_store/section[1]/goods[0]\n"
     "wait purchase_skin\n"
     "tap purchase_skin/purchase\n"
     "wait no purchase_skin\n"
     "wait item_reward/continue\n"
     "tap item_reward/continue\n"
     "wait no item_reward\n"
     "wait skin_store/section[1]/goods[0]/owned",
     {"SwitchPokerSkin", "SwitchSkillBoardSkin", "PurchaseSkin", "GetPokerSkinInfo", "GetBattleSkinInfo",
      "GetPlayerHeroSkin"}},
    // The ranking boards: each tab, a player's card, last season's board and the reward bands.
    {"boards",
     "include parts/reach-lobby.drive\n"
     "server rival \"<b>Ann</b>\" trophies 990\n"
     "server guilds 12",
     "tap @LobbyRanking\n"
     "wait personal_board/own_row\n"
     "tap personal_board/top_list/name[0]\n"
     "wait identity_card\n"
     "tap identity_card/close\n"
     "wait no identity_card\n"
     "tap @RankingGlobalTab\n"
     "wait 0.5\n"
     "tap @RankingGuildTab\n"
     "wait guild_board/rows/name[0]\n"
     "tap @RankingRookieTab\n"
     "wait personal_board/own_row\n"
     "tap personal_board/last_season\n"
     "wait last_season/close\n"
     "tap last_season/close\n"
     "tap personal_board/rewards\n"
     "wait reward_list/bands/title[0]\n"
     "tap reward_list/close\n"
     "tap ranking_boards/close\n"
     "wait no ranking_boards",
     {"IsNovicePlayer", "GetArenaRankingBoard", "GetLastSeasonArenaRankingBoard", "GetPlayerIdentityInfo",
      "GetGuildRankingBoard"}},
    // The daily quests' first gift, then the season pass: a claim and a bought level.
    {"quests and pass",
     "include parts/reach-lobby.drive\n"
     "server balance Diamond 400",
     "tap quest_button\n"
     "wait quests\n"
     "tap slots/reward_slot[0]\n"
     "tap item_reward/continue\n"
     "wait quests/chest/progress/label/\"5/40\"\n"
     "tap quests/close\n"
     "wait no quests\n"
     "tap season_pass\n"
     "wait level_1/free\n"
     "tap level_1/free/reward\n"
     "tap item_reward/continue\n"
     "wait level_1/free/claimed\n"
     "tap level_2/strip/buy\n"
     "wait next_level\n"
     "tap next_level/buy\n"
     "wait level_3/strip/buy\n"
     "tap season_pass_panel/close\n"
     "wait no season_pass_panel",
     {"ClaimDailyGiftByOrder", "GetQuestInfo", "Player/GetSeasonPassInfo", "Player/ClaimPassAward",
      "Player/PurchasePassLevel"}},
    // Friends and mail: the list, a request by code, a friend's card, one mail claimed and then all.
    {"friends and mail",
     "include parts/reach-lobby.drive\n"
     "server friend make Aria ARIA23456 1200\n"
     "server friend make Bram BRAM23456 300\n"
     "server friend befriend Aria\n"
     "server mail gift Diamond:0:50\n"
     "server mail compensation Credit:0:100\n"
     "restart\n"
     "include parts/settle-in-lobby.drive",
     "tap @CommunityFriend\n"
     "tap friends/tabs/tab[1]\n"
     "wait friends/friend_card[0]\n"
     "tap friends/code\n"
     "type \"BRAM23456\"\n"
     "tap friends/join\n"
     "wait @FriendApplicationSuccessful\n"
     "tap friends/friend_card[0]/card\n"
     "tap option_tip/profile\n"
     "wait identity_card\n"
     "tap identity_card/close\n"
     "wait no identity_card\n"
     "tap friends/close\n"
     "wait no friends\n"
     "tap menu/toggle\n"
     "tap menu/Mail\n"
     "wait mailbox/mail[1]\n"
     "tap mailbox/mail[0]/claim\n"
     "wait item_reward\n"
     "tap item_reward/continue\n"
     "wait no item_reward\n"
     "tap mailbox/claim_all\n"
     "wait item_reward\n"
     "tap item_reward/continue\n"
     "wait no item_reward\n"
     "tap mailbox/close\n"
     "wait no mailbox",
     {"GetFriendList", "GetPlayerBattleStates", "SendFriendAllowRequest", "GetPlayerIdentityInfo", "GetMailState",
      "ClaimMailAward", "ClaimAllMailAward"}},
    // A guild war deck edited in its bag, and its runes offered, refreshed and taken.
    {"cooling decks",
     "include parts/reach-lobby.drive\n"
     "server state rich\n"
     "server level 4\n"
     "server balance Diamond 10\n"
     "restart\n"
     "include parts/settle-in-lobby.drive",
     "cooling-bag guild 0\n"
     "wait hero_bag\n"
     "wait guild_war_tips\n"
     "tap guild_war_tips/close\n"
     "wait no guild_war_tips\n"
     "tap hero_bag/owned/hero_20042\n"
     "tap hero_detail/swap\n"
     "wait hero_bag/deck/slot[5]/hero_20042\n"
     "tap hero_bag/arcane\n"
     "wait arcane_list\n"
     "tap arcane_list/owned/arcane_slot[2]\n"
     "tap arcane_detail/use\n"
     "tap arcane_list/close\n"
     "tap hero_bag/mastery\n"
     "tap talent_group[0]/talent[0]/add\n"
     "tap mastery/close\n"
     "wait no mastery/groups\n"
     "tap hero_bag/close\n"
     "wait no hero_bag\n"
     "runes 3\n"
     "wait select_runes/rune_option[2]\n"
     "tap select_runes/refresh\n"
     "wait select_runes/refresh/priced\n"
     "tap select_runes/rune_option[1]/confirm\n"
     "wait no select_runes",
     {"GetCoolingDeckInfo", "PutHeroToCoolingDeck", "SwitchCoolingArcane", "SwitchCoolingMastery",
      "GetStrongholdDeckRunes", "RefreshStrongholdDeckRunes", "SelectStrongholdDeckRune"}},
};

// How the call goes wrong, as a script's step.
enum class Trouble { Fail, Timeout, Garble, Huge, Negative, Zero };
constexpr const char* kTroubles[] = {"fail", "timeout", "garble", "huge", "negative", "zero"};
constexpr const char* kFaultSteps[] = {
    "server fail {0}",         "server delay {0} 16",         "server garble {0}",
    "server extreme {0} huge", "server extreme {0} negative", "server extreme {0} zero"};

struct Case {
  const Road* Way;
  const char* Call;
  Trouble What;
};

// Every case in the long form; in the short one, a few drawn from a fixed seed.
std::vector<Case> Cases() {
  std::vector<Case> all;
  for (const Road& road : kRoads) {
    for (const char* call : road.Calls) {
      for (int trouble = 0; trouble < static_cast<int>(std::size(kTroubles)); ++trouble) {
        all.push_back({&road, call, static_cast<Trouble>(trouble)});
      }
    }
  }
  const int size = SoakSize(5, static_cast<int>(all.size()));
  if (size < static_cast<int>(all.size())) {
    std::ranges::shuffle(all, std::mt19937(15));
    all.resize(size);
  }
  return all;
}

std::string Describe(const Case& trouble) {
  return Format("{0} {1} {2}", trouble.Way->Name, trouble.Call, kTroubles[int(trouble.What)]);
}

void PrintTo(const Case& trouble, std::ostream* out) { *out << Describe(trouble); }

std::string NameOf(const Case& trouble) {
  std::string name = Describe(trouble);
  std::ranges::replace_if(
      name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
  return name;
}

std::string NameOf(const ::testing::TestParamInfo<Case>& info) { return NameOf(info.param); }

// A script with its includes in place, as single steps, without its pictures and without what `played` did already.
void AddSteps(std::istream& script, const std::string& folder, const std::string& played,
              std::vector<std::string>& steps) {
  for (std::string line; std::getline(script, line);) {
    line = Trim(line);
    if (line.empty() || line.starts_with('#') || line.starts_with("shot ") || ContainsText(played, line)) continue;
    if (const std::size_t include = line.find("include "); include != 0) {
      // As in `until done include turn.drive`, which finds its file beside this script.
      if (include != std::string::npos) line.insert(include + 8, folder);
      steps.push_back(line);
      continue;
    }
    const std::string path = folder + Trim(line.substr(8));
    std::ifstream file(path);
    if (!file) throw std::runtime_error("Cannot read " + path);
    AddSteps(file, path.substr(0, path.rfind('/') + 1), played, steps);
  }
}

bool IsFailure(Trouble trouble) { return trouble <= Trouble::Garble; }

bool IsShown(std::string_view target) { return !FindWidgets(target).empty(); }

// What a player reads when something went wrong.
bool PlayerIsTold() { return IsShown("connection_failed") || IsShown("simple_dialog") || IsShown("toast"); }

// What became of a case.
constexpr const char* kAnswered = "went on";                    // Nothing that the road does failed.
constexpr const char* kAfterPanel = "went on after the panel";  // Once the panel was closed.
constexpr const char* kTappedAgain = "went on, tapped again";   // The player did again what sent the call.
constexpr const char* kLater = "went on, tapped again later";   // After a cool-down that a Part asks for.
constexpr const char* kDiverged = "went on elsewhere";          // The server did what the road can't see, and a
                                                                // new start can't do the rest of the road either.
// Maintenance, a blocked account or a build too old: the Parts end the game there, as the server said.
constexpr const char* kStopped = "stopped as the server said";
constexpr const char* kRestart = "RESTART";  // Only a new start went on.

// How far back the player looks for what to tap again.
constexpr int kStepsToRetrace = 8;

class CallFaultsTest : public DriverTest, public ::testing::WithParamInterface<Case> {
 protected:
  int Calls() const {
    const auto& paths = driver_.Service<LockstepServer>().RequestedPaths();
    return static_cast<int>(std::ranges::count(paths, GetParam().Call));
  }

  // Frames run, and something answers a tap.
  void ExpectAlive(std::string_view where) {
    driver_.Wait(1);
    EXPECT_FALSE(FindTappables().empty()) << where << ": nothing can be tapped\n" << DescribeScreen();
  }

  // The player closes the failure panel, as the only way on.
  void Acknowledge() {
    if (!IsShown("connection_failed")) return;
    told_ = true;
    driver_.Tap("connection_failed/confirm");
  }

  // What the road expects to see may differ once an answer is lost.
  static bool IsExpectation(std::string_view step) {
    return step.starts_with("expect ") || step.starts_with("server expect ");
  }

  // A wait for a text that its widget shows otherwise, as from an answer of extreme values that the game could use.
  static bool ShowsAnotherValue(std::string_view step) {
    const std::size_t text = step.find("/\"");
    return step.starts_with("wait ") && text != std::string_view::npos && IsShown(step.substr(5, text - 5));
  }

  void RunStepAgain(const std::string& step) {
    try {
      driver_.RunStep(step);
    } catch (const DriverError&) {
      if (!IsExpectation(step)) throw;
    }
  }

  // After a failure the player also reads and closes any message in the way.
  void CloseMessages() {
    Acknowledge();
    if (IsShown("simple_dialog/confirm")) driver_.Tap("simple_dialog/confirm");
    // And a dialog that a try opened before it failed.
    if (IsShown("close")) {
      try {
        driver_.Tap("close");
      } catch (const DriverError&) {
      }
    }
  }

  bool TryAgain(std::span<const std::string> steps) {
    try {
      for (const std::string& step : steps) RunStepAgain(step);
      return true;
    } catch (const DriverError& error) {
      // CALL_FAULTS_TRACE=1 shows why each try failed.
      if (std::getenv("CALL_FAULTS_TRACE")) std::printf("again: %s\n", error.what());
      CloseMessages();
      return false;
    }
  }

  // The player does again the steps up to `last`, from the latest tap at or before `first` whose target is on the
  // screen.
  bool Retrace(const std::vector<std::string>& steps, std::size_t first, std::size_t last) {
    const std::size_t earliest = first > kStepsToRetrace ? first - kStepsToRetrace : 0;
    for (std::size_t start = first + 1; start-- > earliest;) {
      const std::string& step = steps[start];
      if (step.starts_with("restart") || step.starts_with("include ")) break;
      if (!step.starts_with("tap ") || step.starts_with("tap at ")) continue;
      if (!IsShown(Trim(step.substr(4)))) continue;
      if (TryAgain(std::span(steps).subspan(start, last - start + 1))) return true;
    }
    return false;
  }

  // The panel is up: the player closes it. A read goes out again by itself; a write the player sends again, from
  // the step that sent it.
  bool AfterPanel(const std::vector<std::string>& steps, std::optional<std::size_t> sentAt, std::size_t index) {
    const int calls = Calls();
    Acknowledge();
    driver_.Wait(0.2);
    if (Calls() > calls || !sentAt || !IsFailure(GetParam().What)) return false;
    return Retrace(steps, *sentAt, index);
  }

  // Whether a new start goes on from where the road stopped: if it does, the game was stuck; if it doesn't, the road
  // no longer fits what the server has, as when a write that timed out was done. The connection is back by then, but
  // a server that answered extreme values still has them.
  bool NewStartGoesOn(const std::vector<std::string>& steps, std::size_t index) {
    Play("server heal");
    const Trouble what = GetParam().What;
    if (!IsFailure(what)) Play(Format(kFaultSteps[int(what)], GetParam().Call) + " always");
    driver_.Restart();
    driver_.WaitUntil([] { return IsShown("lobby_hero") || (!IsShown("loading_page") && !FindTappables().empty()); },
                      60);
    if (IsShown("lobby_hero")) {
      try {
        driver_.Run("include parts/settle-in-lobby.drive", JourneyPath("setup"));
      } catch (const DriverError&) {
        CloseMessages();
      }
    }
    return TryAgain(std::span(steps).subspan(index, 1)) || (index > 0 && Retrace(steps, index - 1, index));
  }

  bool told_ = false;
};

TEST_P(CallFaultsTest, NeverFreezesAndGoesOnWithoutANewStart) {
  const Case& trouble = GetParam();
  driver_.Run(trouble.Way->Setup, JourneyPath("setup"));
  const int before = Calls();
  // From an extreme answer the game may log what it can't use, and go on.
  if (!IsFailure(trouble.What)) driver_.AllowError("");
  Play(Format(kFaultSteps[int(trouble.What)], trouble.Call));
  const auto struck = [&] { return Calls() > before; };

  std::vector<std::string> steps;
  std::istringstream script(trouble.Way->Script);
  AddSteps(script, JourneyPath(""), trouble.Way->Setup, steps);
  std::string stuckAt;
  const char* outcome = kAnswered;
  std::optional<std::size_t> sentAt;  // The last step that sent the call.
  std::size_t stuckIndex = 0;
  for (std::size_t index = 0; index < steps.size(); ++index) {
    const std::string& step = steps[index];
    const int calls = Calls();
    try {
      driver_.RunStep(step);
      if (Calls() > calls) sentAt = index;
      if (IsShown("connection_failed")) {
        told_ = true;
        if (outcome == kAnswered) outcome = kAfterPanel;
        if (AfterPanel(steps, sentAt, index)) outcome = kTappedAgain;
      }
      continue;
    } catch (const DriverError& error) {
      ASSERT_TRUE(struck()) << "before the fault: " << step << ": " << error.what() << "\n" << DescribeScreen();
      if (IsExpectation(step) || (!IsFailure(trouble.What) && ShowsAnotherValue(step))) continue;
      if (PlayerIsTold()) told_ = true;
      CloseMessages();
      if (TryAgain(std::span(steps).subspan(index, 1))) {
        if (outcome == kAnswered) outcome = kAfterPanel;
        continue;
      }
      if (index > 0 && Retrace(steps, index - 1, index)) {
        outcome = kTappedAgain;
        continue;
      }
      // As an ad does, which may be watched again only a minute later.
      Play("server clock 2m");
      driver_.Wait(1.5);
      if (index > 0 && Retrace(steps, index - 1, index)) {
        outcome = kLater;
        continue;
      }
      stuckAt = step + ": " + Split(error.what(), '\n').front();
      stuckIndex = index;
    }
    break;
  }
  ASSERT_TRUE(struck()) << trouble.Call << " was never called on this road";
  // A call late on the road may time out after its end.
  if (IsFailure(trouble.What) && !told_ && driver_.WaitUntil(PlayerIsTold, 20)) told_ = true;
  EXPECT_TRUE(told_ || !IsFailure(trouble.What)) << "the player was never told";
  // The fault struck once: a panel that comes back however often it is closed is a dead end, though it can be tapped.
  for (int round = 0; round < 3 && IsShown("connection_failed"); ++round) {
    Acknowledge();
    driver_.Wait(2);
  }
  EXPECT_FALSE(IsShown("connection_failed"))
      << (stuckAt.empty() ? "at the end" : stuckAt) << ": the connection panel comes back however often it is closed";
  ExpectAlive(stuckAt.empty() ? "at the end" : stuckAt);
  if (!stuckAt.empty()) {
    driver_.RunStep("shot call-faults/" + NameOf(trouble));
    if (App::Current().IsQuitting() || IsShown("update_panel")) {
      outcome = kStopped;
    } else {
      outcome = NewStartGoesOn(steps, stuckIndex) ? kRestart : kDiverged;
    }
  }
  std::printf("CASE %s %s %s: %s\n", trouble.Way->Name, trouble.Call, kTroubles[int(trouble.What)], outcome);
  EXPECT_STRNE(outcome, kRestart) << "neither closing the panel nor tapping again goes on from " << stuckAt
                                  << ", but a new start does";
}

INSTANTIATE_TEST_SUITE_P(Calls, CallFaultsTest, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return NameOf(info); });

// A read's step by its type, as `ReadAgain<GetLobbyHeroQueueCommand>`.
std::string NameOfStep(const BaseContinuouslySendQueuedCommand* step) {
  int status = 0;
  const std::unique_ptr<char, void (*)(void*)> name(
      abi::__cxa_demangle(typeid(*step).name(), nullptr, nullptr, &status), std::free);
  std::string text = status == 0 ? name.get() : typeid(*step).name();
  for (const std::string_view space : {"zandrel::"}) {
    for (std::size_t at = text.find(space); at != std::string::npos; at = text.find(space))
      text.erase(at, space.size());
  }
  return text;
}

// Each write that the game can send names what shows it again once its answer went unheard, or why it changes nothing
// shown, in the scene that sends it, and the entities that it writes, which settle it once read again: the main scene,
// which the lobby is of, names each write of the program but the tutorials' own, and each tutorial's scene names those.
// The writes are every command that the program holds, whether a road here sends it or not. What a scene names, it
// shows again there: in the main scene, each read that a write names is shown by what that scene binds once it is read
// again, as a lobby hero read again after a lost `SetLobbyHero`; in a tutorial's, which shows few of the lobby's
// screens, each write shows at least one of its reads again, or has a screen of its own shown again.
TEST(CallFaults, EachSceneNamesWhatShowsItsWritesWhenTheirAnswerGoesUnheard) {
  const std::set<std::string_view> tutorials = {"RecordTutorialStep", "SetTutorialProgress", "ApplyTutorialAward"};
  struct Scene {
    const char* Reached;  // The part of the first run that leads into the scene.
    std::string_view Name;
    std::set<std::string_view> OwnWrites;  // Of the writes that the main scene doesn't send.
  };
  const Scene scenes[] = {
      {"server tutorial 0\nallow \"Auto plus one tutorial progress\"\ninclude parts/log-in.drive", "CardTutorialScene",
       tutorials},
      {"include first-run/card-tutorial.drive", "BattleTutorialScene", {}},
      {"include first-run/battle-tutorial.drive\ninclude first-run/arrival.drive", "MainScene", {}},
  };
  std::set<std::string_view> elsewhere = tutorials;
  elsewhere.insert("CreatePlayerName");
  // A developer's tool, whose scene names its own.
  elsewhere.insert("DeleteAccount");
  Driver driver;
  std::vector<std::string> faults;
  int writes = 0;
  for (const Scene& scene : scenes) {
    driver.Run(scene.Reached, JourneyPath(""));
    SCOPED_TRACE(scene.Name);
    ASSERT_EQ(World::Current().SceneName(), scene.Name);
    const UnheardWrites& unheard = *Inject<UnheardWrites>();
    const bool isMain = scene.Name == "MainScene";
    for (const ListedCall& call : EveryCall()) {
      const bool isOwn = isMain ? !elsewhere.contains(call.Path) : scene.OwnWrites.contains(call.Path);
      if (call.Kind != CallKind::Write || !isOwn) continue;
      writes += isMain;
      if (!unheard.IsNamed(call.Path)) faults.push_back(Format("{0}: {1} is not named", scene.Name, call.Path));
      if (!unheard.IsNamed(call.Path) || unheard.IsUnseen(call.Path)) continue;
      // A write that may change what is shown is settled by what it writes, read again.
      const UnheardKeys keys = unheard.KeysOf(call.Path, "");
      if (keys.empty()) faults.push_back(Format("{0}: {1} writes no entity", scene.Name, call.Path));
      for (const std::string& key : keys) {
        if (!unheard.IsEntity(key))
          faults.push_back(Format("{0}: {1} writes {2}, which no feature declares", scene.Name, call.Path, key));
      }
    }
    std::map<std::string, std::string> unshown;  // Each read that nothing shows again, with a write that names it.
    std::map<std::string, bool> writeShows;      // Each write that names reads, and whether any shows again.
    for (const UnheardWrites::NamedRead& read : unheard.NamedReads()) {
      if (!read.IsShown) unshown.emplace(NameOfStep(read.Read), read.Write);
      writeShows[read.Write] |= read.IsShown || read.IsWriteShown;
    }
    for (const auto& [read, write] : unshown) {
      if (isMain)
        faults.push_back(
            Format("{0}: {1}, which {2} names, is shown by nothing once read again", scene.Name, read, write));
    }
    for (const auto& [write, shows] : writeShows) {
      if (!shows) faults.push_back(Format("{0}: {1} shows none of its reads again", scene.Name, write));
    }
  }
  EXPECT_THAT(faults, ::testing::IsEmpty()) << "each names its reads where its feature's module binds its parts";
  EXPECT_GT(writes, 100) << "the commands join the list as the program starts";
}

}  // namespace
}  // namespace zandrel
