/*
 * Runs HTTP requests on one worker thread that drives libcurl's multi interface and hands results
 * back on the main thread. Send builds a transfer, queues an order for the thread and records the
 * callback under an id. The thread takes the orders, moves the bytes and posts each finished
 * response to Finish_, which calls back only if the id is still pending. The main thread keeps
 * pending_, the worker thread keeps the running transfers, and they share the order queue behind a
 * mutex and the stop flag.
 */
#include "engine/net/http_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <future>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>

#include "engine/app/main_thread.h"
#include "engine/base/checked.h"
#include "engine/net/key_exchange.h"
#include "engine/net/real_timeouts.h"

namespace zandrel {
namespace {

constexpr const char* kTimeoutText = "Request timeout";
constexpr const char* kAllowedSchemes = "http,https";
constexpr long kMaxRedirects = 5;
constexpr int kIdleMilliseconds = 60'000;

// One request on libcurl's side.
class Transfer {
 public:
  explicit Transfer(HttpRequest request) : request_(std::move(request)) {
    if (!handle_) throw std::runtime_error("Cannot start an HTTP request");
    Set_(CURLOPT_URL, request_.Url.c_str());
    Set_(CURLOPT_PROTOCOLS_STR, kAllowedSchemes);
    // A redirect never leads from a verified connection to a plain one.
    Set_(CURLOPT_REDIR_PROTOCOLS_STR, request_.Url.starts_with("http://") ? kAllowedSchemes : "https");
    // Keeps libcurl from using signals to time out name lookups, which isn't safe in a program
    // with several threads.
    Set_(CURLOPT_NOSIGNAL, 1L);
    // Sets the lowest version allowed; TLS 1.3 is still negotiated where both sides have it.
    Set_(CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
    Set_(CURLOPT_SSL_EC_CURVES, kKeyExchangeGroups);
    // Rounded up, because libcurl takes 0 as no limit: 0.0004 seconds becomes 1 ms. While real
    // timeouts are off, only SkipTime ends a slow request.
    if (RealTimeouts::AreEnabled())
      Set_(CURLOPT_TIMEOUT_MS, static_cast<long>(CeilToInt(request_.TimeoutSeconds * 1000)));
    Set_(CURLOPT_ERRORBUFFER, errorText_);
    Set_(CURLOPT_WRITEFUNCTION, &Transfer::Append_);
    Set_(CURLOPT_WRITEDATA, this);
    if (!request_.CaFile.empty()) Set_(CURLOPT_CAINFO, request_.CaFile.c_str());
    // A proxy named in the environment would reach its own machine instead of this one.
    if (request_.Url.starts_with("https://127.") || request_.Url.starts_with("https://localhost:")) {
      Set_(CURLOPT_PROXY, "");
    }
    if (request_.JsonBody) {
      // Without "Expect:" a long body would first wait for the server's go-ahead.
      headers_.reset(curl_slist_append(curl_slist_append(nullptr, "Content-Type: application/json"), "Expect:"));
      Set_(CURLOPT_HTTPHEADER, headers_.get());
      // With the size given, libcurl doesn't look for a terminating zero, so a body may contain
      // zero bytes.
      Set_(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.JsonBody->size()));
      // libcurl keeps this pointer without copying the body, so request_ must stay unchanged while
      // the handle is in use.
      Set_(CURLOPT_POSTFIELDS, request_.JsonBody->c_str());
      Set_(CURLOPT_PREREQFUNCTION, &Transfer::AllowOneSend_);
      Set_(CURLOPT_PREREQDATA, this);
    } else {
      Set_(CURLOPT_FOLLOWLOCATION, 1L);
      Set_(CURLOPT_MAXREDIRS, kMaxRedirects);
    }
  }

  CURL* Easy() const { return handle_.get(); }

  // Call once, while the handle still exists: the status and headers are read from it, and the
  // body is moved out.
  HttpResponse TakeResponse(CURLcode result) {
    long status = 0;
    curl_easy_getinfo(Easy(), CURLINFO_RESPONSE_CODE, &status);
    HttpResponse response{
        .Error = ErrorOf_(result, status), .Fault = FaultOf_(result), .Status = static_cast<int>(status)};
    // The -1 asks for the headers of the last request, so those of redirects on the way are left
    // out.
    for (curl_header* header = nullptr; (header = curl_easy_nextheader(Easy(), CURLH_HEADER, -1, header));) {
      response.Headers.push_back(std::string(header->name) + ":" + header->value);
    }
    response.Body = std::move(body_);
    return response;
  }

