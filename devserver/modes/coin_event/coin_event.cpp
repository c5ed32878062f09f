// The coin event and its lucky wheel. Ten slots, drawn by their chances; slot 0 holds the special award, which the
// tenth draw without it brings for sure. The prize drawn is restocked with the other prize of its slot, and every third
// draw from the first brings live-stream coins besides. `server coin-event end` closes the event, `start` opens it.
#include "devserver/modes/coin_event/coin_event.h"

#include <array>

#include "app/model/server_dates.h"
#include "devserver/app/wallet.h"
#include "devserver/core/routes.h"
#include "devserver/rewards/awards.h"
#include "engine/base/checked.h"
#include "net/protocols/common/chest_name.h"

namespace zandrel::devserver {
namespace {

// Serves the event's window and the lucky wheel from two states, one kept on the realm and one on
// the account. StateOf fills the window on first use, and CoinEventOf, IsCoinEventRunning and
// RequireCoinEvent all read it from there, so the other coin games share the same times. A wheel
// draw checks the window, takes the cost, picks a slot and grants its shown prize, and only then
// moves the counters and flips the slot. SlotsOf turns the account's state into the slots that
// both wheel answers carry.
constexpr int kEventId = 1;
constexpr int kDaysBefore = 1;
constexpr int kDaysAfter = 14;
constexpr int kDrawCost = 10;
constexpr int kGuarantee = 10;
constexpr int kBonusCoins = 3;
constexpr int kBonusEvery = 3;

struct CoinEventState {
  bool IsSeeded = false;
  EventDefine Define;
  RECORD(IsSeeded, Define)
};

CoinEventState& StateOf(Realm& realm) {
  CoinEventState& state = realm.State<CoinEventState>();
  // The exchange marks the state as seeded and returns the old flag, so the window is set once and
  // later calls keep what SetCoinEvent wrote.
  if (std::exchange(state.IsSeeded, true)) return state;
  const DateTime today = realm.Now().Date();
  // A first look on the 10th gives a window from the 9th at 00:00:00 to the 23rd at 23:59:59:
  // fourteen days on is midnight of the 24th, less one second.
  state.Define = {.EventID = kEventId,
                  .EventType = 0,
                  .StartTime = TimeText(today.AddDays(-kDaysBefore)),
                  .EndTime = TimeText(today.AddDays(kDaysAfter).AddSeconds(-1)),
                  .TitleURL = realm.Url("events/coin-title.png"),
                  .CoinURL = realm.Url("events/coin.png")};
  return state;
}

struct WheelSlot {
  bool SpecialAward = false;
  float Prob = 0;
  std::array<AwardDefine, 2> Prizes;  // The one shown, and its restock.
};

using enum CommonAwardType;
// The chances are weights that add up to 100, and DrawSlot sums them itself, so a changed weight
// shifts the odds of the others. The position in the table is the SlotID. The special award has to
// stay at index 0, which the guarantee returns outright.
const std::array<WheelSlot, 10> kWheel{{
    {true,
     2,
     {MakeAward(AutoChest, static_cast<int>(ChestName::Legend), 1),
      MakeAward(AutoChest, static_cast<int>(ChestName::Epic), 1)}},
    {false, 18, {MakeAward(Credit, 0, 200), MakeAward(Credit, 0, 300)}},
    {false, 6, {MakeAward(Diamond, 0, 20), MakeAward(Diamond, 0, 30)}},
    {false, 16, {MakeAward(Materia, 0, 50), MakeAward(Materia, 0, 80)}},
    {false,
     5,
     {MakeAward(AutoChest, static_cast<int>(ChestName::Gold), 1),
      MakeAward(AutoChest, static_cast<int>(ChestName::Magic), 1)}},
    {false, 17.5f, {MakeAward(Credit, 0, 100), MakeAward(Credit, 0, 150)}},
    {false,
     0.0625f,
     {MakeAward(AutoChest, static_cast<int>(ChestName::Giant), 1),
      MakeAward(AutoChest, static_cast<int>(ChestName::Crown), 1)}},
    {false, 15, {MakeAward(ChestAccelerator, 0, 3600), MakeAward(ChestAccelerator, 0, 7200)}},
    {false, 10.4375f, {MakeAward(SkinCoin, 0, 10), MakeAward(SkinCoin, 0, 20)}},
    {false, 10, {MakeAward(HonorCoin, 0, 20), MakeAward(HonorCoin, 0, 40)}},
}};

struct LuckyWheelState {
  std::vector<int> Shown;  // Which prize of each slot.
  // Counts up the draws since the last special award, from 0 to 9.
  int DrawCountUntilGetSpecialAward = 0;
  int Draws = 0;
  RECORD(Shown, DrawCountUntilGetSpecialAward, Draws)
};

// Yields 0 or 1 as an index into Prizes. A new account has an empty Shown, which reads as the
// first prize everywhere.
int ShownPrize(const LuckyWheelState& state, int slot) { return HasIndex(state.Shown, slot) && state.Shown[slot] == 1; }

std::vector<LotSlotDefine> SlotsOf(const LuckyWheelState& state) {
  std::vector<LotSlotDefine> slots;
  for (int i = 0; i < Count(kWheel); ++i) {
    const AwardDefine& prize = kWheel[i].Prizes[ShownPrize(state, i)];
    // Only chests send their item ID; the other kinds send -1 instead of the 0 they have in the
    // table.
    slots.push_back({.SlotID = i,
                     .SpecialAward = kWheel[i].SpecialAward,
                     .Prob = kWheel[i].Prob,
                     .AwardType = prize.AwardType,
                     .AwardItemID = prize.AwardType == static_cast<int>(AutoChest) ? prize.AwardItemID : -1,
                     .AwardNumber = prize.AwardNumber});
  }
  return slots;
}

// By the slots' chances; the special award once the count reaches its guarantee.
int DrawSlot(Realm& realm, const LuckyWheelState& state) {
  // With nine draws behind it the count is 9, and 9 + 1 reaches 10, so the tenth draw takes slot 0
  // without a roll.
  if (state.DrawCountUntilGetSpecialAward + 1 >= kGuarantee) return 0;
  double total = 0;
  for (const WheelSlot& slot : kWheel) total += slot.Prob;
  double roll = std::uniform_real_distribution<double>(0, total)(realm.RandomEngine());
  // Walks the weights until the roll is used up. A roll of 21 leaves 19 after slot 0, 1 after slot
  // 1 and -5 after slot 2, so slot 2 is drawn.
  for (int i = 0; i < Count(kWheel); ++i) {
    roll -= kWheel[i].Prob;
    if (roll < 0) return i;
  }
  // Catches a roll that rounding has left at zero or just above after the last slot.
  return Count(kWheel) - 1;
}

GetCoinDrawInfoResultPackage GetCoinDrawInfo(Account& account) {
  Realm& realm = account.GetRealm();
  const EventDefine& event = CoinEventOf(realm);
  const LuckyWheelState& state = account.State<LuckyWheelState>();
  // A closed event is reported by a flag, not refused, so the wheel can still be shown.
  return {.NoEvent = !IsCoinEventRunning(realm),
          .StartDate = event.StartTime,
          .EndDate = event.EndTime,
          .DrawSpentCoins = kDrawCost,
          .SpecialAwardGuarantee = kGuarantee,
          .DrawCountUntilGetSpecialAward = state.DrawCountUntilGetSpecialAward,
          .Slots = SlotsOf(state)};
}

DrawEventCoinAwardResultPackage DrawEventCoinAward(Account& account) {
  Realm& realm = account.GetRealm();
  RequireCoinEvent(realm);
  // Paid after the window check and before the roll, so the cost is settled before any wheel state
  // changes.
  account.State<Wallet>().Spend(CurrencyType::EventCoin, kDrawCost, CoinEventResult::kEventCoinsShort);
  LuckyWheelState& state = account.State<LuckyWheelState>();
  const int drawn = DrawSlot(realm, state);
  // Read before the flip below; afterwards ShownPrize would name the restock instead of the prize
  // that the player saw.
  const AwardDefine prize = kWheel[drawn].Prizes[ShownPrize(state, drawn)];
  DrawEventCoinAwardResultPackage answer{.DrawnSlotID = drawn, .AppliedAwards = GrantAwards(account, {prize})};
  // A special award won by chance resets the count just as a guaranteed one does.
  state.DrawCountUntilGetSpecialAward = kWheel[drawn].SpecialAward ? 0 : state.DrawCountUntilGetSpecialAward + 1;
  // Gives a new account's empty list one zero per slot, so that the write below has a place to
  // land; later calls change nothing.
  state.Shown.resize(kWheel.size());
  state.Shown[drawn] = 1 - ShownPrize(state, drawn);
  // Tests the count before raising it: 0, 3 and 6 match, which are the first, fourth and seventh
  // draws.
  if (state.Draws++ % kBonusEvery == 0) {
    answer.BonusAward = MakeAward(EventCoin2, 0, kBonusCoins);
    account.State<Wallet>().Add(CurrencyType::EventCoin2, kBonusCoins);
  }
  answer.DrawCountUntilGetSpecialAward = state.DrawCountUntilGetSpecialAward;
  // Built after the flip, so the answer already shows the restocked slot and the new count.
  answer.Slots = SlotsOf(state);
  return answer;
}

// server coin-event end|start
void SetCoinEvent(Realm& realm, const Words& words) {
  EventDefine& define = StateOf(realm).Define;
  const DateTime now = realm.Now();
  if (At(words, 0) == "end") {
    // The window includes its end, so an end of this very moment would still count as running; one
    // second back closes it at once.
    define.EndTime = TimeText(now.AddSeconds(-1));
  } else if (At(words, 0) == "start") {
    define.StartTime = TimeText(now.Date().AddDays(-kDaysBefore));
    define.EndTime = TimeText(now.Date().AddDays(kDaysAfter).AddSeconds(-1));
  } else {
    throw std::invalid_argument("coin-event end|start");
  }
}

const Feature kCoinEvent([](Routes& routes) {
  routes.On<GetCoinEventInfoCommand>([](Realm& realm) {
    return GetCoinEventInfoResultPackage{.NoEvent = !IsCoinEventRunning(realm), .EventDefine = CoinEventOf(realm)};
  });
  routes.On<GetCoinDrawInfoCommand>(GetCoinDrawInfo);
  routes.On<DrawEventCoinAwardCommand>(DrawEventCoinAward);
  routes.ScriptCommand("coin-event", SetCoinEvent);
});

}  // namespace

const EventDefine& CoinEventOf(Realm& realm) { return StateOf(realm).Define; }

bool IsCoinEventRunning(Realm& realm) {
  const EventDefine& define = CoinEventOf(realm);
  const DateTime now = realm.Now();
  // The times are kept as text and parsed at each check, so a change by script takes effect on the
  // next call.
  return DateTimeConverter::ConvertTextToDateTime(define.StartTime) <= now &&
         now <= DateTimeConverter::ConvertTextToDateTime(define.EndTime);
}

void RequireCoinEvent(Realm& realm) {
  if (!IsCoinEventRunning(realm)) throw Refusal(CoinEventResult::kNoCoinEvent);
}

}  // namespace zandrel::devserver
