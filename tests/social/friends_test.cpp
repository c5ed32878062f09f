// The friend models: the order of the list, the messages of a request's results, the chain of a link's requests and
// the codes that a link may ask for.
#include <gmock/gmock.h>

#include "app/model/time_unit_parser.h"
#include "devserver/app/accounts.h"
#include "devserver/social/friends.h"
#include "engine/scene/object.h"
#include "engine/widgets/text.h"
#include "framework/inject/kernel.h"
#include "framework/localization/language.h"
#include "framework/localization/localization.h"
#include "framework/records/enum_names.h"
#include "framework/records/json.h"
#include "framework/text/format.h"
#include "social/friends/invite_player_facade.h"
#include "social/model/friend_cards.h"
#include "social/model/friend_steps.h"
#include "social/model/friends.h"
#include "social/model/invite_players.h"
#include "tests/support/lobby_test.h"

namespace zandrel {
namespace {

using testing::ElementsAre;

std::vector<std::string> Order(const std::vector<FriendCardContent>& cards) {
  std::vector<std::string> names;
  for (const FriendCardContent& card : cards) names.push_back(card.IsSelf ? "me" : card.Info.Name);
  return names;
}

TEST(FriendCardsTest, ThePlayerStandsBeforeTheFirstFriendWithNoMoreTrophies) {
  const auto friends = [](std::vector<int> trophies) {
    std::vector<FriendInfo> list;
    for (const int count : trophies) list.push_back({.Name = std::to_string(count), .Trophies = count});
    return list;
  };
  const FriendInfo me{.Trophies = 700};
  EXPECT_THAT(Order(BuildFriendCards(friends({900, 700, 700, 400}), me, 50)),
              ElementsAre("900", "me", "700", "700", "400"));
  EXPECT_THAT(Order(BuildFriendCards(friends({900, 800}), me, 50)), ElementsAre("900", "800", "me"));
  EXPECT_THAT(Order(BuildFriendCards({}, me, 50)), ElementsAre("me"));
  EXPECT_THAT(Order(BuildFriendCards(friends({900, 800, 100}), me, 2)), ElementsAre("900", "800", "me"));
  EXPECT_THAT(Order(BuildFriendCards(friends({900}), me, 0)), ElementsAre("me"));  // An unknown limit shows none.
}

TEST(FriendRequestReactionTest, EachResultHasItsMessage) {
  using Kind = FriendRequestReaction::Kind;
  const struct {
    int Result;
    Kind Form;
    const char* Key;
    bool IsSuccess;
  } cases[] = {{0, Kind::Toast, "FriendApplicationSuccessful", true},
               {-1, Kind::DialogWithCode, "FriendInviteError", false},
               {-2, Kind::Toast, "FriendCodeUnknown", false},
               {-3, Kind::DialogWithCode, "FriendInviteError", false},
               {-6, Kind::DialogWithCode, "FriendInviteError", false},
               {-7, Kind::DialogWithCode, "FriendInviteError", false},
               {-4, Kind::Toast, "FriendYourInviteFull", false},
               {-5, Kind::Toast, "FriendApplicationSuccessful", false},
               {-9, Kind::Toast, "FriendApplicationSuccessful", false},
               {-8, Kind::Toast, "FriendAlreadyFriends", false},
               {-10, Kind::Toast, "FriendMyFriendFull", false},
               {-11, Kind::DialogWithCode, "FriendAddError", false},
               {-12, Kind::Dialog, "UnknownFailed", false},
               {1, Kind::Dialog, "UnknownFailed", false}};
  for (const auto& expected : cases) {
    const FriendRequestReaction reaction = ReactToFriendRequest(expected.Result);
    EXPECT_EQ(reaction.Form, expected.Form) << expected.Result;
    EXPECT_EQ(reaction.Key, expected.Key) << expected.Result;
    EXPECT_EQ(reaction.IsSuccess, expected.IsSuccess) << expected.Result;
  }
}

TEST(LinkFriendCodesTest, KeepsOnlyCodesWorthARequest) {
  GetFriendListProtocolModel friends;
  friends.SetFriendList({{.FriendCode = "FRIEND234"}});
  EXPECT_THAT(FilterLinkFriendCodes(
                  {"ABCDEFGH2", "SHORT", "ABCDEFGH2", "OWNCODE23", "FRIEND234", "ÄBCDEFGH2", "ABCDEFGH23", "ZYXWVUTS2"},
                  "OWNCODE23", friends),
              ElementsAre("ABCDEFGH2", "ÄBCDEFGH2", "ZYXWVUTS2"));
  EXPECT_FALSE(GetFriendListProtocolModel().IsFriend(""));
}

class FriendStepsTest : public LobbyTest {
 protected:
  // So that the friend button's sign tells only of requests.
  void ClaimTheDailyInviteReward() {
    GetInvitePlayerInfoResultPackage claimed = Get<InvitePlayerInfoLocalModel>().GetPackage();
    claimed.DailyClaim = true;
    Get<InvitePlayerInfoLocalModel>().SetPackage(claimed);
    ASSERT_FALSE(Get<InvitePlayerInfoLocalModel>().HasCanClaimInvitePlayerReward());
    Get<InvitePlayerFacade>().RefreshHintActive();
  }
};

TEST_F(FriendStepsTest, AListOfRequestsGoesOutInOrderAndEndsOnce) {
  Play("server friend make Aria ARIA23456\nserver friend make Bram BRAM23456");
  std::vector<bool> ends;
  const auto calls = CallsDuring([&] {
    Get<SendFriendAllowRequestQueueCommand>().ExecuteFriendList({"ARIA23456", "NOBODY234", "BRAM23456"},
                                                                [&](bool allSent) { ends.push_back(allSent); });
    Play("wait 1");
  });
  EXPECT_THAT(ends, ElementsAre(false));
  EXPECT_EQ(std::ranges::count(calls, "SendFriendAllowRequest"), 3);
  EXPECT_EQ(Server().GetRealm().FindAccountByTag("BRAM23456")->State<devserver::FriendBook>().Applicants.size(), 1u);

  ends.clear();
  Get<SendFriendAllowRequestQueueCommand>().ExecuteFriendList({}, [&](bool allSent) { ends.push_back(allSent); });
  EXPECT_THAT(ends, ElementsAre(false));
}

TEST_F(FriendStepsTest, TwoRequestsAtOnceEachHearTheirOwnAnswer) {
  Play("server friend make Aria ARIA23456\nserver friend make Bram BRAM23456\nserver friend befriend Bram");
  int aria = 1, bram = 1;
  Get<SendFriendAllowRequestQueueCommand>().ExecuteSingleFriend("ARIA23456", [&](int result) { aria = result; });
  Get<SendFriendAllowRequestQueueCommand>().ExecuteSingleFriend("BRAM23456", [&](int result) { bram = result; });
  Play("wait 1");
  EXPECT_EQ(aria, 0);
  EXPECT_EQ(bram, -8);
}

// A refused answer to a request says why, with its code where its message has one, and leaves the request listed.
TEST_F(FriendStepsTest, TheApplicantsPanelSaysWhyAnAnswerWasRefused) {
  const struct {
    const char* Refusal;
    const char* Tap;
    const char* Shown;
  } cases[] = {
      {"AcceptFriendAllowRequest -7", "applicant[0]/agree",
       "simple_dialog/frame/content \"Could not add the friend (-7)\""},
      {"AcceptFriendAllowRequest -1", "applicant[0]/agree",
       "simple_dialog/frame/content \"Could not add the friend (-1)\""},
      {"AcceptFriendAllowRequest -9", "applicant[0]/agree", "simple_dialog/@UnknownFailed"},
      {"RejectFriendAllowRequest -2", "applicant[0]/decline",
       "simple_dialog/frame/content \"Could not decline the request (-2)\""},
      {"RejectFriendAllowRequest -4", "applicant[0]/decline", "simple_dialog/@UnknownFailed"},
      {"RejectAllFriendAllowRequest -1", "decline_all\ntap double_check_dialog/confirm",
       "simple_dialog/frame/content \"Could not decline the requests (-1)\""},
      {"RejectAllFriendAllowRequest -2", "decline_all\ntap double_check_dialog/confirm",
       "simple_dialog/@UnknownFailed"},
  };
  Play(R"(server friend make Cyrus CYRUS2345
          server friend request Cyrus
          tap @CommunityFriend
          tap friends/tabs/tab[1]
          tap friends/requests
          wait applicants/applicant[0])");
  for (const auto& each : cases) {
    SCOPED_TRACE(each.Refusal);
    Play(std::string("server refuse ") + each.Refusal + "\ntap applicants/" + each.Tap +
         "\nwait simple_dialog\nexpect " + each.Shown +
         "\ntap simple_dialog/confirm\nwait no simple_dialog\nexpect applicants/applicant[0]");
  }
}

// A request's row tells when its player was last there, and says so: a bare "2m ago" read as the age of the request.
// A steered player sends no report of being there, so it was last seen when it sent the request, some two minutes ago.
// The line stands beside the row's buttons, and shrinks to keep within its room in every language, for a player last
// seen an hour, a day, a week or a month ago.
TEST_F(FriendStepsTest, ARequestsRowSaysWhenItsPlayerWasLastSeen) {
  Play(R"(server friend make Cyrus CYRUS2345
          server friend request Cyrus
          server clock 2m
          tap @CommunityFriend
          tap friends/tabs/tab[1]
          tap friends/requests
          wait applicants/applicant[0]
          expect applicants/applicant[0]/seen "Last seen *m* ago")");
  Text& seen = *driver_.WaitFor("applicants/applicant[0]/seen").Get<Text>();
  const Language before = LanguageSetting::GetLanguage();
  for (const Language language : EnumValues<Language>()) {
    if (language == Language::None) continue;
    LanguageSetting::SetLanguage(language);
    Kernel kernel;
    kernel.BindEach<LocalizationTextDefineModel, TimeUnitParser>();
    kernel.Get<LocalizationTextDefineModel>().LoadLocalization();
    for (const int seconds : {3599, 86399, 7 * 86400 - 1, 30 * 86400 - 1}) {
      seen.SetText(kernel.Get<LocalizationTextDefineModel>().GetTextByKey(
          "FriendApplicantLastSeen", kernel.Get<TimeUnitParser>().ParseDefaultTime(seconds)));
      EXPECT_FALSE(seen.Overflows()) << EnumName(language) << " \"" << seen.VisibleText() << "\"";
    }
  }
  LanguageSetting::SetLanguage(before);
  Get<LocalizationTextDefineModel>().Reload();
}

// A request answered elsewhere, as by its player's profile, whose Add Friend befriends at once, goes from the list once
// an answer to it is refused, rather than standing there with Decline All.
TEST_F(FriendStepsTest, ARequestAnsweredElsewhereGoesOnceItsAnswerIsRefused) {
  Play(
      "server friend make Cyrus CYRUS2345\nserver friend make Dana DANA23456\ntap @CommunityFriend\ntap "
      "friends/tabs/tab[1]");
  for (const auto& [answer, player] : {std::pair{"agree", "Cyrus"}, std::pair{"decline", "Dana"}}) {
    SCOPED_TRACE(answer);
    // The list of requests is fetched again at most every five minutes.
    Play(Format(R"(server friend request {1}
                   wait 301
                   tap friends/requests
                   wait applicants/applicant[0]
                   server friend befriend {1}
                   tap applicants/applicant[0]/{0}
                   wait simple_dialog
                   expect simple_dialog "*(-1)*"
                   tap simple_dialog/confirm
                   wait applicants/empty_note
                   expect no applicants/decline_all
                   tap applicants/close
                   wait no applicants)",
                answer, player));
  }
}

// An answer to a request whose own answer went unheard: once the panel is confirmed, the list shows what the server
// holds, the request answered and the friend there, so that no second tap is refused as a request that no longer is.
TEST_F(FriendStepsTest, AnAnswerThatWentUnheardShowsTheRequestAnswered) {
  Play("server friend make Cyrus\nserver friend make Dana\ntap @CommunityFriend\ntap friends/tabs/tab[1]");
  for (const auto& [answer, call, friends] :
       {std::tuple{"agree", "AcceptFriendAllowRequest", "1"}, std::tuple{"decline", "RejectFriendAllowRequest", "1"}}) {
    SCOPED_TRACE(answer);
    Play(Format(R"(server friend request {2}
                   wait 301
                   tap friends/requests
                   wait applicants/applicant[0]
                   server delay {1} 16
                   tap applicants/applicant[0]/{0}
                   wait connection_failed 20
                   wait 3
                   tap connection_failed/confirm
                   wait applicants/empty_note 2
                   expect no simple_dialog
                   tap applicants/close
                   wait no applicants
                   expect friend_page/amount "*{3}*")",
                answer, call, std::string(answer) == "agree" ? "Cyrus" : "Dana", friends));
  }
}

