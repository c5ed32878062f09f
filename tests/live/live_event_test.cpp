// The live-stream event's rules: typing, names and what players typed, the reply's filter and cool-downs, the heights
// of flying comments, the small files, and, in the running game, the story's intake, the dock and the history.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <vector>

#include "app/model/account_info.h"
#include "app/model/game_clock.h"
#include "devserver/app/wallet.h"
#include "engine/app/app.h"
#include "engine/assets/fields.h"
#include "engine/assets/templates.h"
#include "engine/input/input.h"
#include "engine/scene/canvas.h"
#include "engine/scene/object.h"
#include "engine/text/text_layout.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "framework/localization/language.h"
#include "framework/localization/localization.h"
#include "framework/random/random.h"
#include "framework/records/enum_names.h"
#include "framework/text/format.h"
#include "framework/text/strings.h"
#include "modes/live/dock/comment_dock.h"
#include "modes/live/history/story_history.h"
#include "modes/live/live_event_facade.h"
#include "modes/live/model/live_models.h"
#include "modes/live/panels/panel_presenters.h"
#include "modes/live/reply/reply_presenters.h"
#include "modes/live/reply/reply_rules.h"
#include "modes/live/story/content_tool.h"
#include "modes/live/story/story_player.h"
#include "tests/support/lobby_test.h"
#include "tests/support/temp_data_folder.h"
#include "ui/widgets/text_view.h"

namespace zandrel {
namespace {

constexpr std::string_view kNbsp = "\u00a0";

std::string Nbsp(std::string text) {
  for (size_t at = text.find(' '); at != std::string::npos; at = text.find(' ', at)) text.replace(at, 1, kNbsp);
  return text;
}

TEST(ContentToolText, NamesAreColouredAndEverythingElseReadsAsWritten) {
  const std::pair<std::string_view, std::string> cases[] = {
      {"", ""},
      {"  Hello {Mia}  ", Nbsp("Hello <color=#509BF3>Mia</color>")},
      {"{Mia} waves", Nbsp("<color=#509BF3>Mia</color> waves")},
      {"{<b>Rook}", "<color=#509BF3><\u2060b>Rook</color>"},  // A name's '<' opens no tag.
      {"I <3 {", "I\u00a0<\u20603\u00a0{"},                   // Nor a player's, nor an open brace.
      {"no names", Nbsp("no names")},
  };
  for (const auto& [input, expected] : cases) EXPECT_EQ(ContentTool::HighlightName(input), expected) << input;
  EXPECT_EQ(ContentTool::LiteralText(" {Odo} <b> "), "{Odo}\u00a0<\u2060b>");
  EXPECT_EQ(ContentTool::RemoveWhiteSpace(" \u00a0a b\u00a0 "), Nbsp("a b"));
}

TEST(ContentToolText, StoryTextsAreCutAtBarsOutsideNames) {
  using Parts = std::vector<std::string>;
  EXPECT_EQ(ContentTool::SplitContent("one||two| |three"), (Parts{"one", "", "two", " ", "three"}));
  EXPECT_EQ(ContentTool::SplitContent("Thanks {Fox|Hound}!|Bye"), (Parts{"Thanks {Fox|Hound}!", "Bye"}));
  EXPECT_EQ(ContentTool::SplitContent("no sign"), (Parts{"no sign"}));
  EXPECT_EQ(AIDrawEventStoryHistoryPresenter::SplitToParagraph("a| |b||"), (Parts{"a", "b"}));
}

class ContentToolTyping : public ::testing::Test {
 protected:
  ContentToolTyping() : label_(detail::Adopt<UITextView>(InstantiateXml("<Text/>"))) { label_.SetUp(); }

  // Steps that floats hold exactly.
  void Pass(float seconds) {
    for (; seconds > 0.0001f; seconds -= 0.0625f) tool_.OnUpdate(0.0625f);
  }

