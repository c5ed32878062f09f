// Every control of every lobby page, and of the panels, dialogs and sub-pages that a tap opens, tapped once in each
// state that shows it: see ControlWalker for what each tap must do. A row is a screen in a state; a group of rows is
// one test, so that ctest runs them side by side. The short form takes the rows marked so; ZANDREL_LONG_SOAK all.
// The pictures go to ZANDREL_SWEEP_SHOTS, or to shots/sweep beside the program. ZANDREL_SWEEP_ROW sweeps only the rows
// whose "screen: state" holds it, as "ranking boards" or "mailbox: three mails".
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "driver/journeys.h"
#include "engine/base/paths.h"
#include "tests/soak/soak.h"
#include "tests/sweeps/control_walker.h"

namespace zandrel {
namespace {

enum class Form { Short, Long };
constexpr Form S = Form::Short;
constexpr Form L = Form::Long;

// A screen in a state, as SweepScreen names it, and the group that it is swept in. `Lists` names the lists that show
// their answer's rows one for one; not those that rightly show a part of it: the event quests show one day of the
// answer's days, and the rotating stores a period's share of the stock that they define. The mailbox shows its state's
// mails not yet claimed, joined to their contents. The friend list shows the player's own row among the friends, placed
// by trophies: one besides.
struct Row {
  const char* Group;
  Form In;
  std::string Screen, State, Setup, Reach, Scope, Inert = "", Last = "", Lists = "";
  bool ShowsNoControl = false;
  std::string Cyclers = "";
  std::string Picks = "";
  // Of the late pass: the way writes, as a journey does, and each write swept late follows its writes; and what goes on
  // beside it meanwhile. See SweepScreen.
  bool IsLateAfterItsWay = false;
  std::string BesideLate = "";
};

// The states that the rows share.
const std::string kRich = "server state rich\nserver state all-heroes\nserver chest Gold Silver Legend";
// The fourth chest slot, which those three chests leave empty.
const std::string kEmptySlot = "chest_slot[3]";
const std::string kGuildLed = "include parts/lead-guild.drive";
const std::string kGuildJoined = "include parts/join-guild.drive";
const std::string kCoLeader = kGuildJoined + "\nserver guild role Lea player RoleCoLeader";
const std::string kElder = kGuildJoined + "\nserver guild role Lea player RoleElder";
// A member seen in the guild on seven days in a row: the lobby tells the server so every 20 s.
const std::string kNextDay = "\nserver clock 1d\nwait 21";
const std::string kSevenDays = "\nwait 21" + kNextDay + kNextDay + kNextDay + kNextDay + kNextDay + kNextDay;
// The player is a co-leader of "Hall", which takes requests, and Ed and Flo have asked to join it.
const std::string kHallCoLeader = R"(server trophies 300
server friend make Lea LEA234567 900
server guild found Lea "Hall" invite
server guild apply player "Hall"
server guild accept Lea player
server guild role Lea player RoleCoLeader)";
const std::string kApplicants = kHallCoLeader + R"(
server friend make Ed ED2345678 250
server friend make Flo FL2345678 150
server guild apply Ed "Hall"
server guild apply Flo "Hall")";
const std::string kGuilds = R"(server trophies 300
server friend make Lea LEA234567 900
server friend make Bo BO2345678 500
server friend make Cy CY2345678 400
server friend make Di DI2345678 300
server guild found Lea "Iron Wolves"
server guild found Bo "Bold Co" invite
server guild found Cy "Cy's"
server guild found Di "Dawn" open 200)";
// Nine guilds that each value of each of the search's filters tells apart, as the guilds that its search finds: the
// filter's rows, each stepped through its values, are each sent alone by the search.
const std::string kGuildsToFilter = "server trophies 300\nserver state guilds-to-filter";
const std::string kGuildFilterRows = "option//next>search";
const std::string kFriends = "server friend many 30\nserver friend make Ann AN2345678 700\nserver friend request Ann";
const std::string kFriendList = "tap right/friend_button\ntap friends/tabs/tab[1]\nwait friend_page\n";
// The requests waiting, in their panel over the friend list, swept on their own too: one level down from the list, the
// one request's agree, tapped first, leaves no decline nor Decline All to tap. Its player's profile, whose Add Friend
// befriends at once, goes last. Once the request is answered the panel shows none.
const std::string kFriendRequests = kFriendList + "tap friends/requests\nwait applicants\nwait 1";
// The question that a friend's Remove asks, on its tip beside the friend's row: its OK removes the friend, and the list
// shows the friends as the server then holds them.
const std::string kFriendRemoval =
    kFriendList +
    "wait 1\ntap friend_card[1]/card\nwait option_tip/remove\ntap option_tip/remove\nwait double_check_dialog";
// A friend's invitation to a friendly battle.
const std::string kInvited =
    "server friend make Aria AR2345678 500\nserver friend befriend Aria\nserver friend invite Aria";
// Two gifts in the gift box.
// The chests are the client's from the next start on, so the first is set unlocking on the way to the screen.
const std::string kUnlocking =
    "tap chest_slot[0]\nwait chest_info\nif chest_info/start tap chest_info/start\nwait 1\n"
    "if chest_info/close tap chest_info/close\nwait no chest_info\n";
// The first chest unlocked and the second set unlocking, each on a start of its own, and then the server's clock set
// back an hour, so that both count down, each to its own end: a slot that counts to the other's fails.
const std::string kTwoUnlocking =
    kRich + "\nrestart\ninclude parts/settle-in-lobby.drive\n" + kUnlocking +
    "server skew 481m\nrestart\ninclude parts/settle-in-lobby.drive\n" +
    "tap chest_slot[1]\nwait chest_info\nif chest_info/start tap chest_info/start\nwait 1\n" +
    "if chest_info/close tap chest_info/close\nwait no chest_info\nserver skew -60m";
// The first chest set unlocking on a start of its own, and the clock on to half an hour before its end, when an ad
// may open it. With no diamonds, so that paying for the rest opens the store rather than the chest.
const std::string kLittleTimeLeft =
    "server chest Gold Silver\nserver balance Diamond 0\nrestart\n"
    "include parts/settle-in-lobby.drive\n" +
    kUnlocking + "server clock 450m";
// The card that spares the player adverts, bought in the store.
const std::string kNoAdsCard = R"(tap @LobbyMenuStore
wait 1
tap store_tags/tab[1]
wait monthly_cards/cards/monthly_card[1]
tap monthly_cards/cards/monthly_card[1]/offer/buy
if simple_dialog/@RemainBindAccountWhenPurchase tap simple_dialog/confirm
wait sandbox_sheet
tap sandbox_sheet/succeed
wait 2
if skip_rewards tap skip_rewards
if reward_list/confirm tap reward_list/confirm
if item_reward/continue tap item_reward/continue
wait monthly_cards/cards/monthly_card[1]/activated
)";
const std::string kGift =
    "server gift \"Welcome back\" Diamond:0:80 Credit:0:40\nserver gift \"New friends\" Hero:41001:1 Emoticon:7:1";
const std::string kMail =
    "server mail gift Diamond:0:50\nserver mail compensation Credit:0:500\nserver mail gift Credit:0:100 3600";
// The mailbox shows the mails of its state's answer not yet claimed, each by its award, which the answer to the mails'
// contents holds, as it does their titles, which two gifts share.
const std::string kMails = "mails=GetMailState.Mails[State!=1]&MailID=GetMailContent.MailContentList:AwardNumber";

// The carousel's event buttons, all closed but one, whose page is then the only one.
std::string OnlyEvent(std::string_view kept) {
  constexpr std::string_view kEvents[] = {"harvest",       "festival",  "store",       "pass",
                                          "tiered-top-up", "bet-wheel", "box-lottery", "poking",
                                          "event-store",   "live",      "lucky-wheel"};
  std::string steps;
  for (const std::string_view event : kEvents) {
    if (event != kept) steps += fmt::format("server event-button {} end\n", event);
  }
  return steps;
}
std::string EventPage(std::string_view panel) {
  return fmt::format("wait event_buttons/page\ntap event_buttons/page\nwait {}", panel);
}
// The live-stream event's button, with some coins to comment with; and its page once its tips are read.
const std::string kLive = OnlyEvent("live") +
                          "server event-button live icon-live GamePage ToAILiveStreaming 86400\n"
                          "server balance EventCoin2 3\nserver balance Diamond 200\n";
const std::string kLiveTipsSeen =
    EventPage("main_buttons") + "\nwait 1\nif tutorial/close tap tutorial/close\nwait no tutorial/tip";

// A live on air, and the player's comment sent, which makes its gift claimable.
const std::string kLiveCommented =
    kLive + "server live start 0 600\nrestart\ninclude parts/settle-in-lobby.drive\n" + kLiveTipsSeen + R"(
tap custom_reply/input
type "Hello"
tap custom_reply/send_normal
wait reward/claimable/claim)";
// The lucky wheel's event and, beside it, the live stream's, which comes after it in the carousel.
std::string WheelBesideLive() {
  std::string steps = OnlyEvent("lucky-wheel");
  steps.erase(steps.find("server event-button live end\n"), std::string_view("server event-button live end\n").size());
  return steps + "server balance EventCoin 100";
}

// The coin event's days over, and with them the buttons of its games.
const std::string kCoinEventOver = "server coin-event end";