// A request by code whose answer timed out, the server taking it only after the first read again: once read again
// after it, the code is gone from its field and Add is off, as after its answer, where the code stayed with Add live
// and a second tap was told that the request was made already.
TEST_F(FriendStepsTest, ARequestWhoseAnswerCameTooLateLeavesNoCodeToSendAgain) {
  Play(R"(server friend make Aria ARIA23456
          tap @CommunityFriend
          tap friends/tabs/tab[1]
          tap friends/code
          type "ARIA23456"
          server delay SendFriendAllowRequest 20
          tap friends/join
          wait connection_failed 20
          tap connection_failed/confirm
          wait no connection_failed
          wait 30
          expect friends/code @CommunityFriendTag
          expect friends/join disabled
          server expect SendFriendAllowRequest 1)");
}

TEST_F(FriendStepsTest, ARemovalThatWentUnheardShowsTheFriendGone) {
  Play("server friend make Aria\nserver friend make Bram\nserver friend befriend Aria\nserver friend befriend Bram");
  Get<GetFriendListQueueCommand>().Execute();
  Play(R"(tap @CommunityFriend
          tap friends/tabs/tab[1]
          wait friends/friend_card[2]
          expect friends/amount "2"
          server delay DeleteFriend 16
          tap friends/friend_card[1]/card
          tap option_tip/remove
          tap @ButtonConfirm
          wait connection_failed 20
          wait 3
          tap connection_failed/confirm
          wait no friends/friend_card[2] 2
          expect friends/amount "1")");
}