  App app_;
  UITextView& label_;
  ContentTool tool_;
  int callbacks_ = 0;
};

TEST_F(ContentToolTyping, CharactersFollowTheScheduleUnderTagsThatStandFromTheStart) {
  tool_.SetTypingDelaySec(0.125f);
  tool_.SetTypingCompleteStopSec(1);
  const std::string text = ContentTool::HighlightName("{Mia} ok");  // 6 characters.
  tool_.TypeText(label_, text, [this] { ++callbacks_; });
  Pass(0.0625f);
  EXPECT_EQ(label_.GetText(), "<color=#509BF3>M</color>");
  Pass(0.25f);
  EXPECT_EQ(label_.GetText(), "<color=#509BF3>Mia</color>");
  Pass(0.3125f);  // The sixth is due at 5 × 0.125.
  EXPECT_EQ(label_.GetText(), "<color=#509BF3>Mia</color> ok");
  Pass(1.0625f);  // The callback at 1 + 6 × 0.125.
  EXPECT_EQ(callbacks_, 0);
  Pass(0.0625f);
  EXPECT_EQ(callbacks_, 1);
}

TEST_F(ContentToolTyping, ANewTextReplacesTheOldAndBlanksCallBackAtOnce) {
  tool_.TypeText(label_, "first", [this] { callbacks_ += 10; });
  Pass(0.125f);
  tool_.TypeText(label_, ContentTool::LiteralText("<b>"), [this] { ++callbacks_; });
  Pass(0.0625f);
  EXPECT_EQ(label_.GetText(), "<\u2060b");  // A player's '<' is one character, typed with the next.
  Pass(6);
  EXPECT_EQ(label_.GetText(), "<\u2060b>");
  EXPECT_EQ(callbacks_, 1);
  tool_.TypeText(label_, "   ", [this] { ++callbacks_; });
  EXPECT_EQ(callbacks_, 2);
}

TEST_F(ContentToolTyping, AnHourOfTypingLeavesNoFinishedStepsBehind) {
  for (int text = 0; text < 600; ++text) {
    tool_.TypeText(label_, "A line of the story, typed out.", [] {});
    Pass(6.5f);
    ASSERT_LE(tool_.ScheduledSteps(), 1) << text;
  }
}

TEST(LiveReply, TheFilterDropsMarkupCharactersAndCutsWholeCharacters) {
  const std::string latin(60, 'a');
  std::string ideographs;
  for (int i = 0; i < 60; ++i) ideographs += "字";
  const std::tuple<std::string, int, std::string> cases[] = {
      {"a<b>{c}|d", 100, "abcd"},
      {latin, 100, latin},
      {latin, 40, std::string(40, 'a')},
      {ideographs, 100, ideographs.substr(0, 50 * 3)},
      {ideographs, 40, ideographs.substr(0, 20 * 3)},
      {"ab😀", 5, "ab"},  // A character of two UTF-16 units goes whole.
      {"ab😀", 6, "ab😀"},
  };
  for (const auto& [text, limit, expected] : cases) EXPECT_EQ(FilterReplyText(text, limit), expected) << limit;
}

TEST(LiveReply, ASendCoolsDownForTenSecondsByTheMonotonicClock) {
  const TimeSpan sent = TimeSpan::FromHours(30);
  const std::pair<double, float> cases[] = {{0, 1}, {5, 0.5f}, {10, 0}, {11, 0}};
  for (const auto& [seconds, ratio] : cases) {
    EXPECT_FLOAT_EQ(SendCoolDownRatio(sent, sent + TimeSpan::FromSeconds(seconds)), ratio);
  }
}

TEST(LiveDock, HeightsKeepTheirDistanceFromTheLastThreeAndWhereNoneCanTheFarthestIsGiven) {
  Random::Seed(7);
  // More than a fifth of the dock from each of the last three wherever some height is; otherwise as far as any
  // height can be. Returns how often no height was clear.
  const auto check = [](int half, int draws) {
    PosYCreator heights(half, -half);
    const int interval = 2 * half / 5;
    std::vector<int> given;
    for (int i = 0; i < draws; ++i) {
      const int y = heights.GetRandomPosY();
      EXPECT_GE(y, -half);
      EXPECT_LE(y, half);
      given.push_back(y);
    }
    const auto nearest = [&](size_t i, int y) {
      return std::min({std::abs(y - given[i - 1]), std::abs(y - given[i - 2]), std::abs(y - given[i - 3])});
    };
    int crowded = 0;  // No height is clear: as far as any can be.
    for (size_t i = 3; i < given.size(); ++i) {
      int room = 0;
      for (int y = -half; y <= half; ++y) room = std::max(room, nearest(i, y));
      if (room > interval) {
        EXPECT_GT(nearest(i, given[i]), interval) << half << " " << i;
      } else {
        ++crowded;
        EXPECT_EQ(nearest(i, given[i]), room) << half << " " << i;
        EXPECT_GE(room, 2 * half / 6) << half << " " << i;
      }
    }
    return crowded;
  };
  // Ten random draws alone missed narrow room now and then, and two comments flew on one line.
  EXPECT_EQ(check(250, 3000), 0);
  EXPECT_EQ(check(5, 3000), 0);
}

class LiveFilesTest : public ::testing::Test {
 protected:
  TempDataFolder folder_;
  AIDrawEventGiftLocalTxtModel gifts_;
  AIDrawEventCanClaimGiftLocalTxtModel canClaim_;
};

TEST_F(LiveFilesTest, AGiftIsKnownByItsIdsAndEndAndACommentCountsForItsLiveAndGift) {
  const AIDrawEventFreeGift gift{.EndTime = "2026-06-10T05:00:00+08:00", .RewardID = 101, .EventID = 11};
  EXPECT_FALSE(gifts_.Claimed(gift));
  gifts_.ClaimGift(gift);
  gifts_.ClaimGift(gift);
  EXPECT_EQ(gifts_.Load().Claimed.size(), 1u);
  EXPECT_TRUE(gifts_.Claimed(gift));
  EXPECT_FALSE(gifts_.Claimed(AIDrawEventFreeGift{.EndTime = gift.EndTime, .RewardID = 101, .EventID = 12}));
  EXPECT_FALSE(gifts_.Claimed(std::nullopt));

  canClaim_.SetSessionID(3);
  canClaim_.SetEventID(31);
  EXPECT_FALSE(canClaim_.CheckCanClaimAward(3, 31));
  canClaim_.SetAlreadySendMsg(true);
  EXPECT_TRUE(canClaim_.CheckCanClaimAward(3, 31));
  canClaim_.SetSessionID(3);  // The same live changes nothing.
  EXPECT_TRUE(canClaim_.CheckCanClaimAward(3, 31));
  canClaim_.SetEventID(32);  // A new gift asks for a new comment.
  EXPECT_FALSE(canClaim_.CheckCanClaimAward(3, 32));
  canClaim_.SetAlreadySendMsg(true);
  canClaim_.SetSessionID(4);  // So does a new live.
  EXPECT_EQ(canClaim_.Load().EventID, AIDrawEventCanClaimGiftTxtData::kNone);
  EXPECT_FALSE(canClaim_.Load().AlreadySendMsg);
  // A comment sent as the page opens, before the state that names the live's gift: the server counts it for the live.
  canClaim_.SetAlreadySendMsg(true);
  canClaim_.SetEventID(41);
  EXPECT_TRUE(canClaim_.CheckCanClaimAward(4, 41));

  canClaim_.WriteLines({"{not json"});
  EXPECT_EQ(canClaim_.Load().SessionID, AIDrawEventCanClaimGiftTxtData::kNone);
}

TEST(LiveStoryBoard, AnEmptyBoardGivesAnEmptyRecord) {
  StoryBoard board;
  EXPECT_EQ(board.GetCurrPlayingRecordID(), StoryBoard::kBeforeAll);
  EXPECT_EQ(board.PopNextRecord().ID, 0);
  board.AddNewRecords({{.ID = 4}, {.ID = 5}});
  EXPECT_EQ(board.PeekNextRecord().ID, 4);
  board.ClearRecords();
  EXPECT_FALSE(board.HasRecord());
}

TEST(LiveStoryRecords, AnUnreadableRecordIsPassedOn) {
  StoryRecordAnalyzer analyzer;
  std::vector<std::string> heard;
  analyzer.RegisterOnDecisionPointAnalyzed([&](int, const DecisionPoint& point) { heard.push_back(point.Feel); });
  analyzer.RegisterOnUnreadable([&](int id) { heard.push_back("unreadable " + std::to_string(id)); });
  analyzer.Analyze({.ID = 1, .Type = StoryRecordType::DecisionPoint, .Content = R"({"Feel":"Hi","Mood":3})"});
  analyzer.Analyze({.ID = 2, .Type = StoryRecordType::DecisionPoint, .Content = "{\"Mood\":"});
  analyzer.Analyze({.ID = 3, .Type = static_cast<StoryRecordType>(9), .Content = "{}"});
  EXPECT_EQ(heard, (std::vector<std::string>{"Hi", "unreadable 2", "unreadable 3"}));
}

// The event in the running game, with a live on air.
class LiveEventTest : public LobbyTest {
 protected:
  // After the live has run for `seconds`.
  // Opens the event, its tips seen, at the next start once the server steps `setup` have made its state.
  void OpenLive(const std::string& setup) {
    Play(setup);
    Restart();
    Get<AIDrawEventTutorialLocalTxtModel>().SetAlreadySeen(true);
    Get<AIDrawEventFacade>().Open(0);
    Play("wait custom_reply/input\nwait 1");
  }
  void OpenOnAir(int seconds = 0) {
    OpenLive("server live start\nserver balance EventCoin2 3" +
             (seconds > 0 ? Format("\nserver clock {0}s", seconds) : std::string()));
  }
  AIDrawEventScrollingCommentDockView& Dock() {
    return Get<IAssetKeyViewFactory<AIDrawEventScrollingCommentDockView>>().View();
  }

