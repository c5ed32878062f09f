// Everything that a handler can see and change: saved records, accounts, the clock, timers and randomness.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/type_key.h"
#include "framework/records/json.h"
#include "framework/time/date_time.h"

namespace zandrel::devserver {

class Database;
class Routes;
class Realm;

// A time of the server's zone, as answers carry it.
std::string TimeText(DateTime time);
// The time of the server's zone that such a text names, whatever its offset. Throws std::invalid_argument.
DateTime ParseTimeText(std::string_view text);

class Account {
 public:
  Account(Realm& realm, std::string id, std::string tag) : realm_(realm), id_(std::move(id)), tag_(std::move(tag)) {}
  Account(const Account&) = delete;
  Account& operator=(const Account&) = delete;

  const std::string& Id() const { return id_; }
  const std::string& Tag() const { return tag_; }  // The friend code.
  Realm& GetRealm() const { return realm_; }
  DateTime Now() const;

  // This account's saved record of type T; see Realm::State.
  template <class T>
  T& State();

  // Tells the features that listen for this type of event.
  template <class Event>
  void Raise(const Event& event) {
    Raise_(TypeKey::Of<Event>(), &event);
  }

 private:
  void Raise_(TypeKey type, const void* event);

  Realm& realm_;
  std::string id_;
  std::string tag_;
};

// Raised on an account that has just been made, and on one that is about to be erased.
struct AccountCreated {};
struct AccountDeleted {};
// Raised on the account whose player id a call carries, before the call is handled: its client is there.
struct AccountCalled {};

class Realm {
 public:
  using TimerId = std::int64_t;

  Realm(const Routes& routes, const std::string& databasePath, std::uint32_t seed, std::string baseUrl);
  ~Realm();

  // The saved record of type T that belongs to no account; a default one at first. Just change it: it is saved, under
  // the name of its type, when the call, frame or timer ends. The reference lasts until then.
  template <class T>
  T& State() {
    return State_<T>("");
  }

  // The one T that is never saved: a loaded table, the running matches. Built from this realm if it takes one.
  template <class T>
  T& Memory() {
    std::shared_ptr<void>& slot = memory_[TypeKey::Of<T>().Id()];
    if (!slot) {
      if constexpr (std::is_constructible_v<T, Realm&> && !std::is_aggregate_v<T>) {
        slot = std::make_shared<T>(*this);
      } else {
        slot = std::make_shared<T>();
      }
    }
    return *static_cast<T*>(slot.get());
  }

  // Saves all that `work` changes, or nothing if it throws.
  void Transact(const std::function<void()>& work);
  // All that is saved, as a database file of its own at `path`.
  void CopySaved(const std::string& path);

  // With a tag of its own, or one that a script chooses.
  Account& CreateAccount(std::string_view tag = {});
  void DeleteAccount(Account& account);
  Account* FindAccount(std::string_view id);
  Account* FindAccountByTag(std::string_view tag);
  std::vector<Account*> Accounts();  // Oldest first.

  // In the server's zone.
  DateTime Now() const;
  // Moves the server's clock against the device's, for good.
  void MoveClock(TimeSpan span);
  // Timers follow the clock and are not saved.
  TimerId After(double seconds, std::function<void()> action);
  void Cancel(TimerId timer);
  // Takes out the earliest timer that is due; empty if none is.
  std::function<void()> TakeDueTimer();

  int Random(int min, int maxExclusive);  // `min` when the range is empty.
  bool Chance(double probability);
  std::mt19937& RandomEngine() { return random_; }

  // The address at which clients download `path`. The saved records' links follow the address that the realm is
  // opened at, as a data folder moves from one server's address to another's.
  std::string Url(std::string_view path) const { return baseUrl_ + std::string(path); }

 private:
  friend class Account;

  struct Record {
    TypeKey Type;
    std::shared_ptr<void> Object;
    ValueRef Value;
    std::string SavedJson;
  };
  using RecordKey = std::pair<std::string, const void*>;  // Owner and type.

  template <class T>
  T& State_(const std::string& owner) {
    const RecordKey key(owner, TypeKey::Of<T>().Id());
    if (!records_.contains(key)) {
      const auto object = std::make_shared<T>();
      Load_(key, {TypeKey::Of<T>(), object, *object});
    }
    return *static_cast<T*>(records_.at(key).Object.get());
  }

  void MoveLinks_();
  void Load_(const RecordKey& key, Record record);
  void Save_();
  const std::string& KindOf_(TypeKey type);
  std::string RandomText_(std::string_view alphabet, int length);

  const Routes& routes_;
  std::unique_ptr<Database> database_;
  std::map<RecordKey, Record> records_;  // Those in use since the last save.
  std::map<std::string, TypeKey> kinds_;
  std::map<std::string, Account, std::less<>> accounts_;
  std::map<std::pair<DateTime, TimerId>, std::function<void()>> timers_;
  TimerId lastTimer_ = 0;
  TimeSpan clockOffset_;
  std::mt19937 random_;
  std::string baseUrl_;
  bool inTransaction_ = false;
  std::map<const void*, std::shared_ptr<void>> memory_;  // Last, since its objects may use the rest as they go.
};

template <class T>
T& Account::State() {
  return realm_.State_<T>(id_);
}

}  // namespace zandrel::devserver