 private:
  template <class Value>
  void Set_(CURLoption option, Value value) {
    curl_easy_setopt(Easy(), option, value);
  }

  // Returning fewer bytes than were given makes libcurl stop with CURLE_WRITE_ERROR, which
  // ErrorOf_ words as a too large answer. An answer of exactly MaxAnswerBytes still passes.
  static std::size_t Append_(char* bytes, std::size_t, std::size_t count, void* transfer) {
    auto& self = *static_cast<Transfer*>(transfer);
    if (self.body_.size() + count > self.request_.MaxAnswerBytes) return 0;
    self.body_.append(bytes, count);
    return count;
  }

  // When a kept connection dies before the answer, libcurl sends the request again on a new one. The server may have
  // acted on the first, so a purchase would be made twice.
  static int AllowOneSend_(void* transfer, char*, char*, int, int) {
    // The first call finds false, sets true and lets the request go; a second finds true and
    // aborts, which ends the transfer with CURLE_ABORTED_BY_CALLBACK.
    return std::exchange(static_cast<Transfer*>(transfer)->isSent_, true) ? CURL_PREREQFUNC_ABORT : CURL_PREREQFUNC_OK;
  }

  std::string ErrorOf_(CURLcode result, long status) const {
    if (result == CURLE_ABORTED_BY_CALLBACK) return "The connection was lost before the answer";
    if (result == CURLE_OPERATION_TIMEDOUT) return kTimeoutText;
    if (result == CURLE_WRITE_ERROR) return "The answer is too large";
    if (result != CURLE_OK) return errorText_[0] ? errorText_ : curl_easy_strerror(result);
    // Integer division keeps the hundreds: 204 gives 2 and no error, while 404 gives 4 and "HTTP
    // status 404".
    return status / 100 == 2 ? "" : "HTTP status " + std::to_string(status);
  }

  // The text alone would tell a refused certificate only in the words of whichever TLS library is built in. A call that
  // failed before its request went, as its connection was refused, never reached the server, which did nothing of it.
  ConnectionFault FaultOf_(CURLcode result) const {
    // A request with a body is watched as it goes (`AllowOneSend_`): once sent, whatever failed after, as a connection
    // made anew for it, it may have reached the server.
    if (result == CURLE_OK || (request_.JsonBody && isSent_)) return ConnectionFault::Other;
    long verifyResult = 0;
    if (result == CURLE_PEER_FAILED_VERIFICATION) {
      return curl_easy_getinfo(Easy(), CURLINFO_SSL_VERIFYRESULT, &verifyResult) == CURLE_OK
                 ? FaultOfCertificateCheck(verifyResult)
                 : ConnectionFault::CertificateRefused;
    }
    if (result == CURLE_COULDNT_CONNECT) return ConnectionFault::ConnectionRefused;
    if (result == CURLE_COULDNT_RESOLVE_HOST) return ConnectionFault::HostUnknown;
    // Here isSent_ is still false, so a POST that timed out while connecting is NotSent; a GET,
    // which isn't watched, stays Other.
    if (request_.JsonBody) return ConnectionFault::NotSent;
    return ConnectionFault::Other;
  }

  HttpRequest request_;
  bool isSent_ = false;
  std::string body_;
  char errorText_[CURL_ERROR_SIZE] = {};
  std::unique_ptr<curl_slist, void (*)(curl_slist*)> headers_{nullptr, curl_slist_free_all};
  // Declared last so that it is destroyed first: the handle points to the header list, the error
  // buffer and the body above.
  std::unique_ptr<CURL, void (*)(CURL*)> handle_{curl_easy_init(), curl_easy_cleanup};
};

}  // namespace

class HttpClient::Worker {
 public:
  explicit Worker(HttpClient& client) : client_(client) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
    if (!multi_) throw std::runtime_error("Cannot start the HTTP client");
    thread_ = std::thread([this] { Run_(); });
  }

  // The wakeup ends a poll that could otherwise last up to a minute. Only after the join may this
  // thread touch transfers_ and multi_.
  ~Worker() {
    stopping_ = true;
    curl_multi_wakeup(multi_);
    thread_.join();
    while (!transfers_.empty()) Remove_(transfers_.begin()->first);
    curl_multi_cleanup(multi_);
  }

  void Start(std::uint64_t id, HttpRequest request) {
    // The transfer is built on the caller's thread, so a failure throws out of Send. It is added
    // on the worker's, as a multi handle must not be used from two threads at once. The pointer is
    // shared because std::function needs a copyable callable.
    Order_([this, id, transfer = std::make_shared<Transfer>(std::move(request))] {
      curl_multi_add_handle(multi_, transfer->Easy());
      transfers_[id] = transfer;
    });
  }

