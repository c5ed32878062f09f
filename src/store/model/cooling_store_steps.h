// Each kind's steps for the three calls: the server's answers become the state and the stock, and the stock is kept
// in a file of the kind's own.
#pragma once

#include <string>
#include <vector>

#include "framework/files/txt_model.h"
#include "framework/inject/inject.h"
#include "net/protocols/common/store_slots.h"
#include "net/protocols/guild/benefits.h"
#include "net/protocols/modes/coin_event.h"
#include "net/protocols/modes/contest.h"
#include "net/protocols/modes/country_event.h"
#include "store/model/cooling_store.h"
#include "store/model/cooling_store_calls.h"

namespace zandrel {

namespace detail {
// The step templates call these by one name, and the result type of the kind's command picks the
// overload. A kind whose answer has another shape needs its own overload here.
CoolingStoreState ToCoolingStoreState(const StoreStateAnswer& answer);
CoolingStoreState ToCoolingStoreState(const GetEventStoreStateResultPackage& answer);
CoolingStoreData ToCoolingStoreData(const StoreSlotsAnswer& answer);
CoolingStoreData ToCoolingStoreData(const GetEventStoreDefineResultPackage& answer);
}  // namespace detail

// One kind's calls and the file that keeps its stock.
template <CoolingStoreType Type, class StateCall, class DefineCall, class PurchaseCall>
struct CoolingStoreKind {
  // The steps file their data under the type given to Send, not under this one, so a caller has to
  // pair a type with the commands of the same kind.
  static constexpr CoolingStoreType kType = Type;
  using StateCommand = StateCall;
  using DefineCommand = DefineCall;
  using PurchaseCommand = PurchaseCall;
  // Built from the path of the define call, so kinds with different paths never share a file. A
  // path of "a/b" gives "CoolingStore/a/b.txt".
  static std::string CacheFile() { return "CoolingStore/" + std::string(DefineCall::kPath) + ".txt"; }
};

// Asks for a kind's state and files it under the type. It has to finish before the define step of
// the same type starts, since that step compares and stamps its stock with the refresh time stored
// here.
template <class Kind>
class CoolingStoreGetStateStep : public ICoolingStoreGetStateQueueCommand {
 public:
  static constexpr bool kAutoBind = true;

  void Send(CoolingStoreType type) override {
    // The callback holds a bare this, so the step has to live until the answer arrives. The type
    // is captured by value and outlasts the call.
    command_->Send({}, [this, type](const typename Kind::StateCommand::Result& answer) {
      states_->SetPackage(type, detail::ToCoolingStoreState(answer));
      // Runs after the state is stored, so that whoever waits for the end already reads the new
      // one.
      onEnd_();
    });
  }

 private:
  Inject<typename Kind::StateCommand> command_;
  Inject<CoolingStoreStateProtocolModel> states_;
};

// Shares the file handling of every kind's define step.
class CoolingStoreDefineCache {
 protected:
  // The file form is a list, but it holds a single stock: Keep_ saves one item and TryLoad_ reads
  // the first.
  explicit CoolingStoreDefineCache(std::string fileName)
      : file_(std::move(fileName), FileForm::Items, {}, kMostKeptAnswerBytes) {}

  // Fills the define model from the file; true when that stock belongs to the state's current period.
  bool TryLoad_(CoolingStoreType type) const;
  // The server's answer, with the state's period, written before it is stored.
  void Keep_(CoolingStoreType type, CoolingStoreData data) const;
  // Removes only the file. The stock already in the define model stays readable until the next one
  // is set.
  void DeleteFile_() const { file_.DeleteFile(); }

 private:
  TxtModel<std::vector<CoolingStoreData>> file_;
  Inject<CoolingStoreDefineProtocolModel> defines_;
  Inject<CoolingStoreStateProtocolModel> states_;
};

// Gives a kind's stock from its file when that is still current, and from the server otherwise.
// Either way the define model is filled before onEnd_ runs.
template <class Kind>
class CoolingStoreGetDefineStep : public ICoolingStoreGetDefineQueueCommand, private CoolingStoreDefineCache {
 public:
  static constexpr bool kAutoBind = true;

