/*
 * Keeps an account's won chests in a fixed row of slots and turns them into awards. A chest is put
 * in a free slot, started, waits out its countdown and is claimed, which empties the slot; one
 * more may be reserved to start when the running countdown ends. No timer runs here: the end is
 * stored as a time, and CurrentSlots starts a reserved chest that is due when a request next reads
 * the slots. The request handlers therefore reach the slots through it, or through FilledSlot,
 * before they test any state. Both kinds of claim end in PayOut, once their checks are passed.
 */
#include "devserver/store/chest_slots.h"

#include <algorithm>
#include <stdexcept>

#include "devserver/app/system_define.h"
#include "devserver/app/wallet.h"
#include "devserver/core/routes.h"
#include "devserver/modes/arena.h"
#include "devserver/rewards/awards.h"
#include "devserver/rewards/season_pass.h"
#include "devserver/store/chests.h"
#include "framework/text/strings.h"
#include "net/protocols/store/chest_slots.h"
#include "rewards/model/chest_slots.h"

namespace zandrel::devserver {
namespace {

// Clients count whole seconds, so they may see a countdown end this much early.
constexpr double kGraceSeconds = 1;

// A filled slot waits, is reserved, counts down or has ended. UnlockTime means something only once
// IsStarted is set, and it is kept after the end, because a reserved chest takes its start from
// it.
struct ChestSlot {
  int ChestID = 0;  // 0: empty.
  bool IsStarted = false;
  bool IsReserved = false;
  DateTime UnlockTime;
  RECORD(ChestID, IsStarted, IsReserved, UnlockTime)
};

// A slot's position is the ID that clients send, so a slot is emptied in place and never erased.
struct ChestSlots {
  std::vector<ChestSlot> Slots = std::vector<ChestSlot>(kChestSlotCount);
  RECORD(Slots)
};

const ChestDefineData& ChestOf(Account& account, const ChestSlot& slot) {
  return account.GetRealm().Memory<ChestCatalog>().Chest(slot.ChestID);
}

// Zero unless it counts down.
int SecondsLeft(Account& account, const ChestSlot& slot) {
  // With 1.5 seconds left this gives 1, and with 1 second or less it gives 0, which the rest of
  // the code takes as ended.
  const double seconds = slot.IsStarted ? (slot.UnlockTime - account.Now()).TotalSeconds() : 0;
  return seconds > kGraceSeconds ? ToInt(seconds) : 0;
}

// Reads the stored slots directly: CurrentSlots calls this, so going through it would recurse
// without end.
bool IsAnyCountingDown(Account& account) {
  return std::ranges::any_of(account.State<ChestSlots>().Slots,
                             [&](const ChestSlot& slot) { return SecondsLeft(account, slot) > 0; });
}

// `time` is when the countdown starts or the fee is paid, not always the present. Whole division
// rounds down: 10800 seconds become 5400, a fee of 25 becomes 12.
int HalveIfAccelerated(Account& account, DateTime time, int amount) {
  return time < account.State<Belongings>().ChestAcceleratorEnd ? amount / 2 : amount;
}

void Start(Account& account, ChestSlot& slot, DateTime time) {
  slot.IsStarted = true;
  slot.IsReserved = false;
  slot.UnlockTime = time.AddSeconds(HalveIfAccelerated(account, time, ChestOf(account, slot).WaitingSec));
}

// A reserved chest starts at the moment when the one before it ended, whenever the server next looks.
std::vector<ChestSlot>& CurrentSlots(Account& account) {
  // The latest end among the slots is when the last countdown finished. If that was 12:00 and the
  // reserved chest takes 3 hours, a look at 14:00 finds 1 hour left, and a look at 16:00 finds it
  // ended already.
  std::vector<ChestSlot>& slots = account.State<ChestSlots>().Slots;
  const auto reserved = std::ranges::find(slots, true, &ChestSlot::IsReserved);
  if (reserved != slots.end() && !IsAnyCountingDown(account))
    Start(account, *reserved, std::ranges::max(slots, {}, &ChestSlot::UnlockTime).UnlockTime);
  return slots;
}

ChestSlot& FilledSlot(Account& account, int slotId) {
  std::vector<ChestSlot>& slots = CurrentSlots(account);
  // The index comes from the client, so it is checked before the slot is read.
  if (!HasIndex(slots, slotId) || At(slots, slotId).ChestID == 0) throw Refusal(ClaimChestResult::kUnknownFailure);
  return At(slots, slotId);
}

std::vector<PurchasePackDefine> PayOut(Account& account, ChestSlot& slot) {
  // Resets the whole slot, not just its chest, since PutChestInSlot counts on a free slot having
  // no leftover state.
  const int chestId = std::exchange(slot, {}).ChestID;
  // A chest claimed before its end takes its UnlockTime with it, so CurrentSlots could no longer
  // tell when to start the reserved one; it starts now instead. If another chest still counts
  // down, the reservation stays.
  for (ChestSlot& other : account.State<ChestSlots>().Slots) {
    if (other.IsReserved && !IsAnyCountingDown(account)) Start(account, other, account.Now());
  }
  return {GrantChest(account, chestId)};
}

GetChestSlotInfoResultPackage GetChestSlotInfo(Account& account) {
  GetChestSlotInfoResultPackage answer{.PlayerID = account.Id()};
  for (const ChestSlot& slot : CurrentSlots(account)) {
    // The answer's length before the push is this slot's index.
    ChestSlotsInfo info{.SlotID = Count(answer.ChestSlots),
                        .Open = slot.IsStarted,
                        .IsReservation = slot.IsReserved,
                        .RemainSeconds = SecondsLeft(account, slot)};
    info.IsLocked = !slot.IsStarted || info.RemainSeconds > 0;
    // Within the grace second the stored end is still ahead, though the chest already counts as
    // unlocked; the time sent is then capped at now.
    if (slot.IsStarted)
      info.UnlockTime = TimeText(info.IsLocked ? slot.UnlockTime : std::min(slot.UnlockTime, account.Now()));
    if (slot.ChestID != 0) {
      const ChestDefineData& chest = ChestOf(account, slot);
      info.ChestDefine = {chest.Id, chest.ArenaRank, static_cast<int>(chest.Type), chest.WaitingSec, chest.Fee};
    }
    answer.ChestSlots.push_back(info);
  }
  return answer;
}

OpenChestResultPackage OpenChest(Account& account, const OpenChestPackage& request) {
  ChestSlot& slot = FilledSlot(account, request.SlotID);
  // IsStarted also holds for a chest that has ended but is unclaimed, which must not count down
  // again.
  if (slot.IsStarted || IsAnyCountingDown(account)) throw Refusal();
  Start(account, slot, account.Now());
  return {account.Id(), request.SlotID};
}

ReserveChestResultPackage ReserveChest(Account& account, const ReserveChestPackage& request) {
  ChestSlot& slot = FilledSlot(account, request.SlotID);
  const bool isTaken = std::ranges::any_of(account.State<ChestSlots>().Slots, &ChestSlot::IsReserved);
  // Needs a season pass and a countdown to follow. With none running, CurrentSlots would start the
  // chest at once, from some earlier end.
  if (SeasonPassTier(account) == 0 || slot.IsStarted || isTaken || !IsAnyCountingDown(account)) throw Refusal();
  slot.IsReserved = true;
  return {};
}

ClaimChestResultPackage ClaimChest(Account& account, const ClaimChestPackage& request) {
  ChestSlot& slot = FilledSlot(account, request.SlotID);
  const int secondsLeft = SecondsLeft(account, slot);
  // A chest that is not started or still counts down can be claimed only if the request asks to
  // open it locked, for diamonds.
  if (!slot.IsStarted || secondsLeft > 0) {
    if (!request.OpenLockedChest) throw Refusal();
    const ChestDefineData& chest = ChestOf(account, slot);
    // The accelerator halves the fee only for a chest not yet started; for a started one, the
    // seconds left already reflect a halved wait.
    const int fee = slot.IsStarted ? GetRemainingChestFee(secondsLeft, chest.WaitingSec, chest.Fee)
                                   : HalveIfAccelerated(account, account.Now(), chest.Fee);
    // Paid before PayOut, so that a refusal for too few diamonds leaves the chest in its slot.
    account.State<Wallet>().Spend(CurrencyType::Diamond, fee, ClaimChestResult::kNotEnoughDiamonds);
  }
  return {account.Id(), request.SlotID, PayOut(account, slot)};
}

ClaimChestWithAdResultPackage ClaimChestWithAd(Account& account, const ClaimChestWithAdPackage& request) {
  ChestSlot& slot = FilledSlot(account, request.SlotID);
  // An ad claim costs nothing, but the chest must be started and close enough to its end.
  if (!slot.IsStarted || SecondsLeft(account, slot) > SystemDefine().ChestDefine.ClaimChestWithAdSeconds)
    throw Refusal();
  return {.AppliedAwards = PayOut(account, slot)};
}

// server chest KIND...
void GiveChests(Account& account, const Words& kinds) {
  const ChestCatalog& catalog = account.GetRealm().Memory<ChestCatalog>();
  for (const std::string& kind : kinds)
    PutChestInSlot(account, catalog.Chest(ParseEnum<ChestName>(kind), account.State<ArenaStanding>().Rank).Id);
}

// server chest-ends SLOT SECONDS [RESERVED]: the slot's chest counts down to an end that long from now, started if it
// was not, as the game reads at its next look; RESERVED, another slot's chest, is reserved to start as it ends.
void MoveUnlockEnd(Account& account, const Words& words) {
  std::vector<ChestSlot>& slots = account.State<ChestSlots>().Slots;
  ChestSlot& slot = At(slots, std::stoi(At(words, 0)));
  if (slot.ChestID == 0) throw std::invalid_argument("chest-ends: the slot holds no chest");
  slot.IsStarted = true;
  slot.IsReserved = false;
  slot.UnlockTime = account.Now().AddSeconds(std::stoi(At(words, 1)));
  if (words.size() < 3) return;
  ChestSlot& reserved = At(slots, std::stoi(At(words, 2)));
  if (reserved.ChestID == 0) throw std::invalid_argument("chest-ends: the reserved slot holds no chest");
  // Built anew from the chest alone: an old UnlockTime left here would count among the ends from
  // which CurrentSlots picks the latest.
  reserved = {.ChestID = reserved.ChestID, .IsReserved = true};
}

const Feature kChestSlots([](Routes& routes) {
  routes.On<GetChestSlotInfoCommand>(GetChestSlotInfo);
  // An end long past, or one never set, is told as a day ago, which still reads as expired.
  routes.On<GetChestAcceleratorDateCommand>([](Account& account) {
    return GetChestAcceleratorDateResultPackage{
        account.Id(), TimeText(std::max(account.State<Belongings>().ChestAcceleratorEnd, account.Now().AddDays(-1)))};
  });
  routes.On<OpenChestCommand>(OpenChest);
  routes.On<ReserveChestCommand>(ReserveChest);
  routes.On<ClaimChestCommand>(ClaimChest);
  routes.On<ClaimChestWithAdCommand>(ClaimChestWithAd);
  routes.ScriptCommand("chest", GiveChests);
  routes.ScriptCommand("chest-ends", MoveUnlockEnd);
});

}  // namespace

bool PutChestInSlot(Account& account, int chestId) {
  std::vector<ChestSlot>& slots = account.State<ChestSlots>().Slots;
  const auto free = std::ranges::find(slots, 0, &ChestSlot::ChestID);
  if (free == slots.end()) return false;
  // Setting the chest is enough, as the rest of an empty slot is at its defaults.
  free->ChestID = chestId;
  return true;
}

std::vector<int> SlottedChests(Account& account) {
  std::vector<int> chests;
  for (const ChestSlot& slot : CurrentSlots(account)) chests.push_back(slot.ChestID);
  return chests;
}

}  // namespace zandrel::devserver
