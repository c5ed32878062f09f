/*
 * Checks where named objects stand among their siblings in the lobby's scene, and in what order
 * the server was asked for things. Both kinds of check work on lists of names: one read from an
 * object's children, the other from the paths the server recorded. A run of neighbours is cut from
 * the list at a known entry, so that a test can pin a few places without listing the rest. The
 * last two tests instead change a saved file or the server's state, restart, and look at what the
 * new entry asked for, deleted or shows.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/scene/object.h"
#include "framework/files/files.h"
#include "framework/view/game_canvas.h"
#include "lobby/currency_bar_facade.h"
#include "lobby/page/lobby_views.h"
#include "tests/support/lobby_test.h"
#include "ui/lobby_canvases.h"
#include "ui/pages/scrolling_screen_views.h"

namespace zandrel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

// The features' parts stand where they always stood among the scene's own entries: a part at another place stacks
// differently, moves a button in its column, or changes the order of the loading's calls.
class LobbyPartsTest : public LobbyTest {
 protected:
  // Takes direct children only, in sibling order and without filtering out inactive ones, so that
  // ElementsAre on the result checks order as well as presence.
  static std::vector<std::string> Names(const Object& parent) {
    std::vector<std::string> names;
    for (const Object* child : parent.Children()) names.push_back(child->Name());
    return names;
  }

  // `count` entries of `list`, from the first `first` on.
  static std::vector<std::string> Slice(const std::vector<std::string>& list, const std::string& first, int count) {
    // The first match counts when a name occurs twice. With no match `from` is the end, the
    // distance is 0, and the result is empty for any positive `count`, which fails the
    // expectation.
    const auto from = std::ranges::find(list, first);
    // Measured before `count` is added, since an iterator moved past the end is undefined. In a
    // list of 5 with `first` at index 3 and a `count` of 3, 5 - 3 = 2 is less than 3, so the last
    // two entries come back.
    if (list.end() - from < count) return {from, list.end()};
    return {from, from + count};
  }

  // The tag picks which GameCanvas is looked up.
  template <class CanvasTag>
  static std::vector<std::string> CanvasNames() {
    return Names(Get<GameCanvas, CanvasTag>().GetObject());
  }
};

TEST_F(LobbyPartsTest, TheFeaturesViewsStandAtTheirPlaces) {
  // The late ones in places of their own, which they keep while hidden.
  const Object& right = Get<LobbySideMenuSlotView>().RightColumn();
  // The column is listed whole, so an added, missing or reordered child fails here.
  EXPECT_THAT(Names(right), ElementsAre("top_place", "above_quests_place", "quest_button", "friend_button",
                                        "ranking_button", "gift_button"));
  EXPECT_THAT(Names(*right.Find("top_place")), ElementsAre("lobby_button"));
  EXPECT_THAT(Names(*right.Find("above_quests_place")), ElementsAre("contest_button"));
  EXPECT_THAT(Names(Get<ScrollingStaticScreenView>().Slot(ScrollScreenSlotType::Challenge)),
              ElementsAre("challenge_backdrop", "page", "locked"));

  const std::vector<std::string> panels = CanvasNames<LobbyStaticCanvasAttr>();
  // Only this run is pinned: panels may change outside it, but one slipped in after
  // "personal_board" would push the seventh name out of the slice and fail.
  EXPECT_THAT(Slice(panels, "ServerGiftView Container", 7),
              ElementsAre("ServerGiftView Container", "ranking_boards", "personal_board", "guild_board", "last_season",
                          "reward_list", "PlayerGameSettingView Container"));
  EXPECT_THAT(Slice(panels, "ArenaSelectHeroView Container", 7),
              ElementsAre("ArenaSelectHeroView Container", "bet_wheel", "lucky_wheel", "lucky_wheel_detail",
                          "box_lottery", "poking_lottery", "charge_cash"));
  EXPECT_THAT(Slice(panels, "FriendApproveView Container", 3),
              ElementsAre("FriendApproveView Container", "guild_war_area_0", "guild_war_area_1"));
  EXPECT_THAT(Slice(panels, "guild_war_season_result", 2), ElementsAre("guild_war_season_result", "guild_detail"));

  EXPECT_THAT(Slice(CanvasNames<LobbySystemCanvasAttr>(), "system_pages", 3),
              ElementsAre("system_pages", "guild_war_game_result", "team_double_check"));
}

TEST_F(LobbyPartsTest, TheLoadingAsksForTheFeaturesPartsAtTheirPlaces) {
  const std::vector<std::string>& calls = Server().RequestedPaths();
  // The eight calls must follow each other with nothing between them, counted from the first time
  // the first one was asked for.
  EXPECT_THAT(Slice(calls, "GetHeroAchievementActiveDefine", 8),
              ElementsAre("GetHeroAchievementActiveDefine", "GetGuildWarStrongholdDefine", "GetGuildWarMonsterDefine",
                          "GetGuildWarAreaMsgDefine", "GetGuildWarStrongholdMsgDefine", "GetGuildWarRuleMsgDefine",
                          "GetStrongholdMaxBattleDamageDefine", "GetModifierNameDefine"));
  EXPECT_THAT(Slice(calls, "GetRecommendPackDefine", 4),
              ElementsAre("GetRecommendPackDefine", "GetSeasonRankingAwardDefine", "GetAllRankingAwardDefine",
                          "GetSkinStoreDefine"));
  EXPECT_THAT(Slice(calls, "GetCommunityButtonDefine", 6),
              ElementsAre("GetCommunityButtonDefine", "GetContestBattleRankingAwardDefine",
                          "GetContestBattleGroupRankPointDefine", "GetContestBattleBetDefine",
                          "GetContestBattleOpeningDefine", "GetFixedEventQuestDefine"));
  EXPECT_THAT(Slice(calls, "IsInBattle", 3),
              ElementsAre("IsInBattle", "GetStrongholdBattleResult", "GetStrongholdDamageRankDefine"));
  EXPECT_THAT(Slice(calls, "GetPlayerDeckStates", 3),
              ElementsAre("GetPlayerDeckStates", "HasContestBattlePendingReward", "GetCoinEventInfo"));

  // The refresh on entering the lobby, whose calls other answers may come between.
  std::vector<std::string> refresh;
  // Filtering keeps the calls' order and drops the rest, so A, X, B reads as A, B. Repeats are
  // kept: one of the six asked for twice within the run would still fail.
  std::ranges::copy_if(calls, std::back_inserter(refresh), [](const std::string& call) {
    return call == "GetAvailableNoviceEventQuestState" || call == "GetChallengeDefine" ||
           call == "GetEventButtonDefine" || call == "GetPlayerContestBattleState" || call == "GetFriendList" ||
           call == "GetCountryEventDefine";
  });
  EXPECT_THAT(Slice(refresh, "GetAvailableNoviceEventQuestState", 6),
              ElementsAre("GetAvailableNoviceEventQuestState", "GetChallengeDefine", "GetEventButtonDefine",
                          "GetPlayerContestBattleState", "GetFriendList", "GetCountryEventDefine"));
}

// The country event keeps its define itself, outside the loading's list, and clears it when the server moves on,
// with its store's.
TEST_F(LobbyPartsTest, DefinesOutOfDateClearWhatTheFeaturesKeptOfThem) {
  const std::string storeDefine = AccountDataPath("CoolingStore/GetCountryEventStoreDefine.txt");
  // An ofstream creates no folders, so the parent must exist first.
  std::filesystem::create_directories(std::filesystem::path(storeDefine).parent_path());
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // restart.
  std::ofstream(storeDefine) << "[]\n";
  // The control: while the server's state is unchanged, a restart neither asks for the define nor
  // removes the file. Without it, the checks after the change could pass for any restart.
  EXPECT_THAT(CallsDuring([&] { Restart(); }), Not(Contains("GetCountryEventDefine")));
  EXPECT_TRUE(std::filesystem::exists(storeDefine));
  Play("server state old-defines");
  // The same restart after the server's change now does both.
  EXPECT_THAT(CallsDuring([&] { Restart(); }), Contains("GetCountryEventDefine"));
  EXPECT_FALSE(std::filesystem::exists(storeDefine));
}

// Entering the lobby shows the country event's coins as the account has them.
TEST_F(LobbyPartsTest, EnteringTheLobbyShowsTheCountryEventsCoins) {
  Play("server balance CountryEventCoin 40");
  Restart();
  // Reads the amount the bar displays, not the account's balance, so a bar left unrefreshed fails.
  EXPECT_EQ(Get<CurrencyBarFacade>().GetCurrentDisplayCurrency(CurrencyType::CountryEventCoin), 40);
}

}  // namespace
}  // namespace zandrel
