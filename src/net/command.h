// One server call as a type: `using OpenChestCommand = Command<"OpenChest", Server::App, Request, Result>;`.
// A command needs no binding; inject it and send.
#pragma once

#include <algorithm>
#include <cstddef>
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/callback.h"
#include "framework/inject/inject.h"
#include "framework/records/json.h"
#include "net/host.h"

namespace zandrel {

class ProtocolLanes;
struct ProtocolHooks;

// Each lane sends its requests one after another. Only the normal lane blocks the player's touches.
enum class Lane { Normal, NoResponse, Sprite };

// What a call does on the server, which decides what becomes of it when it fails. A read changes nothing there, so it
// can always be sent again; a write may have been done although its answer was lost, so only its player repeats it.
enum class CallKind { Read, Write };

// A call whose name asks (`Get...`, `Is...`, `Has...`, `Search...`, after any `Area/`) is a read; any other a write.
constexpr CallKind KindOfCall(std::string_view path) {
  const std::string_view name = path.substr(path.rfind('/') + 1);
  for (const std::string_view verb : {"Get", "Is", "Has", "Search"}) {
    if (name.starts_with(verb) && name.size() > verb.size() && name[verb.size()] >= 'A' && name[verb.size()] <= 'Z') {
      return CallKind::Read;
    }
  }
  return CallKind::Write;
}

// A call as the program knows it, for the checks that go over every call.
struct ListedCall {
  std::string_view Path;
  CallKind Kind = CallKind::Write;
};
// Every command that the program can send: each joins as the program starts, once any code of it builds one.
const std::vector<ListedCall>& EveryCall();
bool JoinEveryCall(ListedCall call);

using ErrorCallback = Callback<const std::exception&>;
// Reads an answer's body, or throws, and returns the action that hands it to the caller.
using AnswerReader = std::function<Callback<>(const std::string& body)>;

// What all commands share, working on JSON text.
class ProtocolCommandBase {
 public:
  static constexpr bool kAutoBind = true;

  void RegisterOnReceiveError(ErrorCallback onError) { onError_ = std::move(onError); }

 protected:
  ProtocolCommandBase(std::string_view path, Server server, Lane lane, CallKind kind);
  ~ProtocolCommandBase();

  void Send_(std::string json, AnswerReader read, ErrorCallback onError, Callback<> onServerFailure = {});
  void FillPlayerId_(std::string& playerId) const;
  void FillLang_(std::string& lang) const;

  ErrorCallback onError_;

 private:
  Inject<ProtocolLanes> lanes_;
  Inject<ProtocolHooks> hooks_;
  std::string url_;
  std::string_view path_;  // Its command's `kPath`, which lives as long as the program.
  Lane lane_;
  CallKind kind_;
};

template <std::size_t Size>
struct CallPath {
  constexpr CallPath(const char (&text)[Size]) { std::copy_n(text, Size, Text); }
  char Text[Size];
};

// A request's `PlayerID` and `Lang` are filled with the player's own when left empty. A call that its name misjudges
// says what it is in a last argument.
template <CallPath Path, Server TargetServer, class RequestRecord, class ResultRecord, Lane OnLane = Lane::Normal,
          CallKind Kind = KindOfCall(Path.Text)>
class Command : public ProtocolCommandBase {
 public:
  using Request = RequestRecord;
  using Result = ResultRecord;
  static constexpr std::string_view kPath = Path.Text;
  static constexpr Server kServer = TargetServer;
  static constexpr Lane kLane = OnLane;
  static constexpr CallKind kKind = Kind;

  Command() : ProtocolCommandBase(kPath, kServer, kLane, kKind) { (void)isListed_; }

  // The outcome goes to these callbacks, whoever else uses the command meanwhile. When the call fails, or its answer
  // can't be used, the connection panel tells the player. A read then waits: once the panel is confirmed it is sent
  // again, and `onError` never hears of it. A write ends: `onError` hears at once, and nothing sends it again.
  void Send(Request request, Callback<const Result&> onAnswer, ErrorCallback onError = {}) {
    if constexpr (requires { this->FillPlayerId_(request.PlayerID); }) FillPlayerId_(request.PlayerID);
    if constexpr (requires { this->FillLang_(request.Lang); }) FillLang_(request.Lang);
    Send_(ToJson(request), Reader_(std::move(onAnswer)), std::move(onError));
  }

  // As `Send`, for a caller that tells the player itself when the server answers with a failure of its own
  // (`IsAnsweredFailure`): `onServerFailure` hears of it, in place of the connection panel, which speaks of a server
  // not reached. Any other failure goes as with `Send`.
  void SendTellingServerFailure(Request request, Callback<const Result&> onAnswer, Callback<> onServerFailure) {
    if constexpr (requires { this->FillPlayerId_(request.PlayerID); }) FillPlayerId_(request.PlayerID);
    if constexpr (requires { this->FillLang_(request.Lang); }) FillLang_(request.Lang);
    Send_(ToJson(request), Reader_(std::move(onAnswer)), {}, std::move(onServerFailure));
  }

  // The outcome goes to the callbacks that were registered last when it arrives.
  void Send(Request request = {}) {
    Send(
        std::move(request), [this](const Result& result) { onAnswer_(result); },
        [this](const std::exception& error) { onError_(error); });
  }

  void RegisterOnReceivePackageEvent(Callback<const Result&> onAnswer) { onAnswer_ = std::move(onAnswer); }

 private:
  static AnswerReader Reader_(Callback<const Result&> onAnswer) {
    return [onAnswer](const std::string& body) {
      return Callback<>([onAnswer, result = FromJson<Result>(body)] { onAnswer(result); });
    };
  }

  static inline const bool isListed_ = JoinEveryCall({kPath, kKind});

  Callback<const Result&> onAnswer_;
};

}  // namespace zandrel