// Signed up for the contest, with a team; the sign-up day over, its battles are open.
const std::string kContestEntered = R"(server trophies 1600
server state all-heroes
restart
include parts/settle-in-lobby.drive
tap contest_button/button
tap main/register
wait main/registered
server cooling-fill contest 0
server clock 22h)";
// The country event's season over with a score for the player's country, its results final.
const std::string kCountrySeasonOver = "server country join 1\nserver country score 6500\nserver clock 6480m";
const std::string kCountry = "tap right/lobby_button\nwait CountryEventCanvas\nwait 2\n";
// The quests' awards that show their lock: not the one of a quest done, to claim.
const std::string kQuestsLocked = "quest_row/reward{locked}";
// On the players' ranking board, which the ranking boards' first tab shows beside them, the player's own row, whose tap
// rightly opens nothing.
const std::string kOwnBoardRow = "personal_board/own_row/row";
// The lobby page's empty chest slots, and that row on the board that its ranking button brings.
const std::string kLobbyInert = "chest_slot " + kOwnBoardRow;
// Those of the quests claimed, which say so.
const std::string kQuestsClaimed = "quest_row/reward{claimed}";
// The quests' chest filled by the day's two gifts and three quests claimed.
const std::string kQuestChestFull = R"(server quest-progress 0 100000
server quest-progress 1 100000
server quest-progress 2 100000
restart
include parts/settle-in-lobby.drive
tap right/quest_button
wait quests
tap slots/reward_slot[0]
tap item_reward/continue
wait quests/chest/progress/label/"5/40"
server clock 30m
wait slots/reward_slot[1]/ready
tap slots/reward_slot[1]
tap item_reward/continue
tap quest_row[0]/reward
include quests/see-award.drive
wait quest_row[0]/done
tap quest_row[1]/reward
include quests/see-award.drive
wait quest_row[1]/done
tap quest_row[2]/reward
include quests/see-award.drive
wait quest_row[2]/done
wait quests/chest/full)";

// A player at the top of the trophy road with every award claimed, and the road dragged down to its start, so that
// where it aims, the player's place, lies above.
const std::string kRoadClaimed = "server trophies 4000\nserver trophy-road-claimed 43";
const std::string kToRoadsStart = "\nswipe up 800\nwait 1\nswipe up 800\nwait 1\n";
// Its awards, each claimed: a tap on one does nothing.
const std::string kRoadClaimedAwards = "rewards/road_reward/odd/reward rewards/road_reward/even/reward";
// A road of ten levels and three premium ones, at its top. The client keeps the road's defines in its files, so a new
// version of the defines makes it read them again.
const std::string kShortRoad = "server season-road 10 3\nserver season-pass 12\nserver state old-defines";
// The rewards of the levels up to `last` (as the rows read) claimed, the free ones or both: a tap on one only clicks.
std::string ClaimedUpTo(int last, bool isTicketToo) {
  std::string names;
  for (int level = 1; level <= last; ++level) {
    names += fmt::format("level_{}/level_row/free/reward ", level);
    if (isTicketToo) names += fmt::format("level_{}/level_row/paid/reward ", level);
  }
  return names;
}
// The first payment's heroes, one to choose: the first claimed takes the others and the panel's button with it, so
// the way to the panel makes the first payment's hero claimable anew.
const std::string kFirstTopUpUnclaimed = R"(server first-top-up-unclaimed
restart
include parts/settle-in-lobby.drive
tap left/first_top_up_button
wait first_top_up/claim[2])";
const std::string kStore = "tap lower_bar/tab[0]\nwait store_page\n";
// The refreshes of the day's pack and of the daily specials, which turn what they hold: tapped last, so that what they
// held is tapped before.
const std::string kRefreshesLast = "refresh";
// The evolution store opens at arena rank 3, and its notice shows once, at the store's first opening after. Its trades
// are confirmed in a dialog of their own, whose OK goes after its close: a card that it bought shows no trade again.
const std::string kEvolveStoreOpen = "server trophies 400";
const std::string kEvolveStoreNoticeSeen =
    "wait 2\nif evolve_store_unlock/confirm tap evolve_store_unlock/confirm\nwait no evolve_store_unlock\n";
const std::string kBag = "tap lower_bar/tab[1]\nwait main_bag\n";
// The hero filter's options, each confirmed alone, and the bag's pool that they pick. With every hero, those that the
// deck leaves in the pool tell each option apart, but for the skill Monsters, which no hero bears.
const std::string kHeroPicks = "confirm=pool reset -roles/filter_option[16]";
// A hero's first feat, not won yet by a new player's hero nor by one of a player with every hero: a press on its award,
// which claims it once won, rightly does nothing.
const std::string kFeatNotWon = "award/state/slot/award_tile";
// The pool's heroes not owned, far down the page: only the cards in sight are built, so it is dragged there first.
const std::string kToNotOwned =
    "wait 2\nswipe up 600\nwait 2\nswipe 360 700 to 360 200 1\nwait 1\nreveal not_owned/hero_10022\n";
// The deck's arcane with the cards and the credits to go up a level: its Upgrade, tapped once for the arcanes' details,
// pays the price that it shows. Those that lack either tell so, as the boosts' screen tests hold.
const std::string kArcaneToUpgrade = "server arcane Heal 1 9\nserver deck-arcane Heal\nserver balance Credit 5000";
// The deck emptied by its menu's Clear, which asks first.
const std::string kClearDeck =
    "tap deck_menu\ntap deck_actions/clear\ntap double_check_dialog/confirm\nwait deck/slot[0]/empty\n";
// The bag's controls that rightly show nothing new. Of the skins' tags, the battle backdrop's shows no page of its own:
// it closes the two pages of skins and lights itself.
const std::string kBagInert =
    "main_bag/bag_tabs/tab[0] emoticon_bag/bag_tabs/tab[1] skin_tags_page/bag_tabs/tab[2] skin_tags/tab[0] "
    "skin_tags/tab[2] owned/slot/preview[0] PokerCard_Skin0/button favourite";
const std::string kGuildPage = "tap lower_bar/tab[3]\nwait self_guild\n";
// The bar that the chat's Write brings, its field focused and empty: a tap on the field, or on its send, rightly does
// nothing.
const std::string kChatInputShown = "guild_chat_input//input guild_chat_input///send";
// A cooling store's goods open the purchase dialog that every store shares, whose buy is the store's own: tapped last,
// so that what they sell is tapped before.
const std::string kCoolingGoods = "cooling_store_goods/goods";
const std::string kGuildDetail = "tap lower_bar/tab[3]\ntap self_guild\nwait guild_detail/member[3]\n";
const std::string kMenu = "tap menu/toggle\n";
// Another language chosen on the way to the panel, after each start, so that its OK asks each time before it changes
// the game's language. A tap on the language chosen does nothing.
const std::string kAnotherLanguage = "\ntap select_language/Thai";
const std::string kHistory = "history/body/rows=GetPlayerBattleHistory.BattleHistories";
// A guild's members, which the identity's answer holds with the rest and the membership's alone.
const std::string kMembers = "members=GetGuildIdentity.Members members=GetGuildMembership.Members";
// The war boards' guilds, of the group or of all.
const std::string kWarGuildBoards =
    "guild_page//rows=GetGuildWarGroupRanking.RankingBoard "
    "guild_page//rows=GetGuildWarTotalRanking.RankingBoard member_page//rows=GetGuildMembership.Members>WarTotalDamage";
// A member of a guild at war, with two teams ready; its map, once the war has begun.
// Each challenge joined, its losses used up: going on costs its price.
const std::string kLossesUsedUp = "server trophies 2000\nserver state challenges-to-continue";
const std::string kWar = "server state guild-war-member\nserver cooling-fill guild 2";
// The war begun, and an area's gate and flanks taken by guild mates: the area's strongholds are numbered from 100 times
// its number, counted from one.
std::string StrongholdsTaken(int area) {
  const int first = (area + 1) * 100;
  return fmt::format(
      "\nserver clock 1d\nserver guild-war damage Scout {} 99999\nserver guild-war damage Captain {} 99999\n"
      "server guild-war damage Scout {} 99999",
      first + 1, first + 2, first + 3);
}
const std::string kWarFought = kWar + StrongholdsTaken(0);
const std::string kWarMap = "tap @LobbyMenuGuild\ntap @GuildWarMode\nwait guild_war_area_0\n";
// A guild takes part in a season from its first look at the map. Looked at in the truce, it is ready to fight once the
// war begins; and the season after, its map leads to this one's, whose area was the first.
const std::string kWarLooked =
    kWar + "\nrestart\ninclude parts/settle-in-lobby.drive\n" + kWarMap + "wait no cue_truce 8";
const std::string kWarReady = kWarLooked + "\nserver clock 1d";
// The next season's map, in the second area, once its player has seen how the last season ended.
const std::string kWarMap1 = "tap @LobbyMenuGuild\ntap @GuildWarMode\nwait guild_war_area_1\n";
const std::string kWarNextSeason = kWarLooked + "\nserver clock 7d\nrestart\ninclude parts/settle-in-lobby.drive\n" +
                                   kWarMap1 + "wait guild_war_season_result/close 8\ntap guild_war_season_result/close";
// A battle at the stronghold shown, with the first team, fought to its result. Once the game starts again it shows the
// result that the server holds, not the lobby, so the upload's question is swept by its OK alone, which ends the
// result; from the result, its Cancel is tapped, after which the question does not come again.
const std::string kStrongholdFought =
    "server battle calm\nserver battle rounds 1\ninclude parts/fight-stronghold.drive";
// The war's cue shows once; a start again goes to the map, of the first area or of the next season's second.
std::string WarBegun(int area) {
  return fmt::format("wait 3\nif cue_war tap cue_war/close\nwait no cue_war\nwait guild_war_area_{}/ranking\n", area);
}
const std::string kWarBegun = WarBegun(0);
// The next season's war, in the second area.
const std::string kWarNextSeasonFought = kWarNextSeason + StrongholdsTaken(1);

