// The poking lottery: 20 covered cards a round, 8 event coins a draw. A poked card shows an award drawn at random
// among the round's 17 common awards and 3 special ones; a special one ends the round, and the cards are covered
// again. An award drawn in a round that has ended is replaced by its better form from the next round on, so that a card
// drawn this round shows what it paid. Milestones of the event's draws are claimed in order, once each. `server poking
// draws N` makes N draws for the player; `server poking special` makes the next draw a special one.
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

constexpr int kCards = 20;
constexpr int kCommonAwards = 17;
constexpr int kFirstSpecialId = 101;
constexpr int kSpecialAwards = 3;
constexpr int kDrawCost = 8;

using enum CommonAwardType;

struct PokingState {
  int DrawCount = 0;
  int ClaimedDrawCountAwardID = 0;
  std::vector<DrawnAward> DrawnAwards;  // This round's.
  std::vector<int> DrawnPokingIDs;      // Those of the event's rounds that have ended: their better form is due.
  bool NextIsSpecial = false;
  RECORD(DrawCount, ClaimedDrawCountAwardID, DrawnAwards, DrawnPokingIDs, NextIsSpecial)
};

AwardDefine PokingAward(int id, bool better) {
  const int grade = better ? 2 : 1;
  if (id == kFirstSpecialId)
    return MakeAward(AutoChest, static_cast<int>(better ? ChestName::Legend : ChestName::Epic), 1);
  if (id == kFirstSpecialId + 1) return MakeAward(Diamond, 0, 100 * grade);
  if (id == kFirstSpecialId + 2) return MakeAward(Credit, 0, 2000 * grade);
  switch (id % 4) {
    case 0:
      return MakeAward(Credit, 0, (50 + id * 10) * grade);
    case 1:
      return MakeAward(Materia, 0, 10 * grade);
    case 2:
      return MakeAward(HonorCoin, 0, 6 * grade);
    default:
      return MakeAward(Diamond, 0, 3 * grade);
  }
}

std::vector<int> RoundIds() {
  std::vector<int> ids;
  for (int id = 1; id <= kCommonAwards; ++id) ids.push_back(id);
  for (int i = 0; i < kSpecialAwards; ++i) ids.push_back(kFirstSpecialId + i);
  return ids;
}

bool IsSpecial(int id) { return id >= kFirstSpecialId; }

const std::vector<DrawCountAwardDefine> kMilestones{{5, MakeAward(Credit, 0, 250)},
                                                    {10, MakeAward(Diamond, 0, 25)},
                                                    {20, MakeAward(AutoChest, static_cast<int>(ChestName::Gold), 1)},
                                                    {30, MakeAward(Materia, 0, 120)}};

GetPokingAwardDefineResultPackage GetAwardDefine(Account&) {
  GetPokingAwardDefineResultPackage answer{.DrawCountAwardDefines = kMilestones};
  for (const int id : RoundIds()) {
    for (const bool isDefault : {true, false}) {
      answer.PokingAwardDefines.push_back({.IsDefault = isDefault,
                                           .PokingID = id,
                                           .SpecialAward = IsSpecial(id),
                                           .AwardDefine = PokingAward(id, !isDefault)});
    }
  }
  return answer;
}

GetPokingLotteryDrawInfoResultPackage GetDrawInfo(Account& account) {
  Realm& realm = account.GetRealm();
  const EventDefine& event = CoinEventOf(realm);
  const PokingState& state = account.State<PokingState>();
  GetPokingLotteryDrawInfoResultPackage answer{.NoEvent = !IsCoinEventRunning(realm),
                                               .StartDate = event.StartTime,
                                               .EndDate = event.EndTime,
                                               .DrawSpentCoins = kDrawCost,
                                               .DrawCount = state.DrawCount,
                                               .ClaimedDrawCountAwardID = state.ClaimedDrawCountAwardID,
                                               .DrawnAwards = state.DrawnAwards,
                                               .DrawnPokingIDs = state.DrawnPokingIDs};
  for (int i = 0; i < kSpecialAwards; ++i) answer.SpecialAwards.push_back(kFirstSpecialId + i);
  return answer;
}

