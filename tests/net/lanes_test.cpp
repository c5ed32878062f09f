#include "net/lanes.h"

#include <gmock/gmock.h>

#include <map>

#include "devserver/core/certificate.h"
#include "engine/app/main_thread.h"
#include "engine/base/cause.h"
#include "framework/files/files.h"
#include "framework/text/strings.h"
#include "net/protocols/account/login.h"
#include "net/retry.h"
#include "net/steps.h"
#include "net/unheard_writes.h"
#include "tests/support/server_test.h"

namespace zandrel {
namespace {

using devserver::Fault;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

struct Note {
  std::string Text;
  RECORD(Text)
};
using EchoCommand = Command<"Player/Echo", Server::App, Note, Note>;
using QuietEchoCommand = Command<"QuietEcho", Server::Guild, Note, Note, Lane::NoResponse>;
using GetEchoCommand = Command<"Player/GetEcho", Server::App, Note, Note>;
using GetQuietEchoCommand = Command<"GetQuietEcho", Server::Guild, Note, Note, Lane::NoResponse>;
// Echoes, or answers with the HTTP status that the note names.
using StatusEchoCommand = Command<"Player/StatusEcho", Server::App, Note, Note>;
// Keeps its note, which the read gives back: "100" until a note is kept.
using KeepCommand = Command<"Player/Keep", Server::App, Note, Note>;
using GetKeptCommand = Command<"Player/GetKept", Server::App, Note, Note>;

// Answers with the moment of asking beside the kept note, as a server may tell the time, and the seconds left of the
// day, as a timer counts down.
struct Stamped {
  std::string Text;
  std::string At;
  int SecondsLeft = 0;
  RECORD(Text, At, SecondsLeft)
};
using GetStampedCommand = Command<"Player/GetStamped", Server::App, Note, Stamped>;

struct GetEchoStep : RequestStep<GetEchoCommand> {};
struct GetStampedStep : RequestStep<GetStampedCommand> {};
struct GetQuietEchoStep : RequestStep<GetQuietEchoCommand> {};
// The kept note as the player was last shown it: each read of it, and each answered keep, sets it.
struct KeptModel {
  static constexpr bool kAutoBind = true;
  std::string Kept;
};
struct GetKeptStep : RequestStep<GetKeptCommand> {
  void Store_(const Note& note) override { Kept = model_->Kept = note.Text; }
  std::string Kept;
  Inject<KeptModel> model_;
};

static_assert(KindOfCall("GetDeck") == CallKind::Read && KindOfCall("Player/GetArenaRank") == CallKind::Read);
static_assert(KindOfCall("IsInBattle") == CallKind::Read &&
              KindOfCall("HasContestBattlePendingReward") == CallKind::Read);
static_assert(KindOfCall("SearchGuild") == CallKind::Read && KindOfCall("Getaway") == CallKind::Write);
static_assert(KindOfCall("PutHeroToDeck") == CallKind::Write && KindOfCall("RefreshDailyStore") == CallKind::Write);
static_assert(KindOfCall("Player/Echo") == CallKind::Write && KindOfCall("Get") == CallKind::Write);
static_assert(Command<"ClaimX", Server::App, Note, Note, Lane::Normal, CallKind::Read>::kKind == CallKind::Read);

class LanesTest : public ServerTest {
 protected:
  LanesTest()
      : ServerTest([](devserver::Routes& routes) {
          const auto echo = [](devserver::Realm&, const Note& note) { return note; };
          routes.On<EchoCommand>(echo);
          routes.On<QuietEchoCommand>(echo);
          routes.On<GetEchoCommand>(echo);
          routes.On<GetQuietEchoCommand>(echo);
          routes.On<KeepCommand>([](devserver::Realm&, const Note& note) {
            Kept() = note.Text;
            return note;
          });
          routes.On<GetKeptCommand>([](devserver::Realm&, const Note&) { return Note{Kept()}; });
          routes.On<GetStampedCommand>([](devserver::Realm& realm, const Note&) {
            const DateTime now = realm.Now();
            const int secondsLeft =
                static_cast<int>(TimeSpan::FromDays(1).TotalSeconds() - now.TimeOfDay().TotalSeconds());
            return Stamped{Kept(), now.ToString("yyyy-MM-ddTHH:mm:ss.fffffff+08:00"), secondsLeft};
          });
          routes.On<StatusEchoCommand>([](devserver::Realm&, const Note& note) {
            if (note.Text != "ok") throw devserver::StatusError(std::stoi(note.Text), "status " + note.Text);
            return note;
          });
        }) {
    Kept() = "100";
  }

  static std::string& Kept() {
    static std::string kept;
    return kept;
  }

  template <class CommandType = EchoCommand>
  void Send(const std::string& text) {
    kernel_->Get<CommandType>().Send(
        {text}, [this](const Note& note) { heard_.push_back(note.Text); },
        [this](const std::exception& error) { heard_.push_back(std::string("error: ") + error.what()); });
  }

  // Lets the re-reads that come every `kSettleSeconds` go until a server that had not done a write never will.
  void LetUnsureWritesSettle() {
    for (double waited = 0; waited <= UnheardWrites::kUnsureSeconds; waited += UnheardWrites::kSettleSeconds) {
      Wait(UnheardWrites::kSettleSeconds);
      kernel_->Get<UnheardWrites>().OnUpdate(UnheardWrites::kSettleSeconds);
      server_.Settle();
    }
  }

