#include <algorithm>

#include "modes/country/boards/accumulated_reward_views.h"
#include "modes/country/reward_list/reward_list_presenter.h"
#include "tests/support/lobby_test.h"

namespace zandrel {
namespace {

class CountryEventScreens : public LobbyTest {
 protected:
  void SetUp() override {
    LobbyTest::SetUp();
    SettleInLobby();
  }

  static int CountOf(const std::vector<std::string>& calls, std::string_view path) {
    return static_cast<int>(std::ranges::count(calls, path));
  }
  // A season ended with the player in Odin, its result shown.
  void ReachTheSeasonsResult() {
    Play(R"(server country join Odin
server country score 3200
server clock 5d
wait 6
wait lobby_button/dot 10
tap lobby_button
wait season_end)");
  }
  // The event's own calls among them.
  static int CountryCalls(const std::vector<std::string>& calls) {
    return static_cast<int>(std::ranges::count_if(calls, [](const std::string& path) {
      return path.find("Country") != std::string::npos || path.find("LastSeasonRanking") != std::string::npos;
    }));
  }
};

// A tap on a country as soon as the choice opens, and on a board's tab as soon as the boards open, wherever in the
// button it lands, is the button's: the panels fade in where they stay, so no button moves from under the pointer.
TEST_F(CountryEventScreens, ATapAsSoonAsThePanelOpensReachesItsButtons) {
  ExpectATapAsSoonAsItShowsTakes(
      "register/country[3]", [&] { Play("tap lobby_button"); },
      "expect @CountrySelectCountryDoubleCheck4\ntap @ButtonCancel\ntap register/close\nwait no register");
  Play("tap lobby_button\ntap register/country[1]\ntap @ButtonConfirm\nwait boards\ntap boards/close\nwait no boards");
  ExpectATapAsSoonAsItShowsTakes(
      "boards/tabs/tab[1]", [&] { Play("tap lobby_button"); },
      "expect country_board\ntap boards/close\nwait no boards");
}

// A choice whose answer went unheard: once the panel is confirmed, the boards of the country chosen show, as the server
// holds it, in place of the choice.
TEST_F(CountryEventScreens, AChoiceWhoseAnswerWentUnheardShowsTheBoards) {
  Play(R"(tap lobby_button
wait register/free_choice
tap register/country[1]
server delay SelectCountry 16
tap @ButtonConfirm
wait connection_failed 20
wait 3
tap connection_failed/confirm
wait boards 3
expect no register
server expect SelectCountry 1)");
}

// The free choice is judged when the player confirms; after it, only a random country, and a refusal says its code.
TEST_F(CountryEventScreens, ChoosesFreelyUntilTheDeadlineAndAtRandomAfter) {
  Play(R"(tap lobby_button
wait register/free_choice
tap register/country[0]
expect @CountrySelectCountryDoubleCheck1
server clock 12h
tap @ButtonConfirm
wait register/choice_over
expect no register/diamonds
server expect SelectCountry 0
server refuse SelectCountry 3
tap register/random
tap @ButtonConfirm
wait simple_dialog
expect simple_dialog/content @CountryFailedToSelectCountry ": 3"
tap simple_dialog/confirm
expect register
tap register/random
tap @ButtonConfirm
wait boards
expect banner/country
server expect SelectCountry 2)");
}

// Within its files' time an opening asks only for what changes: the state and the pending reward; a player who had no
// part in the last season is not asked about it again. The 0.1 s checks of the open event send nothing.
TEST_F(CountryEventScreens, ReopensFromItsFiles) {
  Play("tap lobby_button\nwait register\ntap register/close\nwait no banner");
  std::vector<std::string> calls = CallsDuring([&] { Play("tap lobby_button\nwait register"); });
  EXPECT_EQ(CountOf(calls, "GetCountryEventDefine"), 0);
  EXPECT_EQ(CountOf(calls, "GetCountryEventRankingResult"), 0);
  EXPECT_EQ(CountOf(calls, "GetCountryEventState"), 1);
  EXPECT_EQ(CountOf(calls, "HasCountryEventPendingReward"), 1);
  EXPECT_EQ(CountOf(calls, "GetPlayerLastSeasonRankingResult"), 0);
  EXPECT_EQ(CountryCalls(CallsDuring([&] { Play("wait 5"); })), 0);

  // A country joined: the event opens again, on the boards, with rankings that know the player's country.
  calls = CallsDuring([&] {
    Play(
        "tap register/country[3]\ntap @ButtonConfirm\nwait boards\ntap tabs/tab[1]\n"
        "wait country_board/self_row");
  });
  EXPECT_EQ(CountOf(calls, "GetCountryEventRankingResult"), 1);
  Play(R"(expect no country_board/self_row/@RankingNotOnTheListInfo
expect country_board/self_row/own)");
}

// The milestones' column beside the rows is a row's height to a level, filled as far as the score reaches: 2250 lies
// half way from the second level (1500) to the third (3000) of five.
TEST_F(CountryEventScreens, FillsTheMilestoneColumnAsFarAsTheScoreReaches) {
  Play(R"(tap lobby_button
wait register
tap register/country[0]
tap @ButtonConfirm
wait boards
server country score 2250
tap boards/close
wait no banner
tap lobby_button
wait boards
tap tabs/tab[2]
wait accumulated
expect accumulated/score "2.250K")");
  const float full = driver_.WaitFor("accumulated/score_bar").Rect().Size().y;
  const float filled = driver_.WaitFor("accumulated/score_bar/fill").Rect().Size().y;
  EXPECT_FLOAT_EQ(full, 5 * CountryEventAccumulatedRewardContentView::kHeight);
  EXPECT_FLOAT_EQ(filled, full / 2);
}

// The open event follows the season: at its end it closes onto the calculating panel, and when the results are final
// it opens again on the next season.
TEST_F(CountryEventScreens, FollowsTheSeasonWhileOpen) {
  Play(R"(server country join Arthur
server country score 100
tap lobby_button
wait boards
server clock 6390m
wait calculating
expect no banner
expect calculating/calculating @RankedMatchCalculatingResult
server clock 90m
wait 6
tap calculating/close
wait no calculating
tap lobby_button
wait register
wait season_end
expect season_end/accumulated/score "100")");
}

TEST_F(CountryEventScreens, ShowsTheSeasonsResultOnceAndPaysItsRewardOnce) {
  ReachTheSeasonsResult();
  Play(R"(expect season_end/accumulated/score "3.200K"
expect season_end/not_qualified
tap season_end/claim
wait no season_end
tap register/close
wait no banner
tap lobby_button
wait register
expect no season_end
server refuse ClaimCountryEventPendingReward 5
tap banner/pending_reward
wait claim_reward
tap claim_reward/claim
wait simple_dialog
expect simple_dialog/content @GetFailed ": 5"
tap simple_dialog/confirm
wait banner/pending_reward
tap banner/pending_reward
wait claim_reward
tap claim_reward/claim
wait item_reward
tap skip_rewards
tap reward_list/confirm
wait no banner/pending_reward
tap register/close
wait no banner
expect no lobby_button/dot
server expect ClaimCountryEventPendingReward 2)");
}

// A claim whose answer went unheard: once the panel is confirmed, the reward shows claimed, as the server holds it, and
// no second claim is offered to be refused.
TEST_F(CountryEventScreens, AClaimWhoseAnswerWentUnheardShowsTheRewardClaimed) {
  ReachTheSeasonsResult();
  Play(R"(tap season_end/claim
wait no season_end
wait banner/pending_reward
server delay ClaimCountryEventPendingReward 16
tap banner/pending_reward
wait claim_reward
tap claim_reward/claim
wait connection_failed 20
wait 3
tap connection_failed/confirm
wait no banner/pending_reward 3
expect no claim_reward
server expect ClaimCountryEventPendingReward 1)");
}

// An empty record of the pending reward reads as a reward waiting, with nothing in it. As after a claim whose answer
// was lost, the server refuses the claim, and the button goes once the pending reward has been read again.
TEST_F(CountryEventScreens, TakesAnEmptyPendingAnswerAsARewardWithNothingInIt) {
  Play(R"(server country hollow
tap lobby_button
wait season_end
expect season_end/global/place/label @RankingNotOnTheListInfo
expect no season_end/global/reward/award_tile
tap season_end/claim
tap banner/pending_reward
wait claim_reward
tap claim_reward/claim
wait simple_dialog
expect simple_dialog/content @GetFailed ": 1"
tap simple_dialog/confirm
wait no banner/pending_reward
server expect ClaimCountryEventPendingReward 1)");
}

// A define that is already past its results when it comes is asked for again once a minute, not every five seconds,
// and the event never gives up: its lobby button stays.
TEST_F(CountryEventScreens, AsksOnceAMinuteForADefineThatLagsTheClock) {
  Play("server country lag");
  const std::vector<std::string> calls = CallsDuring([&] { Play("server clock 7d\nwait 130"); });
  EXPECT_GE(CountOf(calls, "GetCountryEventDefine"), 2);
  EXPECT_LE(CountOf(calls, "GetCountryEventDefine"), 4);
  Play("expect lobby_button");
}

// Other players' names are drawn as typed.
TEST_F(CountryEventScreens, DrawsNamesAsTyped) {
  Play(R"(server country rival "<b>{0}|</b>" Zeus 999999
server country join Zeus
tap lobby_button
wait global_board/list/global_row[0]
expect global_board/list/global_row[0]/name "<b>{0}|</b>"
tap tabs/tab[1]
wait country_board/list/country_row[0]
expect country_board/list/country_row[0]/name "<b>{0}|</b>")");
}

TEST_F(CountryEventScreens, ListsTheRankBandsAndTheirCondition) {
  Play("tap lobby_button\nwait register");
  const CountryEventRankingRewardListViewData data = Get<CountryEventRankingRewardListViewDataBuilder>().Build();
  ASSERT_GE(data.GlobalRewards_.size(), 4u);
  EXPECT_TRUE(data.GlobalRewards_[0].IsTopRanking);
  EXPECT_EQ(data.GlobalRewards_[0].RankingTitle, "1");
  EXPECT_FALSE(data.GlobalRewards_[3].IsTopRanking);
  EXPECT_EQ(data.GlobalRewards_[3].RankingTitle, "4~10");
  EXPECT_NE(data.GlobalRankRewardClaimCondition.find('2'), std::string::npos);
  Play("tap banner/rewards\nwait reward_list/global_bands\nexpect reward_list/condition");
}

}  // namespace
}  // namespace zandrel
