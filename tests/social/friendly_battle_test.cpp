// A friendly battle with a second account that plays over its own socket: invited by the player, and inviting.
#include <gmock/gmock.h>

#include "battle/model/battle_award.h"
#include "battle/model/records/client_packets.h"
#include "battle/model/records/server_packets.h"
#include "battle/model/values/replay_values.h"
#include "devserver/app/accounts.h"
#include "devserver/battle/battle_awards.h"
#include "devserver/battle/rules/card_strategy.h"
#include "devserver/social/friends.h"
#include "driver/journeys.h"
#include "driver/screen.h"
#include "engine/base/checked.h"
#include "engine/input/hit_test.h"
#include "engine/scene/object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text_field.h"
#include "framework/text/format.h"
#include "tests/support/lobby_test.h"
#include "tests/support/rival.h"

namespace zandrel {
namespace {

class FriendlyBattleTest : public LobbyTest {
 protected:
  void SetUp() override {
    LobbyTest::SetUp();
    friend_.State<devserver::Profile>().Name = "Aria";
    Play("server friend befriend Aria");
    ASSERT_TRUE(driver_.WaitUntil([&] { return rival_.IsOpen(); }));
  }

  const devserver::FriendBattleInvitations::Invitation* InvitationFor(const devserver::Account& account) {
    return Server().GetRealm().Memory<devserver::FriendBattleInvitations>().For(account.Id());
  }