  std::vector<std::string> heard_;
};

TEST_F(LanesTest, EachLaneKeepsItsOrderAndWaitsForNoOther) {
  server_.SetFault("Player/Echo", {Fault::Kind::Delay, 3});
  server_.SetFault("QuietEcho", {Fault::Kind::Delay, 1});
  for (const char* text : {"a", "b", "c"}) Send(text);
  for (const char* text : {"x", "y"}) Send<QuietEchoCommand>(text);
  server_.Settle();
  EXPECT_EQ(server_.RequestedPaths().size(), 2u);
  Wait(1);
  EXPECT_THAT(heard_, ElementsAre("x", "y"));
  Wait(2);
  EXPECT_THAT(heard_, ElementsAre("x", "y", "a", "b", "c"));
  EXPECT_EQ(server_.AcceptedConnections(), 2);
}

TEST_F(LanesTest, ARequestMadeInACallbackGoesBehindThoseWaiting) {
  kernel_->Get<EchoCommand>().Send({}, [this](const Note&) { Send("later"); });
  Send("waiting");
  server_.Settle();
  EXPECT_THAT(heard_, ElementsAre("waiting", "later"));
}

// A tap's calls, and those that their answers and failures send, go out for the tap; a timer's for nothing.
TEST_F(LanesTest, ACallAndWhatItsAnswersSendGoOutForTheCauseThatSentIt) {
  std::vector<std::string> sent;
  ProtocolLanes::OnAnySent = [&](const SendPackage& package, std::uint64_t cause, CallKind kind) {
    sent.push_back(package.Url.substr(package.Url.rfind('/') + 1) + (kind == CallKind::Read ? " reads" : " writes") +
                   "@" + std::to_string(cause));
  };
  server_.SetFault("Player/StatusEcho", {Fault::Kind::Fail});
  const std::uint64_t tap = Cause::New();
  {
    const Cause::Scope scope(tap);
    kernel_->Get<EchoCommand>().Send({"tap"}, [this](const Note&) { Send<GetEchoCommand>("answer"); });
    kernel_->Get<StatusEchoCommand>().Send({"500"}, {}, [this](const std::exception&) { Send<QuietEchoCommand>("x"); });
  }
  Send<GetQuietEchoCommand>("timer");
  server_.Settle();
  ProtocolLanes::OnAnySent = {};
  const std::string of = "@" + std::to_string(tap);
  EXPECT_THAT(sent, testing::UnorderedElementsAre("Echo writes" + of, "StatusEcho writes" + of, "GetEcho reads" + of,
                                                  "QuietEcho writes" + of, "GetQuietEcho reads@0"));
  EXPECT_EQ(Cause::Current(), Cause::kNone);
}

TEST_F(LanesTest, RegisteredCallbacksAreLookedUpWhenTheAnswerArrives) {
  auto& command = kernel_->Get<EchoCommand>();
  for (const std::string owner : {"first", "second"}) {
    command.RegisterOnReceivePackageEvent(
        [this, owner](const Note& note) { heard_.push_back(owner + ":" + note.Text); });
    command.Send({owner});
  }
  server_.Settle();
  EXPECT_THAT(heard_, ElementsAre("second:first", "second:second"));
}

TEST_F(LanesTest, EveryKindOfFailureTakesTheErrorPathAndTheLaneGoesOn) {
  const std::pair<Fault, const char*> cases[] = {{{Fault::Kind::Fail}, "error: HTTP status 500"},
                                                 {{Fault::Kind::Empty}, "error: recv content is empty"},
                                                 {{Fault::Kind::Garble}, "error: JSON"},
                                                 {{Fault::Kind::Delay, 100}, "error: Request timeout"}};
  int failures = 0;
  kernel_->Get<ProtocolLanes>().OnRequestFailed = [&](ConnectionFault) { ++failures; };
  const auto check = [&]<class CommandType>(const Fault& fault, const char* error) {
    heard_.clear();
    server_.SetFault(std::string(CommandType::kPath), fault);
    Send<CommandType>("lost");
    Send<CommandType>("next");
    Wait(14.9);
    EXPECT_EQ(heard_.empty(), fault.What == Fault::Kind::Delay);
    Wait(0.2);
    EXPECT_THAT(heard_, ElementsAre(HasSubstr(error), "next"));
  };
  for (const auto& [fault, error] : cases) {
    check.operator()<EchoCommand>(fault, error);
    check.operator()<QuietEchoCommand>(fault, error);
  }
  EXPECT_EQ(failures, 8);
}

TEST_F(LanesTest, AFailedReadWaitsForThePlayerThenGoesOnWithItsCallbacks) {
  int failures = 0;
  auto& lanes = kernel_->Get<ProtocolLanes>();
  lanes.OnRequestFailed = [&](ConnectionFault) { ++failures; };
  const auto check = [&]<class CommandType>(const Fault& fault) {
    heard_.clear();
    server_.SetFault(std::string(CommandType::kPath), fault);
    Send<CommandType>("lost");
    Send<CommandType>("next");
    Wait(15.1);
    EXPECT_THAT(heard_, ElementsAre("next"));
    EXPECT_EQ(lanes.CountFailedRequests(), 1);
    lanes.RecoverFailedRequests();
    server_.Settle();
    EXPECT_THAT(heard_, ElementsAre("next", "lost"));
    EXPECT_EQ(lanes.CountFailedRequests(), 0);
  };
  for (const Fault& fault : {Fault{Fault::Kind::Fail}, Fault{Fault::Kind::Garble}, Fault{Fault::Kind::Delay, 100}}) {
    check.operator()<GetEchoCommand>(fault);
    check.operator()<GetQuietEchoCommand>(fault);
  }
  EXPECT_EQ(failures, 6);
  EXPECT_EQ(CountRequests("Player/GetEcho"), 9);
}

TEST_F(LanesTest, AFailedWriteEndsAndIsNeverSentAgain) {
  server_.SetFault("Player/Echo", {Fault::Kind::Delay, 100});
  Send("paid");
  Wait(15.1);
  EXPECT_THAT(heard_, ElementsAre("error: Request timeout"));
  kernel_->Get<ProtocolLanes>().RecoverFailedRequests();
  server_.Settle();
  EXPECT_THAT(heard_, ElementsAre("error: Request timeout"));
  EXPECT_EQ(CountRequests("Player/Echo"), 1);
}

// A write whose outcome went unheard may have been done: once the player has confirmed the panel, after what the
// recoveries send again, the reads that the unheard writes name go again, each once however many named it, and the
// screens that each names show again, each once. A write that the server turned down, a read, or a write that changes
// nothing shown, sets nothing going.
TEST_F(LanesTest, TheReadsThatTheUnheardWritesNameGoOnceThePlayerConfirms) {
  auto& lanes = kernel_->Get<ProtocolLanes>();
  auto& unheard = kernel_->Get<UnheardWrites>();
  std::vector<std::string> shown;
  const auto show = [&](const char* what) { return [&shown, what] { shown.push_back(what); }; };
  unheard.Name<EchoCommand>(UnheardReads::Of<GetEchoStep, GetKeptStep>(), show("echo's screen"));
  unheard.Name<QuietEchoCommand, StatusEchoCommand>({&kernel_->Get<ReadAgain<GetKeptStep>>()}, show("quiet's screen"));
  unheard.NameUnseen<KeepCommand>("a test's record, which no screen shows");
  unheard.ShowAfterRead(&kernel_->Get<ReadAgain<GetKeptStep>>(), show("kept's bar"));
  struct Case {
    const char* Name;
    std::vector<std::pair<const char*, Fault>> Faults;
    const char* Reads;
    std::vector<std::string> Shown;
  };
  const Fault timeOut{Fault::Kind::Delay, 100};
  const Case cases[] = {
      {"a write timed out",
       {{"Player/Echo", timeOut}},
       "Player/GetEcho Player/GetKept",
       {"kept's bar", "echo's screen"}},
      {"a write failed on the server",
       {{"Player/Echo", {Fault::Kind::Fail}}},
       "Player/GetEcho Player/GetKept",
       {"kept's bar", "echo's screen"}},
      {"a quiet write's answer unreadable",
       {{"QuietEcho", {Fault::Kind::Garble}}},
       "Player/GetKept",
       {"kept's bar", "quiet's screen"}},
      {"two writes of one naming and another",
       {{"Player/Echo", timeOut}, {"QuietEcho", timeOut}, {"Player/StatusEcho", {Fault::Kind::Fail}}},
       "Player/GetEcho Player/GetKept",
       {"kept's bar", "echo's screen", "quiet's screen"}},
      {"a write that changes nothing shown", {{"Player/Keep", timeOut}}, "", {}},
      {"a read timed out", {{"Player/GetEcho", timeOut}}, "Player/GetEcho", {}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.Name);
    shown.clear();
    for (const auto& [path, fault] : each.Faults) server_.SetFault(path, fault);
    Send<EchoCommand>("paid");
    Send<QuietEchoCommand>("quiet");
    Send<StatusEchoCommand>("ok");
    Send<KeepCommand>("kept");
    Send<GetEchoCommand>("read");
    Wait(15.1);
    const std::size_t before = server_.RequestedPaths().size();
    lanes.RecoverFailedRequests();
    server_.Settle();
    EXPECT_EQ(Join(std::vector(server_.RequestedPaths().begin() + static_cast<std::ptrdiff_t>(before),
                               server_.RequestedPaths().end()),
                   " "),
              each.Reads);
    EXPECT_EQ(shown, each.Shown);
    // What timed out, and shows no change, is read again until the server would have done it.
    LetUnsureWritesSettle();
    EXPECT_FALSE(unheard.IsPending<EchoCommand>());
    EXPECT_FALSE(unheard.IsPending<QuietEchoCommand>());
  }
  shown.clear();
  Send<StatusEchoCommand>("403");
  server_.Settle();
  lanes.RecoverFailedRequests();
  server_.Settle();
  EXPECT_THAT(shown, IsEmpty()) << "a write turned down";

  // After the read that failed beside it has gone again.
  heard_.clear();
  server_.SetFault("Player/Echo", {Fault::Kind::Fail});
  server_.SetFault("Player/GetEcho", {Fault::Kind::Fail});
  kernel_->Get<ReadAgain<GetEchoStep>>().RegisterOnReceivePackageEvent(
      [this](const Note&) { heard_.push_back("read after"); });
  Send<EchoCommand>("paid");
  Send<GetEchoCommand>("read");
  server_.Settle();
  lanes.RecoverFailedRequests();
  server_.Settle();
  EXPECT_THAT(heard_, ElementsAre(HasSubstr("HTTP status 500"), "read", "read after"));
}

// The server took longer than the game waited, and the player confirmed the panel at once: the re-read came before the
// write was done, and showed the state of before. The write stays unsure until a re-read shows its effect, read again
// every while on the screen that waits, and at once at a page change by the screen that shows it; a write that shows
// none is sure once the server would have done it. A write whose answer came back garbled was done by then, and the
// first re-read settles it.
TEST_F(LanesTest, AWriteStaysUnsureUntilAReReadShowsItsEffect) {
  auto& lanes = kernel_->Get<ProtocolLanes>();
  auto& unheard = kernel_->Get<UnheardWrites>();
  auto& read = kernel_->Get<ReadAgain<GetKeptStep>>();
  std::vector<std::string> shown;
  // As what an award may give, which a feature adds as it binds.
  unheard.AddAwardReads(UnheardReads::Of<GetKeptStep>());
  unheard.Name<KeepCommand>(UnheardReads::OfAwards(), [&] { shown.push_back(read.Kept); });
  unheard.Entity(
      "kept", [this](std::string_view) { return kernel_->Get<KeptModel>().Kept; }, UnheardReads::Of<GetKeptStep>());
  unheard.Writes<KeepCommand>({"kept"});
  struct Case {
    const char* Name;
    bool MovesOn;      // To a screen that shows the kept note, while the write is unsure.
    double DoneAfter;  // The server does the write so long after the call; 0: never, as a write lost on its way.
    std::vector<std::string> Shown;
    int ReReads;  // Before the write is sure.
  };
  const Case cases[] = {
      {"done after the re-read, on the same screen", false, 16, {"100", "64"}, 2},
      {"done after the re-read, on another screen", true, 16, {"64", "82"}, 2},
      {"done 40 s on", false, 40, {"82", "50"}, 2},
      {"never done", false, 0, {"50", "50", "50", "50", "50"}, 5},
  };
  const std::string kept[] = {"64", "82", "50", "33"};
  for (std::size_t index = 0; index < std::size(cases); ++index) {
    const Case& each = cases[index];
    SCOPED_TRACE(each.Name);
    shown.clear();
    int screenShown = 0;
    // What the screen showed before the tap.
    kernel_->Get<GetKeptStep>().Execute();
    server_.Settle();
    server_.SetFault("Player/Keep", {Fault::Kind::Delay, each.DoneAfter == 0 ? 1000 : each.DoneAfter});
    const std::uint64_t tap = Cause::New();
    {
      const Cause::Scope scope(tap);
      Send<KeepCommand>(kept[index]);
    }
    Wait(15.1);
    EXPECT_TRUE(unheard.IsPendingFrom(tap));
    EXPECT_FALSE(unheard.IsPendingFrom(Cause::New()));
    int reads = 0;
    int sure = 0;
    unheard.WhenReadFrom(tap, [&] { ++reads; });
    unheard.WhenSureFrom(tap, [&] { ++sure; });
    lanes.RecoverFailedRequests();
    server_.Settle();
    EXPECT_EQ(reads, 1);
    EXPECT_EQ(sure, 0) << "the re-read left it unsure";
    EXPECT_TRUE(unheard.IsPending<KeepCommand>()) << "the state of before shows";
    if (each.MovesOn) {
      Wait(5);
      const int readBefore = CountRequests("Player/GetKept");
      unheard.ReadIfUnsettled();
      unheard.ReadObservedIfUnsettled();
      server_.Settle();
      EXPECT_EQ(CountRequests("Player/GetKept"), readBefore) << "what no screen shows waits for the next re-read";
      const int screen = 0;
      unheard.Observe(&screen, UnheardReads::Of<GetKeptStep>(), [&] { ++screenShown; });
      unheard.ReadObservedIfUnsettled();
      server_.Settle();
      EXPECT_EQ(screenShown, 1) << "the next screen shows it";
      unheard.StopObserving(&screen);
    }
    for (int reRead = 0; reRead < 8 && unheard.IsPendingFrom(tap); ++reRead) {
      Wait(UnheardWrites::kSettleSeconds);
      unheard.OnUpdate(UnheardWrites::kSettleSeconds);
      server_.Settle();
    }
    EXPECT_FALSE(unheard.IsPending<KeepCommand>());
    EXPECT_EQ(sure, 1);
    EXPECT_EQ(shown, each.Shown);
    EXPECT_EQ(std::ssize(shown), each.ReReads);
    unheard.OnUpdate(60);
    server_.Settle();
    EXPECT_EQ(std::ssize(shown), each.ReReads) << "nothing more is read once settled";
    server_.ClearFaults();
  }

  shown.clear();
  server_.SetFault("Player/Keep", {Fault::Kind::Garble});
  Send<KeepCommand>("50");
  server_.Settle();
  lanes.RecoverFailedRequests();
  server_.Settle();
  EXPECT_THAT(shown, ElementsAre("50"));
  EXPECT_FALSE(unheard.IsPending<KeepCommand>());
}

// While a write is unsure, a page change reads again only what the screens shown observe, which no re-read redrew while
// they were hidden; what a `ShowAfterRead` shows, as the bar, was shown by each re-read and waits for the next. A
// return from a battle or the background reads both.
TEST_F(LanesTest, APageChangeReadsAgainOnlyWhatTheScreensShownObserve) {
  auto& unheard = kernel_->Get<UnheardWrites>();
  unheard.Name<KeepCommand>(UnheardReads::Of<GetEchoStep, GetKeptStep, GetStampedStep>());
  unheard.ShowAfterRead<GetEchoStep>([] {});
  server_.SetFault("Player/Keep", {Fault::Kind::Delay, 1000});
  {
    const Cause::Scope scope(Cause::New());
    Send<KeepCommand>("64");
  }
  Wait(15.1);
  kernel_->Get<ProtocolLanes>().RecoverFailedRequests();
  server_.Settle();
  const int screen = 0;
  int redrawn = 0;
  const auto readsOf = [&](const Callback<>& change) {
    const std::size_t before = server_.RequestedPaths().size();
    change();
    server_.Settle();
    return Join(std::vector(server_.RequestedPaths().begin() + static_cast<std::ptrdiff_t>(before),
                            server_.RequestedPaths().end()),
                " ");
  };
  EXPECT_EQ(readsOf([&] { unheard.ReadObservedIfUnsettled(); }), "") << "no screen observes any";
  unheard.Observe(&screen, UnheardReads::Of<GetKeptStep>(), [&] { ++redrawn; });
  EXPECT_EQ(readsOf([&] { unheard.ReadObservedIfUnsettled(); }), "Player/GetKept");
  EXPECT_EQ(redrawn, 1);
  EXPECT_EQ(readsOf([&] { unheard.ReadIfUnsettled(); }), "Player/GetEcho Player/GetKept");
  unheard.StopObserving(&screen);
  EXPECT_EQ(readsOf([&] { unheard.ReadIfUnsettled(); }), "Player/GetEcho");
  EXPECT_EQ(redrawn, 2) << "a screen hidden is redrawn no more";
  EXPECT_TRUE(unheard.IsPending<KeepCommand>());

  // A row of pages observes, under one owner, what the page it rests on shows: the page left is read no more. A bar
  // over them observes without a redraw of its own, and its `ShowAfterRead` redraws it once.
  const int pages = 0;
  const int bar = 0;
  int barShown = 0;
  unheard.ShowAfterRead<GetEchoStep>([&] { ++barShown; });
  unheard.Observe(&bar, UnheardReads::Of<GetEchoStep>());
  unheard.Observe(&pages, UnheardReads::Of<GetKeptStep>(), [&] { ++redrawn; });
  EXPECT_EQ(readsOf([&] { unheard.ReadObservedIfUnsettled(); }), "Player/GetEcho Player/GetKept");
  unheard.Observe(&pages, {});
  EXPECT_EQ(readsOf([&] { unheard.ReadObservedIfUnsettled(); }), "Player/GetEcho");
  EXPECT_EQ(redrawn, 3) << "the page left is redrawn no more";
  EXPECT_EQ(barShown, 2);
  // A page changed while a re-read is on its way reads what it shows once that one is done.
  EXPECT_EQ(readsOf([&] {
              unheard.ReadIfUnsettled();
              unheard.Observe(&pages, UnheardReads::Of<GetKeptStep>(), [&] { ++redrawn; });
              unheard.ReadObservedIfUnsettled();
            }),
            "Player/GetEcho Player/GetEcho Player/GetKept");
  EXPECT_EQ(redrawn, 4);
}

// A write is settled by its own entity read again, measured from what the player was last shown of it: not by any read
// that it names answering otherwise than before, as a figure that moves by itself, nor by a read older than the
// writes answered since, whose answers moved what the player is shown with no read.
TEST_F(LanesTest, AWriteIsSettledByItsOwnEntityReadAgainAndByNothingElse) {
  auto& lanes = kernel_->Get<ProtocolLanes>();
  auto& unheard = kernel_->Get<UnheardWrites>();
  KeptModel& model = kernel_->Get<KeptModel>();
  // The stamped read moves by itself, as a chest slot that finishes unlocking; the write names it beside its own, which
  // is read first.
  unheard.Name<KeepCommand>(UnheardReads::Of<GetKeptStep, GetStampedStep>());
  unheard.Entity(
      "kept", [&](std::string_view) { return model.Kept; }, UnheardReads::Of<GetKeptStep>());
  unheard.Writes<KeepCommand>({"kept"});
  // A keep answered shows its note, with no read. One that no tap sets going, as a poll, is held by nothing.
  const auto keep = [&](const std::string& text, bool isTapped = true) {
    const Cause::Scope scope(isTapped ? Cause::New() : Cause::kNone);
    kernel_->Get<KeepCommand>().Send({text}, [&](const Note& note) { model.Kept = note.Text; });
  };
  struct Case {
    const char* Name;
    const char* AnsweredBefore;     // A keep answered before the lost one, with no read since; "" for none.
    const char* AnsweredMeanwhile;  // One answered while the lost one is unsure, before its re-read.
    Fault Lost;
    bool IsSureAtFirstReRead;
  };
  const Fault never{Fault::Kind::Delay, 1000};
  const Case cases[] = {
      {"never done: the stamped read moves, and settles nothing", "", "", never, false},
      {"never done, after a keep answered with no read", "64", "", never, false},
      {"never done, while a keep is answered", "", "82", never, false},
      {"done, its answer lost: its entity read again settles it", "", "", {Fault::Kind::Lose}, true},
      {"done, after a keep answered with no read", "50", "", {Fault::Kind::Lose}, true},
  };
  int index = 0;
  for (const Case& each : cases) {
    SCOPED_TRACE(each.Name);
    kernel_->Get<GetKeptStep>().Execute();
    kernel_->Get<GetStampedStep>().Execute();
    server_.Settle();
    if (*each.AnsweredBefore) {
      keep(each.AnsweredBefore);
      server_.Settle();
      ASSERT_EQ(model.Kept, each.AnsweredBefore);
    }
    Wait(30);
    server_.SetFault("Player/Keep", each.Lost);
    keep("lost " + std::to_string(index++));
    Wait(15.1);
    server_.Settle();
    ASSERT_TRUE(unheard.IsPending<KeepCommand>());
    if (*each.AnsweredMeanwhile) {
      keep(each.AnsweredMeanwhile, false);
      server_.Settle();
      ASSERT_EQ(model.Kept, each.AnsweredMeanwhile);
    }
    lanes.RecoverFailedRequests();
    server_.Settle();
    EXPECT_EQ(unheard.IsPending<KeepCommand>(), !each.IsSureAtFirstReRead);
    // A read of its entity that no re-read sent, as a screen's own, shows its effect as well, or nothing.
    kernel_->Get<GetKeptStep>().Execute();
    server_.Settle();
    EXPECT_EQ(unheard.IsPending<KeepCommand>(), !each.IsSureAtFirstReRead);
    LetUnsureWritesSettle();
    EXPECT_FALSE(unheard.IsPending<KeepCommand>());
    server_.ClearFaults();
  }
  // Shown by a screen's own read before the panel is confirmed: sure at once, and the confirmation still reads what it
  // names, as a bar that it changed too.
  server_.SetFault("Player/Keep", {Fault::Kind::Lose});
  keep("shown early");
  server_.Settle();
  kernel_->Get<GetKeptStep>().Execute();
  server_.Settle();
  EXPECT_FALSE(unheard.IsPending<KeepCommand>());
  const int stamped = CountRequests("Player/GetStamped");
  lanes.RecoverFailedRequests();
  server_.Settle();
  EXPECT_EQ(CountRequests("Player/GetStamped"), stamped + 1);
}

// A write settled by its time alone, which showed no effect, leaves what it names to be read at the next page change
// and at the next return, for a server later still, whatever the screens shown then observe; once each.
TEST_F(LanesTest, AWriteSettledByItsTimeLeavesItsReadsToTheNextPageChangeAndReturn) {
  auto& unheard = kernel_->Get<UnheardWrites>();
  unheard.Name<KeepCommand>(UnheardReads::Of<GetKeptStep>());
  unheard.Entity(
      "kept", [this](std::string_view) { return kernel_->Get<KeptModel>().Kept; }, UnheardReads::Of<GetKeptStep>());
  unheard.Writes<KeepCommand>({"kept"});
  const auto readsOf = [&](const Callback<>& change) {
    const int before = CountRequests("Player/GetKept");
    change();
    server_.Settle();
    return CountRequests("Player/GetKept") - before;
  };
  for (const bool isDone : {true, false}) {
    SCOPED_TRACE(isDone ? "shown by its effect" : "settled by its time");
    server_.SetFault("Player/Keep", isDone ? Fault{Fault::Kind::Lose} : Fault{Fault::Kind::Delay, 1000});
    {
      const Cause::Scope scope(Cause::New());
      Send<KeepCommand>(isDone ? "done" : "late");
    }
    Wait(15.1);
    kernel_->Get<ProtocolLanes>().RecoverFailedRequests();
    server_.Settle();
    LetUnsureWritesSettle();
    ASSERT_FALSE(unheard.IsPending<KeepCommand>());
    EXPECT_EQ(readsOf([&] { unheard.ReadObservedIfUnsettled(); }), isDone ? 0 : 1) << "at the next page change";
    EXPECT_EQ(readsOf([&] { unheard.ReadObservedIfUnsettled(); }), 0) << "once";
    EXPECT_EQ(readsOf([&] { unheard.ReadIfUnsettled(); }), isDone ? 0 : 1) << "at the next return";
    EXPECT_EQ(readsOf([&] { unheard.ReadIfUnsettled(); }), 0) << "once";
    server_.ClearFaults();
  }
}

// While a write is unsure, a write that the player sets going of the same call and request, or one that writes any of
// the same entities, is not sent: its caller hears of it as of a failed write, the player is told at once how long at
// most it is checked, and nothing sends it later. Writes of other entities, even where they name the same reads, as a
// diamond chest beside a coin level up, writes that change nothing shown, or that no tap set going, and reads, go, as
// does what the lost tap's own flow sends again, and a write that the server does once for its request, as a receipt;
// once the write is sure, the same tap goes too. The re-reads block no touch.
TEST_F(LanesTest, AnUnsureWriteHoldsBackTheWritesOfTheSameEntities) {
  auto& lanes = kernel_->Get<ProtocolLanes>();
  auto& unheard = kernel_->Get<UnheardWrites>();
  std::map<std::string, std::string, std::less<>> balances;
  unheard.Entity(
      "balance", [&](std::string_view currency) { return balances[std::string(currency)]; },
      UnheardReads::Of<GetKeptStep>());
  unheard.Name<EchoCommand>(UnheardReads::Of<GetEchoStep, GetKeptStep>());
  unheard.Writes<EchoCommand>({"balance/coins"});
  unheard.Name<QuietEchoCommand>(UnheardReads::Of<GetKeptStep>());
  unheard.WritesFrom<QuietEchoCommand>([](const Note& note) { return UnheardKeys{"balance/" + note.Text}; });
  unheard.Name<StatusEchoCommand>(UnheardReads::Of<GetQuietEchoStep>());
  unheard.Writes<StatusEchoCommand>({"status"});
  unheard.Entity(
      "status", [](std::string_view) { return std::string(); }, UnheardReads::Of<GetQuietEchoStep>());
  unheard.NameUnseen<KeepCommand>("a test's record, which no screen shows");
  unheard.NameDoneOnce<StatusEchoCommand>();
  int toldHeldBack = 0;
  int toldSeconds = 0;
  lanes.OnWriteHeldBack = [&](int seconds) {
    ++toldHeldBack;
    toldSeconds = seconds;
  };
  int blocked = 0;
  lanes.OnBlockingRequestSent = [&] { ++blocked; };

  server_.SetFault("Player/Echo", {Fault::Kind::Lose});
  const std::uint64_t lostTap = Cause::New();
  {
    const Cause::Scope scope(lostTap);
    Send<EchoCommand>("chest");
  }
  server_.Settle();
  ASSERT_TRUE(unheard.IsPending<EchoCommand>());
  lanes.RecoverFailedRequests();
  blocked = 0;
  server_.Settle();
  EXPECT_EQ(blocked, 0) << "the re-read blocks no touch";
  ASSERT_TRUE(unheard.IsPending<EchoCommand>()) << "the re-read shows no effect";

  struct Case {
    const char* Name;
    std::function<void()> Tap;
    const char* Path;
    bool IsHeldBack;
  };
  const Case cases[] = {
      {"the same write again", [&] { Send<EchoCommand>("chest"); }, "Player/Echo", true},
      {"the same call on another slot", [&] { Send<EchoCommand>("hero"); }, "Player/Echo", true},
      {"another write of the same entity", [&] { Send<QuietEchoCommand>("coins"); }, "QuietEcho", true},
      {"a write of another entity that names the same reads", [&] { Send<QuietEchoCommand>("diamonds"); }, "QuietEcho",
       false},
      {"a write that names other reads", [&] { Send<StatusEchoCommand>("ok"); }, "Player/StatusEcho", false},
      {"the lost tap's own flow sending it again",
       [&] {
         const Cause::Scope again(lostTap);
         Send<EchoCommand>("chest");
       },
       "Player/Echo", false},
      {"a write that changes nothing shown", [&] { Send<KeepCommand>("k"); }, "Player/Keep", false},
      {"a read", [&] { Send<GetEchoCommand>("r"); }, "Player/GetEcho", false},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.Name);
    heard_.clear();
    toldHeldBack = 0;
    const int before = CountRequests(each.Path);
    const int reads = CountRequests("Player/GetKept");
    {
      const Cause::Scope scope(Cause::New());
      each.Tap();
    }
    EXPECT_THAT(heard_, IsEmpty()) << "its caller hears later, as of any call";
    server_.Settle();
    MainThread::RunPosted();
    EXPECT_EQ(toldHeldBack, each.IsHeldBack ? 1 : 0) << "told once its caller has heard";
    if (each.IsHeldBack) {
      EXPECT_GT(toldSeconds, 100) << "the lost write is sure two minutes after it was sent";
      EXPECT_LE(toldSeconds, UnheardWrites::kUnsureSeconds);
    }
    EXPECT_EQ(CountRequests("Player/GetKept") - reads, each.IsHeldBack ? 1 : 0) << "what it waits for is read again";
    EXPECT_EQ(CountRequests(each.Path) - before, each.IsHeldBack ? 0 : 1);
    ASSERT_EQ(heard_.size(), 1u);
    EXPECT_EQ(heard_[0].starts_with("error: "), each.IsHeldBack) << heard_[0];
  }
  heard_.clear();
  Send<EchoCommand>("by itself");
  server_.Settle();
  EXPECT_THAT(heard_, ElementsAre("by itself")) << "what no tap set going, as a poll, goes";