// The ways that write as the journeys do on theirs, each passing over what it wrote already, as a fresh start takes it.
// The quests: the day's first gift and the first quest claimed.
const std::string kQuestsClaimedOnTheWay = R"(tap right/quest_button
wait quests
wait 1
if slots/reward_slot[0]/ready tap slots/reward_slot[0]
wait 1
if item_reward/continue tap item_reward/continue
wait 1
if quest_row[0]/reward/ready tap quest_row[0]/reward
wait 1
include quests/see-award.drive
wait 1)";
// The deck named anew, as a player names it: the name is the deck's whatever it was.
const std::string kDeckRenamedOnTheWay = R"(wait 1
tap deck/rename
tap modify_name/name
type "Vanguard"
tap modify_name/confirm
wait deck_name/"Vanguard"
wait 1)";
// The daily specials' free first slot, claimed.
const std::string kFreeSpecialOnTheWay = R"(reveal daily_specials/slot[0]
wait 1
if daily_specials/slot[0]/free_card tap daily_specials/slot[0]/free_card
wait 1
if purchase_dialog/buy tap purchase_dialog/buy
wait no purchase_dialog
wait 1)";
// The free special once claimed, which says so.
const std::string kFreeSpecialClaimed = "daily_specials/cards/slot/free_card";
// Beside a write swept late: the first slot's chest ends unlocking 10 s on, within the write's window, and the
// second's, reserved, starts then; the game reads the slots as the player comes back to it.
const std::string kChestEndsBeside = "server chest-ends 0 10 1\nminimise\nwait 0.5\nrestore\nwait 1";

// The page that each tab of the game's strips names, wherever the strip shows: see SweepScreen::Tabs. The guild war's
// boards of the group and of all guilds show one page, each by its own call; the arena's boards of the best players and
// of the newcomers, each by its own request of one call. Where a strip's tabs show one widget with what one answer
// holds, as the days of the event quests, the manual's pages, the kinds of skins and the specials' packages, the page
// is that widget. The bag's strip stands on each of its three pages.
const std::string kTabPages =
    "lower_bar/tab[0]=StorePageCanvas lower_bar/tab[1]=BagPageCanvas lower_bar/tab[2]=LobbyPageCanvas "
    "lower_bar/tab[3]=GuildPageCanvas lower_bar/tab[4]=ChallengePageCanvas "
    "store_tags/tab[0]=content/season_pass store_tags/tab[1]=content/milestones store_tags/tab[2]=content/skin_store "
    "milestones/body//tags/tab=milestones/body skin_kinds/tab=skin_store/sections "
    "bag_tabs/tab[0]=main_bag bag_tabs/tab[1]=emoticon_bag bag_tabs/tab[2]=skin_tags_page "
    "skin_tags/tab[1]=skill_board_skin_bag "
    "days/tab=quests manual/body/tabs/tab=body//pages "
    "friends/body/tabs/tab[0]=invite_page friends/body/tabs/tab[1]=friend_page "
    "ranking_boards/body/tabs/tab[0]=personal_board:GetArenaRankingBoard[BoardType=Elite] "
    "ranking_boards/body/tabs/tab[1]=personal_board:GetArenaRankingBoard[BoardType=Novice] "
    "ranking_boards/body/tabs/tab[2]=guild_board "
    "CountryEventCanvas/boards/tabs/tab[0]=global_board CountryEventCanvas/boards/tabs/tab[1]=country_board "
    "CountryEventCanvas/boards/tabs/tab[2]=accumulated "
    "guild_war_ranking/body/tabs/tab[0]=guild_page:GetGuildWarGroupRanking "
    "guild_war_ranking/body/tabs/tab[1]=guild_page:GetGuildWarTotalRanking "
    "guild_war_ranking/body/tabs/tab[2]=member_page guild_war_ranking/body/tabs/tab[3]=player_page "
    "guild_war_stronghold_ranking/body/tabs/tab[1]=damage_page";

