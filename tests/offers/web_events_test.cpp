// The in-game web panel of the events, here with the bet wheel's ranking page, while a friend's invitation to battle
// comes in: it closes and hands its page to the browser whatever frame the invitation lands in, and the invitation
// waits underneath, untouchable, until the page is closed, by its button or by Escape.
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "engine/app/device.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "modes/coin_event/bet_wheel/bet_wheel_facade.h"
#include "modes/coin_event/model/bet_wheel.h"
#include "tests/support/lobby_test.h"
#include "ui/dialogs/dialog_observer.h"

namespace zandrel {
namespace {

constexpr std::string_view kPage = R"(web_view/"The Four Realms")";

class WebEventsWhileInvited : public LobbyTest {
 protected:
  void SetUp() override {
    LobbyTest::SetUp();
    Get<BetWheelFacade>().OpenPanel();
    Play(std::string("wait ") + std::string(kPage));
    close_ = *AimAt("web_events/close").Point;
    browser_ = *AimAt("web_view/browser").Point;
    Play("tap web_events/close\nwait no web_events");
    // How many frames an invitation sent just after a poll takes to show.
    InviteAfterAPoll("Aria");
    while (!stripAt_ && frame_ < 60 * 10) Frames(1);
    ASSERT_TRUE(stripAt_);
    arrival_ = *stripAt_;
    Decline();
  }

  static bool Shown(std::string_view target) { return !FindWidgets(target).empty(); }
  static HeadlessDevice& Device() { return dynamic_cast<HeadlessDevice&>(IDevice::Current()); }

  std::ptrdiff_t Polls() { return std::ranges::count(Server().RequestedPaths(), "GetFriendBattleInvitation"); }

  // A friend, made if new, invites the player right after a poll, so that the invitation lands with the next one.
  void InviteAfterAPoll(const std::string& name) {
    Play("server friend make " + name + "\nserver friend befriend " + name);
    const std::ptrdiff_t before = Polls();
    while (Polls() == before) driver_.Frame();
    Play("server friend invite " + name);
    frame_ = 0;
    stripAt_.reset();
  }

  // Frames, counted since the invitation went out; the first in which its strip showed is kept.
  void Frames(int count) {
    for (int frame = 0; frame < count; ++frame) Advance_([this] { driver_.Frame(); });
  }
  void Press(Vec2 at, int heldFrames) {
    Advance_([&] { driver_.Touch(TouchPhase::Began, at); });
    Frames(heldFrames);
    Advance_([&] { driver_.Touch(TouchPhase::Ended, at); });
  }

  void Decline() {
    Play(R"(tap @CommunityFriend
            wait friends/invite_card
            tap friends/invite_card/reject
            tap friends/close
            wait no friends)");
  }

  int arrival_ = 0;
  Vec2 close_;
  Vec2 browser_;
  int frame_ = 0;
  std::optional<int> stripAt_;