  const int echoes = CountRequests("Player/Echo");
  LetUnsureWritesSettle();
  EXPECT_FALSE(unheard.IsPending<EchoCommand>());
  EXPECT_EQ(CountRequests("Player/Echo"), echoes) << "nothing held back is sent later";
  heard_.clear();
  toldHeldBack = 0;
  {
    const Cause::Scope scope(Cause::New());
    Send<EchoCommand>("chest");
  }
  server_.Settle();
  EXPECT_THAT(heard_, ElementsAre("chest"));
  EXPECT_EQ(toldHeldBack, 0);

  // A write that the server does once for its request, as a receipt, goes again: its answer tells what it holds.
  server_.SetFault("Player/StatusEcho", {Fault::Kind::Lose});
  {
    const Cause::Scope scope(Cause::New());
    Send<StatusEchoCommand>("ok");
  }
  server_.Settle();
  ASSERT_TRUE(unheard.IsPending<StatusEchoCommand>());
  heard_.clear();
  {
    const Cause::Scope scope(Cause::New());
    Send<StatusEchoCommand>("ok");
  }
  server_.Settle();
  EXPECT_THAT(heard_, ElementsAre("ok"));
  EXPECT_EQ(toldHeldBack, 0);
}

// A write that never reached the server, refused at the certificate or at the connection, did nothing there: it is
// told as a failed connection, nothing of it is unsure, and the next tap of the same goes, where one lost on its way is
// held.
TEST_F(LanesTest, AWriteThatNeverReachedTheServerIsNotUnsure) {
  std::vector<ConnectionFault> told;
  // A scene whose calls go where the host settings say as it starts.
  const auto startScene = [&](const HostSettings& host) {
    HostDefine::Configure(host);
    NewScene();
    auto& unheard = kernel_->Get<UnheardWrites>();
    unheard.Name<EchoCommand>(UnheardReads::Of<GetEchoStep>());
    unheard.Entity(
        "echo", [](std::string_view) { return std::string(); }, UnheardReads::Of<GetEchoStep>());
    unheard.Writes<EchoCommand>({"echo"});
    kernel_->Get<ProtocolLanes>().OnRequestFailed = [&](ConnectionFault fault) { told.push_back(fault); };
  };
  const auto tap = [&](const std::string& text) {
    const Cause::Scope scope(Cause::New());
    Send<EchoCommand>(text);
    server_.Settle();
  };
  const HostSettings reached = HostDefine::Settings();
  struct Case {
    const char* Name;
    HostSettings Host;
    ConnectionFault Told;
  };
  const Case cases[] = {
      {"refused at the certificate", {.HostName = reached.HostName}, ConnectionFault::CertificateRefused},
      // An address of the loopback's that nothing listens at: the local servers take theirs above 127.64.
      {"refused at the connection",
       {.HostName = "127.1.2.3", .CaFile = reached.CaFile},
       ConnectionFault::ConnectionRefused},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.Name);
    told.clear();
    heard_.clear();
    startScene(each.Host);
    tap("never sent");
    EXPECT_THAT(told, ElementsAre(each.Told)) << Join(heard_, "; ");
    EXPECT_TRUE(NeverReachedServer(each.Told));
    EXPECT_FALSE(kernel_->Get<UnheardWrites>().IsPending<EchoCommand>());
    // The player tries again, in a scene that reaches the server.
    kernel_->Get<ProtocolLanes>().RecoverFailedRequests();
    startScene(reached);
    heard_.clear();
    tap("next tap");
    EXPECT_THAT(heard_, ElementsAre("next tap"));
  }
  // Lost on its way, as a connection that drops once the request went: unsure, and the next tap is held.
  EXPECT_FALSE(NeverReachedServer(ConnectionFault::Other));
  server_.SetFault("Player/Echo", {Fault::Kind::Lose});
  told.clear();
  tap("lost");
  EXPECT_THAT(told, ElementsAre(ConnectionFault::Other));
  EXPECT_TRUE(kernel_->Get<UnheardWrites>().IsPending<EchoCommand>());
}

