/*
 * Plays a computer side's round in a fixed order: an arcane if it pays, a card switch, then an
 * order for the cards and a hero for each row. The moves can be refused by the rules they go
 * through, so a pick has to be settled before cards are switched. Care is rolled separately for
 * the switch, the cards and the heroes, so one round can mix careful and careless decisions.
 */
#include "devserver/battle/rules/computer.h"

#include <algorithm>

#include "devserver/battle/rules/arcanes.h"
#include "devserver/battle/rules/card_strategy.h"
#include "devserver/battle/rules/rows.h"

namespace zandrel::devserver {
namespace {

using Placement = std::array<int, kRowCount>;

constexpr float kPoorHandWorth = 1.4f;
constexpr float kSkillWorth = 0.6f;  // In attacks.
constexpr int kMostCardsSwitched = 3;

// A heal waits until its full value is missing: at 100 of 120 health, a heal of 25 is held back
// because only 20 are gone.
bool IsArcaneWorthIt(const Battle& battle, const Side& side) {
  const PlayerBattleState& state = side.State;
  switch (side.Arcane.SkillType) {
    case ArcaneSkillType::Heal:
      return state.CurrentMaxHP - state.CurrentHP >= ToInt(side.Arcane.EffectValue) &&
             !side.HasTeamBuff(TeamBuffType::TeamBuffBloodMutation);
    case ArcaneSkillType::AddShield:
      return state.CurrentShield * 2 < state.CurrentMaxShield;
    case ArcaneSkillType::SwitchPokerHand:
      return Worth(battle.Rules, ArrangeGreedily(side.Round.Cards)) < kPoorHandWorth;
    default:
      return true;
  }
}

void KeepBestPick(const Rulebook& rules, Side& side) {
  std::vector<PokerCard> others = side.Round.Owed.Drawn;
  const std::span<const PokerCard> dealt = std::span(side.Round.Cards).first(kDeckCardCount);
  // Each candidate is tried alone with the dealt cards. The best one leaves this list and so stays
  // in the hand; the others go back. Drawn must hold at least one card.
  others.erase(std::ranges::max_element(others, {}, [&](const PokerCard& candidate) {
    std::vector<PokerCard> cards(dealt.begin(), dealt.end());
    cards.push_back(candidate);
    return Worth(rules, ArrangeGreedily(cards));
  }));
  ReturnCards(side, others);
}

Reports SwitchIdleCards(Battle& battle, int playerIndex) {
  Side& side = battle[playerIndex];
  std::vector<PokerCard> idle = IdleCards(ArrangeGreedily(side.Round.Cards));
  // This can only shorten the list: 5 idle cards with 2 switches left become 2. If none are idle,
  // SwitchCards refuses the count of 0 and nothing is returned.
  idle.resize(std::min({Count(idle), side.State.SwitchPokerCount, kMostCardsSwitched}));
  Reports reports = SwitchCards(battle, playerIndex, Count(idle));
  if (!reports.empty()) ReturnCards(side, idle);
  return reports;
}

// Expected attacks times the hero's attack. With a win chance of 0.5, a class multiplier of 2 and
// a skill that needs a win, 100 attack is worth (1 + 0.6 * 0.5) * 100 = 130.
float HeroWorth(const Rulebook& rules, const Side& side, const HeroSlot& slot, RowType row, const PokerHand& hand) {
  const float win = WinChance(row, hand.Score);
  float attacks = win * rules.RankClassMulti(row, hand.HandRankClass);
  if (DoesHandFireSkill(slot, row, hand, side.State.PosBuffInfo)) {
    const RowBattleResultRule rule = slot.Hero.Skill.RowBattleResultRule;
    attacks += kSkillWorth * (rule == RowBattleResultRule::Win ? win : rule == RowBattleResultRule::Lose ? 1 - win : 1);
  }
  return attacks * static_cast<float>(slot.Hero.Attack);
}

std::vector<Placement> AllowedPlacements(const Side& side) {
  std::vector<Placement> placements;
  for (int front = 0; front < kHandHeroCount; ++front) {
    for (int middle = 0; middle < kHandHeroCount; ++middle) {
      for (int back = 0; back < kHandHeroCount; ++back) {
        if (const Placement heroes{front, middle, back}; CanPlaceHeroes(side, heroes)) placements.push_back(heroes);
      }
    }
  }
  return placements;
}

Placement BestPlacement(const Rulebook& rules, const Side& side, std::span<const PokerCard> cards) {
  const auto hands = PokerCardTool::GetPokerHands(cards);
  // The cards are already in order, so the hands are fixed and only the heroes vary.
  return std::ranges::max(AllowedPlacements(side), {}, [&](const Placement& heroes) {
    float worth = 0;
    for (const RowType row : kRowTypes) {
      worth += HeroWorth(rules, side, At(side.State.HeroSlots, At(heroes, row)), row, At(hands, row));
    }
    return worth;
  });
}

// A deck that was stacked is played in its order.
Placement AnyPlacement(Battle& battle, int playerIndex) {
  std::vector<Placement> placements = AllowedPlacements(battle[playerIndex]);
  if (!At(battle.Setup.Loadouts, playerIndex).IsDrawnInOrder) battle.Luck.Shuffle(placements);
  return At(placements, 0);
}

}  // namespace

Reports Computer::Deploy(Battle& battle, int playerIndex) const {
  Side& side = battle[playerIndex];
  if (side.State.ReadyForRound) return {};
  // Read before the arcane, so the switch depends on how the round began; the arranging step below
  // reads the flag afresh.
  const bool isDealFixed = side.Round.IsArranged;

  Reports reports;
  if (UsesTricks && CanLaunchArcane(side) && IsArcaneWorthIt(battle, side)) {
    reports = LaunchArcane(battle, playerIndex);
    if (side.Round.Owed.IsPick) KeepBestPick(battle.Rules, side);
  }
  if (UsesTricks && !isDealFixed && battle.Luck.Chance(Care)) {
    for (Report& report : SwitchIdleCards(battle, playerIndex)) reports.push_back(std::move(report));
  }

  // A copy, because finishing reorders Round.Cards while it still reads the wanted order from this
  // list.
  std::vector<PokerCard> cards = side.Round.Cards;
  if (!side.Round.IsArranged)
    cards = battle.Luck.Chance(Care) ? ArrangeWell(battle.Rules, cards) : ArrangeGreedily(cards);
  const bool placesWithCare = !At(battle.Setup.Loadouts, playerIndex).IsDrawnInOrder && battle.Luck.Chance(Care);
  const Placement heroes =
      placesWithCare ? BestPlacement(battle.Rules, side, cards) : AnyPlacement(battle, playerIndex);

  // Skills that count seconds see the pace of a person: from half of the time left to four fifths.
  const int seconds = battle.Setup.RoundSeconds;
  // With 30 seconds this is 15 plus 0 to 9, so 15 to 24; the 1 makes the upper end reachable.
  FinishArrangement(side, cards, heroes, seconds / 2 + battle.Luck.Below(seconds * 3 / 10 + 1));
  return reports;
}

}  // namespace zandrel::devserver
