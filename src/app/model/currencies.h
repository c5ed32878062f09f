// The currencies' pictures, the data of a currency slot, and the step that re-reads the balances.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "app/model/account_steps.h"
#include "framework/files/sprite_table.h"

namespace zandrel {

class PlayerCurrencySettingTable {
 public:
  PlayerCurrencySettingTable();

  Sprite GetCurrencyIcon(CurrencyType type) const;
  Sprite GetCurrencyIcon(CommonAwardType type) const;
  // Each event brings its own coin.
  void SetEventCoinIcon(Sprite icon);

 private:
  SpriteTable icons_;
  std::optional<Sprite> eventCoinIcon_;
};

// The more there is of a currency, the bigger its pile.
class StackSettingTable {
 public:
  Sprite GetStackIcon(int currencyAmount) const;

 protected:
  explicit StackSettingTable(std::string_view listName);

 private:
  struct Setting {
    int NextStackAmount = 0;
    Sprite Icon;
  };
  std::vector<Setting> settings_;
};

struct StackCreditSettingTable : StackSettingTable {
  StackCreditSettingTable() : StackSettingTable("credits") {}
};
struct StackDiamondSettingTable : StackSettingTable {
  StackDiamondSettingTable() : StackSettingTable("diamonds") {}
};
struct StackEvoCoinSettingTable : StackSettingTable {
  StackEvoCoinSettingTable() : StackSettingTable("evoCoins") {}
};

enum class CurrencySlotViewType { Simple, Special, Limit };

struct CurrencySlotViewData {
  zandrel::CurrencyType CurrencyType = zandrel::CurrencyType::Credit;
  Sprite Icon;
  int Amount = 0;
  int Limit = 0;
  Vec2 Scale{1, 1};
  CurrencySlotViewType SlotViewType = CurrencySlotViewType::Simple;
};

class CurrencyInfoParser {
 public:
  CurrencySlotViewData GetCurrencySlotViewData(CurrencyType type, float scaleFactor = 1) const;
  int GetCurrencyAmount(CurrencyType type) const;
  int GetCurrencyLimit(CurrencyType type) const;  // 0 for a currency without a cap.

 private:
  Inject<AccountInfo> account_;
  Inject<PlayerCurrencySettingTable> icons_;
  Inject<CurrencyDefineProtocolModel> caps_;
};

// The two balances as the screen shows them, which trail the real ones while coins are in flight.
class CurrentDisplayVoucherLocalModel {
 public:
  void SetCurrentDisplayVoucher(int amount) { currentDisplayVoucher_ = amount; }
  int GetCurrentDisplayVoucher() const { return currentDisplayVoucher_; }

 private:
  int currentDisplayVoucher_ = 0;
};

// The skin coins that the skin store's screens show.
class CurrentDisplaySkinCoinLocalModel {
 public:
  void RefreshCurrentDisplaySkinCoin();
  void SetCurrentDisplaySkinCoin(int amount) { currentDisplaySkinCoin_ = amount; }
  int GetCurrentDisplaySkinCoin() const { return currentDisplaySkinCoin_; }

 private:
  Inject<AccountInfo> account_;
  int currentDisplaySkinCoin_ = 0;
};

class CurrentDisplayEvoCoinLocalModel {
 public:
  void SetCurrentDisplayEvoCoin(int amount) { currentDisplayEvoCoin_ = amount; }
  int GetCurrentDisplayEvoCoin() const { return currentDisplayEvoCoin_; }

 private:
  int currentDisplayEvoCoin_ = 0;
};

// Features run this after a request that has changed a balance.
class UpdateCurrencyDisplayQueueCommand : public BaseContinuouslySendQueuedCommand {
 public:
  void Execute() override;
  // Runs once the balances are in, before the step ends. It is the currency bar's.
  void RegisterOnCurrencyUpdateEvent(Callback<> action) { onCurrencyChangedEvent_ = std::move(action); }

 private:
  Inject<GetPlayerCurrencyQueueCommand> getPlayerCurrency_;
  Callback<> onCurrencyChangedEvent_;
};

}  // namespace zandrel
