/*
 * Takes requests and socket frames from the Transport and runs their handlers against the Realm.
 * Receive_ lets the transport deliver: frames are handled at once, while requests gather in
 * arrived_. WorkOnce_ then moves them to queued_ and does one piece of work. A call passes through
 * OnRequest_, which looks for a fault set on its path, then Serve_, which turns exceptions into
 * replies and logs, and Handle_, which finds the route and runs it in a transaction. Delayed calls
 * wait in delayed_ and enter again at Serve_.
 */
#include "devserver/core/local_server.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <ranges>
#include <tuple>

#include "app/model/web_addresses.h"
#include "devserver/core/mutator.h"
#include "devserver/core/transport.h"
#include "framework/text/format.h"

namespace zandrel::devserver {
namespace {

constexpr int kOk = 200;
constexpr int kHeaderLimit = 128;  // A frame is a text message, so its first byte must be a whole character.
constexpr const char* kGarbage = "{\"Result\":<html>";

// The value of the query's field, unescaped; the fields are parted by "&", or by a further "?".
std::string QueryValue(std::string_view query, std::string_view key) {
  // For the key "player_id", "a=1?player_id=7" gives the field "a=1", then from position 4
  // "player_id=7", and so "7". The last field ends at the query's size, which puts start past it
  // and ends the loop.
  for (std::size_t start = 0; start <= query.size();) {
    const std::size_t end = std::min(query.find_first_of("?&", start), query.size());
    const std::string_view field = query.substr(start, end - start);
    if (field.size() > key.size() && field.starts_with(key) && field[key.size()] == '=') {
      return UnescapeUrlValue(field.substr(key.size() + 1));
    }
    start = end + 1;
  }
  return "";
}

// Parsed only to learn whether a text is an object; the result is thrown away.
struct AnyObject {
  RECORD()
};

// The text itself on one line if it is a JSON object, and otherwise a JSON string that holds it.
std::string Embedded(std::string text) {
  try {
    FromJson<AnyObject>(text);
  } catch (const JsonError&) {
    return ToJson(text);
  }
  // Valid JSON has raw line breaks only between its tokens, since strings must escape them, so
  // dropping them changes no value.
  std::erase_if(text, [](char c) { return c == '\n' || c == '\r'; });
  return text;
}

template <class Map>
const typename Map::mapped_type& Named(const Map& map, const std::string& name, const std::string& what) {
  if (const auto found = map.find(name); found != map.end()) return found->second;
  std::string known;
  for (const auto& entry : map) known += " " + entry.first;
  throw std::invalid_argument("The server has no " + what + " " + name + ". It has:" + known);
}

// "icons/a.png" gives "icons"; a path without a slash is returned whole.
std::string FolderOf(const std::string& path) { return path.substr(0, path.find('/')); }

}  // namespace

// The server's end of one battle socket, as the handlers see it. Once Closing is set nothing more
// is sent, but the session stays in sessions_ until the transport reports the channel closed.
class LocalServer::Session : public Socket {
 public:
  Session(LocalServer& server, std::shared_ptr<Channel> channel) : Link(std::move(channel)), server_(server) {}

  void SendJson(int header, const std::string& json) override {
    // Checked before IsOpen, so a bad header throws even on a socket that is closing.
    if (header < 0 || header >= kHeaderLimit) throw std::invalid_argument(Format("Bad frame header {0}", header));
    if (!IsOpen()) return;
    ++Sent;
    server_.LogFrame_("server", header, json);
    // The header travels as the first byte: header 5 with "{}" makes a frame of three bytes.
    Link->SendText(static_cast<char>(header) + json);
  }

  void Close() override {
    if (IsOpen()) Link->Close();
    Closing = true;
  }

  bool IsOpen() const override { return !Closing; }

  std::shared_ptr<Channel> Link;
  bool Closing = false;
  int Sent = 0;
  int Received = 0;