// clang-format off
const Row kRows[] = {
    // The lobby's middle page and what lies over every page.
    {"lobby", S, "lobby page", "new player", "", "wait lobby/battle", "LobbyPageCanvas", kLobbyInert},
    {"lobby", L, "lobby page", "rich, with chests", kRich, "wait lobby/battle", "LobbyPageCanvas", kEmptySlot + " " + kOwnBoardRow},
    {"lobby", L, "lobby page", "pass holder", "server state season-ticket", "wait lobby/battle", "LobbyPageCanvas", kLobbyInert},
    {"lobby", L, "lobby page", "coin event over", kCoinEventOver, "wait lobby/battle", "LobbyPageCanvas", kLobbyInert},
    {"lobby", S, "lower bar", "new player", "", "wait lower_bar", "lower_bar"},
    {"lobby", S, "lobby menu", "new player", "", kMenu + "wait menu/entries", "menu", "", "TrainingBattle"},
    {"lobby", S, "top bars", "new player", "", "wait player_bar", "player_bar currency_bar"},
    {"lobby", L, "chest", "gold", kRich, "tap chest_slot[0]\nwait chest_info", "chest_info"},
    {"lobby", L, "chest", "silver", kRich, "tap chest_slot[1]\nwait chest_info", "chest_info"},
    {"lobby", L, "lobby page", "a chest unlocking, a gift waiting", kRich + "\n" + kGift, kUnlocking, "LobbyPageCanvas", kEmptySlot + " " + kOwnBoardRow},
    {"lobby", L, "lobby page", "two chests unlocking, the server's clock set back", kTwoUnlocking, "wait lobby/battle", "LobbyPageCanvas", kEmptySlot + " " + kOwnBoardRow},
    {"lobby", L, "invitation strip", "a friend's invitation", kInvited, "wait invite_strip 10", "invite_strip"},
    {"lobby", L, "chest", "unlocking", kRich, kUnlocking + "tap chest_slot[0]\nwait chest_info", "chest_info", "", "pay"},
    {"lobby", L, "chest", "another unlocking", kRich, kUnlocking + "tap chest_slot[1]\nwait chest_info", "chest_info", "", "pay"},
    {"lobby", L, "chest", "another unlocking, pass holder", kRich + "\nserver state season-ticket", kUnlocking + "tap chest_slot[1]\nwait chest_info", "chest_info", "", "pay reserve"},
    {"lobby", L, "chest", "little time left", kLittleTimeLeft, "tap chest_slot[0]\nwait chest_info", "chest_info", "", "watch_ad"},
    {"lobby", L, "chest", "little time left, no ads", kNoAdsCard + "restart\ninclude parts/settle-in-lobby.drive\n" + kLittleTimeLeft, "tap chest_slot[0]\nwait chest_info", "chest_info", "", "no_ad"},
    {"lobby", L, "lobby page", "season pass claimed, a returning player", "server state returning-player\nserver season-pass 3\nserver season-claims 3 0", "wait lobby/battle", "LobbyPageCanvas", kLobbyInert},
    {"lobby", L, "lobby page", "season pass gathering gold", "server season-pass 999\nserver season-claims 999 0", "wait lobby/battle", "LobbyPageCanvas", kLobbyInert},
    {"lobby", L, "gift box", "two gifts", kGift, "tap gift_button\nwait gift_box", "gift_box", "", "claim", "gifts=GetGiftBoxInfo.GiftList"},
    // The other pages.
    {"pages", S, "store page", "new player", "", kStore, "StorePageCanvas", "store_tags/tab[0]", kRefreshesLast},
    {"pages", L, "store page", "rich", kRich, kStore, "StorePageCanvas", "store_tags/tab[0]", kRefreshesLast},
    {"pages", L, "store page", "pass holder", "server state season-ticket", kStore, "StorePageCanvas", "store_tags/tab[0]", kRefreshesLast},
    {"pages", L, "store page", "evolution store open, a draw pack recommended", kEvolveStoreOpen + "\nserver gift-pack-notice 301", kStore + kEvolveStoreNoticeSeen, "StorePageCanvas", "store_tags/tab[0]", kRefreshesLast},
    {"pages", L, "store specials", "new player", "", kStore + "tap store_tags/tab[1]\nwait milestones", "StorePageCanvas", "tags/tab[0]", kRefreshesLast},
    {"pages", L, "skin store", "new player", "", kStore + "tap store_tags/tab[2]\nwait skin_store", "skin_store", "skin_kinds/tab[0]"},
    {"pages", S, "bag page", "new player", "", kBag, "BagPageCanvas", kBagInert},
    {"pages", L, "bag page", "every hero", kRich, kBag, "BagPageCanvas", kBagInert},
    // The cards show each hero's attack, as the hero's page does: four taps of the sort, from the level past the ranks
    // and the life.
    {"pages", L, "bag page", "every hero, sorted by attack", kRich, kBag + "tap main_bag/sort\ntap main_bag/sort\ntap main_bag/sort\ntap main_bag/sort\nwait hero_10011/attack", "BagPageCanvas", kBagInert},
    {"pages", L, "hero detail", "new player", "", kBag + "tap hero_10011/card\nwait hero_detail", "hero_detail", "favourite " + kFeatNotWon},
    {"pages", L, "hero detail", "every hero, rich", kRich, kBag + "tap hero_10011/card\nwait hero_detail", "hero_detail", "favourite " + kFeatNotWon},
    // A hero past the first, whose level up speaks in its own voice rather than the first's.
    {"pages", L, "hero detail", "a later hero, rich", kRich, kBag + "tap hero_10013/card\nwait hero_detail", "next_level"},
    {"pages", L, "hero detail", "a hero not owned", "", kBag + kToNotOwned + "tap not_owned/hero_10022/card\nwait hero_detail", "hero_detail"},
    {"pages", L, "bag page", "a deck cleared", "", kBag + kClearDeck, "BagPageCanvas"},
    {"pages", L, "deck menu", "a deck copied", "", kBag + "tap deck_menu\ntap deck_actions/copy\nwait no deck_actions\ntap deck_menu\nwait deck_actions/paste", "deck_actions", "", "clear"},
    {"pages", L, "arcanes", "every arcane, the deck's to upgrade", "server state all-arcanes\n" + kArcaneToUpgrade, kBag + "tap deck/arcane\nwait ArcaneDialogCanvas", "ArcaneDialogCanvas"},
    {"pages", L, "mastery", "new player", "", kBag + "tap deck/mastery\nwait MasteryDialogCanvas", "MasteryDialogCanvas"},
    {"pages", L, "hero filter", "every hero", "server state all-heroes", kBag + "tap pool/filter\nwait hero_filter", "hero_filter", "", "", "", false, "", kHeroPicks},
    {"pages", S, "guild page", "locked", "", "tap lower_bar/tab[3]\nwait locked", "GuildPageCanvas", "", "", "", true},
    {"pages", S, "guild page", "no guild, none to join", "server trophies 300", "tap lower_bar/tab[3]\nwait keyword", "GuildPageCanvas"},
    {"pages", L, "guild page", "no guild, four to join", kGuilds, "tap lower_bar/tab[3]\nwait card[3]", "GuildPageCanvas", "", "", "guilds=GetRecommendedGuild.Guilds"},
    {"pages", S, "guild page", "leader", kGuildLed, kGuildPage, "GuildPageCanvas"},
    {"pages", L, "guild page", "member", kGuildJoined, kGuildPage, "GuildPageCanvas"},
    {"pages", S, "challenge page", "locked", "", "tap lower_bar/tab[4]\nwait ChallengePage", "ChallengePageCanvas", "", "", "", true},
    {"pages", L, "challenge page", "open", "server trophies 2000", "tap lower_bar/tab[4]\nwait ChallengePage", "ChallengePageCanvas"},
    {"pages", L, "challenge entry", "open", "server trophies 2000", "tap lower_bar/tab[4]\ntap slot[0]/enter\nwait confirm", "ChallengeCanvas/confirm", "", "join"},
    {"pages", L, "challenge page", "losses used up", kLossesUsedUp, "tap lower_bar/tab[4]\nwait ChallengePage", "ChallengePageCanvas"},
    {"pages", L, "challenge detail", "losses used up", kLossesUsedUp, "tap lower_bar/tab[4]\ntap slot[0]/enter\nwait detail/costContinue", "ChallengeCanvas/detail", "", "costContinue"},
    // The store's dialogs.
    {"store", S, "purchase dialog", "diamonds for money", "", kStore + "reveal diamonds/goods_card[0]\ntap diamonds/goods_card[0]\nwait purchase_dialog", "StoreDialogCanvas/purchase_dialog"},
    {"store", L, "purchase dialog", "credits, rich", kRich, kStore + "reveal credits/goods_card[0]\ntap credits/goods_card[0]\nwait purchase_dialog", "StoreDialogCanvas/purchase_dialog"},
    {"store", L, "purchase dialog", "credits, broke", "server state broke", kStore + "reveal credits/goods_card[0]\ntap credits/goods_card[0]\nwait purchase_dialog", "StoreDialogCanvas/purchase_dialog"},
    {"store", L, "store chest", "rich", kRich, kStore + "reveal chests/goods_card[0]\ntap chests/goods_card[0]\nwait chests", "ChestDialogCanvas"},
    {"store", L, "chest odds", "new player", "", kStore + "wait 2\nreveal chest_odds_button/open\ntap chest_odds_button/open\nwait chest_odds", "chest_odds"},
    {"store", L, "daily specials", "new player", "", kStore + "reveal daily_specials/info\ntap daily_specials/info\nwait daily_specials", "daily_specials", "daily_specials//info", "pay"},
    {"store", L, "evolution store", "evolution coins to spend", kEvolveStoreOpen + "\nserver balance EvoCoin 200", kStore + kEvolveStoreNoticeSeen + "reveal evolve_store_entry\ntap evolve_store_entry\nwait evolve_store", "evolve_store evolve_double_check", "", kRefreshesLast + " confirm"},
    {"store", L, "gift pack", "new player", "", kStore + "reveal daily_pack/gift_pack\ntap daily_pack/gift_pack\nwait StoreDialogCanvas", "StoreDialogCanvas/purchase_dialog"},
    // The panels of the lobby's side buttons and bars.
    {"panels", S, "first top-up", "new player", "", "tap left/first_top_up_button\nwait first_top_up", "first_top_up"},
    {"panels", L, "first top-up", "paid, each hero claimed anew", "", kFirstTopUpUnclaimed, "first_top_up", "", "claim"},
    {"panels", S, "login awards", "new player", "", "tap left/login_award_button\nwait login_awards", "login_awards"},
    {"panels", L, "piggy bank", "new player", "", "tap left/piggy_bank_button\nwait piggy_bank", "piggy_bank"},
    {"panels", L, "piggy bank", "full", "server piggy-bank 5000", "tap left/piggy_bank_button\nwait piggy_bank", "piggy_bank"},
    {"panels", S, "top-ups", "new player", "", "tap left/charge_cash_button\nwait charge_cash", "charge_cash"},
    {"panels", L, "top-ups", "paid 20 USD", "server top-up 2000", "tap left/charge_cash_button\nwait charge_cash", "charge_cash"},
    {"panels", L, "newcomer quests", "new player, a quest done", "server event-quest-progress 101 1 2 999", "tap left/novice_button\nwait EventQuestCanvas", "EventQuestCanvas", "days/tab[0]"},
    {"panels", L, "country event", "not joined", "", "tap right/lobby_button\nwait CountryEventCanvas", "CountryEventCanvas", "", "country"},
    {"panels", L, "country event", "not joined, joining at random", "", "tap right/lobby_button\nwait CountryEventCanvas", "CountryEventCanvas", "", "random"},
    {"panels", L, "country event", "joined", "server country join 1", "tap right/lobby_button\nwait CountryEventCanvas", "CountryEventCanvas", "boards/tabs/tab[0]", "", "global_board/list=GetCountryEventRankingResult.NationalTopPlayers"},
    {"panels", L, "country event", "the season's end", kCountrySeasonOver, kCountry + "wait season_end", "CountryEventCanvas", "", "claim"},
    {"panels", L, "country event", "a past season's award", kCountrySeasonOver, kCountry + "if season_end/claim tap season_end/claim\nwait banner/pending_reward", "CountryEventCanvas", "", "pending_reward"},
    {"panels", L, "contest", "new player", "", "tap contest_button/button\nwait ContestBattleCanvas", "ContestBattleCanvas"},
    {"panels", L, "contest", "open", "server trophies 2000", "tap contest_button/button\nwait ContestBattleCanvas", "ContestBattleCanvas", "slot_button[0]"},
    {"panels", L, "contest", "battles open, signed up", kContestEntered, "tap contest_button/button\nwait 2\nif season_start wait no season_start 5\nwait main/startBattle", "ContestBattleCanvas", "slot_button[0]", "startBattle"},
    {"panels", L, "contest", "a season on, its award waiting", kContestEntered + "\nserver clock 7d", "tap contest_button/button\nwait 2\nif season_end/confirm tap season_end/confirm\nwait main/pendingReward", "ContestBattleCanvas", "slot_button[0]", "register pendingReward"},
    {"panels", S, "quests", "new player", "", "tap right/quest_button\nwait quests", "quests", kQuestsLocked},
    {"panels", L, "quests", "one done", "server quest-progress 0 100", "tap right/quest_button\nwait quests", "quests", kQuestsLocked},
    {"panels", L, "quests", "the chest full", kQuestChestFull, "tap right/quest_button\nwait quests/chest/full", "quests", kQuestsClaimed, "open"},
    {"panels", S, "friends", "none", "", "tap right/friend_button\nwait friends", "friends", "tabs/tab[0]"},
    {"panels", L, "friends", "thirty and a request", kFriends, "tap right/friend_button\ntap friends/tabs/tab[1]\nwait friend_page", "friends", "tabs/tab[1]", "", "friend_page//list=GetFriendList.FriendList+1 applicants/frame//list=GetFriendAllowRequestList.FriendList"},
    {"panels", L, "friends", "a request, declined", kFriends, kFriendRequests, "applicants/frame", "", "info agree"},
    {"panels", L, "friends", "a request, all declined", kFriends, kFriendRequests, "applicants/frame", "", "info agree decline"},
    {"panels", L, "friends' decline all question", "a request", kFriends, kFriendRequests + "\ntap applicants/decline_all\nwait double_check_dialog", "double_check_dialog", "", "confirm"},
    {"panels", L, "friends' removal question", "thirty friends", kFriends, kFriendRemoval, "double_check_dialog", "", "confirm", "friend_page//list=GetFriendList.FriendList+1"},
    {"panels", L, "friends", "a code typed", "server friend make Bo BO2345678 500", kFriendList + "tap friend_page//code\ntype \"BO2345678\"", "friends", "", "join"},
    {"panels", L, "friends", "a friend's invitation", kInvited, "wait invite_strip 10\ntap right/friend_button\nwait invite_card/accept", "friends", "tabs/tab[1]", "accept"},
    {"panels", S, "ranking boards", "new player", "", "tap right/ranking_button\nwait ranking_boards", "ranking_boards", kOwnBoardRow, "", "top_list=GetArenaRankingBoard.TopPlayers"},
    {"panels", L, "ranking boards", "thirty guilds on the board", "server guilds 30", "tap right/ranking_button\ntap ranking_boards/tabs/tab[2]\nwait 1", "ranking_boards", kOwnBoardRow, "", "guild_board/rows=GetGuildRankingBoard.Board top_list=GetArenaRankingBoard.TopPlayers"},
    {"panels", L, "arena rank", "new player", "", "tap arena\ntap trophy_road/info\nwait rank_info", "rank_info"},
    {"panels", S, "trophy road", "new player", "", "tap arena\nwait trophy_road", "trophy_road"},
    {"panels", L, "trophy road", "far along", "server trophies 2000", "tap arena\nwait trophy_road", "trophy_road"},
    {"panels", L, "trophy road", "far along, scrolled above", "server trophies 2000", "tap arena\nwait trophy_road\nwait 2\nswipe down 800\nwait 1\nswipe down 800\nwait 1\nwait trophy_road/down", "trophy_road"},
    {"panels", L, "trophy road", "every award claimed, scrolled away", kRoadClaimed, "tap arena\nwait trophy_road\nwait 2" + kToRoadsStart + "wait trophy_road/up", "trophy_road", kRoadClaimedAwards},
    {"panels", S, "season pass", "no pass", "", "tap season_pass\nwait SeasonPassCanvas", "SeasonPassCanvas"},
    {"panels", L, "season pass", "pass holder", "server state season-ticket\nserver season-pass 5", "tap season_pass\nwait SeasonPassCanvas", "SeasonPassCanvas"},
    {"panels", L, "season pass", "no pass, far down, claimed to the last opening", "server season-pass 24\nserver season-claims 9 -1", "tap season_pass\nwait SeasonPassCanvas", "SeasonPassCanvas", ClaimedUpTo(10, false)},
    {"panels", L, "season pass", "pass holder among the premium levels, all below claimed", "server state season-ticket\nserver season-pass 35\nserver season-claims 29 29", "tap season_pass\nwait SeasonPassCanvas\nwait premium_bar/upgrade", "SeasonPassCanvas", ClaimedUpTo(30, true)},
    {"panels", L, "season pass", "premium holder among the premium levels", "server state season-premium\nserver season-pass 32\nserver season-claims 29 29 31", "tap season_pass\nwait SeasonPassCanvas\nwait premium_row/buy", "SeasonPassCanvas", ClaimedUpTo(30, true) + "level_31/premium_row/reward_slot/reward level_32/premium_row/reward_slot/reward"},
    {"panels", L, "season pass", "no pass, at a short road's end", kShortRoad + "\nserver season-claims 9 -1", "tap season_pass\nwait SeasonPassCanvas", "SeasonPassCanvas", ClaimedUpTo(10, false)},
    {"panels", L, "season pass", "pass holder, at a short road's end", "server state season-ticket\n" + kShortRoad + "\nserver season-claims 9 9", "tap season_pass\nwait SeasonPassCanvas", "SeasonPassCanvas", ClaimedUpTo(10, true)},
    {"panels", S, "identity card", "own", "", "tap player_bar/identity\nwait identity_card", "identity_card"},
    {"panels", L, "identity card", "another guild's leader", kGuilds, "tap lower_bar/tab[3]\ntap card[0]\nwait guild_detail/join\ntap guild_detail/member[0]/row\ntap identity\nwait identity_card", "identity_card"},
    {"panels", L, "identity card", "a friend, another guild's leader", kGuilds + "\nserver friend befriend Lea", "tap lower_bar/tab[3]\ntap card[0]\nwait guild_detail/join\ntap guild_detail/member[0]/row\ntap identity\nwait identity_card", "identity_card", "", "delete"},
    // The panels of the menu.
    {"menu", S, "settings", "new player", "", kMenu + "tap menu/Setting\nwait settings", "settings/header settings/body", "", "logout"},
    {"menu", L, "language", "new player", "", kMenu + "tap menu/Setting\ntap settings/language\nwait select_language" + kAnotherLanguage, "select_language", "Thai", "Thai confirm"},
    {"menu", S, "mailbox", "empty", "", kMenu + "tap menu/Mail\nwait mailbox", "mailbox", "", "", kMails},
    {"menu", L, "mailbox", "three mails", kMail, kMenu + "tap menu/Mail\nwait mailbox/mails", "mailbox", "", "", kMails},
    {"menu", L, "mailbox", "a mail of evolution coins", "server mail gift EvoCoin:0:40", kMenu + "tap menu/Mail\nwait mailbox/mails", "mailbox", "", "", kMails},
    {"menu", L, "mailbox", "three mails, claimed all at once", kMail, kMenu + "tap menu/Mail\nwait mailbox/mails", "mailbox", "", "claim award", kMails},
    {"menu", S, "community links", "new player", "", kMenu + "tap menu/Forum\nwait forum", "forum"},
    {"menu", L, "manual", "new player", "", kMenu + "tap menu/GameManual\nwait manual", "manual", "tabs/tab[0]"},
    {"menu", L, "news", "new player", "", kMenu + "tap menu/WebAnnouncement\nwait news", "news"},
    {"menu", L, "battle records", "new player", "", kMenu + "tap menu/BattleHistory\nwait history", "history", "", "", kHistory},
    {"menu", L, "battle records", "a battle lost", "include parts/lose-arena-battle.drive", kMenu + "tap menu/BattleHistory\nwait history/rows", "history", "", "", kHistory},
    // The guild's page, its detail panel and what its rows open, for each role.
    {"guild", S, "guild detail", "leader", kGuildLed, kGuildDetail, "guild_detail", "", "", kMembers},
    {"guild", L, "guild detail", "co-leader", kCoLeader, kGuildDetail, "guild_detail", "", "", kMembers},
    {"guild", L, "guild detail", "elder", kElder, kGuildDetail, "guild_detail", "", "", kMembers},
    {"guild", L, "guild detail", "member", kGuildJoined, kGuildDetail, "guild_detail", "", "quit", kMembers},
    {"guild", L, "guild detail", "another guild's, open", kGuilds, "tap lower_bar/tab[3]\ntap card[0]\nwait guild_detail/join", "guild_detail", "", "join", kMembers},
    {"guild", L, "guild detail", "co-leader, taking requests", kHallCoLeader, "tap lower_bar/tab[3]\ntap self_guild\nwait guild_detail/applications", "guild_detail", "", "", kMembers},
    {"guild", L, "guild detail", "another guild's, asked to join", kGuilds, "tap lower_bar/tab[3]\ntap card[1]\nwait guild_detail/member[0]\nif guild_detail/join tap guild_detail/join\nwait guild_detail/applied", "guild_detail", "", "", kMembers},
    {"guild", S, "member menu", "leader on a co-leader", kGuildLed, kGuildDetail + "tap guild_detail/member[0]/row\nwait change_role", "member_menu"},
    {"guild", L, "member menu", "leader on an elder", kGuildLed, kGuildDetail + "tap guild_detail/member[1]/row\nwait change_role", "member_menu"},
    {"guild", L, "member menu", "co-leader on an elder", kCoLeader, kGuildDetail + "tap guild_detail/member[2]/row\nwait change_role", "member_menu"},
    {"guild", L, "member menu", "elder on a member", kElder, kGuildDetail + "tap guild_detail/member[4]/row\nwait kick", "member_menu", "", "kick"},
    {"guild", L, "member menu", "co-leader on a member", kCoLeader, kGuildDetail + "tap guild_detail/member[4]/row\nwait change_role", "member_menu"},
    {"guild", L, "member menu", "member on the leader", kGuildJoined, kGuildDetail + "tap guild_detail/member[0]/row\nwait identity", "member_menu"},
    {"guild", L, "member menu", "member on a mate in a battle", kGuildJoined + "\nserver rival Di battle", kGuildDetail + "tap guild_detail/member[4]/row\nwait watch", "member_menu"},
    {"guild", S, "role dialog", "leader on a co-leader", kGuildLed, kGuildDetail + "tap guild_detail/member[0]/row\ntap change_role\nwait guild_roles", "guild_roles"},
    {"guild", L, "role dialog", "leader on a member", kGuildLed, kGuildDetail + "tap guild_detail/member[3]/row\ntap change_role\nwait guild_roles", "guild_roles", "", "role_button/button[0]"},
    {"guild", S, "role dialog", "co-leader on an elder", kCoLeader, kGuildDetail + "tap guild_detail/member[2]/row\ntap change_role\nwait guild_roles", "guild_roles"},
    {"guild", L, "role dialog", "co-leader on a member", kCoLeader, kGuildDetail + "tap guild_detail/member[4]/row\ntap change_role\nwait guild_roles", "guild_roles"},
    {"guild", L, "role confirmation", "leader on a co-leader", kGuildLed, kGuildDetail + "tap guild_detail/member[0]/row\ntap change_role\ntap guild_roles/role_button[1]/button\nwait double_check_dialog", "double_check_dialog"},
    {"guild", L, "join requests", "none", kHallCoLeader, "tap lower_bar/tab[3]\ntap self_guild\ntap guild_detail/applications\nwait guild_applications", "guild_applications"},
    {"guild", L, "join requests", "two", kApplicants, "tap lower_bar/tab[3]\ntap self_guild\ntap guild_detail/applications\nwait guild_applications\nwait 1", "guild_applications", "", "agree reject reject_all", "applications=GetAllJoinApplications.JoinApplications"},
    {"guild", L, "join requests", "two, declined at once", kApplicants, "tap lower_bar/tab[3]\ntap self_guild\ntap guild_detail/applications\nwait guild_applications\nwait 1", "guild_applications", "", "agree reject"},
    {"guild", L, "decline all question", "two requests", kApplicants, "tap lower_bar/tab[3]\ntap self_guild\ntap guild_detail/applications\nwait guild_applications\nwait 1\ntap guild_applications/reject_all\nwait double_check_dialog", "double_check_dialog", "", "confirm"},
    {"guild", L, "guild settings", "leader", kGuildLed, kGuildDetail + "tap guild_detail/settings\nwait guild_form", "guild_form", "badge_cell/button[0] open"},
    {"guild", L, "guild chat", "member", kGuildJoined, kGuildPage + "tap chat_room\nwait guild_chat", "guild_chat", kChatInputShown},
    {"guild", L, "guild bulletin", "co-leader", kCoLeader, kGuildPage + "tap bulletin\nwait guild_bulletin", "guild_bulletin"},
    {"guild", L, "guild bulletin", "member", kGuildJoined, kGuildPage + "tap bulletin\nwait guild_bulletin", "guild_bulletin"},
    // Today's award is claimed by its claim beneath the card here, and by the card itself on the seventh day.
    {"guild", L, "guild login awards", "member", kGuildJoined, kGuildPage + "tap login_award\nwait guild_login", "guild_login", "", "daily/state/slot/award_tile"},
    {"guild", L, "guild login awards", "the seventh day in a row", kGuildJoined + kSevenDays, kGuildPage + "tap login_award\nwait guild_login", "guild_login"},
    {"guild", L, "guild store", "member", kGuildJoined, kGuildPage + "tap guild_store\nwait CoolingStoreCanvas", "CoolingStoreCanvas", "", kCoolingGoods},
    {"guild", L, "guild search filter", "nine guilds apart", kGuildsToFilter, "tap lower_bar/tab[3]\ntap filter\nwait guild_filter", "guild_filter", "", "", "", false, kGuildFilterRows},
    {"guild", L, "guild founding", "no guild", kGuilds, "tap lower_bar/tab[3]\ntap create\nwait guild_form", "guild_form", "badge_cell/button[0] open"},
    // The guild war's map in its truce and in its war, a stronghold and the boards; what their taps open is swept one
    // level down.
    {"war", L, "guild war map", "truce", kWar, kWarMap + "wait no cue_truce 8", "guild_war_area_0", "rule_tab"},
    {"war", L, "guild war map", "war", kWar + "\nserver clock 1d", kWarMap + kWarBegun, "guild_war_area_0"},
    {"war", L, "guild war map", "truce, after a season", kWarNextSeason, kWarMap1 + "wait 3\nif cue_truce tap cue_truce/close\nwait no cue_truce\nwait guild_war_area_1/to_last", "guild_war_area_1"},
    {"war", L, "guild war season result", "after a season", kWarLooked + "\nserver clock 7d", kWarMap1 + "wait guild_war_season_result/close 8", "top_card", "row_button"},
    {"war", L, "guild war map", "the last season's, from the next truce", kWarNextSeason, kWarMap1 + "wait 3\nif cue_truce tap cue_truce/close\nwait no cue_truce\ntap guild_war_area_1/to_last\nwait guild_war_area_0/to_current", "guild_war_area_0"},
    {"war", L, "guild war map", "war, strongholds taken", kWarFought, kWarMap + kWarBegun + "wait 6\nif cue_cleared tap cue_cleared/close", "guild_war_area_0"},
    {"war", L, "guild war map", "the next season's war, strongholds taken", kWarNextSeasonFought, kWarMap1 + WarBegun(1) + "wait 6\nif cue_cleared tap cue_cleared/close", "guild_war_area_1"},
    {"war", S, "guild war stronghold", "war", kWar + "\nserver clock 1d", kWarMap + kWarBegun + "tap guild_war_area_0/stronghold[0]\nwait guild_war_stronghold/team_slot[0]", "guild_war_stronghold", "tabs/tab[0] slot_button[0]"},
    {"war", L, "stronghold runes", "three on offer", "server balance Diamond 10", "runes 3\nwait select_runes/rune_option[2]", "select_runes", "", "confirm"},
    {"war", L, "guild war stronghold", "war, one that takes runes", kWar + "\nserver clock 1d", kWarMap + kWarBegun + "tap guild_war_area_0/stronghold[1]\nwait guild_war_stronghold/team_slot[0]", "guild_war_stronghold", "tabs/tab[0] slot_button[0]"},
    {"war", L, "guild war stronghold", "war, the guild ready since the truce", kWarReady, kWarMap + kWarBegun + "tap guild_war_area_0/stronghold[0]\nwait guild_war_stronghold/team_slot[0]", "guild_war_stronghold", "tabs/tab[0] slot_button[0]", "start"},
    {"war", L, "guild war result", "a stronghold battle won", kWarReady, kWarMap + kWarBegun + "tap guild_war_area_0/stronghold[0]\nwait guild_war_stronghold/team_slot[0]\n" + kStrongholdFought, "guild_war_game_result", "", "commit"},
    {"war", L, "guild war upload question", "a stronghold battle won", kWarReady, kWarMap + kWarBegun + "tap guild_war_area_0/stronghold[0]\nwait guild_war_stronghold/team_slot[0]\n" + kStrongholdFought + "\ntap guild_war_game_result/commit\nwait double_check_dialog", "double_check_dialog/frame//confirm"},
    {"war", L, "guild war boards", "war, strongholds taken", kWarFought, kWarMap + kWarBegun + "wait 6\nif cue_cleared tap cue_cleared/close\ntap guild_war_area_0/ranking\nwait guild_war_ranking/guild_page/rows/guild_row[0]", "guild_war_ranking", "tabs/tab[0]", "", kWarGuildBoards},
    {"war", L, "guild war boards", "war, the player fought twice", kWarFought + "\nserver guild-war damage player 104 1000\nserver guild-war damage player 105 1000", kWarMap + kWarBegun + "wait 6\nif cue_cleared tap cue_cleared/close\ntap guild_war_area_0/ranking\nwait guild_war_ranking/guild_page/rows/guild_row[0]", "guild_war_ranking", "tabs/tab[0]", "", kWarGuildBoards},
    // The coin event's games and the other pages of the carousel, each while it runs.
    {"events", S, "lucky wheel", "running", OnlyEvent("lucky-wheel") + "server balance EventCoin 100", EventPage("lucky_wheel"), "lucky_wheel"},
    {"events", L, "lucky wheel", "running beside the live stream", WheelBesideLive(), EventPage("lucky_wheel"), "lucky_wheel"},
    {"events", L, "bet wheel", "running, in a country", OnlyEvent("bet-wheel") + "server country join 1\nserver balance EventCoin 100", EventPage("bet_wheel"), "bet_wheel", "dec_bet"},
    {"events", L, "box lottery", "running", OnlyEvent("box-lottery") + "server balance EventCoin 100", EventPage("box_lottery"), "box_lottery"},
    {"events", L, "poking lottery", "running", OnlyEvent("poking") + "server balance EventCoin 100", EventPage("poking_lottery"), "poking_lottery"},
    {"events", L, "event store", "running", OnlyEvent("event-store"), EventPage("CoolingStoreCanvas"), "CoolingStoreCanvas", "", kCoolingGoods},
    {"events", L, "live stream", "tips", kLive + "server live start 30 600", EventPage("tutorial/tip[3]"), "AIDrawEventCanvas"},
    {"events", L, "live stream", "on air", kLive + "server live start 0 600", kLiveTipsSeen, "AIDrawEventCanvas"},
    {"events", L, "live stream", "on air, its gift locked", kLive + "server live start 0 600", kLiveTipsSeen, "reward/locked"},
    {"events", L, "live stream", "on air, commented", kLiveCommented, kLiveTipsSeen + "\nwait reward/claimable/claim", "AIDrawEventCanvas", "", "claim"},
    {"events", L, "live stream", "on air, a comment typed", kLive + "server live start 0 600", kLiveTipsSeen + "\ntap custom_reply/input\ntype \"Hello\"\nkey escape", "AIDrawEventCanvas"},
    {"events", L, "live stream", "over", kLive + "server live start 0 600\nserver live end", kLiveTipsSeen, "AIDrawEventCanvas"},
    {"events", L, "event quests", "running, a quest done", OnlyEvent("harvest") + "server event-quest-progress 301 1 2 999", EventPage("event_quests"), "event_quests", "days/tab[0]"},
    {"events", L, "event quests", "claims ended", OnlyEvent("harvest") + "server period-event 101 end", EventPage("event_quests"), "event_quests", "days/tab[0]"},
    // Where the journeys stand as they write: each write swept late follows the way's own writes, whose answers the
    // game heard and of which it has read nothing again, and some beside a lobby chest that ends unlocking, and one
    // reserved after it that then starts, while the write is unsure.
    {.Group = "late", .In = L, .Screen = "quests", .State = "the day's first gift and a quest claimed on the way, a chest ending beside", .Setup = "server quest-progress 0 100\nserver chest Silver Gold", .Reach = kQuestsClaimedOnTheWay, .Scope = "quests", .Inert = kQuestsLocked + " " + kQuestsClaimed, .IsLateAfterItsWay = true, .BesideLate = kChestEndsBeside},
    {.Group = "late", .In = L, .Screen = "season pass", .State = "pass holder, a chest ending and one reserved beside", .Setup = "server state season-ticket\nserver season-pass 5\nserver balance Diamond 1000\nserver chest Silver Gold", .Reach = "tap season_pass\nwait SeasonPassCanvas", .Scope = "SeasonPassCanvas next_level", .BesideLate = kChestEndsBeside},
    {.Group = "late", .In = L, .Screen = "bag page", .State = "the deck renamed on the way", .Setup = "server arcane Heal 1 9\nserver arcane AddShield 1 9", .Reach = kBag + kDeckRenamedOnTheWay, .Scope = "BagPageCanvas", .Inert = kBagInert, .IsLateAfterItsWay = true},
    {.Group = "late", .In = L, .Screen = "deck menu", .State = "the deck renamed on the way", .Setup = "", .Reach = kBag + kDeckRenamedOnTheWay + "\ntap deck_menu\nwait deck_actions", .Scope = "deck_actions", .Last = "clear", .IsLateAfterItsWay = true},
    {.Group = "late", .In = L, .Screen = "arcanes", .State = "every arcane, the deck renamed on the way", .Setup = "server state all-arcanes\n" + kArcaneToUpgrade, .Reach = kBag + kDeckRenamedOnTheWay + "\ntap deck/arcane\nwait ArcaneDialogCanvas", .Scope = "ArcaneDialogCanvas", .IsLateAfterItsWay = true},
    {.Group = "late", .In = L, .Screen = "store page", .State = "the day's free special claimed on the way", .Setup = "server balance Diamond 1000", .Reach = kStore + kFreeSpecialOnTheWay, .Scope = "StorePageCanvas", .Inert = "store_tags/tab[0] " + kFreeSpecialClaimed, .Last = kRefreshesLast, .IsLateAfterItsWay = true},
};
// clang-format on

