/*
 * Accepts TLS connections on loopback ports, reads HTTP requests from them and passes requests and
 * WebSockets to the callbacks in the options. An accepted socket becomes an HttpConnection, which
 * reads a request, waits for its answer and then reads again; an upgrade on the socket port and
 * path moves its stream into a SocketConnection for good. Pending handlers and whoever holds the
 * Exchange or Channel keep a connection alive, so it ends when its chain of reads and writes
 * stops. All connections share one io_context without locks, so answers and messages must be sent
 * from the thread that polls.
 */
#include "devserver/core/transport.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <deque>
#include <list>
#include <optional>
#include <stdexcept>

#include "engine/net/key_exchange.h"

namespace zandrel::devserver {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using Tcp = asio::ip::tcp;
using TlsStream = asio::ssl::stream<Tcp::socket>;
using Request = http::request<http::string_body>;
using Error = beast::error_code;

// Limits one HTTP body and one WebSocket message to 1,048,576 bytes. A longer one fails the read,
// which ends the chain of reads.
constexpr std::size_t kMaxMessageBytes = 1 << 20;

class SocketConnection : public Channel, public std::enable_shared_from_this<SocketConnection> {
 public:
  SocketConnection(TlsStream stream, const TransportOptions& options) : stream_(std::move(stream)), options_(options) {}

  void Accept(const Request& upgrade) {
    stream_.read_message_max(kMaxMessageBytes);
    stream_.text(true);
    stream_.async_accept(upgrade, [self = shared_from_this()](Error error) {
      // A failed upgrade ends here without a callback, so OnChannelClosed only follows a channel
      // that was opened.
      if (error) return;
      self->options_.OnChannelOpened(self);
      self->Read_();
    });
  }

  void SendText(std::string message) override {
    if (closing_) return;
    outbox_.push_back(std::move(message));
    // The front message stays queued while it is being written, so a size of one means that no
    // write is running. The stream allows one write at a time; later messages wait for the handler
    // in Write_.
    if (outbox_.size() == 1) Write_();
  }

  void Close() override {
    // With messages still queued, the running write reaches the close by itself once the queue is
    // empty. A second call does nothing.
    if (!std::exchange(closing_, true) && outbox_.empty()) Write_();
  }

  void Drop() override {
    closing_ = true;
    Error ignored;
    // Closing the socket fails the pending read, and that read reports OnChannelClosed.
    beast::get_lowest_layer(stream_).close(ignored);
  }

 private:
  void Read_() {
    stream_.async_read(inbox_, [self = shared_from_this()](Error error, std::size_t size) {
      // The first error ends the chain of reads, so this runs once for a channel.
      if (error) return self->options_.OnChannelClosed(*self);
      std::string message = beast::buffers_to_string(self->inbox_.data());
      self->inbox_.consume(size);
      self->options_.OnChannelMessage(*self, std::move(message));
      self->Read_();
    });
  }

  void Write_() {
    if (!outbox_.empty()) {
      // The buffer only points at the string, which must stay in the queue until the handler pops
      // it.
      stream_.async_write(asio::buffer(outbox_.front()), [self = shared_from_this()](Error error, std::size_t) {
        if (error) return self->Drop();
        self->outbox_.pop_front();
        self->Write_();
      });
    } else if (closing_) {
      stream_.async_close(beast::websocket::close_code::normal, [self = shared_from_this()](Error) {});
    }
  }

  // The `false` leaves out support for message compression.
  beast::websocket::stream<TlsStream, false> stream_;
  const TransportOptions& options_;
  beast::flat_buffer inbox_;
  std::deque<std::string> outbox_;
  bool closing_ = false;
};

// Serves the requests of one connection in turn, so it stands for the one that is waiting.
class HttpConnection : public Exchange, public std::enable_shared_from_this<HttpConnection> {
 public:
  HttpConnection(TlsStream stream, int port, const TransportOptions& options)
      : stream_(std::move(stream)), options_(options) {
    Port = port;
  }

  void Start() {
    stream_.async_handshake(asio::ssl::stream_base::server, [self = shared_from_this()](Error error) {
      if (!error) self->Read_();
    });
  }

  void Answer(Reply reply) override {
    // A second answer, or one after a hang-up or a Drop, is ignored.
    if (!std::exchange(waiting_, false)) return;
    Error ignored;
    // Ends the wait of WatchForHangUp_. It must come before the write, which the cancel would stop
    // as well.
    stream_.next_layer().cancel(ignored);
    response_ = {};
    response_.result(reply.Status);
    response_.keep_alive(parser_->keep_alive());
    response_.set(http::field::content_type, reply.ContentType);
    response_.body() = std::move(reply.Body);
    response_.prepare_payload();
    // The write refers to response_ until its handler runs, so the response is a member and not a
    // local. Without keep-alive no further read starts, and the connection goes with its last
    // holder.
    http::async_write(stream_, response_, [self = shared_from_this()](Error error, std::size_t) {
      if (!error && self->response_.keep_alive()) self->Read_();
    });
  }

  void Drop() override {
    waiting_ = false;
    Error ignored;
    stream_.next_layer().close(ignored);
  }

  bool IsWaiting() const override { return waiting_; }

  // Between two requests, or before the first.
  void CloseIfIdle() {
    if (waiting_ || upgraded_) return;
    Error ignored;
    stream_.next_layer().close(ignored);
  }

