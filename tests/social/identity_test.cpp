// The identity card: its pack, its cache, and the three kinds of player whose card it shows.
#include <gmock/gmock.h>

#include "devserver/app/accounts.h"
#include "engine/base/log.h"
#include "social/identity/player_identity_facade.h"
#include "social/model/friend_steps.h"
#include "social/model/player_identity.h"
#include "social/model/player_identity_detail.h"
#include "social/model/player_identity_steps.h"
#include "tests/support/lobby_test.h"

namespace zandrel {
namespace {

using testing::HasSubstr;

// Checks the identity card from the text it is parsed from up to the buttons on the screen. The
// pack tests call the parser alone; the others run a lobby against the local server, set up
// accounts by script, open the card and look at what it offers for that player. Lookups share one
// cache and one current friend code, so a lookup made elsewhere can cross a card that is opening
// or open. Where a test needs a friend, the friendship is made on the server and the friend list
// fetched before that card opens.
constexpr std::string_view kFullPack =
    "12|1001101|5|830|3_4|10011_3_2_1-10012_5|1012-0000|41|0.25|30|7|2|4|620|6|1100|1|9";

// Fields part at "|", heroes at "-" and a hero's values at "_". 10011_3_2_1 has four values, so
// EvoLv is 2 and the state Evolve; 10012_5 stops after its level, which leaves EvoLv 0 and the
// state Normal. The mastery set keeps its own "-", since that sign splits only the hero field.
TEST(IdentityPackTest, ReadsTheEighteenFieldsAndBothFormsOfHero) {
  const PlayerIdentityDetail detail = PlayerIdentityParser().GetIdentityDetailFromIdentityPack(kFullPack);
  EXPECT_EQ(detail.PlayerLevel, 12);
  EXPECT_EQ(detail.AvatarID, 1001101);
  EXPECT_EQ(detail.Trophies, 830);
  EXPECT_EQ(detail.arcaneBasicData.ID, static_cast<ArcaneIDType>(3));
  EXPECT_EQ(detail.arcaneBasicData.Level, 4);
  // Asserted, not just expected, because the lines below index both heroes and would read past the
  // end of a shorter list.
  ASSERT_EQ(detail.heroBasicDatas.size(), 2u);
  EXPECT_EQ(detail.heroBasicDatas[0].EvoLv, 2);
  EXPECT_EQ(detail.heroBasicDatas[0].TransState, HeroTransState::Evolve);
  EXPECT_EQ(detail.heroBasicDatas[1].Level, 5);
  EXPECT_EQ(detail.heroBasicDatas[1].EvoLv, 0);
  EXPECT_EQ(detail.heroBasicDatas[1].TransState, HeroTransState::Normal);
  EXPECT_EQ(detail.MasterySet, "1012-0000");
  EXPECT_FLOAT_EQ(detail.WinRate, 0.25f);
  EXPECT_EQ(detail.LastTrophies, 620);
  EXPECT_EQ(detail.BestSerialWin, 9);
}

TEST(IdentityPackTest, ABadPackIsTheNullDetailAndSaysSo) {
  const std::string full(kFullPack);
  // The first four packs are an empty one, one of seventeen fields, one of nineteen, and one whose
  // level "x12" is no number: the count has to be exactly eighteen, and one unreadable field
  // rejects the whole pack.
  for (const std::string& pack : {std::string(), full.substr(0, full.rfind('|')), full + "|3", "x" + full,
                                  std::string("12|1001101|5|830|3_4|10011_3_2|") + full.substr(31),
                                  std::string("12|1001101|5|830|3|10011_3|") + full.substr(31)}) {
    // The list and its listener are new for each pack, so the one Fatal line expected below
    // belongs to this pack, and a second one would fail the test.
    std::vector<std::string> lines;
    LogListener listener([&](LogLevelEnum level, std::string_view line) {
      if (level == LogLevelEnum::Fatal) lines.emplace_back(line);
    });
    // Equality with a default detail shows that none of a bad pack's readable fields is kept.
    EXPECT_EQ(PlayerIdentityParser().GetIdentityDetailFromIdentityPack(pack), PlayerIdentityDetail{}) << pack;
    EXPECT_THAT(lines, testing::ElementsAre(HasSubstr("IdentityDetailFromIdentityPack is null."))) << pack;
  }
}

class IdentityCardTest : public LobbyTest {
 protected:
  // Counts the lookups sent while the script runs. An opening that the cache answers adds none.
  int IdentityCalls(const std::string& script) {
    const auto calls = CallsDuring([&] { Play(script); });
    return static_cast<int>(std::ranges::count(calls, "GetPlayerIdentityInfo"));
  }
  // A friend made so, whose card opens.
  void OpenFriendsCard(const std::string& name) {
    Play("server friend make " + name + "\nserver friend befriend " + name);
    Get<GetFriendListQueueCommand>().Execute();
    Get<PlayerIdentityFacade>().OpenPanel(CodeOf(name));
    Play("wait identity_card");
  }

