/*
 * Finds card defines, awards and player states by ID in the held server answers, and works out
 * from a state's expiry whether a card is active. A lookup that finds nothing still returns a
 * value, so callers get no null. Activity and remaining days compare calendar days of the game
 * clock, not times.
 */
#include "offers/model/monthly_cards.h"

#include <algorithm>

#include "app/model/game_clock.h"
#include "engine/base/checked.h"
#include "engine/base/log.h"
#include "framework/text/format.h"

namespace zandrel {
namespace {

// Must be text the clock can convert, since the purchase check parses it like a server date.
constexpr const char* kLongAgo = "2000-10-01T10:00:00.000000+08:00";

}  // namespace

MonthlyCardDefine GetMonthlyCardDefineProtocolModel::GetDefine(int cardId) const {
  if (const MonthlyCardDefine* define = FindBy(package_.MonthlyCardDefine, &MonthlyCardDefine::CardID, cardId))
    return *define;
  Log(LogLevelEnum::Fatal, Format("Cannot find MonthlyCardID : {0}", cardId));
  return {};
}

MonthlyCardAwardDefine GetMonthlyCardAwardDefineProtocolModel::GetDefine(int awardId) const {
  if (const MonthlyCardAwardDefine* define =
          FindBy(package_.MonthlyCardAwardDefine, &MonthlyCardAwardDefine::AwardID, awardId))
    return *define;
  Log(LogLevelEnum::Fatal, Format("Cannot find MonthlyCard Award. AwardId {0}", awardId));
  return {};
}

int GetMonthlyCardAwardDefineProtocolModel::GetFirstAwardNumber(int awardId) const {
  const MonthlyCardAwardDefine define = GetDefine(awardId);
  // An unknown award comes back without items, so this check covers it too.
  return define.AwardDefines.empty() ? 0 : define.AwardDefines.front().AwardNumber;
}

MonthlyCardState GetMonthlyCardStatesProtocolModel::GetCardState(int cardId) const {
  if (const MonthlyCardState* state = FindBy(package_.MonthlyCardStates, &MonthlyCardState::CardID, cardId))
    return *state;
  return {-1, kLongAgo};
}

bool MonthlyCardPurchaseStateParser::IsCardPurchased(int cardId) const {
  const DateTime expiry = clock_->ConvertTextToDateTime(states_->GetCardState(cardId).ExpiredDate);
  // A card expiring at 10:00 is still active at 23:00 that day.
  return expiry.Date() >= clock_->GetAccuracyServerTime().Date();
}

int MonthlyCardPurchaseStateParser::GetRemainDays(const MonthlyCardDefine& define) const {
  if (!IsCardPurchased(define.CardID)) return define.ActiveDays;
  const DateTime expiry = clock_->ConvertTextToDateTime(states_->GetCardState(define.CardID).ExpiredDate);
  // Expiry on the 10th gives 3 on the 7th and 0 on the 10th; 45 days left of a 30-day card give
  // 30.
  return std::min(define.ActiveDays, (expiry.Date() - clock_->GetAccuracyServerTime().Date()).Days());
}

}  // namespace zandrel
