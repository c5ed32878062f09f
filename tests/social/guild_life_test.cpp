// Guild life in the running game: the chat's noise rule, its rows and sentences, the room's refresh with its date rows,
// shared times and gaps, the chat dot's one second, the bulletin's minute, the login awards' caps and new day, and the
// join requests' look away from the page.
#include <gmock/gmock.h>

#include <algorithm>

#include "app/model/account_info.h"
#include "app/model/game_clock.h"
#include "app/model/server_dates.h"
#include "driver/screen.h"
#include "engine/text/markup.h"
#include "engine/widgets/scroll_view.h"
#include "framework/localization/localization.h"
#include "framework/text/format.h"
#include "net/polling.h"
#include "social/guild/chat/guild_chat_facade.h"
#include "social/guild/chat/guild_chat_handlers.h"
#include "social/guild/chat/guild_chat_presenters.h"
#include "social/guild/chat/guild_chat_rows.h"
#include "social/guild/chat/guild_chat_views.h"
#include "social/guild/model/guild_cache.h"
#include "social/guild/model/guild_chat_cache.h"
#include "social/guild/model/guild_life_files.h"
#include "social/guild/model/guild_login_award_steps.h"
#include "social/guild_war/model/war_define_tables.h"
#include "tests/support/lobby_test.h"
#include "tests/support/log_capture.h"

namespace zandrel {
namespace {

TEST(PreventNoiseHandlerTest, ABurstMutesForTenSecondsAfterwhichTheScoreStartsAgain) {
  // (seconds between answered sends, the send that finds the score above 8 and mutes)
  const struct {
    float Interval;
    int MutingSend;
  } cases[] = {{0.5f, 3}, {2.f, 4}, {3.5f, 0}};
  for (const auto& [interval, mutingSend] : cases) {
    PreventNoiseHandler noise;
    int muted = 0;
    for (int send = 1; send <= 6 && !muted; ++send) {
      if (send > 1) noise.OnUpdate(interval);
      noise.OnSpeakEvent();
      if (noise.IsMute()) muted = send;
    }
    EXPECT_EQ(muted, mutingSend) << interval;
    if (!muted) continue;
    noise.OnUpdate(9.9f);
    EXPECT_TRUE(noise.IsMute());
    noise.OnUpdate(0.2f);
    EXPECT_FALSE(noise.IsMute());
    EXPECT_EQ(noise.Counting(), 0);
  }
  // The worked example: 5, then 9.5 once the second is counted half a second later.
  PreventNoiseHandler noise;
  noise.OnSpeakEvent();
  noise.OnUpdate(0.5f);
  noise.OnSpeakEvent();
  EXPECT_FLOAT_EQ(noise.Counting(), 9.5f);
  EXPECT_FALSE(noise.IsMute());
}

// A member of a guild whose other members are Lea (the leader) and <b>Bo</b>, named with markup.
class GuildLifeTest : public LobbyTest {
 protected:
  void SetUp() override {
    LobbyTest::SetUp();
    Play(R"(server trophies 300
            server friend make Lea LEA234567 900
            server friend make "<b>Bo</b>" BO2345678 500
            server guild found Lea "Iron Wolves"
            server guild join "<b>Bo</b>" "Iron Wolves"
            server guild join player "Iron Wolves")");
    Restart();
    Play("swipe 360 700 left\nwait chat_room");
    // The room is fed here, not by the server.
    for (PollingSendType type :
         {PollingSendType::AtGuildLobbyUpdateChatRoomMsg, PollingSendType::AtChatRoomUpdateChatRoomMsg})
      Get<PollingSender>().StopPolling(type);
    Get<GuildChatRoomFacade>().ClearChatRoom();
  }