 private:
  // `frame` plays one frame, by itself or with a touch.
  template <class Frame>
  void Advance_(Frame frame) {
    frame();
    ++frame_;
    if (!stripAt_ && Shown("invite_strip")) stripAt_ = frame_;
  }
};

// The press on the close button goes down a little before the invitation, as it lands, or a little after; held for a
// tap or a while; on a page still popping up, just up or long up.
TEST_F(WebEventsWhileInvited, ThePageClosesWhateverFrameTheInvitationLandsIn) {
  int round = 0;
  for (const int openedBefore : {4, 15, 40}) {
    for (int offset = -3; offset <= 3; ++offset) {
      for (const int held : {0, 6}) {
        SCOPED_TRACE(testing::Message() << "opened " << openedBefore << " frames before the press, pressed at "
                                        << offset << ", held " << held);
        InviteAfterAPoll("Friend" + std::to_string(++round));
        Frames(arrival_ - 1 + offset - openedBefore);
        Get<BetWheelFacade>().OpenPanel();
        Frames(openedBefore);
        ASSERT_TRUE(Shown("web_events"));
        const int pressedAt = frame_ + 1;
        Press(close_, held);
        Frames(120);
        // It came down so many frames from the invitation's landing.
        ASSERT_TRUE(stripAt_);
        EXPECT_EQ(pressedAt - *stripAt_, offset);
        // A press while the frame still pops up may miss its button, which is on its way to its corner; the next one
        // does not.
        if (openedBefore < 15 && Shown("web_events")) {
          driver_.PressAt(close_);
          driver_.Wait(1);
        }
        EXPECT_FALSE(Shown("web_events"));
        EXPECT_FALSE(Shown("web_view"));
        Play("wait invite_strip");
        Decline();
      }
    }
  }
}

// While the page is up the invitation lies under it: a tap where its strip is reaches nothing, and the page's own
// buttons still work. Once closed, the invitation is there to answer.
TEST_F(WebEventsWhileInvited, TheInvitationWaitsUnderThePage) {
  InviteAfterAPoll("Bram");
  Get<BetWheelFacade>().OpenPanel();
  Frames(arrival_ + 2);
  Play(std::string("wait ") + std::string(kPage) + "\nwait invite_strip");
  // Its swords, clear of the page's own buttons.
  const Rect strip = FindWidgets("invite_strip").front()->Rect().WorldRect();
  driver_.PressAt({strip.min.x + 40, strip.Center().y});
  Play(std::string("wait 1\nexpect ") + std::string(kPage) + "\nexpect no friends");
  driver_.PressAt(browser_);
  EXPECT_THAT(Device().OpenedUrls,
              testing::ElementsAre(testing::HasSubstr(Get<GetBetWheelDefineProtocolModel>().GetRankingBoardURL())));
  Play(R"(tap web_events/close
          wait no web_events
          expect no web_view
          expect invite_strip
          tap @CommunityFriend
          wait friends/invite_card
          expect friends/invite_card/friend "Bram")");
}

// Escape, the device's back key, closes the page as its close button does, and the invitation that waited under it is
// there to answer. A dialog over the page keeps it open until the dialog is answered.
TEST_F(WebEventsWhileInvited, EscapeClosesThePageUnlessADialogStandsOverIt) {
  InviteAfterAPoll("Bram");
  Get<BetWheelFacade>().OpenPanel();
  Frames(arrival_ + 2);
  Play(std::string("wait ") + std::string(kPage) + "\nwait invite_strip");
  Get<DialogObserver>().ShowSimpleDialog({.UseMsgKey = true, .Content = "EventNotExist"});
  Play("wait simple_dialog/confirm");
  driver_.PressKey(Key::Escape);
  Play(std::string("wait 1\nexpect simple_dialog\nexpect ") + std::string(kPage));
  Play("tap simple_dialog/confirm\nwait no simple_dialog");
  driver_.PressKey(Key::Escape);
  Play(R"(wait no web_events
          expect no web_view
          expect invite_strip
          tap @CommunityFriend
          wait friends/invite_card
          expect friends/invite_card/friend "Bram")");
}

// Nor does its strip lie over a panel of the lobby, such as the bet wheel, where it would hide the stake and the draw
// button: the panel covers it until it is closed.
TEST_F(WebEventsWhileInvited, TheStripLiesUnderAnOpenPanel) {
  Play(R"(server country join 2
          server balance EventCoin 50)");
  Restart();
  Get<BetWheelFacade>().OpenPanel();
  Play("wait bet_wheel/draw");
  InviteAfterAPoll("Bram");
  Play("wait invite_strip 10");
  const std::vector<Object*> drawn = ActiveObjects();
  const auto place = [&](std::string_view target) {
    return std::ranges::find(drawn, FindWidgets(target).front()) - drawn.begin();
  };
  EXPECT_LT(place("invite_strip"), place("bet_wheel"));
  Play(R"(tap bet_wheel/exit
          wait no bet_wheel
          expect invite_strip)");
}

}  // namespace
}  // namespace zandrel
