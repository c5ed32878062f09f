// The rewards for paying real money: the hero chosen after the first payment, and the tiers of the period's running
// total, which are claimed in order and sent by mail. Amounts are whole US cents.
#pragma once

#include <string>
#include <vector>

#include "framework/inject/inject.h"
#include "net/cached_define.h"
#include "net/protocols/offers/top_up.h"

namespace zandrel {

enum class FirstTopUpState { NeverPurchase, HasPurchaseButNotGain, AlreadyGain };
ENUM_NAMES(FirstTopUpState, NeverPurchase, HasPurchaseButNotGain, AlreadyGain)

// Kept as the server sends it, an undeclared number included.
class FirstPurchaseRewardProtocolModel {
 public:
  static constexpr bool kAutoBind = true;

  void SetRewardDefine(const GetFirstPurchaseRewardDefineResultPackage& answer) { heroList_ = answer.HeroList; }
  void SetPurchaseState(const GetFirstPurchaseStateResultPackage& answer) {
    state_ = static_cast<FirstTopUpState>(answer.State);
  }
  // Element i belongs to the panel's slot i.
  const std::vector<HeroDefine>& GetAwards() const { return heroList_; }
  FirstTopUpState GetPurchaseState() const { return state_; }

 private:
  std::vector<HeroDefine> heroList_;
  FirstTopUpState state_ = FirstTopUpState::NeverPurchase;
};

// Asks again at every Execute.
class GetFirstPurchaseStateQueueCommand {
 public:
  static constexpr bool kAutoBind = true;

  void Execute();
  void RegisterOnReceivedDefine(Callback<> action) { onEnd_ = std::move(action); }

 private:
  Inject<GetFirstPurchaseStateCommand> command_;
  Inject<FirstPurchaseRewardProtocolModel> model_;
  Callback<> onEnd_;
};

// Asks until the scene's first answer, then ends at once.
class GetFirstPurchaseRewardDefineQueueCommand {
 public:
  static constexpr bool kAutoBind = true;

  void Execute();
  void RegisterOnReceivedDefine(Callback<> action) { onEnd_ = std::move(action); }

 private:
  Inject<GetFirstPurchaseRewardDefineCommand> command_;
  Inject<FirstPurchaseRewardProtocolModel> model_;
  Callback<> onEnd_;
  bool alreadyReceived_ = false;
};

// Claims the hero of a slot: the position in the server's list.
class ClaimFirstPurchaseRewardQueueCommand {
 public:
  static constexpr bool kAutoBind = true;

  void Execute(int slotIndex);
  void RegisterOnReceivedEvent(Callback<const ClaimFirstPurchaseRewardResultPackage&> action) {
    onReceived_ = std::move(action);
  }

 private:
  Inject<ClaimFirstPurchaseRewardCommand> command_;
  Callback<const ClaimFirstPurchaseRewardResultPackage&> onReceived_;
};

// The tiers, kept on file.
class GetChargeCashDefineProtocolModel {
 public:
  static constexpr bool kAutoBind = true;

  void SetPackage(GetChargeCashDefineResultPackage answer) { package_ = std::move(answer); }
  // Logged, and none, before the definitions have come.
  std::vector<ChargeCashDefine> GetChargeCashDefines() const;

 private:
  std::optional<GetChargeCashDefineResultPackage> package_;
};

class GetChargeCashDefineQueueCommand
    : public StoreDefine<GetChargeCashDefineCommand, GetChargeCashDefineProtocolModel> {};

class ChargeCashInfoProtocolModel {
 public:
  static constexpr bool kAutoBind = true;

  void SetPackage(const GetChargeCashInfoResultPackage& answer);
  void SetPackage(const ClaimChargeCashMailResultPackage& answer) { claimIndex_ = answer.ClaimIndex; }
  const std::string& EndTime() const { return endTime_; }
  bool NeverCharged() const { return neverCharged_; }
  int GetChargeAmount() const { return chargeAmount_; }
  int GetClaimMailIndex() const { return claimIndex_; }  // -1 before the first claim

 private:
  std::string endTime_;
  bool neverCharged_ = true;
  int chargeAmount_ = 0;
  int claimIndex_ = -1;
};

class GetChargeCashInfoQueueCommand : public StoreStep<GetChargeCashInfoCommand, ChargeCashInfoProtocolModel> {};

// Takes the next tier; the answer's claimed index is kept only when the server agrees.
class ClaimChargeCashMailQueueCommand {
 public:
  static constexpr bool kAutoBind = true;

  void Execute();
  void RegisterOnEndOfExecuted(Callback<int> action) { onEnd_ = std::move(action); }

 private:
  Inject<ClaimChargeCashMailCommand> command_;
  Inject<ChargeCashInfoProtocolModel> model_;
  Callback<int> onEnd_;
};

// What the tiers and the total say. Each call reads them afresh.
class ChargeCashParser {
 public:
  static constexpr bool kAutoBind = true;

  std::vector<bool> GetHasArrivedAwards() const;
  // The last tier of the unbroken run of reached ones from the first; -1 when the first is not reached.
  int GetLastArrivedAwardIndex() const;
  bool CheckHasUnReceivedAward() const;
  bool CheckPlayerHasReceivedAllAward() const;

 private:
  Inject<GetChargeCashDefineProtocolModel> defines_;
  Inject<ChargeCashInfoProtocolModel> info_;
};

// Asks for the total, unless every tier is claimed, and then calls back.
class ChargeCashInfoSendProtocolHandler {
 public:
  static constexpr bool kAutoBind = true;

  void SendProtocol(Callback<> onReceived);

 private:
  Inject<ChargeCashParser> parser_;
  Inject<GetChargeCashInfoQueueCommand> getInfo_;
};

// Cents as dollars: "0", "0.05", "0.50", "9.99"; and the whole dollars alone.
struct ConvertToUSDTool {
  static std::string Convert(int cents);
  static std::string ConvertToInteger(int cents);
};

}  // namespace zandrel