// The controls that no state reaches, and why: a screen ("" for any) and the control as `Inert` names it. The long
// form fails on a control that no state reached and that this table doesn't name, and on a row here that names one of
// its screens' controls that a state did reach.
struct NotReached {
  const char* Screen;
  const char* Control;
  const char* Why;
};
// clang-format off
const NotReached kNotReached[] = {
    // Shown, but no control there: a part under a card that takes the press, or a picture that opens no tip.
    {"", "shop_item/hero", "a goods card's hero portrait, off for the goods of these states; the card takes the press"},
    {"", "shop_item/chest_hero", "a goods card's chest hero, off for the goods of these states; the card takes the press"},
    {"", "award_tile", "an award's picture that takes no press where it stands"},
    {"", "awards/tile", "an award of a reward's tip, shown only"},
    {"", "bigReward/tile", "the big award's picture, shown only"},
    {"", "reward_slot//tile", "an award's picture, shown only"},
    // Where a tap elsewhere takes them away first, or what they do is done.
    {"guild war map", "guild_war_ranking_reward/frame//entries/content/reward_entry/content/award", "the fourth award of an entry of the war's awards, built as the panel opens but out of reach by its turn"},
    {"join requests", "reject_all > LobbySystemCanvas/double_check_dialog/frame//confirm", "Decline All's OK: where Decline All goes last, the agree and decline before it leave no request to decline; the decline all question's own row taps it"},
    // Once the upload's question is closed, a start again shows the result that the server holds rather than the
    // lobby, so the question comes back only on the way of its own row, which taps its OK.
    {"guild war result", "commit > LobbySystemCanvas/double_check_dialog/frame//confirm", "the upload's OK, tapped as the upload question's own: it is gone once the question's Cancel has closed it"},
    {"guild war result", "commit > LobbySystemCanvas/double_check_dialog/frame/close", "the upload question's close, gone once its Cancel has closed it: the question's own row taps it"},
    // What a state of another screen alone shows, or what the screen hides in every state.
    {"store chest", "chest_info/frame//start", "a chest bought in the store opens at once; only a slot's chest unlocks"},
    {"store chest", "ad_offer/watch_ad", "only for a slot's chest that unlocks"},
    {"chest", "sandbox_sheet///succeed", "the advert's sheet that Watch Ad brings: its Fail, tapped first, ends the chest's advert, so that the rest are gone by their turn"},
    {"chest", "sandbox_sheet///cancel", "the advert's sheet that Watch Ad brings: its Fail, tapped first, ends the chest's advert, so that the rest are gone by their turn"},
    {"store chest", "ad_offer/no_ad", "only for a slot's chest that unlocks"},
    {"store chest", "pass_offer/buy_pass", "only for a slot's second chest"},
    {"store chest", "reserve_offer/reserve", "only for a slot's second chest"},
    {"store specials", "sandbox_sheet///succeed", "the payment sheet that a monthly card's buy brings: its Fail, tapped first, ends the purchase, so that the rest are gone by their turn"},
    {"store specials", "sandbox_sheet///cancel", "the payment sheet that a monthly card's buy brings: its Fail, tapped first, ends the purchase, so that the rest are gone by their turn"},
    {"settings", "content/account//apple", "the Apple sign-in, which the account section keeps hidden in every layout"},
    {"settings", "sections/content/account/delete", "the account's deletion, hidden in every layout of the section"},
    {"settings", "content/account//facebook", "Facebook's sign-in, gone by its turn once Google's, tapped before it, bound the account on the sandbox sheet that it brought"},
    {"bag page", "content/deck//clear", "the deck panel's own Clear, which the main bag never shows: its deck is cleared from the deck's menu (swept as the deck menu)"},
    {"hero detail", "status/hero_card/card", "the detail's own hero card, which opens nothing there"},
    {"challenge entry", "reward_slot/get", "a win's claim, which lies over its award only once the win is to be claimed: the entry's awards are not won yet"},
    {"challenge detail", "reward_slot/get", "a win's claim, which lies over its award only once the win is to be claimed: the detail's state has won none"},
    {"challenge detail", "option/battle", "the battle of a challenge with losses left: the detail's state has used them up, to be paid for (its battle is played by the challenge journey)"},
    {"challenge detail", "option/buySeasonPass", "the season-pass option's, shown to a pass holder in place of the paid continue that the detail's state shows"},
    {"challenge detail", "option/passContinueButton", "the season-pass option's, shown to a pass holder in place of the paid continue that the detail's state shows"},
    {"challenge detail", "option/finish", "a finished challenge's option: the detail's state has won none"},
    // The season pass's list takes its rows, of every kind, from one template, whose parts of the other kinds stay
    // hidden in each row: the title, a free and ticket level, the premium bar, a premium level and the overflow's rule.
    {"season pass", "level_row/free/reward", "a free and ticket level's part of a row of another kind, hidden there: the levels' own are swept"},
    {"season pass", "level_row/paid/reward", "a free and ticket level's part of a row of another kind, hidden there: the levels' own are swept"},
    {"season pass", "premium_row/reward_slot/reward", "a premium level's part of a row of another kind, hidden there: the premium levels' own are swept"},
    {"season pass", "premium_bar/upgrade", "the premium bar's part of a row of another kind, hidden there: the bar's own is swept, for a holder of the first ticket"},
    // A level is sold on the row of the level after the player's alone, and each level's row is alike.
    {"season pass", "level_row/strip/buy", "a level's buy, on a level not the one after the player's, or in a row of another kind: it shows on the row of the level after the player's alone, swept on the second and the seventh"},
    {"season pass", "premium_row/buy", "a premium level's buy, on a level not the one after the player's, or in a row of another kind: it shows on the row of the level after the premium ticket holder's alone, swept on the 34th"},
    {"guild war result", "guild_war_game_result///award", "the battle's award, credits after every stronghold battle, whose picture opens no tip"},
    {"guild war map", "infinite", "the endless stronghold's button, switched off: every area's map keeps it hidden"},
    // The way back from the last season's map shows on the second area's map only in the third season, whose truce
    // leads to it; the first area's, from the second season's, is swept.
    {"guild war map", "guild_war_area_1///to_current", "the last season's way back, on the second area's map, which the third season's truce alone leads to: the first area's is swept"},
    {"guild war map", "guild_war_area_0///to_last", "the first area's way to the last season, in a truce after one, which the areas' turn brings back five seasons on: the second area's is swept"},
};
// clang-format on

