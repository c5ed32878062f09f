// The bag's skin pages as a player taps through them.
#include <gtest/gtest.h>

#include <algorithm>

#include "devserver/core/realm.h"
#include "framework/text/format.h"
#include "skins/model/player_skins.h"
#include "tests/support/lobby_test.h"

namespace zandrel {
namespace {

class SkinBagTest : public LobbyTest {};

// A preview's tap offers the use button, which stays; a touch anywhere else hides it a moment later.
TEST_F(SkinBagTest, ATouchElsewhereHidesTheUseButton) {
  Play("server card-skin 1\nserver card-skin 2");
  Restart();
  Play("tap lower_bar/tab[1]\nwait main_bag\ntap main_bag/bag_tabs/tab[2]\nwait poker_skin_bag/owned/slot[2]");
  Play("tap poker_skin_bag/owned/slot[0]/preview\nwait poker_skin_bag/owned/slot[0]/use\nwait 0.5");
  Play("expect poker_skin_bag/owned/slot[0]/use");
  Play("tap poker_skin_bag/owned/slot[2]/preview\nwait 0.5\nexpect no poker_skin_bag/owned/slot[0]/use");
  Play("expect no poker_skin_bag/owned/slot[2]/use");
  Play("tap poker_skin_bag/owned/slot[1]/preview\nwait poker_skin_bag/owned/slot[1]/use\nwait 0.2");
  Play("tap at 360 1000\nwait 0.1\nexpect poker_skin_bag/owned/slot[1]/use\nwait 0.3");
  Play("expect no poker_skin_bag/owned/slot[1]/use");
}

// A period that begins while the page is open brings its skins into the list to be had within about a second, and
// one that ends takes them away, without asking the server.
TEST_F(SkinBagTest, APeriodThatBeginsOrEndsChangesTheSkinsToBeHad) {
  const auto in = [this](double seconds) { return devserver::TimeText(Server().Player().Now().AddSeconds(seconds)); };
  Get<PokerSkinLocalModel>().RecordObtainWayDefines(
      {{in(-60), in(8), {{1, ObtainWayType::ToStore}}}, {in(2), in(600), {{2, ObtainWayType::ToStore}}}});
  Play("tap lower_bar/tab[1]\nwait main_bag\ntap main_bag/bag_tabs/tab[2]\nwait poker_skin_bag/can_get/gray_slot[0]");
  Play("expect no poker_skin_bag/can_get/gray_slot[1]");
  const std::vector<std::string> calls = CallsDuring([&] {
    Play(
        "wait poker_skin_bag/can_get/gray_slot[1] 4\nexpect poker_skin_bag/can_get/gray_slot[0]\nwait no "
        "poker_skin_bag/can_get/gray_slot[1] 8");
    Play("expect poker_skin_bag/can_get/gray_slot[0]");
  });
  for (const std::string& call : calls) EXPECT_EQ(call.find("Skin"), std::string::npos) << call;
}

// A card skin or a skill board put on whose answer timed out, the server doing it only after the first read again: once
// read again after it, the page ticks the skin put on and offers it no more, where it kept the tick of before and its
// use wrote again.
TEST_F(SkinBagTest, ASkinPutOnWhoseAnswerCameTooLateShowsInUse) {
  Play("server card-skin 1\nserver board-skin 1");
  Restart();
  Play("tap lower_bar/tab[1]\nwait main_bag\ntap main_bag/bag_tabs/tab[2]\nwait poker_skin_bag/owned/slot[0]");
  const std::pair<const char*, const char*> kinds[] = {{"poker_skin_bag", "SwitchPokerSkin"},
                                                       {"skill_board_skin_bag", "SwitchSkillBoardSkin"}};
  for (const auto& [page, call] : kinds) {
    SCOPED_TRACE(call);
    if (std::string_view(page) == "skill_board_skin_bag") Play("tap skin_tags_page/skin_tags/tab[1]");
    Play(Format(R"(wait {0}/owned/slot[0]/preview
                   expect no {0}/owned/slot[0]/in_use
                   tap {0}/owned/slot[0]/preview
                   wait {0}/owned/slot[0]/use
                   server delay {1} 20
                   tap {0}/owned/slot[0]/use
                   wait connection_failed 20
                   tap connection_failed/confirm
                   wait no connection_failed
                   wait 30
                   expect {0}/owned/slot[0]/in_use
                   expect no {0}/owned/slot[0]/use
                   server expect {1} 1)",
                page, call));
  }
}

}  // namespace
}  // namespace zandrel