  devserver::Account& friend_ = Server().GetRealm().CreateAccount();
  Rival rival_{friend_};
};

TEST_F(FriendlyBattleTest, TheInvitedFriendAloneEntersTheRoom) {
  Play(R"(wait 10
          tap @CommunityFriend
          tap friends/tabs/tab[1]
          wait friends/friend_card[1]
          tap friends/friend_card[1]/card
          tap option_tip/invite_battle
          wait invite_mode
          tap invite_mode/playground_card[0]/play
          wait 3)");
  const auto* invitation = InvitationFor(friend_);
  ASSERT_TRUE(invitation);
  EXPECT_EQ(invitation->BattleMode, static_cast<int>(BattleRoomMode::SameLevelMode));
  const std::int64_t room = invitation->RoomID;

  Rival stranger(Server().GetRealm().CreateAccount());
  ASSERT_TRUE(driver_.WaitUntil([&] { return stranger.IsOpen(); }));
  stranger.Send(JoinFriendBattleRoomPacket{stranger.Id, room});
  EXPECT_NE(stranger.WaitFor<JoinFriendBattleRoomResultPacket>(driver_).Result, 0);

  rival_.Send(JoinFriendBattleRoomPacket{rival_.Id, room});
  EXPECT_EQ(rival_.WaitFor<StartBattlePacket>(driver_).GameMode, GameMode::FriendInvitedGame);
  Play("wait intro 20");
}

// At once after the lobby opens; not in a mode that needs a full deck while a slot is empty; not again within ten
// seconds of calling one off. A refused choice keeps the dialog up.
TEST_F(FriendlyBattleTest, TheInviterIsCheckedBeforeTheRoomOpens) {
  const std::string invite = R"(tap @CommunityFriend
                                tap friends/tabs/tab[1]
                                wait friends/friend_card[1]
                                tap friends/friend_card[1]/card
                                tap option_tip/invite_battle
                                wait invite_mode
                                tap invite_mode/playground_card[0]/play)";
  Play(invite + "\nwait invite_waiting 5\ntap invite_waiting/cancel");
  SettleInLobby();
  Play(invite + R"(
          wait @CommunityFriendWaitMinute
          expect invite_mode
          expect no invite_waiting)");
  Play("server state empty-deck-slot");
  Restart();
  Play(invite + R"(
          wait @SomeTeamSlotEmpty
          expect invite_mode
          expect no invite_waiting)");
}

TEST_F(FriendlyBattleTest, AnInviteeWithAnIncompleteDeckKeepsTheInvitation) {
  Play("server state empty-deck-slot");
  Restart();
  Play(R"(server friend invite Aria
          wait invite_banner 10
          tap @CommunityFriend
          wait friends/invite_card
          tap friends/invite_card/accept
          wait @SomeTeamSlotEmpty
          expect friends/invite_card
          expect invite_strip
          expect no intro)");
  EXPECT_TRUE(InvitationFor(Server().Player()));
}

// The controls that lie behind the invitation's strip, wholly or in part, where a finger on them would reach the strip.
std::vector<std::string> ControlsUnderTheStrip() {
  const Object& strip = *FindWidgets("invite_strip").front();
  const Rect band = strip.Rect().WorldRect();
  std::vector<std::string> covered;
  // Back to front: what stands over the strip is not hidden by it.
  for (Object* object : ActiveObjects()) {
    if (object == &strip) break;
    if (!object->Get<Button>() && !object->Get<TextField>()) continue;
    const std::optional<Rect> shown = VisibleRect(*object);
    if (shown && !shown->Intersect(band).IsEmpty()) covered.push_back(object->Path());
  }
  return covered;
}

// The strip stays until the invitation is answered, on every page of the lobby, at rest and scrolled to its end; it
// lies over none of their controls, such as a ready chest's foot or the collection's count, sort and filter. A tap on
// it opens the invitation's card.
TEST_F(FriendlyBattleTest, TheStripCoversNoControlOfAnyPage) {
  Play("server chest Gold");
  Restart();
  Play(R"(tap chest_slot[0]
          tap chest_info/start
          wait no chest_info
          server clock 8h
          wait chest_slot[0]/@LobbyChestCanOpen
          server friend invite Aria
          wait invite_strip 10
          wait no invite_banner 10)");
  for (const std::string_view page :
       {"lower_bar/tab[2]", "lower_bar/tab[1]", "bag_tabs/tab[1]", "bag_tabs/tab[2]", "lower_bar/tab[0]",
        "store_tags/tab[1]", "store_tags/tab[2]", "store_tags/tab[0]", "lower_bar/tab[3]", "lower_bar/tab[4]"}) {
    Play(Format("tap {0}\nwait 1.5", page));
    EXPECT_THAT(ControlsUnderTheStrip(), testing::IsEmpty()) << "on " << page;
    Play("repeat 4 swipe up\nwait 1.5");
    EXPECT_THAT(ControlsUnderTheStrip(), testing::IsEmpty()) << "on " << page << ", scrolled to its end";
  }
  Play(R"(tap lower_bar/tab[2]
          tap invite_strip
          wait friends/invite_card
          expect friends/invite_card/friend "Aria"
          tap friends/close
          wait no friends
          expect chest_slot[0]/@LobbyChestCanOpen
          expect invite_strip)");
}

// A tap on the invitation's Decline as soon as the friends' screen opens with it, wherever in the button it lands, is
// the button's: the screen and its card stay where they open, so the button never moves from under the pointer.
TEST_F(FriendlyBattleTest, ATapAsSoonAsTheInvitationShowsReachesItsButton) {
  ExpectATapAsSoonAsItShowsTakes(
      "friends/invite_card/reject",
      [&] { Play("server friend invite Aria\nwait invite_banner 10\ntap @CommunityFriend"); },
      "expect no friends/invite_card\ntap friends/close\nwait no friends");
}

TEST_F(FriendlyBattleTest, ARoomOfNothingStartsNoBattle) {
  Play(R"(wait 10
          server extreme InviteFriendBattle zero
          tap @CommunityFriend
          tap friends/tabs/tab[1]
          wait friends/friend_card[1]
          tap friends/friend_card[1]/card
          tap option_tip/invite_battle
          wait invite_mode
          tap invite_mode/playground_card[0]/play
          wait @CommunityFriendBattleFailed
          expect no invite_waiting)");
}

TEST_F(FriendlyBattleTest, AnAcceptedInvitationJoinsItsOwnRoomAndADeclinedOneNeverReturns) {
  Play("server friend invite Aria");
  const std::int64_t first = InvitationFor(Server().Player())->RoomID;
  rival_.Send(CreateFriendBattleRoomPacket{rival_.Id, first, 0});
  EXPECT_EQ(rival_.WaitFor<CreateFriendBattleRoomResultPacket>(driver_).Result, 0);
  Play(R"(wait invite_banner 10
          tap @CommunityFriend
          wait friends/invite_card
          tap friends/invite_card/reject
          wait 12
          expect no friends/invite_card
          expect no invite_banner)");

  // A second invitation replaces the first; the card keeps its own room, whatever the polls say after.
  Play("server friend invite Aria");
  const std::int64_t second = InvitationFor(Server().Player())->RoomID;
  ASSERT_NE(second, first);
  rival_.Send(CreateFriendBattleRoomPacket{rival_.Id, second, 0});
  Play("wait friends/invite_card 10");
  EXPECT_EQ(InvitationFor(Server().Player())->RoomID, second);
  Play("tap friends/invite_card/accept\nwait intro 20");
  EXPECT_EQ(rival_.WaitFor<StartBattlePacket>(driver_).GameMode, GameMode::FriendInvitedGame);
}

// Both stand after the last round, and the duel that closes it takes the weaker one's life from each: each side's total
// damage, the player's on its result screen and the friend's in its award, counts all the life that the other lost.
TEST_F(FriendlyBattleTest, EachSidesTotalDamageCountsAllTheLifeThatTheOtherLost) {
  constexpr int kLife = 2000;
  Play("server battle rounds 1\nserver friend invite Aria");
  rival_.Send(CreateFriendBattleRoomPacket{rival_.Id, InvitationFor(Server().Player())->RoomID, 0});
  Play(
      "wait invite_banner 10\ntap @CommunityFriend\nwait friends/invite_card\ntap friends/invite_card/accept\nwait "
      "intro 20");
  rival_.WaitFor<StartBattlePacket>(driver_);
  rival_.Send(IntroAnimEndSendPacket{});
  const NewBattleRoundPacket round = rival_.WaitFor<NewBattleRoundPacket>(driver_);
  Play(Format("wait incomplete 60\nserver battle life player {0}\nserver battle life opponent {0}", kLife));
  rival_.Send(SetUpBattleRoundPacket{round.Round, devserver::ArrangeGreedily(round.DrawnPokerCards), {0, 1, 2}});
  Play("server battle rows win lose win");
  driver_.RunFile(JourneyPath("parts/play-round.drive"));
  Play("wait battle_result 120\nwait 1\nshot friendly-result");

  auto& lives = Get<PlayerBattleResultInfoModel>();
  // Blows may leave fractions of a point, which the life shown and the damage counted each drop.
  const auto lost = [&](PlayerType side) { return kLife - ToInt(lives.GetPlayerInfo(side).Hp.GetCurrent()) - 1; };
  EXPECT_TRUE(lives.GetSelfInfo().Hp.GetCurrent() <= 0 || lives.GetOpponentInfo().Hp.GetCurrent() <= 0);
  EXPECT_GE(Get<ClaimBattleAwardProtocolModel>().GetClaimBattleAwardData().OtherInfo.TotalDamage,
            lost(PlayerType::Opponent1));
  const auto& friendsAward = friend_.State<devserver::BattleTally>().Unclaimed;
  ASSERT_EQ(friendsAward.size(), 1u);
  EXPECT_GE(friendsAward[0].OtherInfo.TotalDamage, lost(PlayerType::Self));
}

}  // namespace
}  // namespace zandrel