  // A server time text this many seconds from now.
  static std::string At(double seconds) {
    return DateTimeConverter::ConvertDateTimeToServerFormat(
        Get<GameDateTimeRegulator>().GetAccuracyServerTime().AddSeconds(seconds));
  }
  static GuildMessage Text(std::string tag, std::string content, double seconds) {
    return {std::move(tag), static_cast<int>(GuildMessageType::Text), std::move(content), At(seconds)};
  }
  static GuildMessage Notice(std::string content, double seconds) {
    return {"", static_cast<int>(GuildMessageType::Notification), std::move(content), At(seconds)};
  }
  static std::string Own() { return Get<AccountInfo>().FriendInviteCode; }

  // Newest first, as the server sends them.
  void Receive(const std::string& firstMsgTime, std::vector<GuildMessage> messages) {
    Get<GuildChatMsgParser>().RecordSelfGuildMsgFromServer(firstMsgTime, messages);
    Get<RefreshCurrentMsgHandler>().RefreshMsgDirectly();
  }

  // The rows of the room, by their templates' names and texts.
  std::vector<std::string> Rows() {
    Get<GuildChatRoomFacade>().OpenPanel();
    for (PollingSendType type :
         {PollingSendType::AtGuildLobbyUpdateChatRoomMsg, PollingSendType::AtChatRoomUpdateChatRoomMsg})
      Get<PollingSender>().StopPolling(type);
    std::vector<std::string> rows;
    for (Object* row : driver_.WaitFor("guild_chat/rows/content").Children()) {
      if (row->IsDestroyed()) continue;
      std::string line = row->Name() + ":" + TextOf(*row->Find("message"));
      if (Object* time = row->Find("time"); time && !TextOf(*time).empty()) line += " @";
      rows.push_back(line);
    }
    return rows;
  }
};

TEST_F(GuildLifeTest, TheRoomShowsDaysAndRunsOfOneSpeakerAndRebuildsAfterAGap) {
  const std::string lea = "LEA234567";
  const std::string first = At(-600);
  Receive(first, {Text(Own(), "mine", 3), Text(lea, "again", 2), Text(lea, "hello", 1),
                  Notice("10-BO2345678-LEA234567-3-2", 0)});
  EXPECT_EQ(Rows(), (std::vector<std::string>{
                        "change_date:" + Get<GuildChatDisplayContentDataBuilder>().GetNewDayData(At(0)).Content,
                        "join_notice:<b>Bo</b> was promoted to Elder by Lea.", "others_first_speak:hello",
                        "others_continue_speak:again @", "self_first_speak:mine @"}));

  // A continuing batch adds only what is newer; a bulletin's change moves the time without a row.
  Receive(first, {{lea, static_cast<int>(GuildMessageType::UpdateBulletin), "", At(4)}, Text(Own(), "mine", 3)});
  EXPECT_EQ(Rows().size(), 5u);
  EXPECT_EQ(Get<GuildChatRoomPresenter>().GetLastDisplayMsgTime(), Get<GuildChatMsgParser>().GetStringLastMsgTime());

  // The server no longer keeps what the rows show: the room is rebuilt from the cache, which is the new batch.
  Receive(At(8), {Text(lea, "fresh", 9)});
  const std::vector<std::string> rebuilt = Rows();
  ASSERT_EQ(rebuilt.size(), 2u);
  EXPECT_EQ(rebuilt[1], "others_first_speak:fresh @");
}

TEST_F(GuildLifeTest, NotificationsNameTheirPlayersEscapedAndShowWhatCannotBeReadAsItCame) {
  const NotificationContentParser& parser = Get<NotificationContentParser>();
  const GuildChatDisplayContentDataBuilder& builder = Get<GuildChatDisplayContentDataBuilder>();
  const LocalizationTextDefineModel& texts = Get<LocalizationTextDefineModel>();
  const std::string bo = EscapeMarkup("<b>Bo</b>");
  const struct {
    std::string Content;
    ChatContentType Kind;
    std::string Sentence;
  } cases[] = {
      {"0-BO2345678", ChatContentType::Notification_GoodThing, bo + " joined the guild."},
      {"1-BO2345678", ChatContentType::Notification_BadThing, bo + " left the guild."},
      {"2-BO2345678-LEA234567", ChatContentType::Notification_BadThing, bo + " was removed from the guild by Lea."},
      {"10-BO2345678-LEA234567-3-2", ChatContentType::Notification_GoodThing, bo + " was promoted to Elder by Lea."},
      {"10-BO2345678-LEA234567-1-3", ChatContentType::Notification_BadThing, bo + " was demoted to Member by Lea."},
      // The leader's own change is a handover, beside the new leader's promotion, and names the role taken with its
      // article; a leader's role given by another is no handover.
      {"10-LEA234567-LEA234567-0-1", ChatContentType::Notification_GoodThing,
       "Lea handed over the lead and is now a Co-leader."},
      {"10-LEA234567-LEA234567-0-2", ChatContentType::Notification_GoodThing,
       "Lea handed over the lead and is now an Elder."},
      {"10-LEA234567-LEA234567-0-3", ChatContentType::Notification_GoodThing,
       "Lea handed over the lead and is now a Member."},
      {"10-LEA234567-BO2345678-0-2", ChatContentType::Notification_BadThing, "Lea was demoted to Elder by " + bo + "."},
      // Until the guild war's defines are held, a stronghold goes by its number.
      {"50-BO2345678-7", ChatContentType::Notification_FinishStronghold, bo + " captured the stronghold 7!"},
      {"50-BO2345678-seven", ChatContentType::Notification_FinishStronghold, "50-BO2345678-seven"},
      {"0-NOBODY123", ChatContentType::Notification_GoodThing,
       texts.GetTextByKey("GuildChatroomUnknownMember") + " joined the guild."},
      // Too few fields, or a role that is not a number: the content as it came, escaped.
      {"2-BO2345678", ChatContentType::Notification_BadThing, "2-BO2345678"},
      {"10-BO2345678-LEA234567-x-<i>", ChatContentType::Notification_BadThing,
       EscapeMarkup("10-BO2345678-LEA234567-x-<i>")},
      {"77-BO2345678", ChatContentType::Notification_GoodThing, "77-BO2345678"},
  };
  for (const auto& [content, kind, sentence] : cases) {
    LogCapture log;
    const GuildMessage message{"", static_cast<int>(GuildMessageType::Notification), content, At(0)};
    EXPECT_EQ(parser.GetNotificationType(content), kind) << content;
    EXPECT_EQ(parser.GetNotificationContent(message), sentence) << content;
    EXPECT_EQ(builder.GetData(message, false).Content, sentence);
  }
  // Once the guild war's tables hold it, the stronghold goes by its name.
  Get<GetGuildWarStrongholdMsgDefineProtocolModel>().RecordDefine({{"en", {.ID = 7, .Name = "Ember Keep"}}});
  EXPECT_EQ(
      parser.GetNotificationContent({"", static_cast<int>(GuildMessageType::Notification), "50-BO2345678-7", At(0)}),
      bo + " captured the stronghold Ember Keep!");

  // Own rows by the tag alone; an emoticon that is not a number shows as a text; times and dates without zeros.
  EXPECT_EQ(builder.GetData(Text(Own(), "x", 0), false).ChatContentType, ChatContentType::SelfMessage);
  LogCapture log;
  const GuildChatDisplayContentData odd =
      builder.GetData({"LEA234567", static_cast<int>(GuildMessageType::Emoticon), "<3", At(0)}, false);
  EXPECT_EQ(odd.ChatContentType, ChatContentType::OthersMessage);
  EXPECT_EQ(odd.Content, "<3");
  EXPECT_EQ(odd.SpeakerName, "Lea");
  EXPECT_EQ(GuildChatDisplayContentDataBuilder::FormatTime(9, 5), "9:05");
  EXPECT_EQ(GuildChatDisplayContentDataBuilder::FormatTime(21, 40), "21:40");
  EXPECT_EQ(builder.GetNewDayData("2024-03-07T09:05:00.0000000+08:00").Content, "2024-3-7");
  EXPECT_EQ(builder.GetData({"", 50, "gift", At(0)}, false).ChatContentType, ChatContentType::Unknown);
}

// A row's time and the day rows are the device's, whatever its zone, as a player reads his own clock: a message said at
// 00:30 on the servers' 10 June is 16:30 of the 9th in London and 1:30 of the 10th in Tokyo. Two messages that the
// servers date the same day fall on two days where the device's midnight lies between them, and on one elsewhere.
TEST_F(GuildLifeTest, TimesAndDaysAreTheDevicesWhateverItsZone) {
  struct ZoneOfTheTest {
    ~ZoneOfTheTest() { SystemClock::SetUtcOffset({}); }
  } zone;
  const GuildChatDisplayContentDataBuilder& builder = Get<GuildChatDisplayContentDataBuilder>();
  const std::string said = "2026-06-10T00:30:00.0000000+08:00";
  const struct {
    int Hours;
    const char* Time;
    const char* Day;
    int DayRows;
  } zones[] = {{0, "16:30", "2026-6-9", 2},
               {8, "0:30", "2026-6-10", 1},
               {9, "1:30", "2026-6-10", 1},
               {-5, "11:30", "2026-6-9", 1}};
  for (const auto& [hours, time, day, dayRows] : zones) {
    SCOPED_TRACE(hours);
    SystemClock::SetUtcOffset(TimeSpan::FromHours(hours));
    EXPECT_EQ(builder.GetData({"LEA234567", static_cast<int>(GuildMessageType::Text), "hi", said}, false).Time, time);
    EXPECT_EQ(builder.GetNewDayData(said).Content, day);
    // The server keeps nothing older than it, so the cache is the batch alone.
    Receive(At(60), {{"LEA234567", 0, "later", "2026-06-10T08:30:00.0000000+08:00"},
                     {"LEA234567", 0, "earlier", "2026-06-10T07:30:00.0000000+08:00"}});
    const std::vector<std::string> rows = Rows();
    EXPECT_EQ(std::ranges::count_if(rows, [](const std::string& row) { return row.starts_with("change_date:"); }),
              dayRows);
  }
}

TEST_F(GuildLifeTest, ABubbleFitsItsTextWithinItsLimits) {
  Receive(At(-60), {Text("LEA234567", std::string(100, 'W'), 2), Text("LEA234567", "ok", 1), Text("LEA234567", "", 0)});
  Rows();
  std::vector<float> widths, heights;
  for (Object* row : driver_.WaitFor("guild_chat/rows/content").Children()) {
    if (Object* bubble = row->Find("bubble")) {
      widths.push_back(bubble->Rect().Size().x);
      heights.push_back(row->Rect().Size().y);
    }
  }
  ASSERT_EQ(widths.size(), 3u);
  EXPECT_EQ(widths[0], 80);   // Empty: the smallest bubble.
  EXPECT_EQ(widths[1], 80);   // "ok" is narrower than the smallest bubble.
  EXPECT_EQ(widths[2], 460);  // Wrapped at the widest bubble's inner width.
  EXPECT_GT(heights[2], heights[1] + 40);
}

// The Enter that ends a line and the blanks around the words are not sent; blanks alone send nothing.
TEST_F(GuildLifeTest, ATextIsSentWithoutTheBlanksAndLineBreaksAroundIt) {
  Rows();
  const auto send = [&](const std::string& typed) {
    return CallsDuring([&] {
      Play(Format(
          "tap guild_chat/write\nwait guild_chat_input\ntype \"{0}\"\nkey enter\ntap guild_chat_input/send\nwait 1",
          typed));
    });
  };
  EXPECT_THAT(send("  Ready"), testing::Contains(testing::HasSubstr("SendGuildMessage")));
  std::vector<std::string> own;
  for (const GuildMessage& message : GuildChatMsgLocalTxtModel().GetAllMessages()) {
    if (message.PTag == Own()) own.push_back(message.Content);
  }
  EXPECT_EQ(own, std::vector<std::string>{"Ready"});
  EXPECT_THAT(send("   "), testing::Not(testing::Contains(testing::HasSubstr("SendGuildMessage"))));
}

// A tap on Send as soon as the field opens, wherever in the button it lands and held as long as a mouse holds a click,
// sends what was typed: the panel stays where it opens, so the button never moves from under the pointer.
TEST_F(GuildLifeTest, ATapOnSendAsSoonAsTheFieldOpensSendsWhatWasTyped) {
  Rows();
  Play("tap guild_chat/write\nwait 1");
  const Rect send = driver_.WaitFor("guild_chat_input/send").Rect().WorldRect();
  Play("tap guild_chat_input/exit[1]\nwait no guild_chat_input");
  for (const float height : {0.1f, 0.5f, 0.9f}) {
    SCOPED_TRACE(Format("at {0} of its height", height));
    const std::vector<std::string> calls = CallsDuring([&] {
      driver_.Tap("guild_chat/write");
      driver_.Type(Format("Ready {0}", height));
      driver_.PressAt({send.Center().x, send.min.y + send.Height() * height}, 0.1);
      Play("wait 1");
    });
    EXPECT_THAT(calls, testing::Contains(testing::HasSubstr("SendGuildMessage"))) << "the tap was lost";
    EXPECT_TRUE(FindWidgets("guild_chat_input").empty());
    Play("wait 6");
  }
}

TEST_F(GuildLifeTest, ANewRowMovesTheListOnlyForTheReaderAtItsBottomOrForThePlayersOwn) {
  std::vector<GuildMessage> messages;
  for (int index = 20; index > 0; --index)
    messages.push_back(Text("LEA234567", "line " + std::to_string(index), index));
  Receive(At(-60), messages);
  Rows();
  ScrollView& rows = *driver_.WaitFor("guild_chat/rows").Get<ScrollView>();
  ASSERT_GT(rows.MaxOffset().y, 0);
  EXPECT_FLOAT_EQ(rows.Offset().y, rows.MaxOffset().y);
  rows.SetOffset({0, 0});
  Receive(At(-60), {Text("LEA234567", "while reading", 30)});
  driver_.Frame();
  EXPECT_FLOAT_EQ(rows.Offset().y, 0);
  Receive(At(-60), {Text(Own(), "mine", 31)});
  driver_.Frame();
  EXPECT_FLOAT_EQ(rows.Offset().y, rows.MaxOffset().y);
}

TEST_F(GuildLifeTest, TheDotLightsForAMessageMoreThanASecondNewerThanTheLastSeen) {
  const auto dotFor = [&](double seconds) {
    Get<LastSeenChatRoomMsgTxtModel>().RecordLastSeenMsgTime(At(100));
    Get<GuildChatMsgParser>().RecordSelfGuildMsgFromServer(At(-60), {Text("LEA234567", "hi", 100 + seconds)});
    Get<GuildChatRoomRedDotHandler>().HasNewMsgEvent();
    return driver_.WaitFor("chat_room").Find("dot")->IsActiveInHierarchy();
  };
  EXPECT_FALSE(dotFor(0));
  EXPECT_FALSE(dotFor(1));
  EXPECT_TRUE(dotFor(2));
  EXPECT_TRUE(dotFor(120));
}

TEST_F(GuildLifeTest, TheBulletinIsAskedForOnceAMinuteUnlessTheChatSaysItChanged) {
  const auto open = [&] {
    return CallsDuring(
        [&] { Play("tap bulletin\nwait guild_bulletin\ntap guild_bulletin/close\nwait no guild_bulletin"); });
  };
  const auto asks = [](const std::vector<std::string>& calls) {
    return std::ranges::count(calls, std::string("GetGuildBulletin"));
  };
  EXPECT_EQ(asks(open()), 1);
  EXPECT_EQ(asks(open()), 0);
  // As the chat stream's change of another's does.
  Get<BulletinTxtModel>().SetNeverSeenBeforeState();
  EXPECT_EQ(asks(open()), 1);
  EXPECT_FALSE(Get<BulletinTxtModel>().CheckNeverSeenBefore());
}

// An officer's editor stands in the bulletin's place: closed, left unchanged or refused, it gives the bulletin back.
TEST_F(GuildLifeTest, TheEditorStandsInTheBulletinsPlaceUntilItCloses) {
  Play("server guild role Lea player RoleCoLeader");
  Restart();
  Play(R"(swipe 360 700 left
          tap bulletin
          wait guild_bulletin/modify
          tap guild_bulletin/modify
          wait guild_bulletin_editor
          expect no guild_bulletin
          tap guild_bulletin_editor/close
          wait no guild_bulletin_editor
          wait guild_bulletin/modify
          tap guild_bulletin/modify
          wait guild_bulletin_editor/confirm
          expect no guild_bulletin
          tap guild_bulletin_editor/confirm
          wait no guild_bulletin_editor
          wait guild_bulletin/modify
          server refuse SetGuildBulletin -4
          tap guild_bulletin/modify
          wait guild_bulletin_editor/input
          tap guild_bulletin_editor/input
          type "Muster at dawn"
          tap guild_bulletin_editor/confirm
          wait @GuildRefreshingMemberInformationCoolingDown
          expect no guild_bulletin_editor
          expect guild_bulletin/modify)");
}

TEST_F(GuildLifeTest, AClaimThatWouldGoOverACapAsksFirstNamingThatCurrency) {
  // Honour coins beyond any cap, with credits that aren't capped.
  Get<GetGuildLoginAwardDefineProtocolModel>().SetPackage(
      {.DailyLoginAwardDefine = {static_cast<int>(CommonAwardType::HonorCoin), 0, 100'000'000}});
  const std::vector<std::string> calls = CallsDuring([&] {
    Play(R"(tap login_award
            wait guild_login
            tap guild_login/daily/award_tile
            wait @FullHonorCoinDoubleCheck
            expect no @FullMateriaDoubleCheck
            tap @ButtonCancel
            wait no @FullHonorCoinDoubleCheck)");
  });
  EXPECT_EQ(std::ranges::count(calls, std::string("ClaimGuildDailyLoginAward")), 0);
}

// Today's award is claimed once from its own claim beneath its card, as from its card, on the day that each is tapped;
// the claim beneath the weekly awards stays theirs, locked before the seventh day. Once claimed, the card's claim goes.
TEST_F(GuildLifeTest, TodaysAwardIsClaimedOnceFromItsClaimOrItsCard) {
  for (const char* claim : {"guild_login/daily_claim", "guild_login/daily/award_tile"}) {
    SCOPED_TRACE(claim);
    Play("server clock 1d\nwait 21\ntap login_award\nwait guild_login");
    Play(R"(expect guild_login/daily_claim enabled
            expect guild_login/claim disabled
            expect guild_login/can_not_claim)");
    const std::vector<std::string> calls = CallsDuring([&] {
      Play(Format(R"(tap {0}
                     wait item_reward
                     expect item_reward/amount "x100"
                     tap item_reward/continue
                     wait no item_reward
                     wait 1)",
                  claim));
    });
    EXPECT_EQ(std::ranges::count(calls, std::string("ClaimGuildDailyLoginAward")), 1);
    Play(R"(expect no guild_login/daily_claim
            expect guild_login/claim disabled
            tap guild_login/close
            wait no guild_login
            expect no login_award/dot)");
  }
}

// A day's tick leaves its number to be read, and a claimed card leaves no empty row where its claim stood.
TEST_F(GuildLifeTest, TheTicksLeaveTheirDaysReadableAndAClaimedCardLeavesNoGapBeneathIt) {
  Play("tap login_award\nwait guild_login");
  const Object& tick = driver_.WaitFor("guild_login/tick[0]");
  const std::vector<Object*>& well = tick.Parent()->Children();
  const auto number = std::ranges::find_if(well, [&](const Object* child) { return child != &tick; });
  ASSERT_NE(number, well.end());
  const Object* day = *number;
  EXPECT_EQ(TextOf(*day), "1");
  EXPECT_FALSE(tick.Rect().WorldRect().Contains(day->Rect().WorldRect().Center()));

  const auto gapBelowTheCard = [&] {
    const Rect card = driver_.WaitFor("guild_login/daily").Rect().WorldRect();
    const Rect days = tick.Parent()->Rect().WorldRect();
    return std::max(days.min.y - card.max.y, card.min.y - days.max.y);
  };
  Play(R"(tap guild_login/daily_claim
          wait item_reward
          tap item_reward/continue
          wait no item_reward
          wait 1
          expect no guild_login/daily_claim)");
  EXPECT_LT(gapBelowTheCard(), 40);  // The card's own margin and the column's gap.
}

// A claim whose answer timed out, the connection panel confirmed at once and the server paying it after the re-read:
// once the server is sure to have done it, the open panel shows the day claimed, in place, with no word of an update
// over the panel of before.
TEST_F(GuildLifeTest, AClaimDoneAfterItsReReadShowsClaimedOnceTheServerIsSure) {
  Play(R"(tap login_award
          wait guild_login
          server late ClaimGuildDailyLoginAward 20
          tap guild_login/daily_claim
          wait connection_failed/confirm 16
          tap connection_failed/confirm
          wait 40
          expect no @GuildLoginUpdated
          expect guild_login
          expect no guild_login/daily_claim)");
}

TEST_F(GuildLifeTest, ANewDayWhileTheAwardsAreOpenSaysSoAndShowsTheNewState) {
  Play(R"(tap login_award
          wait guild_login
          expect no guild_login/tick[1]
          server clock 1d
          wait @GuildLoginUpdated 30
          tap @ButtonConfirm
          wait no @GuildLoginUpdated
          expect guild_login/tick[1])");
  // The two weekly awards stand 138 apart, about the row's middle.
  std::vector<float> xs;
  for (Object* award : driver_.WaitFor("guild_login/weekly").Children())
    if (!award->IsDestroyed()) xs.push_back(award->Rect().AnchoredPosition().x);
  EXPECT_EQ(xs, (std::vector<float>{-69, 69}));
}

// A leader away from the guild's page: the requests are looked at again once the last look, wherever it was, is 120 s
// old, even when it was a swipe to the page a moment before the away look was due.
using GuildSignsTest = LobbyTest;

TEST_F(GuildSignsTest, AwayFromThePageRequestsAreLookedAtTwoMinutesAfterTheLastLook) {
  Play(R"(server trophies 300
          server friend make Di DI2345678 300
          server guild found player "Night Owls" invite)");
  Restart();
  // The login award's sign, on the same tab, out of the way.
  Play(R"(swipe 360 700 left
          tap login_award
          tap guild_login/daily/award_tile
          tap item_reward/continue
          wait no item_reward
          tap guild_login/close
          wait no guild_login
          swipe 360 700 right
          wait no guild_name
          wait 100
          swipe 360 700 left
          wait guild_name
          wait 1
          swipe 360 700 right
          wait no guild_name
          server guild apply Di "Night Owls")");
  const std::vector<std::string> calls = CallsDuring([this] { Play("wait 115\nexpect no lower_bar/tab[3]/dot"); });
  EXPECT_EQ(std::ranges::count(calls, "GetAllJoinApplications"), 0);
  Play("wait lower_bar/tab[3]/dot 8");
}

}  // namespace
}  // namespace zandrel