  CoolingStoreGetDefineStep() : CoolingStoreDefineCache(Kind::CacheFile()) {}

  void Send(CoolingStoreType type) override {
    // On a hit onEnd_ runs inside Send, before it returns, so whatever it should call has to be
    // registered beforehand. No request is sent.
    if (TryLoad_(type)) return onEnd_();
    command_->Send({}, [this, type](const typename Kind::DefineCommand::Result& answer) {
      // Whatever its result, the answer is written and stored. The result is kept with it, and
      // TryLoad_ turns a refused stock down the next time.
      Keep_(type, detail::ToCoolingStoreData(answer));
      onEnd_();
    });
  }
  // Without the file the next Send has no kept stock to accept and asks the server, even if the
  // period is the same. Nothing is requested here.
  void ForceUpdate() override { DeleteFile_(); }

 private:
  Inject<typename Kind::DefineCommand> command_;
};

// Buys one slot and passes the outcome on. It changes neither the state nor the stock, so a caller
// that wants to show the slot's new state has to ask for it again.
template <class Kind>
class CoolingStorePurchaseItemStep : public ICoolingStorePurchaseItemQueueCommand {
 public:
  static constexpr bool kAutoBind = true;

  void Send(int slotIndex) override {
    // Two ways out: an answer goes to onAnswer_ with its result and awards, even if the result is
    // a refusal, while a call that fails with an exception goes to onError_ without its details.
    command_->Send(
        {.SlotID = slotIndex},
        [this](const typename Kind::PurchaseCommand::Result& answer) { onAnswer_(answer.Result, answer.Awards); },
        [this](const std::exception&) { onError_(); });
  }

 private:
  Inject<typename Kind::PurchaseCommand> command_;
};

using GuildStoreKind = CoolingStoreKind<CoolingStoreType::Guild, GetGuildStoreStateCommand, GetGuildStoreDefineCommand,
                                        PurchaseGuildStoreItemCommand>;
using ContestBattleStoreKind =
    CoolingStoreKind<CoolingStoreType::ContestBattle, GetContestBattleStoreStateCommand,
                     GetContestBattleStoreDefineCommand, PurchaseContestBattleStoreItemCommand>;
using EventStoreKind = CoolingStoreKind<CoolingStoreType::Event, GetEventStoreStateCommand, GetEventStoreDefineCommand,
                                        PurchaseEventStoreItemCommand>;
using CountryEventStoreKind = CoolingStoreKind<CoolingStoreType::CountryEvent, GetCountryEventStoreStateCommand,
                                               GetCountryEventStoreDefineCommand, PurchaseCountryEventStoreItemCommand>;

// These twelve classes, three for each of the four kinds, add no code of their own. A change in a
// step template therefore reaches all four kinds.
class GetGuildStoreStateQueueCommand : public CoolingStoreGetStateStep<GuildStoreKind> {};
class GetGuildStoreDefineQueueCommand : public CoolingStoreGetDefineStep<GuildStoreKind> {};
class PurchaseGuildStoreItemQueueCommand : public CoolingStorePurchaseItemStep<GuildStoreKind> {};
class GetContestBattleStoreStateQueueCommand : public CoolingStoreGetStateStep<ContestBattleStoreKind> {};
class GetContestBattleStoreDefineQueueCommand : public CoolingStoreGetDefineStep<ContestBattleStoreKind> {};
class PurchaseContestBattleStoreItemQueueCommand : public CoolingStorePurchaseItemStep<ContestBattleStoreKind> {};
class GetEventStoreStateQueueCommand : public CoolingStoreGetStateStep<EventStoreKind> {};
class GetEventStoreDefineQueueCommand : public CoolingStoreGetDefineStep<EventStoreKind> {};
class PurchaseEventStoreItemQueueCommand : public CoolingStorePurchaseItemStep<EventStoreKind> {};
class GetCountryEventStoreStateQueueCommand : public CoolingStoreGetStateStep<CountryEventStoreKind> {};
class GetCountryEventStoreDefineQueueCommand : public CoolingStoreGetDefineStep<CountryEventStoreKind> {};
class PurchaseCountryEventStoreItemQueueCommand : public CoolingStorePurchaseItemStep<CountryEventStoreKind> {};

}  // namespace zandrel
