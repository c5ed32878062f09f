// What a feature's file adds to the server: calls, battle frames, downloads, listeners and script steps.
//
//   const Feature kChests([](Routes& routes) { routes.On<OpenChestCommand>(OpenChest); });
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "devserver/core/extreme_values.h"
#include "devserver/core/realm.h"
#include "devserver/core/socket.h"
#include "framework/records/enum_names.h"
#include "net/host.h"
#include "net/protocols/common/call_result.h"

namespace zandrel::devserver {

// Thrown by a handler: undoes what the call has changed, and answers with this `Result` and nothing else.
class Refusal : public std::runtime_error {
 public:
  template <class Code = int>
  explicit Refusal(Code code = CallResult::kRefused) : std::runtime_error("Refused"), Result(static_cast<int>(code)) {}
  int Result;
};

// Ends a call with an HTTP error status, and undoes what it has changed.
class StatusError : public std::runtime_error {
 public:
  static constexpr int kBadRequest = 400;
  static constexpr int kForbidden = 403;
  static constexpr int kNotFound = 404;
  static constexpr int kServerError = 500;

  StatusError(int status, const std::string& reason) : std::runtime_error(reason), Status(status) {}
  int Status;
};

using Words = std::vector<std::string>;

class Routes {
 public:
  // The handler returns the call's result record. It takes the caller's `Account&` or the `Realm&`, then optionally
  // the request. The caller is found by the request's `PlayerID`, else `PlayerTag` or `PTag`; a stranger gets 403.
  template <class Command, class Handler>
  void On(Handler handler) {
    const auto handle = [this, handler](Realm& realm, const std::string& body, const Extreme* extreme) {
      typename Command::Request request{};
      ReadRequest_(body, request);
      typename Command::Result result = Invoke_(handler, realm, request);
      Extend_(Key_(Command::kServer, Command::kPath), realm, &request, &result);
      if (extreme) MakeExtremeBut_(result, *extreme);
      return ToJson(result);
    };
    AddCall_(Key_(Command::kServer, Command::kPath),
             {handle, &Refused_<typename Command::Result>, &RefusalCode_<typename Command::Result>});
  }

  // Adds one feature's share to an answer that another file gives: `void(Account&, Result&)`, `void(Realm&,
  // Result&)` or `void(Realm&, const Request&, Result&)`.
  template <class Command, class Handler>
  void Extend(Handler handler) {
    extensions_[Key_(Command::kServer, Command::kPath)].push_back(
        [this, handler](Realm& realm, [[maybe_unused]] const void* request, void* answer) {
          auto& result = *static_cast<typename Command::Result*>(answer);
          using Request = typename Command::Request;
          if constexpr (std::is_invocable_v<Handler, Realm&, decltype(result)>) {
            handler(realm, result);
          } else if constexpr (std::is_invocable_v<Handler, Realm&, const Request&, decltype(result)>) {
            handler(realm, *static_cast<const Request*>(request), result);
          } else {
            handler(CallerOf_(realm, *static_cast<const Request*>(request)), result);
          }
        });
  }

  // Hears `Account::Raise`, so that one feature can follow another without being called by it.
  template <class Event>
  void OnEvent(std::function<void(Account&, const Event&)> listener) {
    listeners_[TypeKey::Of<Event>().Id()].push_back(
        [listener](Account& account, const void* event) { listener(account, *static_cast<const Event*>(event)); });
  }
  void OnNewAccount(std::function<void(Account&)> listener);

  // A battle frame of this header.
  template <class Packet>
  void OnFrame(int header, std::function<void(Realm&, Socket&, const Packet&)> handler) {
    AddFrame_(header, [handler](Realm& realm, Socket& socket, const std::string& json) {
      handler(realm, socket, FromJson<Packet>(json));
    });
  }
  void OnSocketClosed(std::function<void(Realm&, Socket&)> handler);

  // A GET of `Realm::Url("<folder>/<name>")`. The handler returns the file's bytes, or nothing for 404.
  void OnDownload(const std::string& folder, std::function<std::string(Realm&, const std::string& name)> handler);
  // The same, for a page that the game's web view opens, which names its player in the address's query
  // ("?player_id="): the handler gets that player's account, or none.
  void OnPage(const std::string& folder,
              std::function<std::string(Realm&, const std::string& name, Account* viewer)> handler);

  // For scripts: `server state NAME`, and `server NAME WORDS...` on the player's account or on the realm.
  void AccountState(const std::string& name, std::function<void(Account&)> apply);
  void ScriptCommand(const std::string& name, std::function<void(Account&, const Words&)> run);
  void ScriptCommand(const std::string& name, std::function<void(Realm&, const Words&)> run);

  void Raise(Account& account, TypeKey type, const void* event) const;

 private:
  friend class LocalServer;

