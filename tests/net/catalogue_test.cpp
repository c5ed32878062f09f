// The calls that break the catalogue's patterns, against the JSON that the servers speak. Every header is
// included, so that all are compiled and no two define the same name.
#include <gtest/gtest.h>

#include "net/protocols/account/ads.h"
#include "net/protocols/account/balances.h"
#include "net/protocols/account/defines.h"
#include "net/protocols/account/login.h"
#include "net/protocols/account/profile.h"
#include "net/protocols/account/status.h"
#include "net/protocols/account/tutorial.h"
#include "net/protocols/decks/arcanes.h"
#include "net/protocols/decks/battle_skins.h"
#include "net/protocols/decks/cooling_decks.h"
#include "net/protocols/decks/deck_states.h"
#include "net/protocols/decks/decks.h"
#include "net/protocols/decks/runes.h"
#include "net/protocols/guild/benefits.h"
#include "net/protocols/guild/chat.h"
#include "net/protocols/guild/lookup.h"
#include "net/protocols/guild/management.h"
#include "net/protocols/guild/war.h"
#include "net/protocols/guild/war_defines.h"
#include "net/protocols/guild/war_rankings.h"
#include "net/protocols/heroes/achievements.h"
#include "net/protocols/heroes/drawing_packets.h"
#include "net/protocols/heroes/hero_skins.h"
#include "net/protocols/heroes/heroes.h"
#include "net/protocols/heroes/skills.h"
#include "net/protocols/lobby/lobby.h"
#include "net/protocols/lobby/login_data.h"
#include "net/protocols/lobby/notifications.h"
#include "net/protocols/modes/arena.h"
#include "net/protocols/modes/battle_records.h"
#include "net/protocols/modes/challenges.h"
#include "net/protocols/modes/coin_event.h"
#include "net/protocols/modes/contest.h"
#include "net/protocols/modes/country_event.h"
#include "net/protocols/modes/live_event.h"
#include "net/protocols/modes/lotteries.h"
#include "net/protocols/modes/ranking_boards.h"
#include "net/protocols/offers/gift_packs.h"
#include "net/protocols/offers/milestones.h"
#include "net/protocols/offers/monthly_cards.h"
#include "net/protocols/offers/piggy_bank.h"
#include "net/protocols/offers/top_up.h"
#include "net/protocols/rewards/battle_award.h"
#include "net/protocols/rewards/daily_quests.h"
#include "net/protocols/rewards/event_quests.h"
#include "net/protocols/rewards/fire_chests.h"
#include "net/protocols/rewards/gifts.h"
#include "net/protocols/rewards/holiday_doubles.h"
#include "net/protocols/rewards/novice_login.h"
#include "net/protocols/rewards/season_pass.h"
#include "net/protocols/social/emoticons.h"
#include "net/protocols/social/friends.h"
#include "net/protocols/social/invitations.h"
#include "net/protocols/social/mail.h"
#include "net/protocols/store/cash.h"
#include "net/protocols/store/chest_slots.h"
#include "net/protocols/store/chest_store.h"
#include "net/protocols/store/daily_store.h"
#include "net/protocols/store/emoticon_store.h"
#include "net/protocols/store/evolve_store.h"
#include "net/protocols/store/skin_store.h"

