/*
 * Runs secure WebSocket connections on one background thread, while the client object and its
 * callbacks stay on the main thread. Connect makes a Connection, which goes through name lookup,
 * TCP, TLS and the WebSocket upgrade, then keeps a read pending while a queue of messages is
 * written out. Orders cross to the socket thread through Order_ and events come back through
 * Tell_, so the two sides share state without locks. Failures, timeouts and closes meet in End_,
 * whose event Closed_ turns into callbacks.
 */
#include "engine/net/web_socket_client.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <deque>
#include <stdexcept>
#include <thread>

#include "engine/app/main_thread.h"
#include "engine/net/key_exchange.h"
#include "engine/net/real_timeouts.h"

namespace zandrel {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
using Tcp = asio::ip::tcp;
using Error = beast::error_code;

constexpr std::string_view kScheme = "wss://";
constexpr std::chrono::seconds kHandshakeTimeout(15);

// The one thread on which all connections run.
class SocketThread {
 public:
  static asio::io_context& Io() {
    static SocketThread instance;
    return instance.io_;
  }

 private:
  SocketThread() : thread_([this] { io_.run(); }) {}
  ~SocketThread() {
    io_.stop();
    thread_.join();
  }

  asio::io_context io_;
  // Keeps run() from returning while no connection has work pending.
  asio::executor_work_guard<asio::io_context::executor_type> busy_ = asio::make_work_guard(io_);
  // Declared last, because the thread starts using io_ as soon as it is constructed.
  std::thread thread_;
};

std::vector<WebSocketClient*>& Clients() {
  static std::vector<WebSocketClient*> clients;
  return clients;
}

}  // namespace

// One attempt to connect and all that follows it. The public functions are the main thread's; the rest is the socket
// thread's.
class WebSocketClient::Connection : public std::enable_shared_from_this<Connection> {
 public:
  explicit Connection(WebSocketClient& owner) : owner_(&owner), address_(owner.address_) {}

  // Not part of the constructor, since Order_ needs shared_from_this, which works only once a
  // shared_ptr owns the object.
  void Open() {
    Order_([this] { Resolve_(); });
  }

  void Send(std::string message) {
    Order_([this, message = std::move(message)]() mutable {
      outbox_.push_back(std::move(message));
      // A size of 1 means that no write was running. With more, the running write's handler
      // reaches this message, as Beast allows only one async_write at a time.
      if (outbox_.size() == 1) Write_();
    });
  }

  void Close() {
    Order_([this] {
      if (!open_) return End_(kNormalClose, "");
      closing_ = true;
      SetDeadline_();
      // With messages still queued, the chain of writes sends the close itself once it has drained
      // them.
      if (outbox_.empty()) Write_();
    });
  }

  // The owner hears no more. An orderly close that has begun goes on.
  void Abandon() {
    // Tell_ tests owner_ on this same thread when an event runs, so events already queued are
    // dropped too.
    owner_ = nullptr;
    Order_([this] {
      if (!closing_) End_(kConnectionLost, "");
    });
  }

 private:
  template <class Work>
  void Order_(Work work) {
    // Holding `self` keeps the object alive for the bare `this` that the work captures.
    asio::post(SocketThread::Io(), [self = shared_from_this(), work = std::move(work)]() mutable {
      if (!self->ended_) work();
    });
  }

  // Weakly, so that the queue never keeps a socket alive beyond its thread.
  void Tell_(std::function<void(WebSocketClient&)> event) {
    MainThread::Post([weak = weak_from_this(), event = std::move(event)] {
      if (const auto self = weak.lock(); self && self->owner_) event(*self->owner_);
    });
  }

  // A completion handler that goes on with `next`, or ends the connection with `failureCode`.
  template <class Next>
  auto Then_(Next next, int failureCode = kConnectionLost) {
    return [self = shared_from_this(), next, failureCode](Error error, const auto&... results) {
      // End_ cancels what is pending, and those handlers still run, with an error. This test keeps
      // them from reporting a second end.
      if (self->ended_) return;
      if (error == beast::websocket::error::closed) return self->End_(self->CloseCode_(), "");
      // Once closing, a broken connection counts as a normal close, without an error for the
      // owner.
      if (error && self->closing_) return self->End_(kNormalClose, "");
      if (error) return self->End_(failureCode, error.message(), self->FaultOf_(failureCode));
      next(results...);
    };
  }

