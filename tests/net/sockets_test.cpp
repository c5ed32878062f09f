// The engine's two clients against real listeners.
#include <gmock/gmock.h>

#include <thread>

#include "devserver/core/transport.h"
#include "engine/app/main_thread.h"
#include "engine/net/http_client.h"
#include "engine/net/real_timeouts.h"
#include "engine/net/web_socket_client.h"
#include "tests/support/server_test.h"

namespace zandrel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Both headers fit in a char even where it is signed, which Frame needs, as it puts the header
// into a single byte.
constexpr int kCountHeader = 126;
constexpr int kLeaveHeader = 127;
constexpr int kPort = 10078;  // For a listener beside the local server.

struct Number {
  int Value = 0;
  RECORD(Value)
};

void AddTestRoutes(devserver::Routes& routes) {
  // Answers each number twice: 1 gets 2 at once and -1 five simulated seconds later.
  routes.OnFrame<Number>(kCountHeader, [](devserver::Realm& realm, devserver::Socket& socket, const Number& number) {
    socket.Send(kCountHeader, Number{number.Value + 1});
    // Holds the socket by shared pointer, because the timer can fire after the connection has
    // ended and a plain reference might then dangle.
    realm.After(5, [link = socket.shared_from_this()] { link->Send(kCountHeader, Number{-1}); });
  });
  // Sends before it closes, so a test can see that a frame sent just ahead of the close still
  // arrives.
  routes.OnFrame<Number>(kLeaveHeader, [](devserver::Realm&, devserver::Socket& socket, const Number& number) {
    socket.Send(kCountHeader, number);
    socket.Close();
  });
  // The size matters to the download limit test, which allows 2000 bytes and then 1999.
  routes.OnDownload("test", [](devserver::Realm&, const std::string&) { return std::string(2000, 'x'); });
}

// The callbacks of both clients write to one list, events_, so a test can check the order of
// events across them as well as within each.
class SocketsTest : public ServerTest {
 protected:
  SocketsTest() : ServerTest(AddTestRoutes) {}

  // Replaces any earlier client, so a reference returned before is no longer valid. The callbacks
  // are set before Connect so that no event is missed.
  WebSocketClient& Connect(const std::string& url, const std::string& caFile) {
    WebSocketClient& client = client_.emplace(url, caFile);
    client.OnOpen = [this] { events_.push_back("open"); };
    client.OnMessage = [this](const std::string& message) { events_.push_back(message); };
    client.OnClose = [this](int code) { events_.push_back("close " + std::to_string(code)); };
    client.OnError = [this](const std::string&, ConnectionFault fault) {
      // Other faults leave no entry of their own and show up just as the close that follows.
      if (fault == ConnectionFault::CertificateDates) events_.push_back("dates");
    };
    client.Connect();
    return client;
  }

  // Settles before it returns, so the client is already open and the test can send at once.
  WebSocketClient& Connect() {
    Connect(HostDefine::MatchServerHostWs(), server_.CaFile());
    server_.Settle();
    return *client_;
  }

  void Get(HttpRequest request) {
    // Requests to a listener other than the local server bring their own authority; the rest get
    // the local server's.
    if (request.CaFile.empty()) request.CaFile = server_.CaFile();
    HttpClient::Shared().Send(std::move(request), [this](const HttpResponse& response) {
      const bool isDates = response.Fault == ConnectionFault::CertificateDates;
      events_.push_back(response.Succeeded() ? "ok" : (isDates ? "dates: " : "") + response.Error);
    });
  }

  // Drives a listener that server_ doesn't know, taking turns between its network work and the
  // callbacks posted to this thread. The count is the total since the test began, and it has to be
  // reachable, as nothing else ends the loop.
  void ServeUntil(devserver::Transport& transport, std::size_t eventCount) {
    while (events_.size() < eventCount) {
      transport.Poll(std::chrono::milliseconds(1));
      MainThread::RunPosted();
    }
  }

  // Builds a message as it travels: one header byte, then the JSON body, so Frame(126, 1) is that
  // byte followed by {"Value":1}.
  static std::string Frame(int header, int value) { return static_cast<char>(header) + ToJson(Number{value}); }

  std::optional<WebSocketClient> client_;
  std::vector<std::string> events_;
};

