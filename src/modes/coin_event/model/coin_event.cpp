/*
 * Holds what the coin event's games share: the event's info and active check, the fetching of its
 * pictures, the draw info, and the texts for prices, refusals and chances. A refresh runs as a
 * chain of callbacks, from the event info to the coin's URL to the sprite to the currency table.
 * Its optional continuation is called at the end of each branch shown, so a picture that fails to
 * load doesn't hold up the loading.
 */
#include "modes/coin_event/model/coin_event.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "app/model/currencies.h"
#include "app/model/downloaded_sprites.h"
#include "app/model/game_clock.h"
#include "engine/base/checked.h"
#include "engine/base/log.h"
#include "framework/localization/localization.h"
#include "modes/coin_event/model/lucky_wheel.h"
#include "net/protocols/modes/coin_event.h"

namespace zandrel {

void ThrowDataNotExist(const std::string& name) {
  const std::string message = name + " Not Exist";
  LogError(message);
  throw std::runtime_error(message);
}

void GetCoinEventInfoProtocolModel::SetPackage(GetCoinEventInfoResultPackage package) {
  package_ = std::move(package);
  hasPackage_ = true;
}

bool CoinEventInfoParser::IsCoinEventActive() const {
  // Tested before the dates are read, since an answer without an event has no window to judge.
  if (model_->NoEvent()) return false;
  const EventDefine& define = model_->GetEventDefine();
  return clock_->GetEventDurationType(define.StartTime, define.EndTime) == EventDurationType::InProgress;
}

void FetchEventBackground(GetSpriteQueueCommand& sprites, const std::string& url, Callback<const Sprite&> then) {
  // Without a URL the callback gets an empty sprite at once, before this function returns.
  if (url.empty()) return then({});
  sprites.RegisterRequest(url, then, [then](const std::exception&) { then({}); });
  sprites.Execute();
}

void RefreshCoinEventInfoFacade::Refresh() { Refresh({}); }

// A coin that can't be fetched leaves the icon that was there.
void RefreshCoinEventInfoFacade::Refresh(Callback<> next) {
  // The listener is set before Execute so that the answer finds it. It holds its own copy of next,
  // which may run after this call has returned.
  getInfo_->RegisterOnReceive([this, next](const GetCoinEventInfoResultPackage& answer) {
    const std::string url = GetCoinEventInfoProtocolModel::GetEventCoinURL(answer);
    if (url.empty()) return next();
    getSprite_->RegisterRequest(
        url,
        [this, next](const Sprite& coin) {
          currencies_->SetEventCoinIcon(coin);
          next();
        },
        [next](const std::exception&) { next(); });
    getSprite_->Execute();
  });
  getInfo_->Execute();
}

void CoinDrawInfoProtocolModel::SetPackage(GetCoinDrawInfoResultPackage package) {
  package_ = std::move(package);
  hasPackage_ = true;
}

std::vector<float> CoinDrawInfoProtocolModel::GetProbabilities() const {
  std::vector<float> chances;
  for (const LotSlotDefine& slot : package_.Slots) chances.push_back(slot.Prob);
  return chances;
}

void CoinDrawInfoProtocolModel::CheckIsDataValid() const {
  if (!hasPackage_) ThrowDataNotExist("package_");
  if (package_.Slots.empty()) ThrowDataNotExist("package_.Slots");
}

DrawButtonData DrawButtonData::For(int cost, int eventCoins) {
  // Having exactly the cost is enough: 10 coins for a cost of 10 give white, 9 give red.
  return {.Cost = std::to_string(cost), .TextColor = eventCoins >= cost ? Colour{1, 1, 1, 1} : Colour{1, 0, 0, 1}};
}

std::string DrawRefusalText(const LocalizationTextDefineModel& texts, int result) {
  if (result == CoinEventResult::kEventCoinsShort) return texts.GetTextByKey("ActivityNotEnoughActivityCoins");
  if (result == CoinEventResult::kNoCoinEvent) return texts.GetTextByKey("ActivityNoActivity");
  return texts.GetTextByKey("ActivityUnableToDraw_1", std::to_string(result));
}

std::string ProbabilityText(float percent) {
  // Working in whole thousandths fixes the rounding before any digits are made: 0.0625 becomes
  // 62.5, then 62.
  const double thousandths = std::nearbyint(static_cast<double>(percent) * 1000);  // The midpoint to even.
  // Infinity and NaN have no integer form, so they end here.
  if (!std::isfinite(thousandths)) return "0%";
  const std::int64_t whole = ToInt64(std::fabs(thousandths));
  // The sign is written apart from the digits, as -0.5 has a whole part of 0 and would lose it.
  std::string text = (thousandths < 0 ? "-" : "") + std::to_string(whole / 1000);
  const int fraction = static_cast<int>(whole % 1000);
  if (fraction != 0) {
    std::string digits = std::to_string(fraction);
    // Leading zeros restore the place value: a fraction of 62 becomes "062" and reads ".062".
    // Trailing zeros then go, so 500 ends as ".5". The loop stops in time because a fraction of 0
    // never gets here.
    digits.insert(0, 3 - digits.size(), '0');
    while (digits.back() == '0') digits.pop_back();
    text += "." + digits;
  }
  return text + "%";
}

}  // namespace zandrel