  void Resolve_() {
    // An exception that left this handler would escape from run() and terminate the program.
    try {
      SetUpTls_();
    } catch (const std::exception& error) {
      return End_(kTlsFailure, error.what());
    }
    // One deadline covers everything from the lookup to the upgrade, not each step.
    SetDeadline_();
    resolver_.async_resolve(address_.Host, address_.Port, Then_([this](const auto& endpoints) {
                              asio::async_connect(Socket_(), endpoints, Then_([this](const auto&) { Secure_(); }));
                            }));
  }

  void SetUpTls_() {
    asio::ssl::context tls(asio::ssl::context::tls_client);
    SSL_CTX_set_min_proto_version(tls.native_handle(), TLS1_2_VERSION);
    if (SSL_CTX_set1_groups_list(tls.native_handle(), kKeyExchangeGroups) != 1) {
      throw std::runtime_error("Cannot set the key exchanges");
    }
    tls.set_verify_mode(asio::ssl::verify_peer);
    if (address_.CaFile.empty()) {
      tls.set_default_verify_paths();
    } else {
      tls.load_verify_file(address_.CaFile);
      SSL_CTX_set_default_verify_dir(tls.native_handle());
    }
    stream_.emplace(SocketThread::Io(), tls);  // The stream keeps a reference of its own to the context.

    SSL* session = stream_->next_layer().native_handle();
    const char* host = address_.Host.c_str();
    if (X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(session), host) == 1) return;
    if (SSL_set1_host(session, host) != 1 || SSL_set_tlsext_host_name(session, host) != 1) {
      throw std::runtime_error("Bad host name " + address_.Host);
    }
  }

  void Secure_() {
    Error ignored;
    Socket_().set_option(Tcp::no_delay(true), ignored);
    stream_->next_layer().async_handshake(asio::ssl::stream_base::client, Then_([this] { Upgrade_(); }, kTlsFailure));
  }

  void Upgrade_() {
    stream_->binary(true);
    stream_->async_handshake(address_.Host + ":" + address_.Port, address_.Target, Then_([this] {
                               open_ = true;
                               deadline_.cancel();
                               Tell_([](WebSocketClient& client) { client.Opened_(); });
                               Read_();
                             }));
  }

  void Read_() {
    stream_->async_read(inbox_, Then_([this](std::size_t size) {
                          // The text is copied out now, because the event runs later on the other
                          // thread, when inbox_ may hold the next message.
                          Tell_([message = beast::buffers_to_string(inbox_.data())](WebSocketClient& client) {
                            client.Received_(message);
                          });
                          // Without this, the next message would be appended to this one.
                          inbox_.consume(size);
                          Read_();
                        }));
  }

  void Write_() {
    if (!outbox_.empty()) {
      // The message stays at the front until it is written, since the buffer only points to it.
      // Adding to the back of a deque doesn't move it.
      stream_->async_write(asio::buffer(outbox_.front()), Then_([this](std::size_t) {
                             outbox_.pop_front();
                             Write_();
                           }));
    } else if (closing_) {
      stream_->async_close(beast::websocket::close_code::normal, Then_([this] { End_(kNormalClose, ""); }));
    }
  }

  void SetDeadline_() {
    if (!timesOut_) return;
    deadline_.expires_after(kHandshakeTimeout);
    deadline_.async_wait([self = shared_from_this()](Error error) {
      // A cancelled wait arrives here with an error and is ignored.
      if (!error && !self->ended_) self->End_(kConnectionLost, "Handshake timeout");
    });
  }

  void End_(int code, std::string error, ConnectionFault fault = ConnectionFault::Other) {
    // Set before the cancelling below, so that the handlers it wakes find the connection ended.
    ended_ = true;
    deadline_.cancel();
    resolver_.cancel();
    Error ignored;
    if (stream_) Socket_().close(ignored);
    Tell_([code, error = std::move(error), fault](WebSocketClient& client) { client.Closed_(code, error, fault); });
  }

  // A refused handshake leaves the TLS layer's verdict on the server's certificate.
  ConnectionFault FaultOf_(int code) {
    if (code != kTlsFailure || !stream_) return ConnectionFault::Other;
    return FaultOfCertificateCheck(SSL_get_verify_result(stream_->next_layer().native_handle()));
  }

  // A close frame may carry no code, which Beast gives as 0; that becomes 1000, while a peer's
  // 1001 stays 1001.
  int CloseCode_() const { return stream_->reason().code == 0 ? kNormalClose : stream_->reason().code; }
  Tcp::socket& Socket_() { return beast::get_lowest_layer(*stream_); }

  WebSocketClient* owner_;  // The main thread's.
  const Address address_;
  const bool timesOut_ = RealTimeouts::AreEnabled();
  Tcp::resolver resolver_{SocketThread::Io()};
  asio::steady_timer deadline_{SocketThread::Io()};
  // Empty until SetUpTls_ has prepared the context. The `false` leaves out support for compressed
  // messages.
  std::optional<beast::websocket::stream<asio::ssl::stream<Tcp::socket>, false>> stream_;
  beast::flat_buffer inbox_;
  std::deque<std::string> outbox_;
  bool open_ = false;
  bool closing_ = false;
  bool ended_ = false;
};

