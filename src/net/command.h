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

#include "engine/base/callback.h"
#include "framework/inject/inject.h"
#include "framework/records/json.h"
#include "net/host.h"

namespace zandrel {

class ProtocolLanes;
struct ProtocolHooks;

// Each lane sends its requests one after another. Only the normal lane blocks the player's touches.
enum class Lane { Normal, NoResponse, Sprite };

using ErrorCallback = Callback<const std::exception&>;
// Reads an answer's body, or throws, and returns the action that hands it to the caller.
using AnswerReader = std::function<Callback<>(const std::string& body)>;

// What all commands share, working on JSON text.
class ProtocolCommandBase {
 public:
  static constexpr bool kAutoBind = true;

  void RegisterOnReceiveError(ErrorCallback onError) { onError_ = std::move(onError); }

 protected:
  ProtocolCommandBase(std::string_view path, Server server, Lane lane);
  ~ProtocolCommandBase();

  void Send_(std::string json, AnswerReader read, ErrorCallback onError);
  void FillPlayerId_(std::string& playerId) const;
  void FillLang_(std::string& lang) const;

  ErrorCallback onError_;

 private:
  Inject<ProtocolLanes> lanes_;
  Inject<ProtocolHooks> hooks_;
  std::string url_;
  Lane lane_;
};

template <std::size_t Size>
struct CallPath {
  constexpr CallPath(const char (&text)[Size]) { std::copy_n(text, Size, Text); }
  char Text[Size];
};

// A request's `PlayerID` and `Lang` are filled with the player's own when left empty.
template <CallPath Path, Server TargetServer, class RequestRecord, class ResultRecord, Lane OnLane = Lane::Normal>
class Command : public ProtocolCommandBase {
 public:
  using Request = RequestRecord;
  using Result = ResultRecord;
  static constexpr std::string_view kPath = Path.Text;
  static constexpr Server kServer = TargetServer;
  static constexpr Lane kLane = OnLane;

  Command() : ProtocolCommandBase(kPath, kServer, kLane) {}

  // The outcome goes to these callbacks, whoever else uses the command meanwhile.
  void Send(Request request, Callback<const Result&> onAnswer, ErrorCallback onError = {}) {
    if constexpr (requires { this->FillPlayerId_(request.PlayerID); }) FillPlayerId_(request.PlayerID);
    if constexpr (requires { this->FillLang_(request.Lang); }) FillLang_(request.Lang);
    const auto read = [onAnswer](const std::string& body) {
      return Callback<>([onAnswer, result = FromJson<Result>(body)] { onAnswer(result); });
    };
    Send_(ToJson(request), read, std::move(onError));
  }

  // The outcome goes to the callbacks that were registered last when it arrives.
  void Send(Request request = {}) {
    Send(
        std::move(request), [this](const Result& result) { onAnswer_(result); },
        [this](const std::exception& error) { onError_(error); });
  }

  void RegisterOnReceivePackageEvent(Callback<const Result&> onAnswer) { onAnswer_ = std::move(onAnswer); }

 private:
  Callback<const Result&> onAnswer_;
};

}  // namespace zandrel
