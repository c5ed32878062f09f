/*
 * Gathers what a currency slot draws, reading amounts from the account at each call. The icon
 * tables are filled from one asset by their constructors, and an event's own coin picture can
 * later take the place of the listed one. The refresh step wraps the balance request and passes
 * its end on to the display first, then to whoever waits for the step.
 */
#include "app/model/currencies.h"

#include "app/model/account_info.h"
#include "app/model/currency_awards.h"
#include "engine/base/checked.h"

namespace zandrel {
namespace {

constexpr std::string_view kCurrencyIcons = "store/currency_icons";

using enum CurrencyType;
// GetMaxCurrency knows the same three; a capped currency missing here would get a limit of 0 in
// its slot.
constexpr CurrencyType kCapped[] = {Materia, HonorCoin, CountryEventCoin};
constexpr CurrencyType kSpecial[] = {EventCoin, SkinCoin, EventCoin2, CountryEventCoin};

CurrencySlotViewType SlotTypeOf(CurrencyType type) {
  // Special is tested first: CountryEventCoin is in both lists, so it gets the Special style while
  // its limit is still filled in.
  if (Contains(kSpecial, type)) return CurrencySlotViewType::Special;
  return Contains(kCapped, type) ? CurrencySlotViewType::Limit : CurrencySlotViewType::Simple;
}

}  // namespace

PlayerCurrencySettingTable::PlayerCurrencySettingTable()
    : icons_(kCurrencyIcons, "Not found icon in PlayerCurrencySettingTable, currencyType: {0}", LogLevelEnum::Fatal) {}

Sprite PlayerCurrencySettingTable::GetCurrencyIcon(CurrencyType type) const {
  return type == EventCoin && eventCoinIcon_ ? *eventCoinIcon_ : icons_.Get(type);
}

Sprite PlayerCurrencySettingTable::GetCurrencyIcon(CommonAwardType type) const {
  // The conversion makes a PaidDiamond award show the Diamond icon.
  return GetCurrencyIcon(CurrencyTypeConverter::ConvertToCurrencyType(type));
}

void PlayerCurrencySettingTable::SetEventCoinIcon(Sprite icon) {
  // A picture is taken only where the table already has an EventCoin entry; otherwise the previous
  // one stays.
  if (icons_.Find(EventCoin)) {
    eventCoinIcon_ = std::move(icon);
  } else {
    Log(LogLevelEnum::Fatal, "Set PlayerCurrencySettingTable fail");
  }
}

StackSettingTable::StackSettingTable(std::string_view listName) {
  for (const Fields& item : DataAsset(kCurrencyIcons).List(listName)) {
    settings_.push_back({item.Int("below", 0), item.Sprite("sprite")});
  }
}

Sprite StackSettingTable::GetStackIcon(int currencyAmount) const {
  for (const Setting& setting : settings_) {
    // The first bound above the amount wins, so the list must ascend. With bounds 10 and 100, an
    // amount of 10 takes the second icon, as does 99.
    if (currencyAmount < setting.NextStackAmount) return setting.Icon;
  }
  return At(settings_, Count(settings_) - 1).Icon;
}

CurrencySlotViewData CurrencyInfoParser::GetCurrencySlotViewData(CurrencyType type, float scaleFactor) const {
  return {.CurrencyType = type,
          .Icon = icons_->GetCurrencyIcon(type),
          .Amount = GetCurrencyAmount(type),
          .Limit = GetCurrencyLimit(type),
          .Scale = {scaleFactor, scaleFactor},
          .SlotViewType = SlotTypeOf(type)};
}

int CurrencyInfoParser::GetCurrencyAmount(CurrencyType type) const {
  return type == PaidDiamond ? account_->CurrentPaidDiamonds : account_->GetCurrentCurrency(type);
}

int CurrencyInfoParser::GetCurrencyLimit(CurrencyType type) const {
  return Contains(kCapped, type) ? caps_->GetMaxCurrency(type) : 0;
}

void CurrentDisplaySkinCoinLocalModel::RefreshCurrentDisplaySkinCoin() {
  currentDisplaySkinCoin_ = account_->GetCurrentCurrency(CurrencyType::SkinCoin);
}

void UpdateCurrencyDisplayQueueCommand::Execute() {
  // Registered before Execute, so that a request ending at once is still heard.
  getPlayerCurrency_->RegisterOnEndOfExecuted([this] {
    onCurrencyChangedEvent_();
    onEnd_();
  });
  getPlayerCurrency_->Execute();
}

}  // namespace zandrel
