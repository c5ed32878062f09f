// The bet wheel: eight slots at a stake of 1, stakes of 1, 2, 5 and 10 at 5 event coins a unit, a stake multiplying
// every award. Only players of the country event may draw; the others are shown its ranking page.
#include "devserver/accounts.h"
#include "devserver/coin_event.h"
#include "devserver/core/routes.h"
#include "devserver/country_event.h"
#include "devserver/event_pages.h"
#include "devserver/rewards/awards.h"
#include "devserver/wallet.h"
#include "engine/base/checked.h"
#include "net/protocols/common/chest_name.h"
#include "rewards/model/award_types.h"

namespace zandrel::devserver {
namespace {

constexpr int kOneBetCoins = 5;
constexpr int kNotInCountryEvent = -2;
constexpr int kNoSuchBet = -4;

struct BetSlot {
  int Weight = 0;
  std::vector<AwardDefine> Awards;
};

using enum CommonAwardType;
// A slot's position here is the SlotID sent to the client, both in the definition and as the drawn
// slot, so reordering the rows renumbers the wheel. The weights add up to 100, which makes each
// one a percentage.
const std::vector<BetSlot> kSlots{
    {20, {MakeAward(Credit, 0, 100)}},
    {8, {MakeAward(Diamond, 0, 5)}},
    {16, {MakeAward(Materia, 0, 20), MakeAward(Credit, 0, 50)}},
    {6, {MakeAward(AutoChest, static_cast<int>(ChestName::Silver), 1)}},
    {14, {MakeAward(Credit, 0, 200)}},
    {12, {MakeAward(HonorCoin, 0, 10), MakeAward(SkinCoin, 0, 5)}},
    {4, {MakeAward(Diamond, 0, 10)}},
    {20, {MakeAward(ChestAccelerator, 0, 1800)}},
};
// First the id that a draw request names, then the stake: bet 3 has stake 5 and costs 25 coins.
const std::vector<BetDefine> kBets{{1, 1}, {2, 2}, {3, 5}, {4, 10}};

GetBetWheelDefineResultPackage GetBetWheelDefine(Account& account) {
  Realm& realm = account.GetRealm();
  const EventDefine& event = CoinEventOf(realm);
  GetBetWheelDefineResultPackage answer{
      .NeedToCheckIfRegistered = true,
      .NoEvent = !IsCoinEventRunning(realm),
      .StartDate = event.StartTime,
      .EndDate = event.EndTime,
      .OneBetSpentCoins = kOneBetCoins,
      .Bets = kBets,
      .RankingBoardURL = EventPageUrl(realm, "country-ranking", account.State<Profile>().Lang)};
  for (int i = 0; i < Count(kSlots); ++i) answer.Slots.push_back({.SlotID = i, .AwardDefines = kSlots[i].Awards});
  return answer;
}

// Picks a slot with a chance proportional to its weight, by subtracting weights from the roll
// until it falls below zero. A roll of 30 goes to 10, then 2, then -14, and so lands on slot 2.
// The return after the loop serves only a roll that is not below the total.
int DrawSlot(Realm& realm) {
  int total = 0;
  for (const BetSlot& slot : kSlots) total += slot.Weight;
  int roll = realm.Random(0, total);
  for (int i = 0; i < Count(kSlots); ++i) {
    roll -= kSlots[i].Weight;
    if (roll < 0) return i;
  }
  return Count(kSlots) - 1;
}

DrawBetWheelAwardResultPackage DrawBetWheelAward(Account& account, const DrawBetWheelAwardPackage& request) {
  Realm& realm = account.GetRealm();
  RequireCoinEvent(realm);
  // Both refusals come before the coins are spent, so an outsider or an unknown bet costs the
  // player nothing.
  if (!IsInCountryEvent(account)) throw Refusal(kNotInCountryEvent);
  const BetDefine* bet = FindBy(kBets, &BetDefine::BetID, request.BetID);
  if (!bet) throw Refusal(kNoSuchBet);
  account.State<Wallet>().Spend(CurrencyType::EventCoin, kOneBetCoins * bet->BetNumber, kEventCoinsShort);
  const int drawn = DrawSlot(realm);
  // Works on a copy, since the stake must not change the shared table. With bet 3, slot 2 pays 20
  // * 5 = 100 Materia and 50 * 5 = 250 Credit.
  std::vector<AwardDefine> awards = kSlots[drawn].Awards;
  for (AwardDefine& award : awards) award.AwardNumber *= bet->BetNumber;
  return {.DrawnSlotID = drawn, .AppliedAwards = GrantAwards(account, awards)};
}

const Feature kBetWheel([](Routes& routes) {
  routes.On<GetBetWheelDefineCommand>(GetBetWheelDefine);
  routes.On<HasRegisteredCountryEventCommand>(
      [](Account& account) { return HasRegisteredCountryEventResultPackage{.Registered = IsInCountryEvent(account)}; });
  routes.On<DrawBetWheelAwardCommand>(DrawBetWheelAward);
});

}  // namespace
}  // namespace zandrel::devserver