  using CallKey = std::pair<int, std::string>;  // Port and path.
  struct Call {
    // With `extreme`, the answer is pushed to the edges of its types.
    std::function<std::string(Realm&, const std::string& body, const Extreme* extreme)> Handle;
    std::string (*Refused)(int result, bool isOrdered);
    std::optional<int> (*RefusalCode)();
  };
  using FrameHandler = std::function<void(Realm&, Socket&, const std::string& json)>;

  template <class Handler, class Request>
  auto Invoke_(const Handler& handler, Realm& realm, [[maybe_unused]] const Request& request) {
    if constexpr (std::is_invocable_v<Handler, Realm&, const Request&>) {
      return handler(realm, request);
    } else if constexpr (std::is_invocable_v<Handler, Realm&>) {
      return handler(realm);
    } else if constexpr (std::is_invocable_v<Handler, Account&>) {
      return handler(CallerOf_(realm, request));
    } else {
      return handler(CallerOf_(realm, request), request);
    }
  }

  template <class Request>
  Account& CallerOf_(Realm& realm, const Request& request) {
    if constexpr (requires { request.PlayerID; }) {
      Account& caller = Admit_(realm.FindAccount(request.PlayerID));
      caller.Raise(AccountCalled{});
      return caller;
    } else if constexpr (requires { request.PlayerTag; }) {
      return Admit_(realm.FindAccountByTag(request.PlayerTag));
    } else {
      return Admit_(realm.FindAccountByTag(request.PTag));
    }
  }

  // The answer's `Result` stays, so that the game takes it for a success.
  template <class Answer>
  static void MakeExtremeBut_(Answer& answer, Extreme extreme) {
    if constexpr (requires { answer.Result; }) {
      const auto result = answer.Result;
      MakeExtreme(answer, extreme);
      answer.Result = result;
    } else {
      MakeExtreme(answer, extreme);
    }
  }

  // A refusal that a test script orders of an answer that has no `Result` of its own is that `Result` alone, as the
  // server answers a call that it turns down; one of the local server's own rules is a fault of the call.
  template <class Answer>
  static std::string Refused_([[maybe_unused]] int result, [[maybe_unused]] bool isOrdered) {
    Answer answer{};
    if constexpr (requires { answer.Result = static_cast<decltype(answer.Result)>(result); }) {
      // Where `Result` is a flag, false is the refusal.
      using Code = decltype(answer.Result);
      if constexpr (!std::is_same_v<Code, bool>) answer.Result = static_cast<Code>(result);
      return ToJson(answer);
    } else {
      if (isOrdered) return "{\"Result\":" + std::to_string(result) + "}";
      throw StatusError(StatusError::kBadRequest, "Refused, and the answer has no Result");
    }
  }

  // The code by which an answer tells that the server turned its call down, as its protocol gives it: the first that
  // the names of its `Result` give other than success, as a draw's "no event"; CallResult::kRefused for a plain number;
  // false for a flag. None where the answer holds no `Result`.
  template <class Answer>
  static std::optional<int> RefusalCode_() {
    if constexpr (requires(Answer answer) { answer.Result; }) {
      using Code = decltype(Answer::Result);
      if constexpr (std::is_same_v<Code, bool>) {
        return 0;
      } else if constexpr (NamedEnum<Code>) {
        for (const Code code : EnumValues<Code>()) {
          if (static_cast<int>(code) != CallResult::kSuccess) return static_cast<int>(code);
        }
        return CallResult::kRefused;
      } else {
        return CallResult::kRefused;
      }
    } else {
      return std::nullopt;
    }
  }

  static CallKey Key_(Server server, std::string_view path);
  static void ReadRequest_(const std::string& body, ValueRef request);
  Account& Admit_(Account* caller);
  void AddCall_(const CallKey& key, Call call);
  void AddFrame_(int header, FrameHandler handler);
  void Extend_(const CallKey& key, Realm& realm, const void* request, void* answer) const;
  Account& Player_(Realm& realm) const;

  std::map<CallKey, Call> calls_;
  std::map<CallKey, std::vector<std::function<void(Realm&, const void*, void*)>>> extensions_;
  std::map<const void*, std::vector<std::function<void(Account&, const void*)>>> listeners_;
  std::map<int, FrameHandler> frames_;
  std::vector<std::function<void(Realm&, Socket&)>> socketClosed_;
  std::map<std::string, std::function<std::string(Realm&, const std::string&, Account*)>> downloads_;
  std::map<std::string, std::function<void(Account&)>> accountStates_;
  std::map<std::string, std::function<void(Realm&, const Words&)>> scriptCommands_;
  std::string lastCaller_;
};

// One constant of this type in a file makes that file part of every server.
class Feature {
 public:
  explicit Feature(void (*addRoutes)(Routes&));
  static void AddAllTo(Routes& routes);
};

}  // namespace zandrel::devserver