// The card's award among those the round has left; a special one starts the next round.
int Poke(Account& account, PokingState& state, int card) {
  const bool onlySpecial = std::exchange(state.NextIsSpecial, false);
  std::vector<int> left;
  for (const int id : RoundIds()) {
    const bool drawn =
        std::ranges::any_of(state.DrawnAwards, [id](const DrawnAward& award) { return award.PokingID == id; });
    if (!drawn && (!onlySpecial || IsSpecial(id))) left.push_back(id);
  }
  const int id = left.at(account.GetRealm().Random(0, Count(left)));
  ++state.DrawCount;
  state.DrawnAwards.push_back({card, id});
  if (IsSpecial(id)) {
    for (const DrawnAward& drawn : state.DrawnAwards) {
      if (!Contains(state.DrawnPokingIDs, drawn.PokingID)) state.DrawnPokingIDs.push_back(drawn.PokingID);
    }
    state.DrawnAwards.clear();
  }
  return id;
}

DrawPokingLotteryAwardResultPackage Draw(Account& account, const DrawPokingLotteryAwardPackage& request) {
  RequireCoinEvent(account.GetRealm());
  PokingState& state = account.State<PokingState>();
  const bool taken =
      std::ranges::any_of(state.DrawnAwards, [&](const DrawnAward& award) { return award.SlotID == request.SlotID; });
  if (request.SlotID < 0 || request.SlotID >= kCards || taken) {
    throw Refusal(static_cast<int>(DrawPokingLotteryAwardResult::ReadDrawStateFailed));
  }
  account.State<Wallet>().Spend(CurrencyType::EventCoin, kDrawCost, CoinEventResult::kEventCoinsShort);
  // The form that the board shows for the card: its better one once a past round drew it.
  const std::vector<int> due = state.DrawnPokingIDs;
  const int id = Poke(account, state, request.SlotID);
  return {.PokingID = id,
          .IsSpecialAward = IsSpecial(id),
          .Awards = GrantAwards(account, {PokingAward(id, Contains(due, id))})};
}

ClaimPokingDrawCountAwardResultPackage Claim(Account& account, const DrawCountRequest& request) {
  RequireCoinEvent(account.GetRealm());
  PokingState& state = account.State<PokingState>();
  const auto next = std::ranges::find_if(kMilestones, [&](const DrawCountAwardDefine& milestone) {
    return milestone.DrawCount > state.ClaimedDrawCountAwardID;
  });
  if (next == kMilestones.end() || next->DrawCount != request.DrawCount || state.DrawCount < next->DrawCount) {
    throw Refusal(static_cast<int>(ClaimPokingDrawCountAwardResult::Failed));
  }
  state.ClaimedDrawCountAwardID = next->DrawCount;
  return {.Awards = GrantAwards(account, {next->AwardDefine})};
}

// server poking draws N | special
void Script(Account& account, const Words& words) {
  PokingState& state = account.State<PokingState>();
  if (At(words, 0) == "special") {
    state.NextIsSpecial = true;
    return;
  }
  if (At(words, 0) != "draws") throw std::invalid_argument("poking draws N | special");
  for (int i = ParseInt(At(words, 1)); i > 0; --i) {
    int card = 0;
    while (std::ranges::any_of(state.DrawnAwards, [&](const DrawnAward& award) { return award.SlotID == card; }))
      ++card;
    Poke(account, state, card);
  }
}

const Feature kPokingLottery([](Routes& routes) {
  routes.On<GetPokingAwardDefineCommand>(GetAwardDefine);
  routes.On<GetPokingLotteryDrawInfoCommand>(GetDrawInfo);
  routes.On<DrawPokingLotteryAwardCommand>(Draw);
  routes.On<ClaimPokingDrawCountAwardCommand>(Claim);
  routes.ScriptCommand("poking", Script);
});

}  // namespace
}  // namespace zandrel::devserver
