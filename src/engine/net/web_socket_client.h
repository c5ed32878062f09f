// A secure WebSocket (TLS 1.2 or later, chain and host verified). No call blocks; everything here is called, and calls
// back, on the main thread. A destroyed client cuts its connection and calls back no more.
#pragma once

#include <memory>
#include <string>

#include "engine/base/callback.h"
#include "engine/base/handle.h"
#include "engine/net/connection_fault.h"

namespace zandrel {

class WebSocketClient : public Trackable {
 public:
  enum class State { Closed, Connecting, Open, Closing };

  static constexpr int kNormalClose = 1000;
  static constexpr int kConnectionLost = 1006;
  static constexpr int kTlsFailure = 1015;

  // Totals over all clients, by which a test tells that nothing is on its way.
  struct Traffic {
    int Open = 0;
    int Sent = 0;           // On the open connections.
    int Received = 0;       // Likewise.
    bool Changing = false;  // One is connecting or closing.
  };

  // `url` is "wss://host[:port]/path", or this throws. `caFile` is trusted besides the system's authorities.
  explicit WebSocketClient(const std::string& url, std::string caFile = "");
  ~WebSocketClient();

  // Does nothing while connecting or open. A connection that is still closing is reported closed first.
  void Connect();
  // Closes after what has been sent, without waiting.
  void Close();
  // One binary message. Throws unless the connection is open.
  void Send(std::string message);
  State GetState() const { return state_; }

  static Traffic TotalTraffic();

  Callback<> OnOpen;
  Callback<const std::string&> OnMessage;                 // Text or binary.
  Callback<const std::string&, ConnectionFault> OnError;  // Just before the close that it causes.
  Callback<int> OnClose;                                  // Once for each Connect, with the close code.

 private:
  class Connection;
  struct Address {
    std::string Host;
    std::string Port;
    std::string Target;
    std::string CaFile;
  };

  void Opened_();
  void Received_(const std::string& message);
  void Closed_(int code, const std::string& error, ConnectionFault fault);

  Address address_;
  std::shared_ptr<Connection> connection_;
  State state_ = State::Closed;
  int sent_ = 0;
  int received_ = 0;
};

}  // namespace zandrel
