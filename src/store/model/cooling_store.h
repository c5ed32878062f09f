// The rotating-stock stores: the guild's, the contest's honour store, the coin event's and the country event's. Each
// kind has numbered slots (goods, price, a limit per period) and a state (what was bought this period, and when the
// stock turns over). The stock is kept on the device and asked for again only when the period has changed.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "app/model/cooling_store_type.h"
#include "app/model/downloaded_sprites.h"
#include "framework/files/txt_model.h"
#include "framework/inject/inject.h"
#include "framework/time/date_time.h"
#include "net/protocols/common/store_slots.h"
#include "net/protocols/guild/benefits.h"
#include "net/protocols/modes/coin_event.h"
#include "net/protocols/modes/contest.h"
#include "net/protocols/modes/country_event.h"

namespace zandrel {

struct CoolingStoreState {
  int Result = 0;
  std::string RefreshTime;  // the end of the current period
  std::vector<SlotState> States;
};

// The stock of every kind. Once stored, a slot is known by its position: `SlotIndex` is rewritten to it.
class CoolingStoreDefineProtocolModel {
 public:
  static constexpr bool kAutoBind = true;

  void SetPackage(CoolingStoreType type, CoolingStoreData data);
  // Empty for a kind that has no stock yet.
  std::vector<StoreSlotDefine> GetAllSlotDefine(CoolingStoreType type) const;
  std::vector<CurrencyType> GetAllCurrencyTypes(CoolingStoreType type) const;
  // An empty define for a slot that the stock doesn't have.
  StoreSlotDefine GetSlotDefine(CoolingStoreType type, int slotIndex) const;
  bool CheckHasDefine(CoolingStoreType type) const;
  // The period the stock was fetched for; the earliest date without a stock.
  DateTime GetRefreshTime(CoolingStoreType type) const;
  // False without a stock.
  bool IsReceiveSuccess(CoolingStoreType type) const;
  std::string GetBannerURL(CoolingStoreType type) const;

 private:
  const CoolingStoreData* Find_(CoolingStoreType type) const;

  std::map<CoolingStoreType, CoolingStoreData> datas_;
};

class CoolingStoreStateProtocolModel {
 public:
  static constexpr bool kAutoBind = true;

  void SetPackage(CoolingStoreType type, CoolingStoreState state) { storeStates_[type] = std::move(state); }
  bool HasState(CoolingStoreType type) const { return storeStates_.contains(type); }
  // The earliest date without a state.
  DateTime GetRefreshTime(CoolingStoreType type) const;
  // 0 for a slot that nobody has bought this period.
  int GetPurchaseTimes(CoolingStoreType type, int slotID) const;
  // False without a state.
  bool IsReceiveSuccess(CoolingStoreType type) const;

 private:
  std::map<CoolingStoreType, CoolingStoreState> storeStates_;
};

// The three calls that every kind makes, each with one end callback that a new registration replaces.
class ICoolingStoreGetStateQueueCommand {
 public:
  virtual ~ICoolingStoreGetStateQueueCommand() = default;
  void RegisterOnReceiveProtocol(Callback<> action) { onEnd_ = std::move(action); }
  // Stores the answer in the state model, whatever its result, and ends.
  virtual void Send(CoolingStoreType type) = 0;

 protected:
  Callback<> onEnd_;
};

class ICoolingStoreGetDefineQueueCommand {
 public:
  virtual ~ICoolingStoreGetDefineQueueCommand() = default;
  void RegisterOnReceiveProtocol(Callback<> action) { onEnd_ = std::move(action); }
  // Ends at once from the device's copy when that was fetched for the period that the state holds now.
  virtual void Send(CoolingStoreType type) = 0;
  // The copy on the device goes, so that the next open asks again.
  virtual void ForceUpdate() = 0;

 protected:
  Callback<> onEnd_;
};

class ICoolingStorePurchaseItemQueueCommand {
 public:
  using OnPurchased = Callback<int, const std::vector<PurchasePackDefine>&>;

  virtual ~ICoolingStorePurchaseItemQueueCommand() = default;
  void RegisterOnReceiveProtocol(OnPurchased action) { onAnswer_ = std::move(action); }
  // Hears that the purchase's answer never came; the server may have sold it.
  void RegisterOnReceiveError(Callback<> action) { onError_ = std::move(action); }
  virtual void Send(int slotIndex) = 0;

 protected:
  OnPurchased onAnswer_;
  Callback<> onError_;
};

namespace detail {
CoolingStoreState ToCoolingStoreState(const StoreStateAnswer& answer);
CoolingStoreState ToCoolingStoreState(const GetEventStoreStateResultPackage& answer);
CoolingStoreData ToCoolingStoreData(const StoreSlotsAnswer& answer);
CoolingStoreData ToCoolingStoreData(const GetEventStoreDefineResultPackage& answer);
}  // namespace detail

// One kind's calls and the file that keeps its stock.
template <CoolingStoreType Type, class StateCall, class DefineCall, class PurchaseCall>
struct CoolingStoreKind {
  static constexpr CoolingStoreType kType = Type;
  using StateCommand = StateCall;
  using DefineCommand = DefineCall;
  using PurchaseCommand = PurchaseCall;
  static std::string CacheFile() { return "CoolingStore/" + std::string(DefineCall::kPath) + ".txt"; }
};

template <class Kind>
class CoolingStoreGetStateStep : public ICoolingStoreGetStateQueueCommand {
 public:
  static constexpr bool kAutoBind = true;