 private:
  LocalServer& server_;
};

// The order matters: the routes are filled before the realm is built on them, and the data
// directory exists before the certificate and the database are put in it.
LocalServer::LocalServer(const ServerOptions& options) {
  Feature::AddAllTo(routes_);
  if (options.ExtraRoutes) options.ExtraRoutes(routes_);
  routes_.OnNewAccount([this](Account& account) {
    // Accounts that a feature makes while it welcomes the first one get here before it does.
    if (waitingStates_.empty() || &account != realm_->Accounts().front()) return;
    // The list is emptied before the states run, so accounts made by a state don't set them off
    // again. The lookup finds each name, because ApplyAccountState checked it before queueing.
    for (const std::string& name : std::exchange(waitingStates_, {})) routes_.accountStates_.at(name)(account);
  });

  std::filesystem::create_directories(options.DataDir);
  if (!options.LogFile.empty()) {
    log_ = std::make_unique<std::ofstream>(options.LogFile);
    if (!*log_) throw std::runtime_error("Cannot write " + options.LogFile);
  }
  RequireLoopback(options.Host);
  host_ = options.Host;
  certificate_ = EnsureCertificate(options.DataDir, options.Host);
  TransportOptions transport{
      .Host = options.Host,
      .SocketPort = PortOf(Server::Match),
      .SocketPath = std::string(kBattleSocketPath),
      .Certificate = certificate_,
      .OnRequest = [this](const auto& exchange) { arrived_.push_back(exchange); },
      .OnChannelOpened = [this](const auto& link) { sessions_[link.get()] = std::make_shared<Session>(*this, link); },
      .OnChannelMessage = [this](Channel& link, const auto& frame) { OnFrame_(*sessions_.at(&link), frame); },
      .OnChannelClosed = [this](Channel& link) { OnSocketClosed_(link); },
  };
  for (const Server server : kServers) transport.Ports.push_back(PortOf(server));
  transport_ = std::make_unique<Transport>(std::move(transport));
  databasePath_ = options.DataDir + "/server.db";
  // Seed and address are captured by value, since the options may be gone when a restart calls
  // this again. Each new realm therefore gets the same seed.
  makeRealm_ = [this, seed = options.Seed, url = Format("https://{0}:{1}/", options.Host, PortOf(Server::App))] {
    return std::make_unique<Realm>(routes_, databasePath_, seed, url);
  };
  realm_ = makeRealm_();
}

LocalServer::~LocalServer() {
  // Turns SendJson and Close into no-ops for whatever still holds a session while the members are
  // torn down.
  for (const auto& entry : sessions_) entry.second->Closing = true;
}

// Process ids have at most 22 bits. The 23rd keeps clear of the addresses that people choose by hand.
std::string LocalServer::PrivateAddress() {
  // Process 1234 is 0x4D2, which with bit 22 set is 0x4004D2 and gives 127.64.4.210. The second
  // number is thus between 64 and 127.
  const int bits = getpid() | 1 << 22;
  return Format("127.{0}.{1}.{2}", bits >> 16 & 0xff, bits >> 8 & 0xff, bits & 0xff);
}

// Only the first Receive_ waits. Receiving again after each piece of work lets new calls be queued
// before the next timer is considered. It returns when nothing is queued or due.
void LocalServer::Poll(std::chrono::microseconds wait) {
  Receive_(wait);
  while (WorkOnce_()) Receive_();
}

void LocalServer::Receive_(std::chrono::microseconds wait) { transport_->Poll(wait); }

// Queued calls go first, then due timers, then held calls whose time has come, so a timer never
// runs while a call is queued.
bool LocalServer::WorkOnce_() {
  QueueArrivals_();
  if (!queued_.empty()) {
    const std::shared_ptr<Exchange> exchange = std::move(queued_.front());
    queued_.pop_front();
    OnRequest_(exchange);
  } else if (const auto timer = realm_->TakeDueTimer()) {
    RunGuarded_("A timer", timer);
  } else if (!delayed_.empty() && delayed_.begin()->first <= realm_->Now()) {
    // The map is sorted by due time, so its first entry is the earliest. It is taken out before it
    // is served, and no longer counts as held.
    const Held held = std::move(delayed_.extract(delayed_.begin()).mapped());
    Serve_(*held.Call, held.Then ? &*held.Then : nullptr);
  } else {
    return false;
  }
  return true;
}

// Which of two connections is read first is chance, and must not decide the order of the answers.
void LocalServer::QueueArrivals_() {
  // Only calls of the same batch are sorted; those already queued stay ahead. Calls alike in path
  // and body keep their order of arrival.
  std::ranges::stable_sort(arrived_, {}, [](const auto& call) { return std::tie(call->Path, call->Body); });
  for (auto& exchange : std::exchange(arrived_, {})) queued_.push_back(std::move(exchange));
}

void LocalServer::SetFault(const std::string& path, Fault fault) {
  // Calls are keyed by port and path, so a path counts on whichever port it is. For downloads only
  // the folder is checked, and any file name in it is accepted.
  const bool isCall = std::ranges::any_of(routes_.calls_, [&](const auto& call) { return call.first.second == path; });
  if (!isCall && !routes_.downloads_.contains(FolderOf(path))) {
    throw std::invalid_argument("The server has no call " + path);
  }
  faults_[path] = fault;
}

std::optional<Fault> LocalServer::RefusalOf(const std::string& path) const {
  for (const auto& [key, call] : routes_.calls_) {
    if (key.second != path) continue;
    if (const std::optional<int> code = call.RefusalCode())
      return Fault{.What = Fault::Kind::Refuse, .Value = static_cast<double>(*code)};
    return Fault{.What = Fault::Kind::Fail, .Value = StatusError::kBadRequest};
  }
  return std::nullopt;
}

void LocalServer::ApplyAccountState(const std::string& name) {
  // Looked up before the check for accounts, so an unknown name throws at once even if the state
  // would only wait.
  const auto& apply = Named(routes_.accountStates_, name, "account state");
  if (realm_->Accounts().empty()) return waitingStates_.push_back(name);
  realm_->Transact([&] { apply(Player()); });
}

void LocalServer::RunScriptCommand(const std::string& name, const Words& words) {
  const auto& run = Named(routes_.scriptCommands_, name, "command");
  realm_->Transact([&] { run(*realm_, words); });
}

void LocalServer::ShowCertificate(CertificateDates dates) {
  // Always derived from certificate_, which stays the valid one, so switching dates repeatedly
  // never builds on an expired certificate.
  transport_->UseCertificate(CertificateOfDates(certificate_, host_, dates));
  shownDates_ = dates;
}

void LocalServer::DropSockets() {
  for (const auto& entry : sessions_) {
    // Marked first, so nothing more is sent on it. The entry itself is removed by OnSocketClosed_.
    entry.second->Closing = true;
    entry.second->Link->Drop();
  }
}

// Only the realm is made anew. Faults, queued calls and held calls belong to the server and stay.
void LocalServer::Restart() {
  DropSockets();
  realm_.reset();  // Its database closes before it opens again.
  realm_ = makeRealm_();
}

void LocalServer::KeepSaved(const std::string& name) { realm_->CopySaved(databasePath_ + "." + name); }

void LocalServer::RestartFromKept(const std::string& name) {
  const std::string kept = databasePath_ + "." + name;
  // Checked before anything is dropped, so an unknown name leaves the server running as it was.
  if (!std::filesystem::exists(kept)) throw std::invalid_argument("The server has kept nothing as " + name);
  DropSockets();
  realm_.reset();  // Its log of changes ends with it.
  // A leftover log would be applied to the copied file, to which it doesn't belong. Removing a
  // file that isn't there is no error.
  for (const char* part : {"-wal", "-shm"}) std::filesystem::remove(databasePath_ + part);
  std::filesystem::copy_file(kept, databasePath_, std::filesystem::copy_options::overwrite_existing);
  realm_ = makeRealm_();
}

// A call moves from arrived_ to queued_ and perhaps to delayed_, and is in only one of them at a
// time, so none is counted twice.
int LocalServer::UnansweredRequests() const {
  const auto count = [](auto&& calls) { return static_cast<int>(std::ranges::count_if(calls, &Exchange::IsWaiting)); };
  return count(arrived_) + count(queued_) +
         count(std::views::values(delayed_) | std::views::transform([](const Held& held) { return held.Call; }));
}

// Sessions that are closing still count as open here until the transport reports their end; after
// that their frames leave the totals.
SocketTraffic LocalServer::Sockets() const {
  SocketTraffic traffic;
  for (const auto& [channel, session] : sessions_) {
    if (!session->IsOpen()) traffic.Closing = true;
    ++traffic.Open;
    traffic.Sent += session->Sent;
    traffic.Received += session->Received;
  }
  return traffic;
}

int LocalServer::AcceptedConnections() const { return transport_->AcceptedConnections(); }

void LocalServer::OnRequest_(const std::shared_ptr<Exchange>& exchange) {
  // Held calls don't pass here again, so each request is recorded once and uses up a fault once.
  requestedPaths_.push_back(exchange->Path);
  const auto found = faults_.find(exchange->Path);
  if (found == faults_.end()) return Serve_(*exchange, nullptr);

  // Copied, because the next line may erase the entry. With Times = 2 the first call leaves 1 and
  // the second reaches 0 and removes the fault.
  const Fault fault = found->second;
  if (fault.Times != Fault::kAlways && --found->second.Times <= 0) faults_.erase(found);
  if (fault.What != Fault::Kind::Delay && fault.What != Fault::Kind::Late) return Serve_(*exchange, &fault);

  // Late: once held, done and its answer lost.
  const std::optional<Fault> then =
      fault.What == Fault::Kind::Late ? std::optional(Fault{.What = Fault::Kind::Lose}) : std::nullopt;
  // Due by the realm's clock. A plain delay carries no further fault and is then served normally.
  delayed_.emplace(realm_->Now().AddSeconds(fault.Value), Held{exchange, then});
}

void LocalServer::Serve_(Exchange& exchange, const Fault* fault) {
  Reply reply;
  try {
    reply = Handle_(exchange, fault);
  } catch (const std::exception& error) {
    // A StatusError brings its own status and any other exception becomes a 500. Refusals don't
    // get here from a handler, since Handle_ turns them into answers.
    const auto* statusError = dynamic_cast<const StatusError*>(&error);
    reply = {statusError ? statusError->Status : StatusError::kServerError, error.what(), "text/plain"};
    Report_(Format("{0} {1}: {2}", reply.Status, exchange.Path, reply.Body));
  }
  if (log_) {
    // A downloaded file's content is logged as null; a failed download has a text that is worth
    // logging.
    const bool isFile = !exchange.IsPost && reply.Status == kOk;
    Log_(Format(R"({{"port":{0},"path":{1},"request":{2},"answer":{3}{4}}})", exchange.Port, ToJson(exchange.Path),
                Embedded(exchange.Body), isFile ? "null" : Embedded(reply.Body),
                reply.Status == kOk ? "" : Format(R"(,"status":{0})", reply.Status)));
  }
  // Comes after Handle_, so the call's changes are already made when the connection is cut.
  if (fault && fault->What == Fault::Kind::Lose) {
    lastLostAnswer_ = std::move(reply.Body);
    return exchange.Drop();
  }
  exchange.Answer(std::move(reply));
}

// Fail, Garble, Empty and Refuse return before the handler runs, so the call changes nothing.
// Extreme is passed to the handler, and Damage alters only the finished answer.
Reply LocalServer::Handle_(const Exchange& exchange, const Fault* fault) {
  if (fault && fault->What == Fault::Kind::Fail) {
    constexpr double kLeastErrorStatus = 400;
    const int status = fault->Value >= kLeastErrorStatus ? static_cast<int>(fault->Value) : StatusError::kServerError;
    return {status, "Told to fail", "text/plain"};
  }
  if (fault && fault->What == Fault::Kind::Garble) return {kOk, kGarbage};
  if (fault && fault->What == Fault::Kind::Empty) return {};
  if (!exchange.IsPost) return Download_(exchange.Path, exchange.Query);

  const auto found = routes_.calls_.find({exchange.Port, exchange.Path});
  if (found == routes_.calls_.end()) throw StatusError(StatusError::kNotFound, "Unknown call");
  const Routes::Call& call = found->second;
  if (fault && fault->What == Fault::Kind::Refuse) return {kOk, call.Refused(static_cast<int>(fault->Value), true)};
  const bool isExtreme = fault && fault->What == Fault::Kind::Extreme;
  // The fault's number is the enum's own value: 0 is Huge, 1 Negative, 2 Zero.
  const Extreme extreme = isExtreme ? static_cast<Extreme>(fault->Value) : Extreme{};
  Reply reply;
  try {
    // A Refusal is caught outside Transact, so the transaction sees the handler fail before the
    // refusal becomes an answer.
    realm_->Transact([&] { reply.Body = call.Handle(*realm_, exchange.Body, isExtreme ? &extreme : nullptr); });
  } catch (const Refusal& refusal) {
    reply.Body = call.Refused(refusal.Result, false);
  }
  if (fault && fault->What == Fault::Kind::Damage) reply.Body = Mutator(realm_->RandomEngine()()).Damage(reply.Body);
  return reply;
}

// The web view's pages name their player as "player_id=" in the query, which may follow a query of the address's own.
Reply LocalServer::Download_(const std::string& path, std::string_view query) {
  const auto found = routes_.downloads_.find(FolderOf(path));
  // "icons/a.png" gives "a.png". "icons/a/b.png" gives "a/b.png", which isn't a plain name and
  // ends as not found.
  const std::string name = path.substr(path.find('/') + 1);
  Reply reply{.ContentType = path.ends_with(".png") ? "image/png" : "application/octet-stream"};
  // A handler may use the name as a file name.
  const bool isPlainName = !name.starts_with('.') && name.find_first_of("/\\") == std::string::npos;
  if (found != routes_.downloads_.end() && isPlainName) {
    const std::string viewer = QueryValue(query, "player_id");
    realm_->Transact(
        [&] { reply.Body = found->second(*realm_, name, viewer.empty() ? nullptr : realm_->FindAccount(viewer)); });
  }
  // An unknown folder, a name that isn't plain and a handler that returns nothing all end here
  // with the same 404.
  if (reply.Body.empty()) throw StatusError(StatusError::kNotFound, "Unknown file");
  return reply;
}

void LocalServer::OnFrame_(Session& session, const std::string& frame) {
  ++session.Received;
  if (frame.empty()) return Report_("An empty frame");
  // Through unsigned char, so that a byte of 128 or more doesn't become a negative header.
  const int header = static_cast<unsigned char>(frame.front());
  const std::string json = frame.substr(1);
  LogFrame_("client", header, json);
  const auto found = routes_.frames_.find(header);
  if (found == routes_.frames_.end()) return Report_(Format("Unknown frame {0}", header));
  RunGuarded_(Format("Frame {0}", header), [&] { found->second(*realm_, session, json); });
}

void LocalServer::OnSocketClosed_(Channel& channel) {
  // Out of the map before the handlers run, so Sockets() no longer counts it; this pointer keeps
  // it alive for them.
  const std::shared_ptr<Session> session = std::move(sessions_.extract(&channel).mapped());
  session->Closing = true;
  for (const auto& handler : routes_.socketClosed_) {
    // Guarded one by one, so a handler that throws doesn't keep the others from hearing of the
    // end.
    RunGuarded_("A socket's end", [&] { handler(*realm_, *session); });
  }
}

// For work that has no caller to answer: an exception is reported to OnProblem instead of leaving
// Poll.
void LocalServer::RunGuarded_(const std::string& what, const std::function<void()>& work) {
  try {
    realm_->Transact(work);
  } catch (const std::exception& error) {
    Report_(what + " failed: " + error.what());
  }
}

void LocalServer::Report_(const std::string& problem) const {
  if (OnProblem) OnProblem(problem);
}

void LocalServer::LogFrame_(const char* from, int header, const std::string& json) {
  if (log_) Log_(Format(R"({{"from":"{0}","header":{1},"body":{2}}})", from, header, Embedded(json)));
}

// std::endl flushes each line, so the log is complete up to the last entry if the process is
// killed. Callers check log_ first.
void LocalServer::Log_(const std::string& line) { *log_ << line << std::endl; }

}  // namespace zandrel::devserver
