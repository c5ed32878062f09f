// The box lottery: a board of 26 boxes drawn one at a time, 10 event coins a draw, the box drawn at random among those
// still closed; the 26th draw empties the board and the replacement board takes its place. Milestones of the event's
// draws are claimed in order, once each. `server box-lottery draws N` makes N draws for the player, paid for nothing.
#include <numeric>

#include "devserver/app/wallet.h"
#include "devserver/core/routes.h"
#include "devserver/modes/coin_event/coin_event.h"
#include "devserver/rewards/awards.h"
#include "engine/base/checked.h"
#include "framework/text/strings.h"
#include "net/protocols/common/chest_name.h"
#include "net/protocols/modes/lotteries.h"
#include "rewards/model/award_types.h"

namespace zandrel::devserver {
namespace {

// Deals boxes from a per-account board and pays for milestones in the total number of draws. Draw
// picks a closed box and records it, and NextBoardIfEmpty must follow each call, since Draw can't
// work on a full board. DrawAward wraps the two with the payment and the award, while MakeDraws
// runs them alone for the script. BoxAward computes the contents from the box number, so the list
// sent to the client and the award paid agree without a stored board.
constexpr int kBoxes = 26;
constexpr int kDrawCost = 10;

struct BoxLotteryState {
  // Counts draws across boards and isn't reset with them: after 30 draws it is 30, while
  // DrawnSlots holds 4.
  int DrawCount = 0;
  // The draw count of the last milestone claimed, such as 10, not its position in the list; 0
  // before the first claim.
  int ClaimedDrawCountAwardID = 0;
  // Stays true once set, so the third board and those after it are replacement boards as well.
  bool ReplacedAward = false;
  std::vector<int> DrawnSlots;  // 1-based
  RECORD(DrawCount, ClaimedDrawCountAwardID, ReplacedAward, DrawnSlots)
};

using enum CommonAwardType;

// Box s of a board, from 1: a chest on every fifth box, and the replacement board's awards worth more.
AwardDefine BoxAward(bool replacement, int slot) {
  const int grade = replacement ? 2 : 1;
  // Boxes 13 and 26, the special ones. GetAwardDefine and DrawAward repeat this test for their
  // flags, so the three must change together.
  if (slot % 13 == 0)
    return MakeAward(AutoChest, static_cast<int>(replacement ? ChestName::Legend : ChestName::Epic), 1);
  if (slot % 5 == 0)
    return MakeAward(AutoChest, static_cast<int>(replacement ? ChestName::Gold : ChestName::Silver), 1);
  switch (slot % 4) {
    case 0:
      return MakeAward(Diamond, 0, 5 * grade);
    case 1:
      // Grows with the box number: box 9 pays 60 + 45 = 105, or 120 + 45 = 165 on the replacement
      // board.
      return MakeAward(Credit, 0, 60 * grade + slot * 5);
    case 2:
      return MakeAward(Materia, 0, 15 * grade);
    default:
      return MakeAward(HonorCoin, 0, 8 * grade);
  }
}

// Must stay in ascending order, as ClaimMilestone takes the first entry above the last one
// claimed. 26 and 52 are one and two full boards.
const std::vector<DrawCountAwardDefine> kMilestones{{5, MakeAward(Credit, 0, 300)},
                                                    {10, MakeAward(Diamond, 0, 30)},
                                                    {26, MakeAward(AutoChest, static_cast<int>(ChestName::Gold), 1)},
                                                    {40, MakeAward(Materia, 0, 150)},
                                                    {52, MakeAward(AutoChest, static_cast<int>(ChestName::Legend), 1)}};

GetLittleMaryAwardDefineResultPackage GetAwardDefine(Account& account) {
  GetLittleMaryAwardDefineResultPackage answer{.EventID = CoinEventOf(account.GetRealm()).EventID,
                                               .DrawCountAwardDefines = kMilestones,
                                               .BGURL = account.GetRealm().Url("events/coin-title.png")};
  // Sends both boards, 52 entries in all, with IsDefault marking the first.
  for (const bool replacement : {false, true}) {
    for (int slot = 1; slot <= kBoxes; ++slot) {
      answer.AwardSets.push_back({.IsDefault = !replacement,
                                  .SlotID = slot,
                                  .SpecialAward = slot % 13 == 0,
                                  .AwardDefine = BoxAward(replacement, slot)});
    }
  }
  return answer;
}

GetLittleMaryDrawStateResultPackage GetDrawState(Account& account) {
  Realm& realm = account.GetRealm();
  const EventDefine& event = CoinEventOf(realm);
  const BoxLotteryState& state = account.State<BoxLotteryState>();
  // Outside the event this still answers, with NoEvent set, where drawing and claiming are
  // refused.
  return {.NoEvent = !IsCoinEventRunning(realm),
          .StartTime = event.StartTime,
          .EndTime = event.EndTime,
          .DrawSpentCoins = kDrawCost,
          .DrawCount = state.DrawCount,
          .ClaimedDrawCountAwardID = state.ClaimedDrawCountAwardID,
          .ReplacedAward = state.ReplacedAward,
          .DrawnSlots = state.DrawnSlots};
}

// One draw among the closed boxes; the last of them refills the board.
int Draw(Account& account, BoxLotteryState& state) {
  std::vector<int> closed;
  for (int slot = 1; slot <= kBoxes; ++slot) {
    if (!Contains(state.DrawnSlots, slot)) closed.push_back(slot);
  }
  // Needs at least one closed box: on a full board the list is empty and at() throws. Drawing from
  // the closed ones alone rules out repeats.
  const int slot = closed.at(account.GetRealm().Random(0, Count(closed)));
  state.DrawnSlots.push_back(slot);
  ++state.DrawCount;
  return slot;
}

void NextBoardIfEmpty(BoxLotteryState& state) {
  if (Count(state.DrawnSlots) < kBoxes) return;
  state.DrawnSlots.clear();
  state.ReplacedAward = true;
}

DrawLittleMaryAwardResultPackage DrawAward(Account& account) {
  RequireCoinEvent(account.GetRealm());
  account.State<Wallet>().Spend(CurrencyType::EventCoin, kDrawCost, CoinEventResult::kEventCoinsShort);
  BoxLotteryState& state = account.State<BoxLotteryState>();
  // Read before NextBoardIfEmpty, which may set the flag: the 26th draw of the first board must
  // still pay that board's award.
  const bool replacement = state.ReplacedAward;
  const int slot = Draw(account, state);
  NextBoardIfEmpty(state);
  return {.SlotID = slot,
          .IsSpecialAward = slot % 13 == 0,
          .AppliedAwards = GrantAwards(account, {BoxAward(replacement, slot)})};
}

ClaimLittleMaryDrawCountAwardResultPackage ClaimMilestone(Account& account, const DrawCountRequest& request) {
  RequireCoinEvent(account.GetRealm());
  BoxLotteryState& state = account.State<BoxLotteryState>();
  // After a claim of 10 this finds 26; after 52 it finds the end.
  const auto next = std::ranges::find_if(kMilestones, [&](const DrawCountAwardDefine& milestone) {
    return milestone.DrawCount > state.ClaimedDrawCountAwardID;
  });
  // The end is tested first, as the other tests dereference next. With 30 draws and 5 claimed, a
  // request for 26 is refused and one for 10 is accepted.
  if (next == kMilestones.end() || next->DrawCount != request.DrawCount || state.DrawCount < next->DrawCount) {
    throw Refusal(ClaimLittleMaryDrawCountAwardResult::kNotNextMilestone);
  }
  state.ClaimedDrawCountAwardID = next->DrawCount;
  return {.AppliedAwards = GrantAwards(account, {next->AwardDefine})};
}

// server box-lottery draws N
void MakeDraws(Account& account, const Words& words) {
  if (At(words, 0) != "draws") throw std::invalid_argument("box-lottery draws N");
  BoxLotteryState& state = account.State<BoxLotteryState>();
  // Zero or a negative number makes no draws. The draws count towards milestones, but the boxes'
  // awards aren't granted.
  for (int i = ParseInt(At(words, 1)); i > 0; --i) {
    Draw(account, state);
    NextBoardIfEmpty(state);
  }
}

const Feature kBoxLottery([](Routes& routes) {
  routes.On<GetLittleMaryAwardDefineCommand>(GetAwardDefine);
  routes.On<GetLittleMaryDrawStateCommand>(GetDrawState);
  routes.On<DrawLittleMaryAwardCommand>(DrawAward);
  routes.On<ClaimLittleMaryDrawCountAwardCommand>(ClaimMilestone);
  routes.ScriptCommand("box-lottery", MakeDraws);
});

}  // namespace
}  // namespace zandrel::devserver