// A write that the server turned down is answered, not lost: sending it again would only be turned down again, panel
// after panel. Any other failure goes out again until it is answered.
TEST_F(LanesTest, AWriteSentWithRetryGoesOutAgainUnlessTheServerTurnedItDown) {
  auto& lanes = kernel_->Get<ProtocolLanes>();
  int turnedDown = 0;
  const auto sendAndConfirm = [&](const std::string& text) {
    heard_.clear();
    SendWithRetry([&] { Send<StatusEchoCommand>(text); }, [&] { ++turnedDown; });
    server_.Settle();
    EXPECT_EQ(lanes.CountFailedRequests(), 1) << text;
    lanes.RecoverFailedRequests();
    server_.Settle();
  };
  for (const char* refused : {"400", "403", "404"}) {
    const int before = CountRequests("Player/StatusEcho");
    sendAndConfirm(refused);
    EXPECT_THAT(heard_, ElementsAre(HasSubstr(std::string("HTTP status ") + refused)));
    EXPECT_EQ(CountRequests("Player/StatusEcho") - before, 1) << refused;
    EXPECT_EQ(lanes.CountFailedRequests(), 0) << refused;
  }
  // The flow goes on past each refusal, once its panel is confirmed.
  EXPECT_EQ(turnedDown, 3);

  server_.SetFault("Player/StatusEcho", {Fault::Kind::Fail});
  sendAndConfirm("ok");
  EXPECT_THAT(heard_, ElementsAre(HasSubstr("HTTP status 500"), "ok"));

  // A rate limit is no refusal: the call goes out again, and waits for the panel once more.
  const int before = CountRequests("Player/StatusEcho");
  sendAndConfirm("429");
  EXPECT_EQ(CountRequests("Player/StatusEcho") - before, 2);
  EXPECT_EQ(lanes.CountFailedRequests(), 1);
  EXPECT_EQ(turnedDown, 3);
}