  // Searches the server's accounts for the exact name. The first match wins, and an unknown name
  // gives an empty code rather than a failure here.
  std::string CodeOf(std::string_view name) {
    for (devserver::Account* account : Server().GetRealm().Accounts())
      if (account->State<devserver::Profile>().Name == name) return account->Tag();
    return {};
  }
};

TEST_F(IdentityCardTest, OwnCardFriendsCardAndAStrangersCard) {
  Play(R"(server friend make Aria
          server friend make Bram
          server friend befriend Aria
          tap player_bar/identity
          wait identity_card
          expect identity_card/account/rename
          expect no identity_card/account/invite
          expect no identity_card/account/delete
          expect identity_card/account/code_row
          expect no identity_card/guild
          tap identity_card/close
          wait no identity_card)");
  Get<GetFriendListQueueCommand>().Execute();
  Get<PlayerIdentityFacade>().OpenPanel(CodeOf("Aria"));
  Play(R"(wait identity_card
          expect identity_card/account/name "Aria"
          expect identity_card/account/delete
          expect no identity_card/account/invite
          expect no identity_card/account/rename
          expect no identity_card/account/code_row
          tap identity_card/close)");
  // Bram was made but never befriended, which is why his card offers the invitation where Aria's
  // offers the deletion.
  Get<PlayerIdentityFacade>().OpenPanel(CodeOf("Bram"));
  Play(R"(wait identity_card
          expect identity_card/account/name "Bram"
          expect identity_card/account/invite
          expect no identity_card/account/delete
          tap identity_card/account/invite
          wait @FriendApplicationSuccessful)");
}

// The card left open as the season ends counts down to zero, then to the new season's end once the season pass has
// heard of it.
TEST_F(IdentityCardTest, TheSeasonsEndOnAnOpenCardGivesWayToTheNextSeasons) {
  // 719 minutes are one short of twelve hours, so the card opens with little enough of the season
  // left to reach "0s" within the 70 seconds of the wait. "30d 23h" can then only be the new
  // season's end.
  Play(R"(server trophies 1200
          server clock 20d
          server clock 719m
          tap player_bar/identity
          wait identity_card
          reveal identity_card/arena/season_end
          wait identity_card/arena/season_end/"0s" 70
          wait identity_card/arena/season_end/"30d 23h" 20)");
}

TEST_F(IdentityCardTest, DeletingAFriendReopensTheCardWithItsInviteEvenWhenRefused) {
  OpenFriendsCard("Aria");
  // The refusal is spent on the first deletion: the error shows and the delete button stays. The
  // same taps then go through, and the card comes back with the invitation.
  Play(R"(server refuse DeleteFriend 0
          tap identity_card/account/delete
          tap @ButtonConfirm
          wait @UnknownFailed
          expect identity_card/account/delete
          tap identity_card/account/delete
          tap @ButtonConfirm
          wait @FriendRemoveFriendInfo
          wait identity_card/account/invite)");
}

TEST_F(IdentityCardTest, ADeletionWhoseAnswerWentUnheardShowsTheCardAsTheServerHoldsIt) {
  OpenFriendsCard("Aria");
  // The server carries out the deletion while its answer is held back until the client gives up.
  // Confirming the failure has to bring the card in line with the server, and the final count of 1
  // shows that the deletion wasn't sent a second time.
  Play(R"(server delay DeleteFriend 16
          tap identity_card/account/delete
          tap @ButtonConfirm
          wait connection_failed 20
          wait 3
          tap connection_failed/confirm
          wait identity_card/account/invite 2
          expect no identity_card/account/delete
          server expect DeleteFriend 1)");
}

TEST_F(IdentityCardTest, TheCardShowsThePlayerAskedForWhateverLookupsCrossIt) {
  Play("server friend make Aria\nserver friend make Bram\nserver friend befriend Aria");
  Get<GetFriendListQueueCommand>().Execute();
  auto& lookups = Get<GetPlayerIdentityInfoQueueCommand>();
  // The callback drops the result because the test wants only the side effects: a cached answer
  // for Bram and a moved current code.
  const auto lookUpBram = [&] { lookups.SendProtocol(CodeOf("Bram"), [](bool) {}); };
  lookUpBram();
  // Leaves time for Bram's answer to arrive. Without it the next lookup couldn't be served from
  // the cache and wouldn't cross Aria's as intended.
  Play("wait 1");
  // An invitation's lookup, answered from the cache, moves the current code while Aria's answer is on its way.
  Get<PlayerIdentityFacade>().OpenPanel(CodeOf("Aria"));
  lookUpBram();
  Play(R"(wait identity_card
          expect identity_card/account/name "Aria"
          tap identity_card/account/delete
          tap @ButtonConfirm)");
  // Moves the current code to Bram again once the deletion is confirmed, so a card reopened by the
  // current code would show the wrong player.
  lookUpBram();
  // Bram is no friend either, so his card would offer the invitation too; only the name tells the
  // two cards apart.
  Play(R"(wait @FriendRemoveFriendInfo
          wait identity_card/account/invite
          expect identity_card/account/name "Aria")");
}

TEST_F(IdentityCardTest, TheCacheAnswersForTwoMinutes) {
  Play("server friend make Aria");
  // Ends with the card gone, so that the script can be played again from the same lobby.
  const std::string open =
      "tap player_bar/identity\nwait identity_card\ntap identity_card/close\nwait no identity_card";
  EXPECT_EQ(IdentityCalls(open), 1);
  EXPECT_EQ(IdentityCalls(open), 0);
  // The clock moves three minutes, past the two that an answer is kept, so the same opening asks
  // the server again.
  EXPECT_EQ(IdentityCalls("server clock 3m\n" + open), 1);
  // A code that nobody has opens nothing, and moves the current code all the same.
  Get<PlayerIdentityFacade>().OpenPanel("NOBODY123");
  Play("wait @UnknownFailed\nexpect no identity_card");
  EXPECT_EQ(Get<PlayerIdentityLocalModel>().GetCurrentFriendCode(), "NOBODY123");
}

}  // namespace
}  // namespace zandrel