// The writes whose screen, once their answer went unheard after the server did them, doesn't show yet what the server
// holds, or whose second tap then spends or writes as it shouldn't: a screen in a state, the control as the fault
// names it, the fault that it lets through, word for word, and why. A fault of an unheard answer that no row here names
// fails, as does a row whose state was swept without its fault: a row lets one difference through, and no other at its
// control.
struct StaleAfterALostAnswer {
  const char* Screen;
  const char* State;
  const char* Control;
  std::string Fault;
  const char* Why;
};

// Why the rows let their faults through.
constexpr const char* kMessageOfItsOwn =
    "a chat line or a live stream's comment is a message of its own at each tap: sent again, it says it again, as the "
    "player asked";
constexpr const char* kReadMarkAgain =
    "the chat's read mark, written as the chat closes: sent again, it marks the same place";
constexpr const char* kRestoreAgain =
    "Restore Purchases asks for the payments that the server has not settled, which it settles once: asked again, it "
    "delivers nothing twice";
constexpr const char* kNamesNoRead =
    "the write names no read that shows what it changed, so the request layer holds back only the same request, and "
    "the second tap's is another";
constexpr const char* kFirstTopUpAnew =
    "the way to the panel makes the first payment's hero claimable anew, so a fresh start doesn't stand where the "
    "claim left the server";