// A caller that tells of the server's own failures hears of an error status that the server answered with, and the
// connection panel stays closed; a time-out, a rate limit, a gateway's word that the server is out of reach, or an
// unreadable answer still go to the panel and the error path.
TEST_F(LanesTest, AServersOwnFailureGoesToTheCallerThatTellsOfItAndNoOtherFailureDoes) {
  auto& lanes = kernel_->Get<ProtocolLanes>();
  int panels = 0;
  lanes.OnRequestFailed = [&](ConnectionFault) { ++panels; };
  const auto send = [&](const std::string& text) {
    heard_.clear();
    kernel_->Get<StatusEchoCommand>().SendTellingServerFailure(
        {text}, [this](const Note& note) { heard_.push_back(note.Text); }, [this] { heard_.push_back("told"); });
    Wait(15.1);
  };
  for (const char* answered : {"400", "404", "500", "501"}) {
    send(answered);
    EXPECT_THAT(heard_, ElementsAre("told")) << answered;
  }
  EXPECT_EQ(panels, 0);
  EXPECT_EQ(lanes.CountFailedRequests(), 0);
  for (const char* unreached : {"408", "429", "502", "503", "504"}) {
    send(unreached);
    EXPECT_THAT(heard_, IsEmpty()) << unreached;
  }
  for (const Fault& fault : {Fault{Fault::Kind::Delay, 100}, Fault{Fault::Kind::Garble}}) {
    server_.SetFault("Player/StatusEcho", fault);
    send("ok");
    EXPECT_THAT(heard_, IsEmpty());
  }
  EXPECT_EQ(panels, 7);
  send("ok");
  EXPECT_THAT(heard_, ElementsAre("ok"));
}