// Answering the last request leaves the dialog its size, so that its close button stays under the pointer that
// answered and the next tap there closes it.
TEST_F(FriendStepsTest, TheRequestsDialogKeepsItsSizeOnceTheLastIsAnswered) {
  Play("server friend make Cyrus\nserver friend make Dana\ntap @CommunityFriend\ntap friends/tabs/tab[1]");
  for (const auto& [answer, player] : {std::pair{"agree", "Cyrus"}, std::pair{"decline", "Dana"}}) {
    SCOPED_TRACE(answer);
    // The list of requests is fetched again at most every five minutes.
    Play(Format("server friend request {0}\nwait 301\ntap friends/requests\nwait applicants/applicant[0]\nwait 1",
                player));
    const Rect frame = driver_.WaitFor("applicants/frame").Rect().WorldRect();
    const Rect close = driver_.WaitFor("applicants/close").Rect().WorldRect();
    Play(Format("tap applicants/applicant[0]/{0}\nwait applicants/empty_note\nexpect no applicants/decline_all\nwait 1",
                answer));
    EXPECT_EQ(driver_.WaitFor("applicants/frame").Rect().WorldRect(), frame);
    EXPECT_EQ(driver_.WaitFor("applicants/close").Rect().WorldRect(), close);
    Play("tap applicants/close\nwait no applicants");
  }
}

