// HTTPS and WebSocket listeners. Everything runs on the thread that calls Poll.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "devserver/core/certificate.h"

namespace zandrel::devserver {

struct Reply {
  int Status = 200;
  std::string Body;
  std::string ContentType = "application/json";
};

// One request waiting for its reply, which may come at any later time.
class Exchange {
 public:
  virtual ~Exchange() = default;
  virtual void Answer(Reply reply) = 0;
  // Cuts the connection instead of answering.
  virtual void Drop() = 0;
  // False once answered, or once the client has hung up.
  virtual bool IsWaiting() const = 0;

  int Port = 0;
  bool IsPost = false;
  std::string Path;   // Without the leading slash and the query.
  std::string Query;  // What follows the "?", as it came; never logged.
  std::string Body;
};

// One accepted WebSocket.
class Channel {
 public:
  virtual ~Channel() = default;
  virtual void SendText(std::string message) = 0;
  // Closes with a handshake, after what has been sent.
  virtual void Close() = 0;
  // Cuts the connection as a failing network would.
  virtual void Drop() = 0;
};

struct TransportOptions {
  std::string Host;
  std::vector<int> Ports;
  int SocketPort = 0;
  std::string SocketPath;
  CertificateFiles Certificate;

  std::function<void(std::shared_ptr<Exchange>)> OnRequest;
  std::function<void(std::shared_ptr<Channel>)> OnChannelOpened;
  std::function<void(Channel&, std::string)> OnChannelMessage;
  std::function<void(Channel&)> OnChannelClosed;
};

// Throws for any other host.
void RequireLoopback(const std::string& host);

class Transport {
 public:
  // Throws if the host is not a loopback address or a port is taken.
  explicit Transport(TransportOptions options);
  ~Transport();

  // Does all the work that is ready, first waiting up to `wait` for some.
  void Poll(std::chrono::microseconds wait);
  int AcceptedConnections() const;
  // Shown from the next connection on; those open keep theirs.
  void UseCertificate(const CertificateFiles& certificate);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace zandrel::devserver