  // Returns once the transfer's connection is closed.
  void Abort(std::uint64_t id) {
    const auto removed = std::make_shared<std::promise<void>>();
    const std::future<void> done = removed->get_future();
    Order_([this, id, removed] {
      // Does nothing if the transfer has already finished, yet the promise is still kept, so the
      // caller never waits in vain.
      Remove_(id);
      removed->set_value();
    });
    done.wait();
  }

 private:
  using Orders = std::vector<std::function<void()>>;

  void Order_(std::function<void()> order) {
    const std::lock_guard lock(mutex_);
    orders_.push_back(std::move(order));
    // The one multi call that may come from another thread. If the worker isn't polling yet, its
    // next poll returns at once, so no order is left waiting.
    curl_multi_wakeup(multi_);
  }

  Orders TakeOrders_() {
    const std::lock_guard lock(mutex_);
    // Takes the whole batch under the lock and runs it outside, so that Order_ never waits for
    // libcurl's work.
    return std::exchange(orders_, {});
  }

  void Run_() {
    while (!stopping_) {
      for (const auto& order : TakeOrders_()) order();
      int count = 0;
      curl_multi_perform(multi_, &count);
      while (const CURLMsg* done = curl_multi_info_read(multi_, &count)) Report_(done->easy_handle, done->data.result);
      curl_multi_poll(multi_, nullptr, 0, kIdleMilliseconds, nullptr);
    }
  }

  void Report_(CURL* easy, CURLcode result) {
    const auto found = std::ranges::find(transfers_, easy, [](const auto& entry) { return entry.second->Easy(); });
    const std::uint64_t id = found->first;
    HttpResponse response = found->second->TakeResponse(result);
    // Comes after TakeResponse, since dropping the transfer frees the handle that the response is
    // read from.
    Remove_(id);
    MainThread::Post([&client = client_, id, response = std::move(response)] { client.Finish_(id, response); });
  }

  void Remove_(std::uint64_t id) {
    // The extracted entry keeps the transfer alive until it has left the multi handle; libcurl
    // wants a handle removed before its cleanup.
    if (const auto entry = transfers_.extract(id)) curl_multi_remove_handle(multi_, entry.mapped()->Easy());
  }

  HttpClient& client_;
  CURLM* multi_ = nullptr;
  std::mutex mutex_;
  Orders orders_;
  std::map<std::uint64_t, std::shared_ptr<Transfer>> transfers_;  // The thread's own.
  std::atomic<bool> stopping_ = false;
  // Started at the end of the constructor, when everything Run_ uses is ready.
  std::thread thread_;
};

HttpClient& HttpClient::Shared() {
  static HttpClient client;
  return client;
}

HttpClient::HttpClient() : worker_(std::make_unique<Worker>(*this)) {}

// Defined here, where Worker is a complete type, as its unique_ptr needs for deletion.
HttpClient::~HttpClient() = default;

void HttpClient::Send(HttpRequest request, Callback<const HttpResponse&> onDone) {
  const double timeout = request.TimeoutSeconds;
  worker_->Start(++lastId_, std::move(request));
  // Recorded after Start, so a throw leaves nothing pending. The answer can't overtake this,
  // because it is posted to the main thread, which is still in here.
  pending_[lastId_] = {std::move(onDone), timeout};
}

void HttpClient::SkipTime(double seconds) {
  // Gathered first, as Finish_ erases from pending_ and its callback may send new requests. With
  // 15 seconds left, two skips of 10 leave 5, then -5, and the second expires it.
  std::vector<std::uint64_t> expired;
  for (auto& [id, pending] : pending_) {
    pending.SecondsLeft -= seconds;
    if (pending.SecondsLeft <= 0) expired.push_back(id);
  }
  for (const std::uint64_t id : expired) {
    worker_->Abort(id);
    Finish_(id, {.Error = kTimeoutText});
  }
}

void HttpClient::AbortAll() {
  // Emptied before the aborts, so a response already posted finds no entry and calls nobody.
  for (const auto& entry : std::exchange(pending_, {})) worker_->Abort(entry.first);
}

void HttpClient::Finish_(std::uint64_t id, const HttpResponse& response) {
  // Taken out before the call, so the callback may send or abort freely, and a late second result
  // for the same id is dropped.
  if (const auto entry = pending_.extract(id)) entry.mapped().OnDone(response);
}

}  // namespace zandrel
