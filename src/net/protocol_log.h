// A request as it travels, the exception that names it, and the log lines of every exchange.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/net/connection_fault.h"
#include "framework/time/date_time.h"

namespace zandrel {

struct HttpResponse;

struct SendPackage {
  std::string Url;
  std::string Json;  // Empty for an image.
};

class ProtocolException : public std::runtime_error {
 public:
  ProtocolException(const std::string& message, SendPackage package, ConnectionFault fault = ConnectionFault::Other)
      : std::runtime_error(message), package_(std::move(package)), fault_(fault) {}

  const SendPackage& GetPackage() const { return package_; }
  // Why the exchange failed, where the player can put it right.
  ConnectionFault Fault() const { return fault_; }
  std::string ToString() const { return package_.Url + " " + what(); }

 private:
  SendPackage package_;
  ConnectionFault fault_;
};

// The JSON text with "***" for player and device ids, sign-in ids, receipts, the push token and the request code.
// Whatever logs a request or an answer passes it through this. Broken JSON is masked as far as it can be read.
std::string MaskSecrets(std::string_view json);

struct ProtocolLogger {
  static void LogSendPackage(const SendPackage& package);
  static void LogRecvPackage(const SendPackage& package, std::string_view answer, TimeSpan duration);
  static void LogSendError(const ProtocolException& error);
  static void LogRecvError(const ProtocolException& error);
  static void LogWebError(const SendPackage& package, const HttpResponse& response);
};

}  // namespace zandrel
