// The HTTP(S) client. Transfers run on its own thread over connections that are kept alive; everything here is called,
// and calls back, on the main thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/callback.h"
#include "engine/net/connection_fault.h"

namespace zandrel {

struct HttpRequest {
  static constexpr std::size_t kMostAnswerBytes = 32 << 20;

  std::string Url;                      // Any scheme but http and https fails.
  std::optional<std::string> JsonBody;  // Makes it a POST. Only a GET follows redirects.
  std::string CaFile;                   // Trusted besides the system's authorities.
  double TimeoutSeconds = 15;
  std::size_t MaxAnswerBytes = kMostAnswerBytes;
};

struct HttpResponse {
  bool Succeeded() const { return Error.empty(); }

  std::string Error;                               // A transport failure, a time-out, or a status outside 200 to 299.
  ConnectionFault Fault = ConnectionFault::Other;  // Of a failure.
  int Status = 0;
  std::vector<std::string> Headers;  // "Name:value"
  std::string Body;
};

class HttpClient {
 public:
  static HttpClient& Shared();
  ~HttpClient();

  // `onDone` runs once, never inside this call.
  void Send(HttpRequest request, Callback<const HttpResponse&> onDone);

  int InFlight() const { return static_cast<int>(pending_.size()); }
  // For a simulated clock: counts `seconds` towards the time-out of every request in flight.
  void SkipTime(double seconds);
  // Ends every transfer without calling back.
  void AbortAll();

 private:
  class Worker;
  struct Pending {
    Callback<const HttpResponse&> OnDone;
    double SecondsLeft;
  };

  HttpClient();
  void Finish_(std::uint64_t id, const HttpResponse& response);

  std::map<std::uint64_t, Pending> pending_;
  std::uint64_t lastId_ = 0;
  std::unique_ptr<Worker> worker_;
};

}  // namespace zandrel