// A control tapped again while its write was unsure, which sent it again.
StaleAfterALostAnswer SentAgain(const char* screen, const char* state, const char* control, const char* call,
                                const char* why) {
  return {screen, state, control, SentWhileUnsureFault(call, call), why};
}

// clang-format off
const StaleAfterALostAnswer kStaleAfterALostAnswer[] = {
    SentAgain("live stream", "on air", "AIDrawEventCanvas/recommend//phrase", "AddNormalComment", kMessageOfItsOwn),
    SentAgain("guild chat", "member", "/emoticons//cell", "SendGuildMessage", kMessageOfItsOwn),
    SentAgain("guild chat", "member", "LobbyStaticCanvas/guild_chat/header/close", "UpdateGuildMessage", kReadMarkAgain),
    SentAgain("settings", "new player", "content/service//restore", "SandboxUnsettledReceipts", kRestoreAgain),
    SentAgain("guild page", "leader", "CommunityPage/lobby//chat_room", "UpdateGuildMessage", kReadMarkAgain),
    {"challenge entry", "open", "confirm/frame//join", SentWhileUnsureFault("JoinChallenge", "ClearChallengeDeck"), kNamesNoRead},
    {"first top-up", "paid, each hero claimed anew", "frame///claim", StaleFault(Unheard::Lost, "ClaimFirstPurchaseReward", "shows \"Make any purchase, then pick one of these three heroes!\" at LobbyStaticCanvas/first_top_up/frame/rule, where a fresh start shows \"Your first purchase is in: pick one of these three heroes!\""), kFirstTopUpAnew},
    {"first top-up", "paid, each hero claimed anew", "frame///claim", StaleFault(Unheard::Late, "ClaimFirstPurchaseReward", "shows \"Make any purchase, then pick one of these three heroes!\" at LobbyStaticCanvas/first_top_up/frame/rule, where a fresh start shows \"Your first purchase is in: pick one of these three heroes!\""), kFirstTopUpAnew},
    {"first top-up", "paid, each hero claimed anew", "frame///claim", StaleFault(Unheard::Lost, "ClaimFirstPurchaseReward", "doesn't show \"Claim\" at //claim/label, which a fresh start shows"), kFirstTopUpAnew},
    {"first top-up", "paid, each hero claimed anew", "frame///claim", StaleFault(Unheard::Lost, "ClaimFirstPurchaseReward", "doesn't show \"Claim\" at //claim/label[1], which a fresh start shows"), kFirstTopUpAnew},
    {"first top-up", "paid, each hero claimed anew", "frame///claim", StaleFault(Unheard::Lost, "ClaimFirstPurchaseReward", "doesn't show \"Claim\" at //claim/label[2], which a fresh start shows"), kFirstTopUpAnew},
    {"first top-up", "paid, each hero claimed anew", "frame///claim", StaleFault(Unheard::Late, "ClaimFirstPurchaseReward", "doesn't show \"Claim\" at //claim/label, which a fresh start shows"), kFirstTopUpAnew},
    {"first top-up", "paid, each hero claimed anew", "frame///claim", StaleFault(Unheard::Late, "ClaimFirstPurchaseReward", "doesn't show \"Claim\" at //claim/label[1], which a fresh start shows"), kFirstTopUpAnew},
    {"first top-up", "paid, each hero claimed anew", "frame///claim", StaleFault(Unheard::Late, "ClaimFirstPurchaseReward", "doesn't show \"Claim\" at //claim/label[2], which a fresh start shows"), kFirstTopUpAnew},
};
// clang-format on

