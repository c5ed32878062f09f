// A battle as the rules see it: two sides and a round. Nothing in this folder knows sockets, clocks or accounts.
// docs/match-rules.md tells the rules in words.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <random>
#include <vector>

#include "battle/model/battle_settings.h"
#include "battle/model/poker/rank_class.h"
#include "battle/model/records/round_result.h"
#include "boosts/model/rune_tables.h"
#include "devserver/decks/decks.h"
#include "devserver/heroes/catalog.h"
#include "net/protocols/heroes/achievements.h"

namespace zandrel::devserver {

inline constexpr LimitValueDefine kLimits;
inline constexpr std::array kPlayerIndexes{0, 1};
inline constexpr int kNoHeroChosen = -1;

constexpr int OtherIndex(int playerIndex) { return 1 - playerIndex; }

// What a player brings.
struct Loadout {
  PlayerDeckInfo Info;  // Name and standing; the battle works out the rest.
  BattleDeck Deck;
  bool IsDrawnInOrder = false;
};

struct BattleSetup {
  zandrel::GameMode GameMode = zandrel::GameMode::NormalGame;
  BattleRoomMode RoomMode = BattleRoomMode::NormalMode;
  int MaxRound = 5;
  int RoundSeconds = 90;
  int ChallengeID = 0;  // The challenge that the battle is fought for, in a challenge battle.
  BattleStrongholdState Stronghold;
  int MonsterIndex = 1;     // Matters only in a stronghold.
  int GuildWarDeckID = -1;  // The guild deck that fights it, which rests after the battle; -1 for none.
  int GuildWarSeason = 0;   // The index of the war's season that the stronghold belongs to.
  std::array<Loadout, kPlayerCount> Loadouts;
};

// Cards that were drawn on the promise that `Count` cards come back.
struct OwedCards {
  std::vector<PokerCard> Drawn;
  int Count = 0;
  bool IsPick = false;  // They must come from the drawn ones.
};

// What a side holds and has done in the present round.
struct Deployment {
  std::vector<PokerCard> Cards;  // As last arranged: the three rows, then the spare ones.
  std::array<int, kRowCount> Heroes{kNoHeroChosen, kNoHeroChosen, kNoHeroChosen};  // Hand indexes.
  bool IsArranged = false;  // Somebody chose the order of `Cards`.
  OwedCards Owed;
  ArcaneRecord Arcane;
  float AttackRise = 1;
  float AttackFall = 1;
  std::array<bool, kHandHeroCount> HasChangedForm{};
  int RemainSeconds = 0;
};

// Takes the place of chance, once: for scripts and taught battles.
struct Fixes {
  std::vector<PokerCard> Deal;                            // The next deal begins with these.
  std::vector<PokerCard> Draws;                           // The next cards drawn by a switch or an arcane.
  std::array<std::optional<HeroCard>, kRowCount> Heroes;  // Take the rows of those chosen, in every round.
  std::array<std::optional<BattleResult>, kRowCount> Outcomes;
  std::array<std::vector<SkillEffect>, kRowCount> Effects;  // In place of the row hero's skill.
};

// What the last round leaves for the next one's opening.
struct Carryover {
  int RowsLost = 0;
  bool HasStruck = false;
  bool WasStricken = false;
  int BlindCards = 0;
  std::vector<HeroCard> ComingBack;
};

struct Side {
  PlayerDeckInfo Info;
  ArcaneEffectDefine Arcane;
  MasteryTotals Talents;
  PlayerBattleState State;
  std::vector<HeroCard> Pile;  // Drawn from the front.
  std::vector<HeroCard> Discards;
  Deployment Round;
  Carryover Last;
  Fixes Fixed;
  bool HasSwitchedCards = false;
  bool IsImmortal = false;
  std::map<std::pair<int, HeroAchievementType>, int> Deeds;  // By hero id.

  // These keep to the bounds that the client keeps to. None of them kills.
  void Heal(int amount);  // Hurts under blood mutation.
  void LoseLife(int amount);
  void AddShield(int amount);
  void AddMana(int amount);
  void AddSwitchCards(int amount);

  bool HasTeamBuff(TeamBuffType type) const;
  bool IsArcaneCharged() const { return State.CurrentPokerMana >= Info.MaxPokerMana && State.LockArcane == 0; }
};

class Dice {
 public:
  explicit Dice(uint32_t seed) : engine_(seed) {}

  int Below(int count) { return static_cast<int>(engine_() % static_cast<uint32_t>(count)); }
  bool Chance(float probability) { return static_cast<float>(Below(kSteps)) < probability * kSteps; }
  template <class Items>
  void Shuffle(Items& items) {
    for (int left = Count(items); left > 1; --left) std::swap(At(items, left - 1), At(items, Below(left)));
  }

 private:
  static constexpr int kSteps = 1000;

  std::mt19937 engine_;
};

// The tables that the rules read.
class Rulebook {
 public:
  explicit Rulebook(const HeroCatalog& heroes);

  float RankClassMulti(RowType row, RankClass rankClass) const;
  HeroCard MakeHeroCard(const BattleHero& hero) const;
  // The effects of one branch of the skill in force, at the hero's level.
  std::vector<SkillEffectRule> EffectsOf(const HeroCard& hero, SkillGroup group) const;
  static float ValueOf(const SkillEffectRule& effect, const HeroCard& hero);
  const RuneDefineInfo& Rune(int runeId) const { return runes_.GetRuneDefine(runeId); }

  const HeroCatalog& Heroes;

 private:
  Skill MakeSkill_(int skillId) const;

  PokerRankClassAdditionTable additions_;
  RuneDefineTable runes_;
};

struct Battle {
  Battle(const Rulebook& rules, BattleSetup setup, uint32_t seed);

  Side& operator[](int playerIndex) { return At(Sides, playerIndex); }
  const Side& operator[](int playerIndex) const { return At(Sides, playerIndex); }

  StartBattlePacket StartPacket(int playerIndex) const;
  std::vector<PlayerBattleState> States() const { return {Sides[0].State, Sides[1].State}; }

  // Cards that nobody holds; once those run out, cards that this side doesn't hold. `wanted` narrows the pack.
  std::vector<PokerCard> DrawCards(int playerIndex, int count, CardMask wanted = kWholePack);
  CardMask FreeCards() const;
  std::vector<RowType> RandomRows(int count);

  bool IsOver() const { return Outcome.has_value(); }
  BattleResult ResultOf(int playerIndex) const;
  void Surrender(int playerIndex) { Outcome = playerIndex == 0 ? BattleResult::Lose : BattleResult::Win; }

  const Rulebook& Rules;
  BattleSetup Setup;
  std::array<Side, kPlayerCount> Sides;
  int Round = 0;
  std::optional<BattleResult> Outcome;  // For player 0.
  // Where both stand after the last round, the client plays a duel out in which each side loses the weaker one's life.
  // The rows' damage doesn't count it, as the rounds' records say.
  int ClosingDuel = 0;
  Dice Luck;
};

}  // namespace zandrel::devserver