// As an answer out of range does in a callback that reads it through `At`.
TEST_F(LanesTest, AnAnswerThatItsCallbackCantUseIsLoggedOnceAndFailsTheCall) {
  int failures = 0;
  auto& lanes = kernel_->Get<ProtocolLanes>();
  lanes.OnRequestFailed = [&](ConnectionFault) { ++failures; };
  bool isUsable = false;
  kernel_->Get<GetEchoCommand>().Send({"read"}, [&](const Note& note) {
    if (!std::exchange(isUsable, true)) throw std::out_of_range("index 9 of 3");
    heard_.push_back(note.Text);
  });
  kernel_->Get<EchoCommand>().Send(
      {"write"}, [](const Note&) { throw std::out_of_range("index 9 of 3"); },
      [this](const std::exception& error) { heard_.push_back(std::string("error: ") + error.what()); });
  Send("next");
  server_.Settle();
  EXPECT_THAT(heard_, ElementsAre("error: unusable answer: index 9 of 3", "next"));
  EXPECT_EQ(failures, 2);
  EXPECT_THAT(errors_.Lines(),
              ElementsAre(HostDefine::BaseUrl(Server::App) + "Player/GetEcho InvokePackageEvent Error: index 9 of 3",
                          HostDefine::BaseUrl(Server::App) + "Player/Echo InvokePackageEvent Error: index 9 of 3"));
  lanes.RecoverFailedRequests();
  server_.Settle();
  EXPECT_THAT(heard_, ElementsAre("error: unusable answer: index 9 of 3", "next", "read"));
  EXPECT_EQ(CountRequests("Player/Echo"), 2);
}