 private:
  void Read_() {
    // A parser takes a single request, so each read starts with a new one.
    parser_.emplace().body_limit(kMaxMessageBytes);
    http::async_read(stream_, inbox_, *parser_, [self = shared_from_this()](Error error, std::size_t) {
      if (!error) self->Dispatch_(self->parser_->get());
    });
  }

  void Dispatch_(Request& request) {
    std::string_view target = request.target();
    if (target.starts_with('/')) target.remove_prefix(1);
    const std::size_t query = target.find('?');
    // The target "/a/b?x=1" gives the Path "a/b" and the Query "x=1".
    Path = target.substr(0, query);
    Query = query == std::string_view::npos ? "" : target.substr(query + 1);
    if (Port == options_.SocketPort && Path == options_.SocketPath && beast::websocket::is_upgrade(request)) {
      // stream_ is moved from in the next step, and this flag keeps CloseIfIdle away from it.
      upgraded_ = true;
      return std::make_shared<SocketConnection>(std::move(stream_), options_)->Accept(request);
    }
    IsPost = request.method() == http::verb::post;
    Body = std::move(request.body());
    // Set before the callback, which may answer at once. In that case it is false again
    // afterwards, and no watch starts.
    waiting_ = true;
    options_.OnRequest(shared_from_this());
    if (waiting_) WatchForHangUp_();
  }

  // A client sends nothing while it waits, so a readable socket means that it has given up.
  void WatchForHangUp_() {
    stream_.next_layer().async_wait(Tcp::socket::wait_read, [self = shared_from_this()](Error error) {
      // A cancelled wait arrives with an error and must not touch the flag, which may already
      // belong to the next request.
      if (!error) self->waiting_ = false;
    });
  }

  TlsStream stream_;
  const TransportOptions& options_;
  beast::flat_buffer inbox_;
  std::optional<http::request_parser<http::string_body>> parser_;
  http::response<http::string_body> response_;
  bool waiting_ = false;
  bool upgraded_ = false;  // Its stream went to the socket's connection.
};

}  // namespace

void RequireLoopback(const std::string& host) {
  Error error;
  // Only a literal IPv4 address parses; a name such as localhost is not resolved and throws.
  if (!asio::ip::make_address_v4(host, error).is_loopback() || error) {
    throw std::invalid_argument(host + " is not a loopback address (127.x.x.x)");
  }
}

struct Transport::State {
  void Accept(Tcp::acceptor& acceptor, int port) {
    // The handler keeps a reference to the acceptor, which holds because a std::list does not move
    // its elements as it grows.
    acceptor.async_accept([this, &acceptor, port](Error error, Tcp::socket socket) {
      // The acceptor was closed, so the loop ends. After any other error it goes on accepting.
      if (error == asio::error::operation_aborted) return;
      if (!error) {
        ++Accepted;
        socket.set_option(Tcp::no_delay(true), error);
        const auto connection = std::make_shared<HttpConnection>(TlsStream(std::move(socket), Tls), port, Options);
        std::erase_if(Connections, [](const auto& each) { return each.expired(); });
        Connections.push_back(connection);
        connection->Start();
      }
      Accept(acceptor, port);
    });
  }

  // Declared before Io, so it is destroyed after the handlers that Io still holds, whose
  // connections refer to it.
  TransportOptions Options;
  asio::ssl::context Tls{asio::ssl::context::tls_server};
  asio::io_context Io{1};
  std::list<Tcp::acceptor> Acceptors;
  std::vector<std::weak_ptr<HttpConnection>> Connections;
  int Accepted = 0;
};

Transport::Transport(TransportOptions options) : state_(std::make_unique<State>()) {
  State& state = *state_;
  state.Options = std::move(options);
  RequireLoopback(state.Options.Host);
  const auto address = asio::ip::make_address(state.Options.Host);

  SSL_CTX_set_min_proto_version(state.Tls.native_handle(), TLS1_2_VERSION);
  if (SSL_CTX_set1_groups_list(state.Tls.native_handle(), kKeyExchangeGroups) != 1) {
    throw std::runtime_error("Cannot set the key exchanges");
  }
  UseCertificate(state.Options.Certificate);
  for (const int port : state.Options.Ports) {
    try {
      state.Acceptors.emplace_back(state.Io, Tcp::endpoint(address, static_cast<asio::ip::port_type>(port)));
    } catch (const boost::system::system_error& error) {
      throw std::runtime_error("Cannot listen on " + state.Options.Host + ":" + std::to_string(port) + ": " +
                               error.code().message());
    }
    state.Accept(state.Acceptors.back(), port);
  }
}

// Defaulted here because the unique_ptr needs the complete State to delete it.
Transport::~Transport() = default;

void Transport::Poll(std::chrono::microseconds wait) {
  // Waits for one handler at most; the poll below then runs whatever else is ready without
  // blocking.
  if (wait.count() > 0) state_->Io.run_one_for(wait);
  state_->Io.poll();
}

int Transport::AcceptedConnections() const { return state_->Accepted; }

// A connection takes its copy of the context's certificate as it is accepted, on this same thread. The connections
// that wait for a request close, so that the next call shakes hands again.
void Transport::UseCertificate(const CertificateFiles& certificate) {
  // The certificate goes first, since OpenSSL refuses a key that does not match the certificate
  // already loaded.
  state_->Tls.use_certificate_chain_file(certificate.Certificate);
  state_->Tls.use_private_key_file(certificate.Key, asio::ssl::context::pem);
  for (const auto& connection : state_->Connections) {
    if (const auto open = connection.lock()) open->CloseIfIdle();
  }
}

}  // namespace zandrel::devserver