WebSocketClient::WebSocketClient(const std::string& url, std::string caFile) {
  if (!url.starts_with(kScheme)) throw std::invalid_argument("Not a wss address: " + url);
  const std::size_t pathStart = url.find('/', kScheme.size());
  std::string host = url.substr(0, pathStart).substr(kScheme.size());
  std::string port = "443";
  // A host ending in ']' is an IPv6 address without a port, so the last colon of "[::1]" is its
  // own; in "[::1]:8443" it starts the port.
  if (const std::size_t colon = host.rfind(':'); colon != std::string::npos && !host.ends_with(']')) {
    port = host.substr(colon + 1);
    host.erase(colon);
  }
  std::erase_if(host, [](char c) { return c == '[' || c == ']'; });
  if (host.empty()) throw std::invalid_argument("No host in " + url);
  address_ = {host, port, pathStart == std::string::npos ? "/" : url.substr(pathStart), std::move(caFile)};
  // Comes last, so that a constructor that throws leaves no dangling pointer in the list.
  Clients().push_back(this);
}

WebSocketClient::~WebSocketClient() {
  if (connection_) connection_->Abandon();
  std::erase(Clients(), this);
}

void WebSocketClient::Connect() {
  const Handle<WebSocketClient> self(this);
  if (state_ == State::Closing) Closed_(kNormalClose, "", ConnectionFault::Other);
  // OnClose may have destroyed this client or connected it again, so `self` is tested before any
  // member is read.
  if (!self || state_ != State::Closed) return;
  state_ = State::Connecting;
  sent_ = received_ = 0;
  connection_ = std::make_shared<Connection>(*this);
  connection_->Open();
}

void WebSocketClient::Close() {
  if (state_ == State::Closed || state_ == State::Closing) return;
  state_ = State::Closing;
  // Not null here: outside these functions connection_ is set whenever state_ isn't Closed.
  connection_->Close();
}

void WebSocketClient::Send(std::string message) {
  if (state_ != State::Open) throw std::runtime_error("The WebSocket is not open");
  ++sent_;
  connection_->Send(std::move(message));
}

WebSocketClient::Traffic WebSocketClient::TotalTraffic() {
  Traffic traffic;
  for (const WebSocketClient* client : Clients()) {
    // Two open clients that sent 3 and 2 give Open 2 and Sent 5; a third that is connecting only
    // sets Changing.
    if (client->state_ == State::Open) {
      ++traffic.Open;
      traffic.Sent += client->sent_;
      traffic.Received += client->received_;
    } else if (client->state_ != State::Closed) {
      traffic.Changing = true;
    }
  }
  return traffic;
}

void WebSocketClient::Opened_() {
  // Close may have been called while this event was queued; the opening then goes unreported.
  if (state_ != State::Connecting) return;
  state_ = State::Open;
  OnOpen();
}

void WebSocketClient::Received_(const std::string& message) {
  ++received_;
  OnMessage(message);
}

void WebSocketClient::Closed_(int code, const std::string& error, ConnectionFault fault) {
  // Detaches the old connection and sets the state before any callback, so that a handler may call
  // Connect at once.
  std::exchange(connection_, nullptr)->Abandon();
  state_ = State::Closed;
  // OnError may destroy the client, and OnClose is then skipped.
  const Handle<WebSocketClient> self(this);
  if (!error.empty()) OnError(error, fault);
  if (self) OnClose(code);
}

}  // namespace zandrel