bool Names(const StaleAfterALostAnswer& entry, const std::string& fault) {
  return fault == fmt::format("{} ({}), {}: {}", entry.Screen, entry.State, entry.Control, entry.Fault);
}

// The faults that the table of stale screens doesn't name, and the rows of it whose state was swept without them.
std::vector<std::string> UnnamedOrStale(const std::vector<std::string>& faults, const std::set<std::string>& swept) {
  std::vector<std::string> left;
  for (const std::string& fault : faults) {
    const auto isNaming = [&](const StaleAfterALostAnswer& entry) { return Names(entry, fault); };
    if (std::ranges::none_of(kStaleAfterALostAnswer, isNaming)) left.push_back(fault);
  }
  for (const StaleAfterALostAnswer& entry : kStaleAfterALostAnswer) {
    const bool isSwept = swept.contains(fmt::format("{}: {}", entry.Screen, entry.State));
    const auto isNamed = [&](const std::string& fault) { return Names(entry, fault); };
    if (isSwept && std::ranges::none_of(faults, isNamed))
      left.push_back(
          fmt::format("{} ({}), {}: is named as letting through \"{}\" after an unheard answer, but its "
                      "sweep found no such fault",
                      entry.Screen, entry.State, entry.Control, entry.Fault));
  }
  return left;
}

// A row of the table lets its fault through, word for word, and no other at its control: a fault that names another
// difference there, or the same one told otherwise, is left unnamed.
TEST(StaleAfterALostAnswer, LetsThroughItsFaultWordForWordAndNoOtherAtItsControl) {
  for (const StaleAfterALostAnswer& entry : kStaleAfterALostAnswer) {
    const auto at = [&](const std::string& fault) {
      return fmt::format("{} ({}), {}: {}", entry.Screen, entry.State, entry.Control, fault);
    };
    const std::string other =
        StaleFault(Unheard::Late, "ClaimQuestTask", "shows \"1\" at bar/diamond, where a fresh start shows \"2\"");
    const std::vector<std::string> left =
        UnnamedOrStale({at(entry.Fault), at(other), at(entry.Fault + ", and more")}, {});
    EXPECT_THAT(left, testing::Not(testing::Contains(at(entry.Fault))));
    EXPECT_THAT(left, testing::Contains(at(other)));
    EXPECT_THAT(left, testing::Contains(at(entry.Fault + ", and more")));
  }
}

bool Names(const NotReached& entry, const SweepRecord::Unreached& control) {
  const std::string_view path = control.Control;
  const std::string_view name = entry.Control;
  return (*entry.Screen == 0 || control.Screen == entry.Screen) &&
         (path == name || (path.ends_with(name) && path[path.size() - name.size() - 1] == '/'));
}

std::string ShotsFolder() {
  if (const char* folder = std::getenv("ZANDREL_SWEEP_SHOTS")) return folder;
  return (std::filesystem::path(ContentFolder()).parent_path() / "shots" / "sweep").string();
}

const std::vector<std::string> kGroups = {"lobby", "pages", "store",  "panels", "menu",
                                          "guild", "war",   "events", "late"};
// The group whose rows stand where the journeys stand, as they write: their screens are the other rows', whose
// controls those reach.
constexpr std::string_view kWhereTheJourneysStand = "late";
// Before the processes that run the groups side by side part: what a group of this run wrote is no older.
const auto kRunStart = std::filesystem::file_time_type::clock::now();

// The entries for any screen are checked once every group has run: each group writes those that named a control of
// its own, and the last to end reads what all wrote. Empty while a group has not run.
std::vector<std::string> StaleForAnyScreen(const std::string& group, const std::vector<std::string>& named) {
  const std::filesystem::path folder = std::filesystem::path(ShotsFolder()) / "not-reached";
  std::filesystem::create_directories(folder);
  {
    std::ofstream file(folder / (group + ".part"));
    for (const std::string& control : named) file << control << "\n";
  }
  std::filesystem::rename(folder / (group + ".part"), folder / (group + ".txt"));
  std::set<std::string> namedByAny;
  for (const std::string& each : kGroups) {
    const std::filesystem::path path = folder / (each + ".txt");
    std::error_code missing;
    const auto written = std::filesystem::last_write_time(path, missing);
    if (missing || written < kRunStart) return {};
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) namedByAny.insert(line);
  }
  std::vector<std::string> stale;
  for (const NotReached& entry : kNotReached) {
    if (*entry.Screen == 0 && !namedByAny.contains(entry.Control))
      stale.push_back(fmt::format(
          "(any screen): {} is named as reached by no state, but it names no control that a state left unreached",
          entry.Control));
  }
  return stale;
}

// What the table doesn't say of the controls that no state reached, in a group's screens.
std::vector<std::string> UnexplainedOf(const SweepRecord& record, const std::string& group) {
  std::vector<std::string> unexplained;
  const std::vector<SweepRecord::Unreached> unreached = record.NeverReached();
  int waiting = 0;
  for (const SweepRecord::Unreached& control : unreached) {
    const auto entry = std::ranges::find_if(kNotReached, [&](const NotReached& each) { return Names(each, control); });
    if (entry != std::end(kNotReached) && std::string_view(entry->Why).starts_with("no row yet")) ++waiting;
    if (entry == std::end(kNotReached))
      unexplained.push_back(control.Screen + ": " + control.Control +
                            " is reached by no state, and the table says not why");
  }
  std::vector<std::string> namedForAnyScreen;
  for (const NotReached& entry : kNotReached) {
    const bool isNaming = std::ranges::any_of(unreached, [&](const auto& control) { return Names(entry, control); });
    if (*entry.Screen == 0 && isNaming) namedForAnyScreen.emplace_back(entry.Control);
    const bool isStale = *entry.Screen != 0 && record.HasSwept(entry.Screen) && !isNaming;
    if (isStale)
      unexplained.push_back(
          fmt::format("{}: {} is named as reached by no state, but one reached it", entry.Screen, entry.Control));
  }
  std::ranges::move(StaleForAnyScreen(group, namedForAnyScreen), std::back_inserter(unexplained));
  fmt::print("NOT REACHED {}, of which {} wait for a row that makes their state\n", unreached.size(), waiting);
  return unexplained;
}

class ControlSweep : public testing::TestWithParam<std::string> {};

TEST_P(ControlSweep, EveryControlDoesWhatItShows) {
  const auto start = std::chrono::steady_clock::now();
  const bool isLong = SoakSize(0, 1) == 1;
  const char* only = std::getenv("ZANDREL_SWEEP_ROW");
  SweepRecord record;
  std::set<std::string> swept;
  for (const Row& row : kRows) record.SweptByRows(row.Scope);
  for (const Row& row : kRows) {
    if (row.Group != GetParam() || (row.In == Form::Long && !isLong)) continue;
    if (only && (row.Screen + ": " + row.State).find(only) == std::string::npos) continue;
    swept.insert(row.Screen + ": " + row.State);
    SweepScreen screen{.Screen = row.Screen,
                       .State = row.State,
                       .Setup = row.Setup,
                       .Reach = row.Reach,
                       .Scope = row.Scope,
                       .Inert = row.Inert,
                       .Last = row.Last,
                       .Lists = row.Lists,
                       .Tabs = kTabPages,
                       .Cyclers = row.Cyclers,
                       .Picks = row.Picks,
                       .ShowsNoControl = row.ShowsNoControl,
                       .IsLateAfterItsWay = row.IsLateAfterItsWay,
                       .BesideLate = row.BesideLate,
                       .ArePagesHeldAfterLate = isLong};
    // Where the way writes, its writes are swept late alone: lost, a fresh start would take the way again after them.
    if (row.IsLateAfterItsWay) screen.UnheardWays = {Unheard::Late};
    // What the walk left to a walk again, from a fresh start of a new player, as a battle's upload that a start leads
    // past once refused, or a deed that the row withholds, is walked again alone.
    std::vector<std::pair<std::string, std::string>> left;
    do {
      Driver driver({.ShotsDir = ShotsFolder()});
      FigureReader::ListenFromTheStart(driver);
      driver.RunFile(JourneyPath("parts/reach-lobby.drive"));
      screen.Only = left;
      ControlWalker(driver, screen, record).Walk();
    } while (left.empty() && !(left = record.LeftToWalkAgain()).empty());
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  fmt::print("{}SWEPT in {:.0f} s; pictures in {}\n", record.Report(), seconds, ShotsFolder());
  EXPECT_THAT(UnnamedOrStale(record.Faults(), swept), testing::IsEmpty());
  // Rows swept alone leave unreached what the rest reach.
  if (isLong && !only && GetParam() == kWhereTheJourneysStand) {
    EXPECT_THAT(StaleForAnyScreen(GetParam(), {}), testing::IsEmpty());
  } else if (isLong && !only) {
    EXPECT_THAT(UnexplainedOf(record, GetParam()), testing::IsEmpty());
  }
}

INSTANTIATE_TEST_SUITE_P(Groups, ControlSweep, testing::ValuesIn(kGroups), [](const auto& info) { return info.param; });

}  // namespace
}  // namespace zandrel
