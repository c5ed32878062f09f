/*
 * Keeps the event defines in a file stamped with the day they arrived, and judges each tier of a
 * ladder against the player's one unlocked tier index. The define command refreshes the file when
 * the day has changed; the state command sets the tier that the parser reads. Both must have run
 * before the parser's answers mean anything.
 */
#include "offers/model/tiered_top_up.h"

#include <algorithm>

#include "app/model/game_clock.h"
#include "app/model/server_dates.h"
#include "engine/base/checked.h"

namespace zandrel {

bool RecordTieredTopUpEventDefineTxtModel::IsNeedUpdateDefines(DateTime now) const {
  const std::string recorded = file_.Load().LastRecordTime;
  if (recorded.empty()) return true;
  try {
    // Compares for difference, not age, so a stamp from a later day also asks again.
    return DateTimeConverter::ConvertTextToDateTime(recorded).Date() != now.Date();
  } catch (const std::exception&) {
    return true;
  }
}

void RecordTieredTopUpEventDefineTxtModel::RecordDefines(DateTime now,
                                                         const std::vector<TieredTopUpEventDefine>& defines) const {
  file_.Save({DateTimeConverter::ConvertDateTimeToServerFormat(now), defines});
}

std::optional<TieredTopUpEventDefine> RecordTieredTopUpEventDefineTxtModel::TryGetDefine(int eventId) const {
  const TieredTopUpEventDefines data = file_.Load();
  if (const TieredTopUpEventDefine* define = FindBy(data.Defines, &TieredTopUpEventDefine::EventID, eventId))
    return *define;
  return std::nullopt;
}

void GetTieredTopUpEventDefineQueueCommand::Execute() {
  // With defines of today the callback runs at once, inside this call, so it has to be registered
  // beforehand.
  if (!file_->IsNeedUpdateDefines(clock_->GetAccuracyServerTime())) return onEnd_();
  command_->Send({}, [this](const GetTieredTopUpEventDefineResultPackage& answer) {
    // The clock is read again here: the stamp is the day the answer arrived, not the day it was
    // asked for.
    file_->RecordDefines(clock_->GetAccuracyServerTime(), answer.Defines);
    onEnd_();
  });
}

void GetPlayerTieredTopUpStateQueueCommand::Execute(int eventId, Callback<int> onEnd) {
  command_->Send({.EventID = eventId}, [this, onEnd](const GetPlayerTieredTopUpStateResultPackage& answer) {
    // Set before the callback, which can then read the new tier.
    model_->SetTier(answer.Tier);
    onEnd(answer.Result);
  });
}

bool TieredTopUpGiftPackClaimForFreeParser::IsFree(const PackDefine& pack) {
  return pack.Payment.PaymentType == CurrencyType::Free || pack.Payment.Price <= 0;
}

TieredTopUpGiftPackPriceState TieredTopUpGiftPackClaimForFreeParser::GetPriceState(int tierIndex,
                                                                                   const TopUpEventTier& tier) const {
  // Tested before the price, so a free tier already passed reads SoldOut. With tier 2 unlocked, 0
  // and 1 are sold out, while 2 and 3 go by price.
  if (tierIndex < model_->GetLastUnlockedTierIndex()) return TieredTopUpGiftPackPriceState::SoldOut;
  return tier.GiftPack.Payment.Price <= 0 ? TieredTopUpGiftPackPriceState::Free
                                          : TieredTopUpGiftPackPriceState::HasPrice;
}

bool TieredTopUpGiftPackClaimForFreeParser::CanClaimForFree(int tierIndex, const TopUpEventTier& tier) const {
  return CanPurchase(tierIndex) && tier.GiftPack.Payment.Price <= 0;
}

bool TieredTopUpGiftPackClaimForFreeParser::HasClaimForFree(int eventId) const {
  const std::optional<TieredTopUpEventDefine> define = defines_->TryGetDefine(eventId);
  const int tier = model_->GetLastUnlockedTierIndex();
  // The bounds come before the indexing, as a tier of 5 on a ladder of five has no pack.
  return define && tier >= 0 && tier < std::ssize(define->Tiers) && CanClaimForFree(tier, define->Tiers[tier]);
}

int TieredTopUpGiftPackClaimForFreeParser::GetScrollIndex(const TieredTopUpEventDefine& define) const {
  // Five tiers with tier 5 unlocked give 4. The outer max turns the -1 of an empty ladder into 0.
  return std::max(0, std::min(static_cast<int>(define.Tiers.size()) - 1, model_->GetLastUnlockedTierIndex()));
}

}  // namespace zandrel