// An answer that can't be kept since a file can't be saved is no fault of the connection: the connection panel is not
// told, nothing is logged as an error, since the save's failure is told to the player, and nothing goes out again until
// the player's confirmation, which sends the read again and leaves the write.
TEST_F(LanesTest, AnAnswerThatCantBeSavedFailsTheCallWithoutTheConnectionPanel) {
  int panels = 0;
  auto& lanes = kernel_->Get<ProtocolLanes>();
  lanes.OnRequestFailed = [&](ConnectionFault) { ++panels; };
  bool canSave = false;
  const auto save = [&](const Note& note) {
    if (!canSave) throw SaveError("/player", "/player/Echo.txt.tmp: Permission denied");
    heard_.push_back(note.Text);
  };
  kernel_->Get<GetEchoCommand>().Send({"read"}, save);
  kernel_->Get<EchoCommand>().Send({"write"}, save, [this](const std::exception& error) {
    heard_.push_back(std::string("error: ") + error.what());
  });
  server_.Settle();
  Wait(60);
  EXPECT_EQ(panels, 0);
  EXPECT_THAT(heard_, ElementsAre("error: unusable answer: /player/Echo.txt.tmp: Permission denied"));
  EXPECT_EQ(lanes.CountFailedRequests(), 2);
  EXPECT_EQ(CountRequests("Player/GetEcho"), 1);
  EXPECT_THAT(errors_.Lines(), IsEmpty());
  canSave = true;
  lanes.RecoverFailedRequests();
  server_.Settle();
  EXPECT_THAT(heard_, ElementsAre("error: unusable answer: /player/Echo.txt.tmp: Permission denied", "read"));
  EXPECT_EQ(CountRequests("Player/GetEcho"), 2);
  EXPECT_EQ(CountRequests("Player/Echo"), 1);
}

