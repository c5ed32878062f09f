// Fire chests: each card has a few alternatives of the same worth, and nothing is paid until the player has chosen.
#include <algorithm>

#include "devserver/app/system_define.h"
#include "devserver/boosts/arcanes.h"
#include "devserver/core/routes.h"
#include "devserver/heroes/catalog.h"
#include "devserver/rewards/awards.h"
#include "devserver/store/chests.h"
#include "net/protocols/rewards/fire_chests.h"

namespace zandrel::devserver {
namespace {

// A slot holds the drawn card and this many alternatives, while the whole chest shares this many
// replacements. Even if all 3 are spent on one slot, its index, counted from 0, stops at 3, the
// last of 4 candidates. More replacements than alternatives would run past the end.
constexpr int kReplacements = 3;
// Bounds the redraws, since a pool with a single item would otherwise loop forever. When the tries
// run out, the candidate repeats the one before it.
constexpr int kTriesForAnotherItem = 20;

struct OpenedFireChests {
  std::vector<FireChestState> Chests;
  int LastUID = 0;
  RECORD(Chests, LastUID)
};

// A hero is exchanged for one of the same rarity. Whatever else comes in gets an arcane's id, so
// callers must keep other types out.
int DrawItemLike(Realm& realm, const AwardDefine& card, int arenaRank) {
  if (card.Type() == CommonAwardType::Hero)
    return DrawHero(realm, realm.Memory<HeroCatalog>().Heroes.GetHeroRarityById(card.AwardItemID), arenaRank);
  const std::vector<ArcaneIDType> ids = realm.Memory<BoostCatalog>().Arcanes.GetAllIDs();
  return static_cast<int>(At(ids, realm.Random(0, Count(ids))));
}

FireChestReward DrawCandidates(Realm& realm, const AwardDefine& first, int arenaRank) {
  FireChestReward slot{.Defines = {first}};
  while (Count(slot.Defines) <= kReplacements) {
    AwardDefine next = slot.Defines.back();
    // Starting as a copy of the previous candidate, `next` is drawn at least once. Only neighbours
    // are compared, so a slot may hold A, B, A, C, but a replacement still shows a change.
    for (int tries = 0; tries < kTriesForAnotherItem && next.AwardItemID == slot.Defines.back().AwardItemID; ++tries)
      next.AwardItemID = DrawItemLike(realm, first, arenaRank);
    slot.Defines.push_back(next);
  }
  return slot;
}

GetFireChestStateResultPackage GetFireChestState(Account& account) {
  Realm& realm = account.GetRealm();
  OpenedFireChests& opened = account.State<OpenedFireChests>();
  // Taking the list out of the belongings opens each waiting chest once. Later calls return the
  // stored chests with the same candidates, so asking again cannot reroll them.
  for (const int chestId : std::exchange(account.State<Belongings>().FireChests, {})) {
    const ChestDefineData& chest = realm.Memory<ChestCatalog>().Chest(chestId);
    FireChestState state{.FireChestID = chestId,
                         .ChestType = chest.Type,
                         .UID = ++opened.LastUID,
                         .ReplaceCount = kReplacements,
                         .RemainReplaceCount = kReplacements};
    for (const AwardDefine& card : DrawChest(realm, chest)) {
      // Credits get no slot and are not paid by the claim; DrawItemLike would give them arcane
      // ids.
      if (card.Type() != CommonAwardType::Credit) state.Rewards.push_back(DrawCandidates(realm, card, chest.ArenaRank));
    }
    opened.Chests.push_back(state);
  }
  return {opened.Chests};
}

// The reference points into the account's vector, so adding or erasing chests invalidates it.
FireChestState& ChestNamed(Account& account, int uid) {
  std::vector<FireChestState>& chests = account.State<OpenedFireChests>().Chests;
  const auto chest = std::ranges::find(chests, uid, &FireChestState::UID);
  if (chest == chests.end()) throw Refusal();
  return *chest;
}

std::vector<int> ChoicesOf(const FireChestState& chest) {
  std::vector<int> indexes;
  for (const FireChestReward& slot : chest.Rewards) indexes.push_back(slot.Index);
  return indexes;
}

ReplaceNextFireChestRewardResultPackage ReplaceNextFireChestReward(Account& account,
                                                                   const ReplaceNextFireChestRewardPackage& request) {
  FireChestState& chest = ChestNamed(account, request.UID);
  if (!HasIndex(chest.Rewards, request.RewardIndex)) throw Refusal();
  FireChestReward& slot = At(chest.Rewards, request.RewardIndex);
  // The request names the choice that the client saw. If a request for index 0 arrives twice, the
  // second finds index 1 and gets the current choices without using up another replacement.
  if (slot.Index != request.CurrentSelectedIndex)
    return {ReplaceNextFireChestRewardResult::kAlreadyReplaced, ChoicesOf(chest), chest.RemainReplaceCount};
  // Checked after the repeat above, so that resending the last replacement still gets an answer
  // instead of a refusal.
  if (chest.RemainReplaceCount == 0) throw Refusal();
  ++slot.Index;
  --chest.RemainReplaceCount;
  return {0, ChoicesOf(chest), chest.RemainReplaceCount};
}

ClaimFireChestResultPackage ClaimFireChest(Account& account, const ClaimFireChestPackage& request) {
  // A copy, because the stored chest is erased before its slots are read for the awards.
  const FireChestState chest = ChestNamed(account, request.UID);
  // The client must name the current choice of every slot, in slot order, so an outdated view
  // cannot claim cards it did not show.
  if (request.CurrentSelectedIndexes != ChoicesOf(chest)) throw Refusal();
  std::erase_if(account.State<OpenedFireChests>().Chests,
                [&](const FireChestState& other) { return other.UID == chest.UID; });
  std::vector<AwardDefine> cards;
  for (const FireChestReward& slot : chest.Rewards) cards.push_back(At(slot.Defines, slot.Index));
  return {.AppliedAwards = GrantAwards(account, cards)};
}

FireChestRankProbDefine OddsOf(const ChestCatalog& catalog, const ChestDefineData& chest) {
  // The expected number of cards: 2 guaranteed and a 25 percent chance of another make 2.25.
  const auto expected = [](int guaranteed, float percent) { return static_cast<float>(guaranteed) + percent / 100; };
  FireChestRankProbDefine odds{.FireChestID = chest.Id, .RequestArenaRank = chest.ArenaRank, .HeroProb = {0, 0, 0, 0}};
  if (const auto* heroes = catalog.Heroes.Find(chest.AwardIdOf(CommonAwardType::Hero))) {
    odds.HeroNum = heroes->TotalHeroReward;
    odds.HeroProb = {0, expected(heroes->RarityChance, heroes->ChancesRarity),
                     expected(heroes->EpicChance, heroes->ChancesEpic),
                     expected(heroes->LegendChance, heroes->ChancesLegend)};
  }
  if (const auto* arcanes = catalog.Arcanes.Find(chest.AwardIdOf(CommonAwardType::Arcane)))
    odds.ArcaneProb = static_cast<float>(arcanes->Amount) + arcanes->Chance;
  return odds;
}

GetFireChestProbDefineResultPackage GetFireChestProbDefine(Realm& realm) {
  using enum ChestName;
  const ChestCatalog& catalog = realm.Memory<ChestCatalog>();
  GetFireChestProbDefineResultPackage answer;
  for (const ChestName kind : {FireChestNormal, FireChestLegend, FireChestArcane, FireChestLucky}) {
    FireChestProbDefine& define = answer.FireChestProbDefines.emplace_back(FireChestProbDefine{.ChestType = kind});
    // From the qualifying grounds, rank 0, whose page of odds the game shows too, with the first rank's chests.
    for (int rank = 0; rank <= SystemDefine().ChestDefine.MaximumChestRank; ++rank) {
      FireChestRankProbDefine& odds =
          define.RankProbDefines.emplace_back(OddsOf(catalog, catalog.Chest(kind, std::max(rank, 1))));
      // OddsOf has written the chest's own rank, which is 1 for the page of rank 0.
      odds.RequestArenaRank = rank;
    }
  }
  return answer;
}

const Feature kFireChests([](Routes& routes) {
  routes.On<GetFireChestStateCommand>(GetFireChestState);
  routes.On<ReplaceNextFireChestRewardCommand>(ReplaceNextFireChestReward);
  routes.On<ClaimFireChestCommand>(ClaimFireChest);
  routes.On<GetFireChestProbDefineCommand>(GetFireChestProbDefine);
});

}  // namespace

}  // namespace zandrel::devserver