// Requests that wait light the lobby's friend button with the friend page closed, once the list is looked at again:
// at most every five minutes, the pause of the applicants' list. The button's reward sign stays as it was.
TEST_F(FriendStepsTest, RequestsThatWaitLightTheFriendButtonAtTheNextLook) {
  ClaimTheDailyInviteReward();
  Play("server friend make Cyrus CYRUS2345\nserver friend request Cyrus\nexpect no friend_button/dot");
  // The lobby's entry looked last; the next look is due within five minutes of it, and lights the button.
  const std::vector<std::string> calls = CallsDuring([&] { Play("wait friend_button/dot 300"); });
  EXPECT_EQ(std::ranges::count(calls, "GetFriendAllowRequestList"), 1);
  Play(R"(tap @CommunityFriend
          tap friends/tabs/tab[1]
          wait friends/requests/dot
          expect friends/requests/dot "1"
          expect friends/tabs/tab[1]/dot)");
}

// A list that fails to load as the panel opens says so and leaves the requests' signs lit, as a look for the signs
// does.
TEST_F(FriendStepsTest, AListThatFailsToLoadLeavesTheRequestsSigns) {
  ClaimTheDailyInviteReward();
  Play(R"drive(server friend make Cyrus CYRUS2345
          server friend request Cyrus
          wait friend_button/dot 300
          tap @CommunityFriend
          tap friends/tabs/tab[1]
          wait friends/requests/dot
          server refuse GetFriendAllowRequestList
          tap friends/requests
          wait simple_dialog
          expect simple_dialog/frame/content "Could not load the list (-1)"
          tap simple_dialog/confirm
          wait no simple_dialog
          expect no applicants
          expect friends/requests/dot "1"
          expect friends/tabs/tab[1]/dot)drive");
  EXPECT_EQ(Get<GetFriendAllowRequestListProtocolModel>().GetFriendsInfos().size(), 1u);
}