namespace zandrel {
namespace {

// Expands to the path constants in the order of the template arguments, so an expected list has to
// be written in that same order.
template <class... Commands>
std::vector<std::string_view> Paths() {
  return {Commands::kPath...};
}

// Parses a server's text into the result type of the command itself, so a test fails if the
// command is given another result. Fields that the text leaves out keep their presets.
template <class Call>
typename Call::Result Answer(std::string_view json) {
  return FromJson<typename Call::Result>(json);
}

// Gives the exact text that would be sent. Comparing whole strings checks the names, the order and
// the presence of fields all at once.
template <class Call>
std::string Body(const typename Call::Request& request) {
  return ToJson(request);
}

TEST(Catalogue, NinePathsAreUnderPlayer) {
  const auto paths =
      Paths<GetArenaRankCommand, GetArenaAwardInfoCommand, ClaimArenaAwardCommand, GetSeasonPassInfoCommand,
            PurchasePassLevelCommand, PurchasePassTicketCommand, ClaimPassAwardCommand, ClaimPremiumPassAwardCommand,
            ClaimSeasonPassOverflowCurrencyCommand>();
  // The vectors are compared place by place: a command moved in one list has to be moved in the
  // other as well.
  EXPECT_EQ(paths,
            (std::vector<std::string_view>{"Player/GetArenaRank", "Player/GetArenaAwardInfo", "Player/ClaimArenaAward",
                                           "Player/GetSeasonPassInfo", "Player/PurchasePassLevel",
                                           "Player/PurchasePassTicket", "Player/ClaimPassAward",
                                           "Player/ClaimPremiumPassAward", "Player/ClaimSeasonPassOverflowCurrency"}));
}

TEST(Catalogue, PolledCallsKeepOffTheNormalLane) {
  for (const Lane lane :
       {IsInBattleNoResponseRequiredCommand::kLane, UpdateGuildMessageCommand::kLane, GetGuildEventCommand::kLane,
        UpdateLoginTimeCommand::kLane, GetGiftBoxInfoCommand::kLane, GetFriendBattleInvitationCommand::kLane}) {
    EXPECT_EQ(lane, Lane::NoResponse);
  }
  EXPECT_EQ(IsInBattleCommand::kLane, Lane::Normal);
  // Both commands make the same call and differ in their lane, so the caller chooses by the type
  // whether it goes the normal way.
  EXPECT_EQ(IsInBattleCommand::kPath, IsInBattleNoResponseRequiredCommand::kPath);
}

TEST(Catalogue, CallsGoToTheirServers) {
  EXPECT_EQ(GetMaintenanceStatusCommand::kServer, Server::Login);
  EXPECT_EQ(IsInBattleNoResponseRequiredCommand::kServer, Server::Match);
  EXPECT_EQ(GetGuildWarStateCommand::kServer, Server::Guild);
  // The name alone does not tell the server: the guild store is asked for at App, while the guild
  // war is at Guild.
  EXPECT_EQ(GetGuildStoreStateCommand::kServer, Server::App);
}

TEST(Catalogue, PlayerIdIsNotAlwaysFirstOrPresent) {
  // A request without fields still has to be an empty object, not an empty text.
  EXPECT_EQ(Body<GetServerStatusCommand>({}), "{}");
  EXPECT_EQ(Body<GetMaintenanceStatusCommand>({.Lang = "en"}), R"({"Lang":"en"})");
  EXPECT_EQ(Body<GetPlayerIDCommand>({.DeviceID = "d"}), R"({"DeviceID":"d"})");
  // DeckID comes before PlayerID here, so a rule that put the player first would break this call.
  EXPECT_EQ(Body<GetDeckCommand>({.DeckID = 2, .PlayerID = "p"}), R"({"DeckID":2,"PlayerID":"p"})");
  // A field left unset is not dropped but sent as an empty text.
  EXPECT_EQ(Body<GetChallengeDeckDefineCommand>({.ChallengeID = 7}), R"({"ChallengeID":7,"PlayerID":""})");
  EXPECT_EQ(Body<RevokeAccountCommand>({.IsiOS = true}), R"({"DeviceID":"","PlayerID":"","IsiOS":true})");
  // The values are given by position, so this also pins the order in which the fields are
  // declared. The role is sent as its number, 2, and not by name.
  EXPECT_EQ(Body<ModifyMemberRoleCommand>({"p", "a", "g", "b", GuildMemberRole::RoleElder}),
            R"({"PlayerID":"p","PlayerTag":"a","GuildTag":"g","TargetPlayerTag":"b","TargetRole":2})");
  // The key is "HeroId" with a small "d", unlike "DeckID" and "ChallengeID"; making them alike
  // would change what is sent.
  EXPECT_EQ(Body<SetLobbyHeroCommand>({"p", 5}), R"({"PlayerID":"p","HeroId":5})");
}

TEST(Catalogue, ResultCanBeAFlagOrAnEnum) {
  // Result is true or false in these two calls, where the ones below send a number.
  EXPECT_TRUE(Answer<DeleteFriendCommand>(R"({"FriendCode":"f","Result":true})").Result);
  EXPECT_TRUE(Answer<IsPlayerInGuildCommand>(R"({"Result":true})").Result);
  EXPECT_EQ(Answer<ResumePurchaseCommand>(R"({"Result":-1})").Result, ResumePurchaseResult::HasPurchased);
  // A number that the enum does not name is still parsed without failing, so code that reads such
  // a result has to ask IsDefined. The same 1 is a named value, Failed, in the milestone call
  // below.
  EXPECT_FALSE(IsDefined(Answer<ResumePurchaseCommand>(R"({"Result":1})").Result));
  EXPECT_EQ(Answer<ClaimMilestoneAwardCommand>(R"({"Result":1})").Result, MilestoneResult::Failed);
}

TEST(Catalogue, MapsKeepTheServersOrder) {
  // "Z" is sent before "A" on purpose. A map sorted by key would put "A" first, and begin() would
  // then give Ada, for whom no role was sent.
  const auto guild =
      Answer<GetGuildMembershipCommand>(R"({"Membership":{"Members":{"Z":{"Role":3},"A":{"Name":"Ada"}}}})");
  ASSERT_EQ(guild.Membership->Members.size(), 2u);
  EXPECT_EQ(guild.Membership->Members.begin()->second.Role, GuildMemberRole::RoleMember);
  EXPECT_EQ(guild.Membership->Members.at("A").Name, "Ada");

  // The key "12" is text in the JSON but a number in the map. The null for Combatants must not
  // spoil the rest of the entry.
  const auto area =
      Answer<GetCurrentSeasonAreaStateCommand>(R"({"StrongholdStates":{"12":{"ID":12,"State":2,"Combatants":null}}})");
  EXPECT_EQ(area.StrongholdStates.at(12).State, StrongholdStateType::Clear);

  const auto store =
      Answer<GetMilestoneStoreDefineCommand>(R"({"Defines":[{"Packages":[{"MilestoneMap":{"1":{"Target":5}}}]}]})");
  // The keys stay text in this map, unlike the strongholds above, so it is looked up by "1" and
  // not by 1.
  EXPECT_EQ(store.Defines.at(0).Packages.at(0).MilestoneMap.at("1").Target, 5);
}

TEST(Catalogue, MilestoneStatesAreNestedArrays) {
  // The first inner list is empty and has to keep its place, or the package would move from index
  // 1 to index 0.
  const std::string json =
      R"({"States":[[],[{"PackageType":1,"PackageID":3,"PurchaseState":2,"MilestoneStates":[2,1,0]}]]})";
  const auto answer = Answer<GetMilestoneStoreStateCommand>(json);
  EXPECT_EQ(answer.States.at(1).at(0).MilestoneStates.at(0), RewardState::Gotton);
  // Writing the answer back must give the same text, which covers the empty list, the order of the
  // fields and the enums as numbers.
  EXPECT_EQ(ToJson(answer), json);
}

TEST(Catalogue, PresetsHold) {
  // The preset stands only for a field that was not sent: {} gives -1, while a 0 that was sent
  // stays 0 and can be told from it.
  const auto challenges = Answer<GetChallengeDefineCommand>(R"({"ChallengeDefines":[{},{"AreaID":0}]})");
  EXPECT_EQ(challenges.ChallengeDefines.at(0).AreaID, -1);
  EXPECT_EQ(challenges.ChallengeDefines.at(1).AreaID, 0);

  const auto system = Answer<GetGameSystemDefineCommand>(
      R"({"Defines":{"ContestBattleDefine":{"SeasonEndCalculateResultSeconds":5}}})");
  // The server's 5 has no effect: this value stays at its preset of 30 whatever the answer says.
  EXPECT_EQ(system.Defines.ContestBattleDefine.SeasonEndCalculateResultSeconds, 30.0f);

  // BoardType is filled in without the caller's doing, so even a request made from {} names a
  // board.
  EXPECT_EQ(Body<GetSeasonRankingAwardDefineCommand>({}), R"({"PlayerID":"","Lang":"","BoardType":"Elite"})");
}

TEST(Catalogue, WideAndNarrowNumbers) {
  // The largest unsigned 64-bit number: a signed field could not hold it, and a detour through a
  // double would round it.
  EXPECT_EQ(Answer<GetCountryEventStateCommand>(R"({"Score":18446744073709551615})").Score, UINT64_MAX);
  // 5000000000 is above 4294967295, the most that 32 bits can hold, so a narrower type would
  // change the epoch.
  EXPECT_EQ(Body<DismissNotificationCommand>({"p", {5'000'000'000}}), R"({"PlayerID":"p","Epochs":[5000000000]})");
  // The two values bound the types from both sides: ErrorCode has to be signed to hold -99, and
  // AreaID needs more than a signed byte, which ends at 127.
  const auto battle = Answer<GetStrongholdBattleResultCommand>(R"({"BattleResult":{"ErrorCode":-99,"AreaID":200}})");
  EXPECT_EQ(battle.BattleResult.ErrorCode, -99);
  EXPECT_EQ(battle.BattleResult.AreaID, 200);
}

TEST(Catalogue, DrawingPacketAwardsDropTheExchangeCredit) {
  const auto answer = Answer<GetDrawingPacketDefineCommand>(
      R"({"Defines":[{"AwardDefines":[{"AwardType":2,"AwardItemID":9,"AwardNumber":1,"ExchangeCredit":50}]}]})");
  // The credit is sent, but the award has no field for it: parsing passes over it without failing,
  // and writing the award back shows no trace of it.
  EXPECT_EQ(ToJson(answer.Defines.at(0).AwardDefines), R"([{"AwardType":2,"AwardItemID":9,"AwardNumber":1}])");
}

TEST(Catalogue, BoardTexts) {
  EXPECT_EQ(BoardText(BoardType::Global, 12), "Elite");
  EXPECT_EQ(BoardText(BoardType::Rookie, 12), "Novice");
  // The number goes into the text for Local alone; the other boards are named the same whatever it
  // is.
  EXPECT_EQ(BoardText(BoardType::Local, 12), "Area12");
  // A value that matches none of the boards gives an empty text and not the name of another board.
  EXPECT_EQ(BoardText(static_cast<BoardType>(3), 12), "");
}

TEST(Catalogue, ASkillsSecondBranchCountsOnlyWhereItsRulesHaveOne) {
  // The second list is filled from the start, yet the skill counts as single until the rule
  // changes: having IDs in B is not enough.
  HeroSkillDefine skill{.SkillEffectIDs_A = {1}, .SkillEffectIDs_B = {2, 3}};
  EXPECT_FALSE(skill.IsMultiSkill());
  skill.RoundCountRule = RoundCountRule::OddAndEven;
  EXPECT_TRUE(skill.IsMultiSkill());
  // The IDs of A come first and those of B follow, each in its own order.
  EXPECT_EQ(skill.GetAllSkillIds(), (std::vector{1, 2, 3}));
}

}  // namespace
}  // namespace zandrel
