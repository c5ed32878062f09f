/*
 * Hands out live objects for saved records and writes back those that have changed. State loads a
 * record at its first use and keeps it in a cache; Transact runs the work, writes what differs
 * from the loaded JSON, empties the cache and commits. References to records therefore end with
 * the outermost Transact, while Account objects stay in memory once looked up. The clock's offset
 * is itself such a record, but timers live only in memory.
 */
#include "devserver/core/realm.h"

#include <stdexcept>

#include "devserver/core/database.h"
#include "devserver/core/routes.h"

namespace zandrel::devserver {
namespace {

constexpr TimeSpan kServerZone = TimeSpan::FromTicks(8 * TimeSpan::kTicksPerHour);
// An account exists for as long as it has a row of this kind, which holds its tag.
constexpr std::string_view kAccountKind = "@account";
// The address at which the saved links were made, a row that no owner has.
constexpr std::string_view kAddressKind = "@address";
constexpr std::string_view kTagAlphabet = "23456789ABCDEFGHJKLMNPQRSTUVWXYZ";
constexpr int kTagLength = 9;
constexpr std::string_view kIdAlphabet = "0123456789abcdef";
constexpr int kIdLength = 16;

// The type's name is the key of its saved row, so after a rename the old offset would no longer be
// found.
struct ClockState {
  std::int64_t OffsetTicks = 0;
  RECORD(OffsetTicks)
};

}  // namespace

std::string TimeText(DateTime time) { return time.ToIsoString(kServerZone); }

DateTime ParseTimeText(std::string_view text) {
  const std::optional<DateTime> time = DateTime::TryParseAtOffset(text, kServerZone);
  if (!time) throw std::invalid_argument("Not a time: " + std::string(text));
  return *time;
}

DateTime Account::Now() const { return realm_.Now(); }

void Account::Raise_(TypeKey type, const void* event) { realm_.routes_.Raise(*this, type, event); }

Realm::Realm(const Routes& routes, const std::string& databasePath, std::uint32_t seed, std::string baseUrl)
    : routes_(routes),
      database_(std::make_unique<Database>(databasePath)),
      random_(seed),
      baseUrl_(std::move(baseUrl)) {
  // Comes before the first record is read, so that no cached record still holds the old address.
  MoveLinks_();
  clockOffset_ = TimeSpan::FromTicks(State<ClockState>().OffsetTicks);
}

// Defined here because destroying the unique_ptr needs the complete Database type, which the
// header only declares.
Realm::~Realm() = default;

void Realm::Transact(const std::function<void()>& work) {
  // A nested call joins the outer one, which alone saves, commits or rolls back.
  if (inTransaction_) return work();
  // Stands before Begin, so that a rollback of the work leaves these changes alone. It also ends
  // the references taken earlier.
  Save_();  // What a test has changed between calls.
  inTransaction_ = true;
  try {
    database_->Begin();
    work();
    Save_();
    database_->Commit();
    inTransaction_ = false;
  } catch (...) {
    inTransaction_ = false;
    // Otherwise the next save would write what the failed work had changed. Timers and Memory
    // objects are not undone.
    records_.clear();
    database_->RollBack();
    throw;
  }
}

void Realm::CopySaved(const std::string& path) {
  // An empty transaction writes the cached changes first, so that the copy holds them.
  Transact([] {});
  database_->CopyTo(path);
}

// A realm that serves no files, as a second reader of the data folder, leaves the links as they are.
void Realm::MoveLinks_() {
  if (baseUrl_.empty()) return;
  const std::optional<std::string> saved = database_->Read("", kAddressKind);
  const std::string address = ToJson(baseUrl_);
  if (saved == address) return;
  database_->Begin();
  try {
    // At the first opening there is no old address, and it is only noted. The links and the noted
    // address change in one transaction, so a failure cannot leave them apart.
    if (saved) database_->ReplaceText(FromJson<std::string>(*saved), baseUrl_);
    database_->Write("", kAddressKind, address);
    database_->Commit();
  } catch (...) {
    database_->RollBack();
    throw;
  }
}

// Without a row the object keeps its defaults and SavedJson stays empty, so Save_ writes the
// record even if nobody changes it.
void Realm::Load_(const RecordKey& key, Record record) {
  if (auto json = database_->Read(key.first, KindOf_(record.Type))) {
    ReadJson(*json, record.Value);
    record.SavedJson = std::move(*json);
  }
  records_.emplace(key, std::move(record));
}

void Realm::Save_() {
  for (const auto& [key, record] : records_) {
    const std::string& owner = key.first;
    const std::string json = ToJson(record.Value);
    // The account may have been deleted since its record was loaded; writing it would leave a row
    // for an owner that is gone.
    if (json != record.SavedJson && (owner.empty() || FindAccount(owner))) {
      database_->Write(owner, KindOf_(record.Type), json);
    }
  }
  records_.clear();
}

// The kind is the type's name after its last colon, so a::Chest and b::Chest would both be Chest
// and share rows; the second one to be used throws instead.
const std::string& Realm::KindOf_(TypeKey type) {
  const std::string name = type.Name();
  const auto& [kind, holder] = *kinds_.try_emplace(name.substr(name.rfind(':') + 1), type).first;
  if (holder != type) throw std::logic_error("Two saved records are called " + kind);
  return kind;
}

Account& Realm::CreateAccount(std::string_view chosenTag) {
  // Checked before the loop, which would never end with a chosen tag that is taken, as only a
  // random one changes between rounds.
  if (!chosenTag.empty() && FindAccountByTag(chosenTag)) throw std::runtime_error("The tag is taken");
  std::string id;
  std::string tag;
  do {
    // An id is also refused if accounts_ still holds an object for it, as it does after a
    // deletion: FindAccount would return that object with its old tag.
    id = RandomText_(kIdAlphabet, kIdLength);
    tag = chosenTag.empty() ? RandomText_(kTagAlphabet, kTagLength) : std::string(chosenTag);
  } while (accounts_.contains(id) || FindAccount(id) || FindAccountByTag(tag));
  database_->Write(id, kAccountKind, ToJson(tag));
  // Finds the row just written and makes the object from it, so the write must come first.
  Account& account = *FindAccount(id);
  account.Raise(AccountCreated{});
  return account;
}

void Realm::DeleteAccount(Account& account) {
  // Raised while the rows still exist, so that listeners can read the account's records.
  account.Raise(AccountDeleted{});
  database_->EraseOwner(account.Id());
}

// The row decides whether the account exists, and the object is made at the first lookup. Map
// entries do not move, so the pointer stays good as others are added.
Account* Realm::FindAccount(std::string_view id) {
  const auto tag = database_->Read(id, kAccountKind);
  if (!tag) return nullptr;
  return &accounts_.try_emplace(std::string(id), *this, std::string(id), FromJson<std::string>(*tag)).first->second;
}

Account* Realm::FindAccountByTag(std::string_view tag) {
  for (Account* account : Accounts()) {
    if (account->Tag() == tag) return account;
  }
  return nullptr;
}

std::vector<Account*> Realm::Accounts() {
  std::vector<Account*> accounts;
  for (const std::string& id : database_->OwnersOf(kAccountKind)) accounts.push_back(FindAccount(id));
  return accounts;
}

DateTime Realm::Now() const { return SystemClock::TrueUtcNow() + kServerZone + clockOffset_; }

void Realm::MoveClock(TimeSpan span) {
  // The member lets Now() work without loading a record; the record carries the offset to the next
  // start.
  clockOffset_ = clockOffset_ + span;
  State<ClockState>().OffsetTicks = clockOffset_.Ticks();
}

Realm::TimerId Realm::After(double seconds, std::function<void()> action) {
  // The rising id keeps timers due at the same moment apart, in the order they were set.
  timers_.emplace(std::pair(Now().AddSeconds(seconds), ++lastTimer_), std::move(action));
  return lastTimer_;
}

void Realm::Cancel(TimerId timer) {
  std::erase_if(timers_, [timer](const auto& entry) { return entry.first.second == timer; });
}

std::function<void()> Realm::TakeDueTimer() {
  if (timers_.empty() || timers_.begin()->first.first > Now()) return {};
  // Taken out before it runs, so the action is free to set or cancel timers.
  return std::move(timers_.extract(timers_.begin()).mapped());
}

int Realm::Random(int min, int maxExclusive) {
  // The distribution includes both ends, hence the minus one: Random(1, 4) gives 1, 2 or 3. An
  // empty range draws nothing from the engine.
  return maxExclusive > min ? std::uniform_int_distribution(min, maxExclusive - 1)(random_) : min;
}

bool Realm::Chance(double probability) { return std::uniform_real_distribution()(random_) < probability; }

std::string Realm::RandomText_(std::string_view alphabet, int length) {
  std::string text;
  while (std::ssize(text) < length) text += alphabet[Random(0, static_cast<int>(alphabet.size()))];
  return text;
}

}  // namespace zandrel::devserver