TEST_F(LanesTest, AnAnswerIsDroppedOnceItsSceneHasGone) {
  server_.SetFault("Player/Echo", {Fault::Kind::Delay, 1});
  Send("old");
  Send("never sent");
  server_.Settle();
  NewScene();
  Send("new");
  Wait(2);
  EXPECT_THAT(heard_, ElementsAre("new"));
  EXPECT_EQ(CountRequests("Player/Echo"), 2);
  EXPECT_THAT(errors_.Lines(), IsEmpty());
}

TEST_F(LanesTest, AnUntrustedCertificateIsRefused) {
  const std::string host = HostDefine::Settings().HostName;
  for (const std::string& caFile : {std::string(), devserver::EnsureCertificate(folder_.PathOf(""), host).Authority}) {
    HostDefine::Configure({.HostName = host, .CaFile = caFile});
    Send("secret");
    server_.Settle();
  }
  EXPECT_THAT(heard_, ElementsAre(HasSubstr("certificate"), HasSubstr("certificate")));
  EXPECT_THAT(server_.RequestedPaths(), IsEmpty());
}

// As on a device whose clock is years off. A read so refused waits as any failed read does, and goes on once the dates
// are right; any other failure is told as a connection lost.
TEST_F(LanesTest, ACertificateRefusedForItsDatesIsToldByItsCauseOnEachLane) {
  auto& lanes = kernel_->Get<ProtocolLanes>();
  std::vector<ConnectionFault> told;
  lanes.OnRequestFailed = [&](ConnectionFault fault) { told.push_back(fault); };
  server_.ShowCertificate(devserver::CertificateDates::Expired);
  Send("write");
  Send<GetQuietEchoCommand>("read");
  server_.Settle();
  EXPECT_THAT(heard_, ElementsAre("error: SSL certificate problem: certificate has expired"));
  server_.ShowCertificate(devserver::CertificateDates::Valid);
  server_.SetFault("Player/Echo", {Fault::Kind::Fail});
  Send("write");
  server_.Settle();
  lanes.RecoverFailedRequests();
  server_.Settle();
  using enum ConnectionFault;
  EXPECT_THAT(told, ElementsAre(CertificateDates, CertificateDates, Other));
  EXPECT_THAT(heard_, ElementsAre(HasSubstr("expired"), "error: HTTP status 500", "read"));
}

TEST_F(LanesTest, TheLogShowsEachExchangeWithoutItsSecrets) {
  const LogCapture log(LogLevelEnum::Info);
  Call<UpdatePlayerClientVersionProtocolCommand>({.DeviceID = "device-7", .ClientVersion = 3});
  server_.SetFault("UpdateDeviceInfo", {Fault::Kind::Fail});
  EXPECT_ANY_THROW(Call<UpdateDeviceInfoCommand>({.FCMToken = "token-7"}));

  const std::string rest =
      " [URL]:" + HostDefine::BaseUrl(Server::App) +
      R"(UpdatePlayerClientVersion [Content]:{"PlayerID":"***","DeviceID":"***","ClientVersion":3} )";
  EXPECT_EQ(log.Lines().at(0), "[Status]:Send" + rest);
  EXPECT_EQ(log.Lines().at(1), "[Status]:Recv [0s]" + rest);
  EXPECT_THAT(log.Lines(), Contains(HasSubstr("Recv protocol failed: ")));
  EXPECT_THAT(Join(log.Lines(), "\n"), testing::AllOf(Not(HasSubstr(player_.Id())), Not(HasSubstr("token-7"))));
  EXPECT_THAT(folder_.Read("server.log"), HasSubstr(player_.Id()));
}

TEST(MaskSecrets, MasksValuesOfAnyShapeAndNothingElse) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"Payload":"{\"a\":\"b,}\"}","N":1})", R"({"Payload":"***","N":1})"},
      {R"({"List":[{"UserID" : 12}],"DK":"x"})", R"({"List":[{"UserID" :"***"}],"DK":"***"})"},
      {R"({"PlayerIDs":["a","b"],"DeckID":2})", R"({"PlayerIDs":"***","DeckID":2})"},
      {R"({"Name":"PlayerID","Text":"\"DK\":1"})", R"({"Name":"PlayerID","Text":"\"DK\":1"})"},
      {R"({"PlayerID":"cut sho)", R"({"PlayerID":"***")"},
      {R"({"Pl\)", R"({"Pl\)"},
  };
  for (const auto& [json, masked] : cases) EXPECT_EQ(MaskSecrets(json), masked);
}

}  // namespace
}  // namespace zandrel
