/*
 * Works out and pays what a finished battle is worth to one player. PayBattleAward fills a single
 * award record while it pays credits, a chest, experience, season pass flags and trophies,
 * depending on the game mode, then stores the record and announces it. ClaimBattleAward later
 * hands that record to the client and pays nothing itself. The streak, the place in the chest
 * cycle and the unclaimed record are kept in the account's BattleTally.
 */
#include "devserver/battle/battle_awards.h"

#include <algorithm>

#include "devserver/battle/rules/battle.h"
#include "devserver/core/routes.h"
#include "devserver/heroes/heroes.h"
#include "devserver/modes/arena.h"
#include "devserver/rewards/awards.h"
#include "devserver/rewards/player_level.h"
#include "devserver/rewards/season_pass.h"
#include "devserver/store/chest_slots.h"
#include "devserver/store/chests.h"

namespace zandrel::devserver {
namespace {

constexpr int kTrophiesAtStake = 30;
constexpr int kTrophyGapForOneMore = 20;
constexpr int kMostTrophiesForGap = 10;
// From this arena rank on, a defeat costs the full amount; at rank 3 it costs half.
constexpr int kRanksUntilFullLoss = 6;
constexpr int kExpByResult[] = {2, 6, 4};    // By BattleResult.
constexpr int kFlagsByResult[] = {2, 5, 3};  // The season pass's, likewise.

// Wins go round this list.
constexpr ChestName kChestCycle[] = {ChestName::Silver, ChestName::Silver, ChestName::Gold,   ChestName::Silver,
                                     ChestName::Silver, ChestName::Gold,   ChestName::Silver, ChestName::Magic,
                                     ChestName::Silver, ChestName::Gold,   ChestName::Silver, ChestName::Giant};

// Beating a stronger opponent pays more, and the first ranks lose less than they win.
int TrophyChange(BattleResult result, const PlayerDeckInfo& own, const PlayerDeckInfo& other) {
  // With 1,000 trophies against 1,100 the gap is 5, so a win pays 35. The division drops the
  // remainder, so a difference below 20 changes nothing, and the clamp keeps a win between 20 and
  // 40.
  const int gap =
      std::clamp((other.Trophies - own.Trophies) / kTrophyGapForOneMore, -kMostTrophiesForGap, kMostTrophiesForGap);
  if (result == BattleResult::Draw) return 0;
  if (result == BattleResult::Win) return kTrophiesAtStake + gap;
  // With the same gap of 5, a defeat costs 25 at rank 6 or above. At rank 3 it is -25 * 3 / 6,
  // which is -12, since whole-number division rounds toward zero. Multiplying before dividing
  // keeps the fraction of the rank from becoming 0.
  return -(kTrophiesAtStake - gap) * std::min(own.PlayerArenaRank, kRanksUntilFullLoss) / kRanksUntilFullLoss;
}

// All the life that the player took from the opponent: in the rows, and in the duel that closes the last round.
int DamageDealt(const Battle& battle, int playerIndex) {
  return battle[OtherIndex(playerIndex)].State.TotalDamage + battle.ClosingDuel;
}

void PayWin(Account& account, ClaimBattleAwardResultPackage& award) {
  Realm& realm = account.GetRealm();
  const int rank = account.State<ArenaStanding>().Rank;
  int credits = realm.Memory<ArenaCatalog>().Credits.GetRewardCoin(rank);
  // The event holds a reference to the local variable, so what a listener changes is in `credits`
  // afterwards. Raising it before the next two lines makes the amount paid and the amount shown
  // agree.
  account.Raise(BattleCreditsWon{credits});
  GrantAwards(account, {MakeAward(CommonAwardType::Credit, 0, credits)});
  award.Awards.push_back({static_cast<int>(CommonAwardType::Credit), 0, credits});

  // The count is read before it goes up, so the first win takes the first entry. The eighth gives
  // the Magic chest, the twelfth the Giant one, and the thirteenth starts over with Silver.
  const ChestName kind = At(kChestCycle, account.State<BattleTally>().Wins++ % Count(kChestCycle));
  const int chestId = realm.Memory<ChestCatalog>().Chest(kind, rank).Id;
  // The client is shown the chest only if a slot took it.
  if (PutChestInSlot(account, chestId)) award.Awards.push_back({static_cast<int>(CommonAwardType::Chest), chestId, 1});
}

// What the heroes did in battle counts whatever the result. WinBattle is added on top for each
// hero of the deck, and only after a victory.
void CountDeeds(Account& account, const Battle& battle, int playerIndex) {
  for (const auto& [key, amount] : battle[playerIndex].Deeds) CountHeroDeed(account, key.first, key.second, amount);
  if (battle.ResultOf(playerIndex) != BattleResult::Win) return;
  for (const BattleHero& hero : At(battle.Setup.Loadouts, playerIndex).Deck.Heroes) {
    CountHeroDeed(account, hero.HeroID, HeroAchievementType::WinBattle, 1);
  }
}

ClaimBattleAwardResultPackage ClaimBattleAward(Account& account) {
  // Empties the list as it reads it, so a second claim finds nothing and is answered with
  // NoResult.
  const auto unclaimed = std::exchange(account.State<BattleTally>().Unclaimed, {});
  if (!unclaimed.empty()) return unclaimed.front();
  return {.PlayerID = account.Id(), .BattleResult = static_cast<int>(BattleResultType::NoResult)};
}

const Feature kBattleAwards([](Routes& routes) { routes.On<ClaimBattleAwardCommand>(ClaimBattleAward); });

}  // namespace

void PayBattleAward(Account& account, const Battle& battle, int playerIndex, std::int64_t roomId) {
  const GameMode mode = battle.Setup.GameMode;
  const BattleResult result = battle.ResultOf(playerIndex);
  const Side& opponent = battle[OtherIndex(playerIndex)];
  ClaimBattleAwardResultPackage award{.PlayerID = account.Id(),
                                      .RoomID = static_cast<int>(roomId),
                                      .GameMode = static_cast<int>(mode),
                                      .BattleResult = static_cast<int>(result),
                                      .OtherInfo = {DamageDealt(battle, playerIndex)}};
  // Other modes skip all payment, yet still leave a record with the result and the damage to
  // claim. Playground battles pay like arena ones here, but stay out of the trophies, the streak
  // and the hero deeds below.
  if (mode == GameMode::NormalGame || mode == GameMode::Playground) {
    // Paid before the trophies, so the credits and the chest go by the arena rank held before this
    // battle's trophies are added.
    if (result == BattleResult::Win) PayWin(account, award);
    AddPlayerExp(account, At(kExpByResult, result));
    award.SeasonPassExp = AddSeasonPassFlags(account, At(kFlagsByResult, result));
  }
  BattleTally& tally = account.State<BattleTally>();
  if (mode == GameMode::NormalGame) {
    award.Trophy = AddTrophies(account, TrophyChange(result, battle[playerIndex].Info, opponent.Info));
    // A draw ends the streak just as a defeat does.
    tally.SerialWins = result == BattleResult::Win ? tally.SerialWins + 1 : 0;
    CountDeeds(account, battle, playerIndex);
  }
  // Replaces an award that was not claimed. The player loses only the message, since the payment
  // was made when that battle ended.
  tally.Unclaimed = {award};
  // Comes last so that listeners find the award complete and the tally up to date.
  account.Raise(BattleFinished{battle, playerIndex, award});
}

}  // namespace zandrel::devserver