  void Send(CoolingStoreType type) override {
    command_->Send({}, [this, type](const typename Kind::StateCommand::Result& answer) {
      states_->SetPackage(type, detail::ToCoolingStoreState(answer));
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
  explicit CoolingStoreDefineCache(std::string fileName) : file_(std::move(fileName)) {}

  // Fills the define model from the file; true when that stock belongs to the state's current period.
  bool TryLoad_(CoolingStoreType type) const;
  // The server's answer, with the state's period, written before it is stored.
  void Keep_(CoolingStoreType type, CoolingStoreData data) const;
  void DeleteFile_() const { file_.DeleteFile(); }

 private:
  TxtModel<std::vector<CoolingStoreData>> file_;
  Inject<CoolingStoreDefineProtocolModel> defines_;
  Inject<CoolingStoreStateProtocolModel> states_;
};

template <class Kind>
class CoolingStoreGetDefineStep : public ICoolingStoreGetDefineQueueCommand, private CoolingStoreDefineCache {
 public:
  static constexpr bool kAutoBind = true;

  CoolingStoreGetDefineStep() : CoolingStoreDefineCache(Kind::CacheFile()) {}

  void Send(CoolingStoreType type) override {
    if (TryLoad_(type)) return onEnd_();
    command_->Send({}, [this, type](const typename Kind::DefineCommand::Result& answer) {
      Keep_(type, detail::ToCoolingStoreData(answer));
      onEnd_();
    });
  }
  void ForceUpdate() override { DeleteFile_(); }

 private:
  Inject<typename Kind::DefineCommand> command_;
};

template <class Kind>
class CoolingStorePurchaseItemStep : public ICoolingStorePurchaseItemQueueCommand {
 public:
  static constexpr bool kAutoBind = true;

  void Send(int slotIndex) override {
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

struct CoolingStoreQueueCommands {
  ICoolingStoreGetStateQueueCommand* GetStateQueueCommand = nullptr;
  ICoolingStoreGetDefineQueueCommand* GetDefineQueueCommand = nullptr;
  ICoolingStorePurchaseItemQueueCommand* PurchaseItemQueueCommand = nullptr;
};

// Routes each request to the steps of its kind. A kind without steps is logged and does nothing.
class CoolingStoreProtocolSender {
 public:
  CoolingStoreProtocolSender();

  // `action` after a successful answer; the failure callback after a refused one.
  void SendGetCoolingStoreState(CoolingStoreType type, Callback<> action);
  void SendGetCoolingStoreDefine(CoolingStoreType type, Callback<> action);
  // `action` once the banner is at hand, or at once for a kind without one. A banner that can't be downloaded goes
  // on without it.
  void SendGetBannerIcon(CoolingStoreType type, Callback<> action);
  void SendPurchaseProtocol(CoolingStoreType type, int slotIndex,
                            ICoolingStorePurchaseItemQueueCommand::OnPurchased action, Callback<> onLost);
  // The state again, whatever its result.
  void RefreshStoreState(CoolingStoreType type, Callback<> action);
  // The stock again if the state has moved on to another period, whatever its result.
  void RefreshStoreDefine(CoolingStoreType type, Callback<> action);
  void RegisterOnReceiveFailed(Callback<> action) { onReceiveFailedEvent_ = std::move(action); }

 private:
  const CoolingStoreQueueCommands* Find_(CoolingStoreType type, std::string_view operation) const;

  Inject<CoolingStoreDefineProtocolModel> defines_;
  Inject<CoolingStoreStateProtocolModel> states_;
  Inject<GetSpriteQueueCommand> getSprite_;
  Inject<GetGuildStoreStateQueueCommand> getGuildState_;
  Inject<GetGuildStoreDefineQueueCommand> getGuildDefine_;
  Inject<PurchaseGuildStoreItemQueueCommand> purchaseGuild_;
  Inject<GetContestBattleStoreStateQueueCommand> getContestState_;
  Inject<GetContestBattleStoreDefineQueueCommand> getContestDefine_;
  Inject<PurchaseContestBattleStoreItemQueueCommand> purchaseContest_;
  Inject<GetEventStoreStateQueueCommand> getEventState_;
  Inject<GetEventStoreDefineQueueCommand> getEventDefine_;
  Inject<PurchaseEventStoreItemQueueCommand> purchaseEvent_;
  Inject<GetCountryEventStoreStateQueueCommand> getCountryState_;
  Inject<GetCountryEventStoreDefineQueueCommand> getCountryDefine_;
  Inject<PurchaseCountryEventStoreItemQueueCommand> purchaseCountry_;
  std::map<CoolingStoreType, CoolingStoreQueueCommands> queueCommands_;
  Callback<> onReceiveFailedEvent_;
};

// Before the store opens: its state, then its stock, then its banner.
class CoolingStoreRefreshHandler {
 public:
  void StartFlow(CoolingStoreType type);
  void RegisterOnRefreshFlowEnd(Callback<> action) { onRefreshFlowEnd_ = std::move(action); }
  void RegisterOnReceiveFailed(Callback<> action) { sender_->RegisterOnReceiveFailed(std::move(action)); }

 private:
  Inject<CoolingStoreProtocolSender> sender_;
  Callback<> onRefreshFlowEnd_;
};

}  // namespace zandrel