  // Pairs of flying comments of the given layers whose boxes (their texts, and a paid one's pill) share some area.
  int OverlapsAmongFlying(std::initializer_list<int> layers) {
    std::vector<Rect> boxes;
    const std::vector<Object*>& levels = Dock().GetObject().Find("dock")->Children();
    for (const int layer : layers) {
      for (const ScrollingComment* comment : levels.at(layer)->GetAllInChildren<ScrollingComment>()) {
        if (!comment->IsPlaying()) continue;
        Rect box = comment->GetObject().Find("content")->Rect().WorldRect();
        for (const Object* part : comment->GetObject().Children()) {
          const Rect rect = part->Rect().WorldRect();
          box = {{std::min(box.min.x, rect.min.x), std::min(box.min.y, rect.min.y)},
                 {std::max(box.max.x, rect.max.x), std::max(box.max.y, rect.max.y)}};
        }
        boxes.push_back(box);
      }
    }
    int overlaps = 0;
    for (size_t i = 0; i < boxes.size(); ++i) {
      for (size_t j = i + 1; j < boxes.size(); ++j) {
        const Vec2 shared = boxes[i].Intersect(boxes[j]).Size();
        overlaps += shared.x > 0 && shared.y > 0 ? 1 : 0;
      }
    }
    return overlaps;
  }
};

TEST_F(LiveEventTest, ALateComerHearsTheNewestRecordAndThenEveryNewOne) {
  OpenOnAir(120);  // Records are written before the event opens.
  const std::vector<StoryRecord> history = Get<UpdateStateProtocolModel>().GetStoryHistory();
  ASSERT_GE(history.size(), 3u);
  StoryBoard& board = Get<StoryBoard>();
  EXPECT_EQ(board.GetCurrPlayingRecordID(), history.back().ID);  // The older ones are never played.
  Play("wait 60");
  EXPECT_GT(board.GetCurrPlayingRecordID(), history.back().ID);
}

TEST_F(LiveEventTest, TheDockTakesEachCommentOnceInIdOrderAndKeepsAtMostAHundredFree) {
  OpenOnAir();
  auto& dock = Get<AIDrawEventScrollingCommentDockPresenter>();
  dock.Reset();
  std::vector<Comment> comments;
  for (int id = 1000; id < 1150; ++id)
    comments.push_back({.ID = id, .Name = "<b>x</b>", .Content = "<color=red>{y}</color>|z"});
  dock.SetComments(comments);
  dock.SetComments(comments);  // The same answer again adds nothing.
  dock.SetComments({{.ID = 1150, .Type = CommentType::DonateTier3, .Content = "paid"},
                    {.ID = 1151, .Type = static_cast<CommentType>(7), .Content = "unknown"},
                    {.ID = 1100, .Content = "old"}});
  Play("wait 0.3");
  EXPECT_EQ(Dock().OnScreenCount(CommentType::Normal), 100);
  EXPECT_EQ(Dock().OnScreenCount(CommentType::DonateTier3), 1);
  EXPECT_EQ(Dock().QueuedCount(), 0);
  Play("expect \"<b>x</b>\"\nexpect \"<color=red>{y}</color>|z\"");  // Drawn as typed, name and words.
  // Each flies whole within the band's clipping edges, at its highest and lowest heights too.
  const Rect band = Dock().GetObject().Rect().WorldRect();
  ASSERT_TRUE(Dock().GetObject().ClipsChildren());
  int flying = 0;
  for (const ScrollingComment* comment : Dock().GetObject().GetAllInChildren<ScrollingComment>()) {
    if (!comment->GetObject().IsActiveInHierarchy()) continue;
    ++flying;
    for (const char* text : {"name", "content"}) {
      const Rect box = comment->GetObject().Find(text)->Rect().WorldRect();
      EXPECT_TRUE(box.min.y >= band.min.y && box.max.y <= band.max.y) << box.min.y << " " << box.max.y;
    }
  }
  EXPECT_EQ(flying, 101);
  // The hundred that a viewer finds on opening queue up on their lines instead of landing on one another, and stay so.
  for (int step = 0; step < 3; ++step) {
    EXPECT_EQ(OverlapsAmongFlying({0}), 0) << "after " << 2 * step << " s";
    Play("wait 2");
  }

  Get<AIDrawEventFacade>().Open(0);  // Open again while open: the whole opening runs again.
  Play("wait 1\ntap main_buttons/close\nwait no custom_reply/input");
  EXPECT_EQ(Dock().OnScreenCount(CommentType::Normal), 0);
  EXPECT_EQ(Dock().OnScreenCount(CommentType::DonateTier3), 0);
}

TEST_F(LiveEventTest, PaidCommentsOfEveryTierQueueUpOnTheirLinesToo) {
  OpenOnAir();
  auto& dock = Get<AIDrawEventScrollingCommentDockPresenter>();
  dock.Reset();
  std::vector<Comment> comments;
  for (int id = 2000; id < 2030; ++id)
    comments.push_back({.ID = id, .Name = "Mia", .Type = static_cast<CommentType>(1 + id % 3), .Content = "paid"});
  dock.SetComments(comments);
  Play("wait 0.3");
  EXPECT_EQ(Dock().OnScreenCount(CommentType::DonateTier1) + Dock().OnScreenCount(CommentType::DonateTier2) +
                Dock().OnScreenCount(CommentType::DonateTier3),
            30);
  for (int step = 0; step < 3; ++step) {
    EXPECT_EQ(OverlapsAmongFlying({1, 2, 3}), 0) << "after " << step << " s";
    Play("wait 1");
  }
}

TEST_F(LiveEventTest, TheHistoryReservesEveryEntryAndShowsOnlyThoseInItsWindow) {
  OpenOnAir();
  std::vector<StoryRecord> records;
  for (int id = 1; id <= 40; ++id) {
    records.push_back(
        {.ID = id,
         .Type = StoryRecordType::PlayerComment,
         .Content = ToJson(CommentRecord{.Name = "Fox|Hound", .Content = "comment {" + std::to_string(id)})});
  }
  records.push_back({.ID = 41, .Type = StoryRecordType::PlayerComment, .Content = ToJson(CommentRecord{.Name = "x"})});
  records.push_back({.ID = 99,
                     .Type = StoryRecordType::PlayerComment,
                     .Content = ToJson(CommentRecord{.Name = "a", .Content = "ahead"})});
  Get<StoryBoard>().SetCurrPlayingRecordID(50);
  Get<AIDrawEventStoryHistoryPresenter>().OpenPanel(records);
  Play("wait 0.5");
  AIDrawEventStoryHistoryView& view = Get<IAssetKeyViewFactory<AIDrawEventStoryHistoryView>>().View();
  const auto& reserved = view.ReservedRecords();
  ASSERT_EQ(reserved.size(), 40u);  // Neither the empty one nor the one ahead of the story.
  float top = 0;
  for (const auto& [id, info] : reserved) {
    EXPECT_FLOAT_EQ(info.PosY, top + AIDrawEventStoryHistoryView::kItemPadding) << id;
    top = info.PosY + info.Height;
  }
  EXPECT_FLOAT_EQ(view.DockHeight(), top + AIDrawEventStoryHistoryView::kItemPadding);  // Room above the oldest.
  EXPECT_TRUE(view.IsShown(1));                                                         // The newest, at the bottom.
  EXPECT_FALSE(view.IsShown(40));
  const int shown = view.ShownRecordCount();
  EXPECT_LT(shown, 20);
  Play("expect story_history \"*Fox|Hound*\"");
  // The text layout breaks a line only at a plain space, so the records hold no no-break ones between words.
  for (const ChatRecord* record : view.GetObject().GetAllInChildren<ChatRecord>()) {
    const std::string& shown = record->GetObject().Find("text")->Get<Text>()->GetText();
    EXPECT_FALSE(ContainsText(shown, kNbsp)) << shown;
  }

  view.ScrollToTop();
  Play("wait 0.2");
  EXPECT_TRUE(view.IsShown(40));
  EXPECT_FALSE(view.IsShown(1));
  view.ScrollToBottom();
  Play("wait 0.2");
  EXPECT_TRUE(view.IsShown(1));
  EXPECT_EQ(view.ShownRecordCount(), shown);
}

// The story so far is there from the live's first moment, and still there once it has ended.
TEST_F(LiveEventTest, TheStorySoFarHoldsTheLiveFromItsStartToAfterItsEnd) {
  OpenLive("server live start 0 70");
  const auto entries = [this] {
    Play("tap main_buttons/open_history\nwait story_history/records\nwait 0.5");
    const auto count = Get<IAssetKeyViewFactory<AIDrawEventStoryHistoryView>>().View().ReservedRecords().size();
    Play("tap story_history/close\nwait no story_history/records");
    return count;
  };
  EXPECT_GE(entries(), 1u);
  Play("wait 60");
  const auto told = entries();
  Play("wait 20");
  ASSERT_FALSE(Get<GetEventInfoProtocolModel>().IsStreaming());
  EXPECT_EQ(entries(), told);
}

// While a live runs, the countdown is to the live announced after it; one announced for the running live's own time
// shows none, rather than a next live due now beside the live itself.
TEST_F(LiveEventTest, OnAirTheCountdownIsToTheLiveAfterThisOne) {
  OpenOnAir(30);
  Play("expect next_live\nexpect next_live/time \"*h*\"");
  GetEventInfoCommandResultPacket answer = Get<GetEventInfoProtocolModel>().GetPackage();
  answer.NextLiveInfo = NextLiveInfo{answer.LiveStartTime, answer.LiveEndTime};
  Get<GetEventInfoProtocolModel>().SetPackage(answer);
  Get<AIDrawEventLiveMsgPresenter>().RefreshLiveState();
  Play("wait 1.5\nexpect no next_live");
}

// The paid comment's field, like the free one's, leaves out what a comment can't hold and tells the player which
// characters those are.
TEST_F(LiveEventTest, ThePaidCommentsFieldSaysWhichCharactersItLeavesOut) {
  OpenOnAir();
  Play(
      "tap custom_reply/send_special\nwait donate_dialog/tier[2]\ntap donate_dialog/input\ntype \"For {the} "
      "<caravan>\"");
  Play(
      "expect donate_dialog/input \"For the caravan\"\nwait toast/@AIChatBlockedCharacters\nexpect toast "
      "\"*<*>*|*{*}\"");
}

// Once the live has ended, a ready phrase is not sent: the server takes no comment off air.
TEST_F(LiveEventTest, OffAirNoCommentIsSent) {
  OpenLive("server live start 0 20\nserver balance EventCoin2 3");
  Play("wait 24");
  ASSERT_FALSE(Get<AIDrawEventCustomReplyPresenter>().IsStreaming_());
  Play("tap custom_reply/open_recommend\nwait recommend/phrase[0]\ntap recommend/phrase[0]\nwait 1");
  EXPECT_EQ(std::ranges::count(Server().RequestedPaths(), std::string("AddNormalComment")), 0);
}

// A send button under its dark cover takes no press, as a disabled button doesn't: on air the free send only once a
// comment is typed, and off air neither, the paid one opening no tiers when pressed.
TEST_F(LiveEventTest, ASendButtonUnderItsCoverTakesNoPress) {
  OpenLive("server live start 0 20\nserver balance EventCoin2 3");
  Play(
      "expect custom_reply/send_normal disabled\nexpect custom_reply/send_normal/disabled\n"
      "expect custom_reply/send_special enabled\nexpect no custom_reply/send_special/disabled\n"
      "tap custom_reply/input\ntype \"hi\"\nwait 0.3\nexpect custom_reply/send_normal enabled\n"
      "expect no custom_reply/send_normal/disabled");
  Play("wait 24");
  ASSERT_FALSE(Get<AIDrawEventCustomReplyPresenter>().IsStreaming_());
  Play(
      "expect custom_reply/send_normal disabled\nexpect custom_reply/send_special disabled\n"
      "expect custom_reply/send_normal/disabled\nexpect custom_reply/send_special/disabled\n"
      "tap at custom_reply/send_special\nwait 1\nexpect no donate_dialog/tier[2]\n"
      "tap at custom_reply/send_normal\nwait 1");
  EXPECT_EQ(std::ranges::count(Server().RequestedPaths(), std::string("AddNormalComment")), 0);
}

// A send cools down for the ten seconds that pass, however far the phone's clock is set back meanwhile.
TEST_F(LiveEventTest, ASendCoolsDownForTheTenSecondsThatPass) {
  OpenOnAir();
  const auto sent = [&] { return std::ranges::count(Server().RequestedPaths(), std::string("AddNormalComment")); };
  Play("tap custom_reply/input\ntype \"hi\"\ntap custom_reply/send_normal\nwait 1\nphone clock -1h");
  ASSERT_EQ(sent(), 1);
  Play("tap custom_reply/input\ntype \"hi\"\nwait 7.5\ntap at custom_reply/send_normal\nwait 0.5");
  EXPECT_EQ(sent(), 1) << "within its ten seconds";
  Play("wait 1.5\ntap at custom_reply/send_normal\nwait 1");
  EXPECT_EQ(sent(), 2);
}

// A comment whose answer went unheard while the server took its coin: once the panel is confirmed, the bar's count
// shows the comments that the server leaves, where it kept the count of before the send.
TEST_F(LiveEventTest, ACommentThatWentUnheardShowsTheCommentsLeft) {
  OpenOnAir();
  Play(R"(expect custom_reply/send_normal/count "3"
          server delay AddNormalComment 16
          tap custom_reply/input
          type "hi"
          tap custom_reply/send_normal
          wait connection_failed 20
          wait 3
          tap connection_failed/confirm
          wait 2
          expect custom_reply/send_normal/count "2")");
}

// A ready phrase is a free comment: once the comment coins are spent it is not sent, and the player is told why, as
// the bar's own send does.
TEST_F(LiveEventTest, APhraseNeedsACommentCoinAsTheBarsSendDoes) {
  OpenLive("server live start\nserver balance EventCoin2 1");
  const auto sent = [&] { return std::ranges::count(Server().RequestedPaths(), std::string("AddNormalComment")); };
  Play("tap custom_reply/open_recommend\nwait recommend/phrase[0]\ntap recommend/phrase[0]\nwait 1");
  EXPECT_EQ(sent(), 1);
  ASSERT_EQ(Get<AccountInfo>().CurrentEventCoins2, 0);
  Play("tap custom_reply/open_recommend\nwait recommend/phrase[1]\ntap recommend/phrase[1]\nwait 1");
  EXPECT_EQ(sent(), 1);
  Play("wait @AIChatNotEnoughPaperPlane");
}

// A ready phrase shows the comment coin that it takes, as a priced button does, in the not-enough colour once none is
// left; its tap sends its words, not its price.
TEST_F(LiveEventTest, APhraseShowsItsCommentCoinAndSendsItsWords) {
  OpenLive("server live start\nserver balance EventCoin2 1");
  Play("tap custom_reply/open_recommend\nwait recommend/phrase[3]");
  Object& panel = Get<IAssetKeyViewFactory<AIDrawEventRecommendView>>().View().GetObject();
  std::vector<Object*> phrases;
  for (Button* button : panel.GetAllInChildren<Button>()) {
    if (button->GetObject().Name() == "phrase") phrases.push_back(&button->GetObject());
  }
  ASSERT_EQ(phrases.size(), 4u);
  for (const Object* phrase : phrases) {
    ASSERT_NE(phrase->Find("price/currency"), nullptr);
    EXPECT_EQ(phrase->Find("price/currency")->Get<Image>()->GetSprite().Key(), "currency/event-coin-2");
    EXPECT_EQ(phrase->Find("price/amount")->Get<Text>()->VisibleText(), "1");
    EXPECT_EQ(phrase->Find("price/amount")->Get<Text>()->GetColor(), ThemeColor("text"));
  }
  const std::string words = phrases[0]->Find("label")->Get<Text>()->VisibleText();
  Play("tap recommend/phrase[0]\nwait no recommend/phrase\nwait 1");
  const std::vector<Text*> shown = Dock().GetObject().GetAllInChildren<Text>();
  EXPECT_TRUE(std::ranges::any_of(shown, [&](const Text* text) { return text->VisibleText() == words; })) << words;
  ASSERT_EQ(Get<AccountInfo>().CurrentEventCoins2, 0);
  Play("tap custom_reply/open_recommend\nwait recommend/phrase[0]");
  EXPECT_EQ(phrases[0]->Find("price/amount")->Get<Text>()->GetColor(), ThemeColor("bad"));
}

// A claim whose answer went unheard: once the panel is confirmed, a gift that the server paid shows claimed, its panel
// gone, where its claim stayed offered; one that the server never heard stays to be claimed. Either way it is paid
// once.
TEST_F(LiveEventTest, AClaimThatWentUnheardShowsTheGiftAsTheServerPaidIt) {
  for (const auto& [fault, isPaid] :
       {std::pair{"delay ClaimFreeGift 16", true}, std::pair{"fail ClaimFreeGift", false}}) {
    SCOPED_TRACE(fault);
    Get<AIDrawEventGiftLocalTxtModel>().DeleteFile();
    OpenOnAir();
    const auto diamonds = [&] {
      return Server()
          .GetRealm()
          .FindAccount(Get<AccountInfo>().PlayerId())
          ->State<devserver::Wallet>()
          .Balance(CurrencyType::Diamond);
    };
    const int before = diamonds();
    Play(Format(R"(tap custom_reply/input
                   type "hi"
                   tap custom_reply/send_normal
                   wait reward/claimable/claim
                   server {0}
                   tap reward/claimable/claim
                   wait connection_failed 20
                   wait 3
                   tap connection_failed/confirm
                   wait 2)",
                fault));
    if (isPaid) {
      Play("expect no reward/claimable/claim");
      EXPECT_EQ(diamonds(), before + 10);
      continue;
    }
    Play("tap reward/claimable/claim\nwait item_reward/continue\ntap item_reward/continue\nwait no item_reward");
    EXPECT_EQ(diamonds(), before + 10);
  }
}

// A gift that a later answer no longer carries is still the one that is claimed, and paid once.
TEST_F(LiveEventTest, TheGiftClaimedIsTheOneOnShow) {
  OpenOnAir();
  Play("tap custom_reply/input\ntype \"hi\"\ntap custom_reply/send_normal\nwait reward/claimable/claim");
  const std::optional<AIDrawEventFreeGift> shown = Get<AIDrawEventGiftPresenter>().CurrentGift();
  ASSERT_TRUE(shown);
  Play("server live hide-gift\nwait 6");
  ASSERT_FALSE(Get<UpdateStateProtocolModel>().HasFreeGift(Get<GameDateTimeRegulator>().GetAccuracyServerTime()));
  const int diamonds = Server()
                           .GetRealm()
                           .FindAccount(Get<AccountInfo>().PlayerId())
                           ->State<devserver::Wallet>()
                           .Balance(CurrencyType::Diamond);
  Play("tap reward/claimable/claim\nwait item_reward/continue\ntap item_reward/continue\nwait no item_reward");
  EXPECT_TRUE(Get<AIDrawEventGiftLocalTxtModel>().Claimed(shown));
  EXPECT_EQ(Server()
                .GetRealm()
                .FindAccount(Get<AccountInfo>().PlayerId())
                ->State<devserver::Wallet>()
                .Balance(CurrencyType::Diamond),
            diamonds + 10);
  Play("expect no reward/claimable/claim");
}

// Holding A and pressing I opens the event, but not while the player types into a field.
TEST_F(LiveEventTest, TheHotKeysOpenTheEventUnlessAFieldHasTheKeys) {
  Get<AIDrawEventTutorialLocalTxtModel>().SetAlreadySeen(true);
  const auto pressHotKeys = [this] {
    Input::Current().Push(KeyEvent{Key::A, true});
    driver_.PressKey(Key::I);
    Input::Current().Push(KeyEvent{Key::A, false});
    Play("wait 1");
  };
  pressHotKeys();
  ASSERT_TRUE(Get<AIDrawEventFacade>().IsOpening());
  const auto asked = [this] { return std::ranges::count(Server().RequestedPaths(), std::string("GetEventInfo")); };
  const auto before = asked();
  Play("tap custom_reply/input");
  pressHotKeys();
  EXPECT_EQ(asked(), before);
}

// A live that its times say has started, but that the server doesn't show yet, is asked about at the poll's pace.
TEST_F(LiveEventTest, ALateLiveIsAskedAboutAgainNoSoonerThanThePoll) {
  Play("server live start 10 600");
  Restart();
  Get<AIDrawEventTutorialLocalTxtModel>().SetAlreadySeen(true);
  Get<AIDrawEventFacade>().Open(0);
  Play("wait custom_reply/input\nserver skew -30s");  // The server's clock falls behind the game's.
  const auto asked = [this] { return std::ranges::count(Server().RequestedPaths(), std::string("GetEventInfo")); };
  const auto before = asked();
  Play("wait 20");
  EXPECT_GE(asked() - before, 2);
  EXPECT_LE(asked() - before, 5);
  EXPECT_FALSE(Get<GetEventInfoProtocolModel>().IsStreaming());
}

// The main buttons' captions keep within their buttons' frames, in every language that the game ships.
TEST_F(LiveEventTest, TheMainButtonsCaptionsFitTheirButtons) {
  Object& canvas = Object::Create("main buttons");
  canvas.Add<Canvas>();
  const Language before = LanguageSetting::GetLanguage();
  for (const Language language : EnumValues<Language>()) {
    if (language == Language::None) continue;
    LanguageSetting::SetLanguage(language);
    LocalizationTextDefineModel texts;
    texts.LoadLocalization();
    Object& root = Instantiate("live/main_buttons", &canvas);
    for (const char* button : {"open_history", "open_tips", "open_wheel"}) {
      const Object& frame = *root.Find(button);
      const Text& label = *frame.Find("label")->Get<Text>();
      SCOPED_TRACE(EnumName(language) + " " + button + " \"" + label.VisibleText() + "\"");
      EXPECT_FALSE(label.Overflows());
      EXPECT_LE(label.GetLayout().Width, frame.Rect().WorldRect().Width());
    }
    canvas.DestroyChildren();
  }
  LanguageSetting::SetLanguage(before);
  Get<LocalizationTextDefineModel>().Reload();
}

}  // namespace
}  // namespace zandrel
