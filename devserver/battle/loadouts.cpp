/*
 * Builds what each side brings into a battle: a player's loadout from the account's state, a
 * computer's from a trophy count. MakeComputer turns trophies into a rank and the rank into a row
 * of kStrengths, which sets levels, care and handicap. Sparring partners and monsters start as
 * computers with 0 trophies. FitToMode rebuilds the heroes of a finished loadout for the modes
 * that want even teams. Random choices all draw on the realm, so adding or moving a draw changes
 * the ones after it.
 */
#include "devserver/battle/loadouts.h"

#include <algorithm>

#include "devserver/app/accounts.h"
#include "devserver/battle/battle_awards.h"
#include "devserver/boosts/arcanes.h"
#include "devserver/heroes/heroes.h"
#include "devserver/modes/arena.h"

namespace zandrel::devserver {
namespace {

constexpr int kDeckSize = Count(kStartingHeroes);
constexpr int kEvenGroundLevel = 5;
constexpr int kMonsters[] = {90004, 90001, 90002, 90003};
constexpr int kMonsterOccupancy = 10000;
// The upper end of realm.Random is left out, as AnyOf relies on, so a computer made for 110
// trophies shows 85 to 134, or its rank's required trophies if that is more.
constexpr int kTrophySpread = 25;

constexpr const char* kComputerNames[] = {"Ashwing", "Bramble", "Corvin",  "Dunmere", "Elsbeth", "Foxglove", "Garrow",
                                          "Hazel",   "Isolde",  "Juniper", "Kestrel", "Larkin",  "Mirelle",  "Nettle",
                                          "Osric",   "Pike",    "Quill",   "Rowan",   "Sorrel",  "Tamsin"};

struct Strength {
  int HeroLv;
  int ArcaneLv;
  float Care;
  float Handicap;  // On attack and life. Levels can't go below a new player's.
};

// By arena rank, from 1.
constexpr Strength kStrengths[] = {
    {1, 1, 0, 0.72f},     {1, 1, 0.1f, 0.8f},   {1, 1, 0.25f, 0.9f}, {2, 2, 0.35f, 0.92f},
    {3, 2, 0.45f, 0.95f}, {4, 3, 0.55f, 0.97f}, {5, 3, 0.65f, 1},    {6, 4, 0.75f, 1},
    {7, 4, 0.85f, 1},     {8, 5, 0.9f, 1},      {9, 5, 1, 1},        {10, 6, 1, 1},
};

struct ServerRulebook : Rulebook {
  // Lets the realm's Memory hold a rulebook that is tied to the same realm's hero catalog.
  explicit ServerRulebook(Realm& realm) : Rulebook(realm.Memory<HeroCatalog>()) {}
};

template <class Items>
auto AnyOf(Realm& realm, const Items& items) {
  // The items must not be empty, as there would be no index to draw.
  return At(items, realm.Random(0, Count(items)));
}

std::vector<int> ShuffledHeroes(Realm& realm, int rank) {
  std::vector<int> ids;
  for (const HeroRarity rarity : EnumValues<HeroRarity>()) {
    for (const int id : realm.Memory<HeroCatalog>().CollectibleHeroes(rarity, rank)) ids.push_back(id);
  }
  // The ids were gathered rarity by rarity; unshuffled, the first rarities would fill the team,
  // since MakeTeam takes ids from the front.
  Dice(realm.RandomEngine()()).Shuffle(ids);
  return ids;
}

}  // namespace

const Rulebook& RulebookOf(Realm& realm) { return realm.Memory<ServerRulebook>(); }

std::vector<BattleHero> MakeTeam(Realm& realm, std::span<const int> heroIds, int level) {
  std::vector<BattleHero> team;
  for (int slot = 0; slot < kDeckSize; ++slot) {
    // Repeats the ids when there are too few, so two ids alternate as A B A B, and ignores those
    // beyond the deck's size. An empty list would divide by zero.
    team.push_back(realm.Memory<HeroCatalog>().MakeBattleHero(At(heroIds, slot % Count(heroIds)), level));
  }
  return team;
}

Contender MakePlayer(Account& account) {
  const Profile& profile = account.State<Profile>();
  const ArenaStanding& standing = account.State<ArenaStanding>();
  const PlayerDeckInfo info{.PlayerName = profile.Name,
                            .HeroSkins = account.State<HeroCollection>().EquippedSkins,
                            .PlayerLv = profile.Lv,
                            .PlayerArenaRank = standing.Rank,
                            .Trophies = standing.Trophies,
                            .SerialWins = account.State<BattleTally>().SerialWins};
  return {.PlayerId = account.Id(), .Loadout = {info, GetBattleDeck(account)}};
}

Contender MakeComputer(Realm& realm, int trophies) {
  const ArenaRankDefineTable& ranks = realm.Memory<ArenaCatalog>().Ranks;
  // Clamped to the rows of kStrengths, so ranks above 12 play like rank 12. Rank 4 reads row 3:
  // heroes and arcane at level 2.
  const int rank = std::clamp(ranks.ConvertTrophiesToRank(trophies), 1, Count(kStrengths));
  const Strength& strength = At(kStrengths, rank - 1);

  Contender computer{.Computer = {.Care = strength.Care}};
  computer.Loadout.Info = {.PlayerName = AnyOf(realm, kComputerNames),
                           .PlayerLv = 2 * rank - 1,
                           .PlayerArenaRank = rank,
                           .Trophies = std::max(trophies + realm.Random(-kTrophySpread, kTrophySpread),
                                                ranks.GetRankTrophiesRequired(rank))};
  BattleDeck& deck = computer.Loadout.Deck;
  deck.Heroes = MakeTeam(realm, ShuffledHeroes(realm, rank), strength.HeroLv);
  // Weakens the finished heroes: an attack of 100 becomes 72 at rank 1 and stays 100 from rank 7
  // on. Heroes made anew later, as in MakeMonster and FitToMode, don't carry the handicap.
  for (BattleHero& hero : deck.Heroes) {
    hero.Attack = RoundToInt(strength.Handicap * static_cast<float>(hero.Attack));
    hero.Hp = RoundToInt(strength.Handicap * static_cast<float>(hero.Hp));
  }
  // The plainer arcanes have the lower numbers.
  const int arcaneCount = static_cast<int>(ArcaneIDType::EnhanceStrikeAttack) + 1;
  // Each rank opens two more arcanes: rank 1 draws from numbers 0 to 2, rank 2 from 0 to 4, until
  // arcaneCount caps the range.
  const auto arcane = static_cast<ArcaneIDType>(realm.Random(0, std::min(1 + 2 * rank, arcaneCount)));
  deck.Arcane = realm.Memory<BoostCatalog>().ArcaneEffect(arcane, strength.ArcaneLv);
  return computer;
}

Contender MakeSparringPartner(Realm& realm) { return MakeComputer(realm, 0); }

Contender MakeMonster(Realm& realm) {
  Contender monster = MakeComputer(realm, 0);
  // Only the heroes are swapped; the name, arcane and care remain those of a computer of the
  // lowest strength.
  monster.Loadout.Deck.Heroes = MakeTeam(realm, kMonsters, 1);
  return monster;
}

BattleStrongholdState MonsterStronghold() {
  return {.Mode = BattleStrongholdState::kImmortalMonsterMode,
          .StrongholdID = 1,
          .StrongholdOccupancy = kMonsterOccupancy,
          .StrongholdRemainOccupancy = kMonsterOccupancy};
}

// Modes without a branch here leave the heroes as they are.
void FitToMode(Realm& realm, Loadout& loadout, BattleRoomMode mode) {
  std::vector<BattleHero>& heroes = loadout.Deck.Heroes;
  if (mode == BattleRoomMode::SameLevelMode) {
    // Only the ID is carried over; the hero's former level and stats are dropped.
    for (BattleHero& hero : heroes) hero = realm.Memory<HeroCatalog>().MakeBattleHero(hero.HeroID, kEvenGroundLevel);
  } else if (mode == BattleRoomMode::DefaultTeamMode) {
    heroes = MakeTeam(realm, kStartingHeroes, kEvenGroundLevel);
  } else if (mode == BattleRoomMode::TowHeroesMode) {
    // Passing the top rank draws from the widest pool, whatever the player's own rank. Each call
    // shuffles anew, so two loadouts can get different pairs.
    const std::vector<int> ids = ShuffledHeroes(realm, Count(kStrengths));
    heroes = MakeTeam(realm, std::span(ids).first(2), kEvenGroundLevel);
  }
}

const std::vector<BattleRoomMode>& PlaygroundModes() {
  using enum BattleRoomMode;
  // Built on the first call and then shared, so the returned reference stays valid.
  static const std::vector kModes{WithoutTrophyNormalMode, ArcaneEnergyFullMode, DefaultTeamMode,
                                  PokerThreeSuitsMode,     PokerSmallCardMode,   PokerBigCardMode,
                                  RemnantBloodMode,        TowHeroesMode,        SameLevelMode};
  return kModes;
}

}  // namespace zandrel::devserver
