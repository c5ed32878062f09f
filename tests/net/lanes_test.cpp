#include "net/lanes.h"

#include <gmock/gmock.h>

#include "devserver/core/certificate.h"
#include "framework/text/strings.h"
#include "net/protocols/account/login.h"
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

class LanesTest : public ServerTest {
 protected:
  LanesTest()
      : ServerTest([](devserver::Routes& routes) {
          const auto echo = [](devserver::Realm&, const Note& note) { return note; };
          routes.On<EchoCommand>(echo);
          routes.On<QuietEchoCommand>(echo);
        }) {}

  template <class CommandType = EchoCommand>
  void Send(const std::string& text) {
    kernel_->Get<CommandType>().Send(
        {text}, [this](const Note& note) { heard_.push_back(note.Text); },
        [this](const std::exception& error) { heard_.push_back(std::string("error: ") + error.what()); });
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
  kernel_->Get<ProtocolLanes>().OnRequestFailed = [&] { ++failures; };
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

TEST_F(LanesTest, AThrowingCallbackIsLoggedAndTheLaneGoesOn) {
  kernel_->Get<EchoCommand>().Send({}, [](const Note&) { throw std::runtime_error("boom"); });
  Send("next");
  server_.Settle();
  EXPECT_THAT(heard_, ElementsAre("next"));
  EXPECT_THAT(errors_.Lines(), ElementsAre("URL: " + HostDefine::BaseUrl(Server::App) + "Player/Echo",
                                           "InvokePackageEvent Error: boom"));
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
  for (const std::string& caFile :
       {std::string(), devserver::EnsureCertificate(folder_.PathOf(""), host).Certificate}) {
    HostDefine::Configure({.HostName = host, .CaFile = caFile});
    Send("secret");
    server_.Settle();
  }
  EXPECT_THAT(heard_, ElementsAre(HasSubstr("certificate"), HasSubstr("certificate")));
  EXPECT_THAT(server_.RequestedPaths(), IsEmpty());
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
