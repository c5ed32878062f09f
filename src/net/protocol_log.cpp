/*
 * Writes the log lines for requests, answers and failures. WriteLine and WriteFailure pass the
 * bodies through MaskSecrets, which scans the raw text with SkipString and SkipValue instead of
 * parsing it, so broken JSON can be logged too.
 */
#include "net/protocol_log.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/net/http_client.h"
#include "framework/text/format.h"
#include "framework/text/strings.h"

namespace zandrel {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";

// Case is ignored, and a name counts by its ending: `friendPlayerId` is masked as `playerId` is.
// The two short names must match whole, or `rapid` would be masked for ending in `pid`.
bool IsSecret(std::string_view member) {
  static constexpr std::string_view kEndings[] = {"playerid", "playerids", "deviceid", "userid",  "payload",
                                                  "token",    "authcode",  "receipt",  "receipts"};
  const std::string name = ToLower(member);
  return name == "dk" || name == "pid" ||
         std::ranges::any_of(kEndings, [&](std::string_view ending) { return name.ends_with(ending); });
}

// Each of these gives the position just past what starts at `start`, or the end of the text.
std::size_t SkipString(std::string_view json, std::size_t start) {
  for (std::size_t at = start + 1; at < json.size(); ++at) {
    if (json[at] == '"') return at + 1;
    // Steps over the escaped character, so an escaped quote doesn't end the string.
    if (json[at] == '\\') ++at;
  }
  return json.size();
}

std::size_t SkipValue(std::string_view json, std::size_t start) {
  int depth = 0;
  std::size_t at = start;
  while (at < json.size()) {
    const char next = json[at];
    if (next == '[' || next == '{') ++depth;
    // At depth 0 the bracket closes what encloses the value, so the scan stops on it; deeper, it
    // only takes one off.
    if ((next == ']' || next == '}') && depth-- == 0) break;
    if (next == ',' && depth == 0) break;
    at = next == '"' ? SkipString(json, at) : at + 1;
  }
  return at;
}

void WriteLine(std::string_view status, const std::string& url, std::string_view content) {
  LogInfo(Format("[Status]:{0} [URL]:{1} [Content]:{2} ", status, url, MaskSecrets(content)));
}

void WriteFailure(std::string_view stage, const ProtocolException& error) {
  const SendPackage& package = error.GetPackage();
  LogError(error.ToString());
  LogError(Format("{0} protocol failed: {1} content:{2}", stage, package.Url, MaskSecrets(package.Json)));
}

}  // namespace

// `copied` marks where the text not yet written out starts: {"pid":7,"a":1} is copied up to the
// colon, the mask is written, the scan skips to the comma, and the result is {"pid":"***","a":1}.
std::string MaskSecrets(std::string_view json) {
  std::string masked;
  std::size_t copied = 0;
  for (std::size_t at = json.find('"'); at != json.npos; at = json.find('"', at)) {
    const std::size_t nameStart = at + 1;
    at = SkipString(json, at);
    const std::size_t colon = json.find_first_not_of(kBlanks, at);
    // A string with no colon after it is a value, not a name. For a name that isn't secret the
    // search goes on into its value, so nested secrets are found.
    if (colon == json.npos || json[colon] != ':' || !IsSecret(json.substr(nameStart, at - 1 - nameStart))) continue;
    masked.append(json.substr(copied, colon + 1 - copied)).append("\"***\"");
    at = copied = SkipValue(json, colon + 1);
  }
  return masked.append(json.substr(copied));
}

void ProtocolLogger::LogSendPackage(const SendPackage& package) { WriteLine("Send", package.Url, package.Json); }

void ProtocolLogger::LogRecvPackage(const SendPackage& package, std::string_view answer, TimeSpan duration) {
  WriteLine(Format("Recv [{0}s]", duration.TotalSeconds()), package.Url, answer);
}

void ProtocolLogger::LogSendError(const ProtocolException& error) { WriteFailure("Send", error); }

void ProtocolLogger::LogRecvError(const ProtocolException& error) { WriteFailure("Recv", error); }

void ProtocolLogger::LogWebError(const SendPackage& package, const HttpResponse& response) {
  std::string details = package.Url + " " + response.Error;
  for (const std::string& header : response.Headers) details += "\n" + header;
  LogError(details);
}

}  // namespace zandrel