TEST_F(SocketsTest, FramesTravelBothWaysInOrderAndAreLogged) {
  WebSocketClient& client = Connect();
  client.Send(Frame(kCountHeader, 1));
  client.Send(Frame(kCountHeader, 10));
  // Stops just short of the five seconds after which the delayed answers are due; the further 0.1
  // below brings both, making five events.
  Wait(4.9);
  EXPECT_THAT(events_, ElementsAre("open", Frame(kCountHeader, 2), Frame(kCountHeader, 11)));
  Wait(0.1);
  EXPECT_EQ(events_.size(), 5u);
  // The first answer is logged directly after the first frame, so the server finishes one frame
  // before it takes the next.
  EXPECT_THAT(folder_.Read("server.log"), testing::StartsWith(R"({"from":"client","header":126,"body":{"Value":1}})"
                                                              "\n"
                                                              R"({"from":"server","header":126,"body":{"Value":2}})"));
}

TEST_F(SocketsTest, EachEndHasItsCodeAndTheClientCanConnectAgain) {
  WebSocketClient& client = Connect();
  const std::function<void()> endings[] = {[&] { client.Close(); }, [&] { server_.DropSockets(); },
                                           [&] { client.Send(Frame(kLeaveHeader, 7)); }};
  for (const auto& end : endings) {
    // In the first round the client is already open and this adds no second "open"; in the later
    // rounds it reconnects the same object.
    client.Connect();
    server_.Settle();
    end();
    server_.Settle();
    // A closed client throws instead of losing the message silently.
    EXPECT_ANY_THROW(client.Send("late"));
  }
  EXPECT_THAT(events_,
              ElementsAre("open", "close 1000", "open", "close 1006", "open", Frame(kCountHeader, 7), "close 1000"));
}

TEST_F(SocketsTest, ADestroyedClientHearsNothingAndLeavesNoConnection) {
  Connect().Send(Frame(kCountHeader, 1));
  client_.reset();
  // Goes well past the five seconds of the route's delayed answer, so that a late one would show.
  Wait(10);
  EXPECT_THAT(events_, ElementsAre("open"));
  EXPECT_EQ(server_.Sockets().Open, 0);
}

TEST_F(SocketsTest, AnUntrustedCertificateFailsTheSocket) {
  Connect(HostDefine::MatchServerHostWs(), "");
  server_.Settle();
  // There is no "dates" before the close, so this refusal isn't mistaken for one about dates.
  EXPECT_THAT(events_, ElementsAre("close 1015"));
}

// As a device whose clock is years ahead or behind sees the server's certificate. Both clients tell that cause apart
// from any other refusal (the test above and below), and connect once the dates are right.
TEST_F(SocketsTest, ACertificateRefusedForItsDatesIsToldSo) {
  using devserver::CertificateDates;
  // Valid comes last, to show that earlier refusals don't stick to either client.
  for (const CertificateDates dates :
       {CertificateDates::Expired, CertificateDates::NotYetValid, CertificateDates::Valid}) {
    server_.ShowCertificate(dates);
    Get({.Url = server_.GetRealm().Url("test/file")});
    // Settles between the two clients, so that their events come in a fixed order.
    server_.Settle();
    Connect(HostDefine::MatchServerHostWs(), server_.CaFile());
    server_.Settle();
  }
  EXPECT_THAT(events_, ElementsAre("dates: SSL certificate problem: certificate has expired", "dates", "close 1015",
                                   "dates: SSL certificate problem: certificate is not yet valid", "dates",
                                   "close 1015", "ok", "open"));
}

// A connection kept from before the change is closed, so that the next call meets the new certificate.
TEST_F(SocketsTest, ACertificateOfOtherDatesHoldsFromTheNextCall) {
  const std::string url = server_.GetRealm().Url("test/file");
  Get({.Url = url});
  server_.Settle();
  server_.ShowCertificate(devserver::CertificateDates::Expired);
  // Asks for the same address, which a connection kept from the first call would otherwise serve.
  Get({.Url = url});
  server_.Settle();
  EXPECT_THAT(events_, ElementsAre("ok", testing::StartsWith("dates: ")));
}