// The panel says "FriendLoadListError" for the first, opens for the second, and the model keeps no list of the first.
TEST(ApplicantsAnswerTest, OnlyAnAnswerWithoutItsListIsAFault) {
  const auto without = FromJson<GetFriendAllowRequestListCommandResultPackage>(R"({"Result":0})");
  const auto empty = FromJson<GetFriendAllowRequestListCommandResultPackage>(R"({"FriendList":[]})");
  EXPECT_FALSE(without.FriendList.has_value());
  ASSERT_TRUE(empty.FriendList.has_value());
  EXPECT_TRUE(empty.FriendList->empty());
  GetFriendAllowRequestListProtocolModel model;
  model.SetPackage({std::vector<FriendInfo>{{.FriendCode = "CYRUS2345"}}});
  model.SetPackage(without);
  EXPECT_TRUE(model.GetFriendsInfos().empty());
}

TEST_F(FriendStepsTest, NamesAreDrawnAsTypedAndALimitOfNothingTakesNoFriend) {
  const std::string name = "<b>Ed</b>{1}|";
  Server().GetRealm().CreateAccount("EDWARD234").State<devserver::Profile>().Name = name;
  Play(R"(server friend befriend <b>Ed</b>{1}|
          tap @CommunityFriend
          tap friends/tabs/tab[1]
          wait friends/friend_card[1])");
  EXPECT_EQ(TextOf(driver_.WaitFor("friends/friend_card[1]/name")), name);
  Play(R"(tap friends/close
          server extreme GetFriendSetting zero
          restart)");
  SettleInLobby();
  Play(R"(tap @CommunityFriend
          tap friends/tabs/tab[1]
          wait friends/friend_card[0]
          expect no friends/friend_card[1]
          expect friends/limit "0"
          tap friends/code
          type "ARIA23456"
          tap friends/join
          wait @FriendMyFriendFull)");
}

}  // namespace
}  // namespace zandrel
