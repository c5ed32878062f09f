/*
 * Collects what the features add and looks it up again by key. Each Feature constant puts its
 * function on a shared list, and AddAllTo runs that list against a Routes. Calls, frames,
 * downloads, account states and script commands have one handler per key, while events and
 * extensions take several, which run in the order they were added.
 */
#include "devserver/core/routes.h"

namespace zandrel::devserver {
namespace {

std::vector<void (*)(Routes&)>& Features() {
  // Made at the first call, so that Feature constants in other files can register during static
  // initialization, whichever file comes first.
  static std::vector<void (*)(Routes&)> features;
  return features;
}

template <class Map>
void AddOnce(Map& map, const typename Map::key_type& key, typename Map::mapped_type value, const std::string& what) {
  // emplace keeps the first handler and reports the clash, which stops the setup instead of hiding
  // one feature behind another.
  if (!map.emplace(key, std::move(value)).second) throw std::logic_error("Two features handle " + what);
}

}  // namespace

Feature::Feature(void (*addRoutes)(Routes&)) { Features().push_back(addRoutes); }

void Feature::AddAllTo(Routes& routes) {
  for (const auto addRoutes : Features()) addRoutes(routes);
}

void Routes::OnNewAccount(std::function<void(Account&)> listener) {
  OnEvent<AccountCreated>([listener](Account& account, const AccountCreated&) { listener(account); });
}

void Routes::OnSocketClosed(std::function<void(Realm&, Socket&)> handler) {
  socketClosed_.push_back(std::move(handler));
}

void Routes::OnDownload(const std::string& folder, std::function<std::string(Realm&, const std::string&)> handler) {
  OnPage(folder, [handler](Realm& realm, const std::string& name, Account*) { return handler(realm, name); });
}

void Routes::OnPage(const std::string& folder,
                    std::function<std::string(Realm&, const std::string&, Account*)> handler) {
  AddOnce(downloads_, folder, std::move(handler), "the downloads of " + folder);
}

void Routes::AccountState(const std::string& name, std::function<void(Account&)> apply) {
  AddOnce(accountStates_, name, std::move(apply), "the account state " + name);
}

void Routes::ScriptCommand(const std::string& name, std::function<void(Account&, const Words&)> run) {
  // The account is looked up at each run, not at registration. The lambda holds this, so the
  // Routes object must outlive it and stay in place.
  ScriptCommand(name, [this, run](Realm& realm, const Words& words) { run(Player_(realm), words); });
}

void Routes::ScriptCommand(const std::string& name, std::function<void(Realm&, const Words&)> run) {
  AddOnce(scriptCommands_, name, std::move(run), "the script command " + name);
}

void Routes::Raise(Account& account, TypeKey type, const void* event) const {
  const auto found = listeners_.find(type.Id());
  if (found == listeners_.end()) return;
  // OnEvent's wrapper casts the pointer back to the event's type, so type must be the true type of
  // event. A listener that throws keeps the later ones from hearing it.
  for (const auto& listener : found->second) listener(account, event);
}

Routes::CallKey Routes::Key_(Server server, std::string_view path) { return {PortOf(server), std::string(path)}; }

void Routes::ReadRequest_(const std::string& body, ValueRef request) {
  try {
    ReadJson(body, request);
  } catch (const JsonError& error) {
    // A body that cannot be read is the client's fault, so it becomes a 400.
    throw StatusError(StatusError::kBadRequest, error.what());
  }
}

Account& Routes::Admit_(Account* caller) {
  if (!caller) throw StatusError(StatusError::kForbidden, "Unknown player");
  // Player_ reads this to choose the account for script commands. Calls whose handler takes only
  // the realm do not come through here and leave it as it was.
  lastCaller_ = caller->Id();
  return *caller;
}

void Routes::AddCall_(const CallKey& key, Call call) { AddOnce(calls_, key, std::move(call), key.second); }

void Routes::AddFrame_(int header, FrameHandler handler) {
  AddOnce(frames_, header, std::move(handler), "the frame " + std::to_string(header));
}

// Runs after the call's own handler, and each extension sees what the earlier ones put into the
// answer. The key ensures that both pointers have the types to which Extend casts them.
void Routes::Extend_(const CallKey& key, Realm& realm, const void* request, void* answer) const {
  const auto found = extensions_.find(key);
  if (found == extensions_.end()) return;
  for (const auto& extend : found->second) extend(realm, request, answer);
}

// Before anyone has called, the oldest account: those made later may be the player's sample neighbours.
Account& Routes::Player_(Realm& realm) const {
  // Finds nothing if the last caller has since been deleted, and then the oldest account serves as
  // well.
  if (Account* caller = realm.FindAccount(lastCaller_)) return *caller;
  const std::vector<Account*> accounts = realm.Accounts();
  if (accounts.empty()) throw std::runtime_error("There is no account yet");
  return *accounts.front();
}

}  // namespace zandrel::devserver