TEST_F(SocketsTest, ATrustedCertificateForAnotherHostIsRefused) {
  const std::string host = HostDefine::Settings().HostName;
  // The certificate is made for another address than the one listened on, and both clients are
  // given its authority, so the host name is the one thing left to refuse.
  const auto certificate = devserver::EnsureCertificate(folder_.PathOf(""), "127.0.0.9");
  devserver::Transport impostor({.Host = host, .Ports = {kPort}, .Certificate = certificate});
  const std::string address = "://" + host + ":" + std::to_string(kPort) + "/";
  Get({.Url = "https" + address, .CaFile = certificate.Authority});
  ServeUntil(impostor, 1);
  Connect("wss" + address, certificate.Authority);
  ServeUntil(impostor, 2);
  EXPECT_THAT(events_, ElementsAre(HasSubstr("target host name"), "close 1015"));
}

TEST_F(SocketsTest, APostIsNotRepeatedWhenItsKeptConnectionDies) {
  const std::string host = HostDefine::Settings().HostName;
  const auto certificate = devserver::EnsureCertificate(folder_.PathOf(""), host);
  // Declared before the listener, whose handler refers to it, so that it outlives the listener.
  std::vector<std::string> received;
  const auto dropTheSecond = [&](const std::shared_ptr<devserver::Exchange>& exchange) {
    // Recorded before the choice below, so the count includes this request and the second, "Buy",
    // is the one dropped.
    received.push_back(exchange->Path);
    received.size() == 2 ? exchange->Drop() : exchange->Answer({});
  };
  devserver::Transport shop({.Host = host, .Ports = {kPort}, .Certificate = certificate, .OnRequest = dropTheSecond});
  for (const char* path : {"Look", "Buy", "Leave"}) {
    const std::string url = "https://" + host + ":" + std::to_string(kPort) + "/" + path;
    Get({.Url = url, .JsonBody = "{}", .CaFile = certificate.Authority});
    // Each call ends before the next starts, so "Buy" can go out on the connection kept from
    // "Look".
    ServeUntil(shop, events_.size() + 1);
  }
  // A repeated post would show as a second "Buy".
  EXPECT_THAT(received, ElementsAre("Look", "Buy", "Leave"));
  EXPECT_THAT(events_, ElementsAre("ok", testing::Ne("ok"), "ok"));
}

TEST_F(SocketsTest, DownloadsAreLimitedInSchemeSizeAndRealTime) {
  const std::string url = server_.GetRealm().Url("test/file");
  // The limit is inclusive: the 2000 bytes pass at 2000 and fail at 1999. The last address names a
  // file that exists, so it is refused for its scheme and not for a missing file.
  for (const HttpRequest& request :
       {HttpRequest{.Url = url, .MaxAnswerBytes = 2000}, HttpRequest{.Url = url, .MaxAnswerBytes = 1999},
        HttpRequest{.Url = "file://" + server_.CaFile()}}) {
    Get(request);
    server_.Settle();
  }
  // Without this the timeout below wouldn't count real time, as the next test shows.
  RealTimeouts::SetEnabled(true);
  Get({.Url = url, .TimeoutSeconds = 0.05});  // The server isn't polled, so it never answers.
  while (events_.size() < 4) {
    // Wakes when work is posted, or after a second to look again.
    MainThread::WaitForWork(std::chrono::steady_clock::now() + std::chrono::seconds(1));
    MainThread::RunPosted();
  }
  EXPECT_THAT(events_, ElementsAre("ok", "The answer is too large", HasSubstr("\"file\""), "Request timeout"));
}

TEST_F(SocketsTest, InLockstepOnlySimulatedTimeRunsOut) {
  Get({.Url = server_.GetRealm().Url("test/file"), .TimeoutSeconds = 0.01});
  // Ten times the request's timeout passes in real time before the server gets to answer, and the
  // call still succeeds.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  server_.Settle();
  EXPECT_THAT(events_, ElementsAre("ok"));
}

TEST_F(SocketsTest, CallsThatSetOutTogetherAreServedInAFixedOrder) {
  for (const char* name : {"test/c", "test/a", "test/d", "test/b"}) Get({.Url = server_.GetRealm().Url(name)});
  server_.Settle();
  // Served by path and not in the order sent, so a run doesn't depend on which connection happens
  // to arrive first.
  EXPECT_THAT(server_.RequestedPaths(), ElementsAre("test/a", "test/b", "test/c", "test/d"));
}

}  // namespace
}  // namespace zandrel
