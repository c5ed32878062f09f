/*
 * Carries out the moves of the arranging phase on a side's Round and State. Round.Cards is the
 * whole hand with the chosen deck at its front, and Round.Owed is the debt that a switch opens and
 * ReturnCards or AbandonSwitch closes. An arrangement may be noted repeatedly, until
 * FinishArrangement or ForceArrangement sets ReadyForRound; from then on the moves here are
 * refused.
 */
#include "devserver/battle/rules/deployment.h"

#include <algorithm>

#include "battle/model/records/server_packets.h"
#include "battle/model/rules/hero_slot_rules.h"
#include "devserver/battle/rules/card_strategy.h"
#include "devserver/battle/rules/lasting_effects.h"

namespace zandrel::devserver {
namespace {

using Talent = MasteryEffectType;

// Each card is in `held`, and named once.
bool AreAmong(std::span<const PokerCard> cards, std::span<const PokerCard> held) {
  return std::ranges::all_of(
      cards, [&](const PokerCard& card) { return Contains(held, card) && std::ranges::count(cards, card) == 1; });
}

void Remove(std::vector<PokerCard>& held, std::span<const PokerCard> cards) {
  std::erase_if(held, [&](const PokerCard& card) { return Contains(cards, card); });
}

// The rest keep their order behind them, and every card its mark.
void MoveToFront(std::vector<PokerCard>& held, std::span<const PokerCard> cards) {
  // The sort key is a card's place in `cards`, and unlisted cards share the key past the end. A B
  // C D with C A listed gets the keys 1 2 0 2 and becomes C A B D. `cards` must not be a view of
  // `held`.
  std::ranges::stable_sort(held, {},
                           [&](const PokerCard& card) { return std::ranges::find(cards, card) - cards.begin(); });
}

// A pick that is still open lends one card, not all that it shows.
bool UsesUnpaidCards(const OwedCards& owed, std::span<const PokerCard> cards) {
  // If a pick shows 3 cards and 2 are owed, one may be used; a second makes 2 > 1 and is refused.
  const auto used = std::ranges::count_if(cards, [&](const PokerCard& card) { return Contains(owed.Drawn, card); });
  return owed.IsPick && used > Count(owed.Drawn) - owed.Count;
}

bool IsFree(const Side& side, int handIndex) {
  const std::vector<HeroSlot>& hand = side.State.HeroSlots;
  return HasIndex(hand, handIndex) &&
         !HeroSlotParseTool::IsHeroHasBuff(At(hand, handIndex), SlotBuffType::BuffLockSlot);
}

// The row that the hero is bound to, if it is mad.
std::optional<int> MadRow(const HeroSlot& slot) {
  if (!HeroSlotParseTool::IsHeroHasBuff(slot, SlotBuffType::BuffMad)) return std::nullopt;
  return HeroSlotParseTool::GetMadTargetRow(slot);
}

// Mad heroes claim their rows first, and whoever they push out can fill a gap afterwards. If hero
// 2 is bound to the first row, 0 1 2 turns into 2 1 empty, and then a free hero 0 makes it 2 1 0.
// A row stays empty if no free hero is left.
void FillEmptyRows(Side& side) {
  std::array<int, kRowCount>& rows = side.Round.Heroes;
  for (int index = 0; index < kHandHeroCount; ++index) {
    const std::optional<int> row = MadRow(At(side.State.HeroSlots, index));
    if (!row) continue;
    std::ranges::replace(rows, index, kNoHeroChosen);
    At(rows, *row) = index;
  }
  for (int& hero : rows) {
    for (int index = 0; index < kHandHeroCount && hero == kNoHeroChosen; ++index) {
      if (IsFree(side, index) && !Contains(rows, index)) hero = index;
    }
  }
}

SwitchCardMasteryEffectSendPacket FireSwitchTalents(Battle& battle, int switcher) {
  SwitchCardMasteryEffectSendPacket fired;
  const auto fire = [&](int index, Category category, Talent talent) {
    const MasteryTotals& talents = battle[index].Talents;
    if (talents[talent] == 0) return;
    // An attack bonus is sent as a multiplier, so a talent of 0.25 becomes 1.25; the other
    // categories send the plain amount.
    const float value = category == Category::CategoryHeroAtk ? 1 + talents[talent] : talents[talent];
    fired.Effects.push_back({index, {category, value}});
    ApplyMasteryEffect(battle[index], fired.Effects.back().Effect);
  };
  fire(switcher, Category::CategoryShield, Talent::SwitchCardToChargeShield);
  fire(OtherIndex(switcher), Category::CategoryHP, Talent::RecoverHPWhenOppoSwitchCard);
  // The exchange marks the first switch even if neither side has a talent for it, so a later
  // switch can't fire these two.
  if (!std::exchange(battle[switcher].HasSwitchedCards, true)) {
    fire(switcher, Category::CategoryHP, Talent::FirstTimeSwitchCardToRecoverHP);
    fire(OtherIndex(switcher), Category::CategoryHeroAtk, Talent::AddAllHeroCardAtkWhenOppoFirstTimeSwitchCard);
  }
  return fired;
}

}  // namespace

// A mad hero has to be in its bound row, so a placement that leaves it out is refused as well. The
// count is checked first, which keeps the row lookup below in range.
bool CanPlaceHeroes(const Side& side, std::span<const int> heroes) {
  if (Count(heroes) != kRowCount) return false;
  for (const int hero : heroes) {
    if (!IsFree(side, hero) || std::ranges::count(heroes, hero) > 1) return false;
  }
  for (int index = 0; index < kHandHeroCount; ++index) {
    const std::optional<int> row = MadRow(At(side.State.HeroSlots, index));
    if (row && At(heroes, *row) != index) return false;
  }
  return true;
}

// Bad cards refuse the whole note, but a bad hero only leaves its row empty: 1 1 2 is kept as 1
// empty 2. Earlier hero choices are wiped, not merged.
bool NoteArrangement(Side& side, std::span<const PokerCard> cards, std::span<const int> heroes) {
  Deployment& round = side.Round;
  if (side.State.ReadyForRound || Count(cards) < kDeckCardCount || !AreAmong(cards, round.Cards)) return false;
  MoveToFront(round.Cards, cards);
  round.IsArranged = true;
  round.Heroes.fill(kNoHeroChosen);
  for (int row = 0; row < std::min(Count(heroes), kRowCount); ++row) {
    const int hero = At(heroes, row);
    if (IsFree(side, hero) && !Contains(round.Heroes, hero)) At(round.Heroes, row) = hero;
  }
  return true;
}

// All checks come before NoteArrangement, so a refusal leaves an earlier note intact.
// ReadyForRound is set last because NoteArrangement refuses a side that is ready.
bool FinishArrangement(Side& side, std::span<const PokerCard> cards, std::span<const int> heroes, int remainSeconds) {
  const bool isAllowed = AreAmong(cards, side.Round.Cards) && PokerCardTool::CheckDeckIsLegal(cards) &&
                         !UsesUnpaidCards(side.Round.Owed, cards.first(kDeckCardCount)) && CanPlaceHeroes(side, heroes);
  if (!isAllowed || !NoteArrangement(side, cards, heroes)) return false;
  side.Round.RemainSeconds = remainSeconds;
  side.State.ReadyForRound = true;
  return true;
}

void ForceArrangement(Battle& battle, int playerIndex) {
  Side& side = battle[playerIndex];
  if (side.State.ReadyForRound) return;
  Deployment& round = side.Round;
  // Cards still owed for are taken away before the legality check, since the noted deck may have
  // been using them.
  Remove(round.Cards, std::exchange(round.Owed, {}).Drawn);
  if (!round.IsArranged || !PokerCardTool::CheckDeckIsLegal(round.Cards)) {
    MoveToFront(round.Cards, ArrangeWell(battle.Rules, round.Cards));
  }
  FillEmptyRows(side);
  side.State.ReadyForRound = true;
}

Reports SwitchCards(Battle& battle, int playerIndex, int count) {
  Side& side = battle[playerIndex];
  PlayerBattleState& state = side.State;
  // One debt at a time: a new switch is refused until the cards for the last switch or pick are
  // returned.
  const bool isAllowed = !state.ReadyForRound && state.LockSwitchPoker == 0 && side.Round.Owed.Count == 0 &&
                         count > 0 && count <= std::min(state.SwitchPokerCount, Count(side.Round.Cards));
  if (!isAllowed) return {};
  const std::vector<PokerCard> drawn = battle.DrawCards(playerIndex, count);
  side.Round.Cards.insert(side.Round.Cards.end(), drawn.begin(), drawn.end());
  side.Round.Owed = {drawn, Count(drawn)};
  // Has to precede the report, which sends the count that is left after the switch.
  side.AddSwitchCards(-count);

  Reports reports{ReportOf(NormalSkillSwitchPokerResultPacket{playerIndex, drawn, state.SwitchPokerCount})};
  if (const auto fired = FireSwitchTalents(battle, playerIndex); !fired.Effects.empty()) {
    reports.push_back(ReportOf(fired));
  }
  return reports;
}

// For a pick, the returned cards must come from those it showed; for a switch, any held cards will
// do, even ones just drawn.
bool ReturnCards(Side& side, std::span<const PokerCard> cards) {
  Deployment& round = side.Round;
  const OwedCards& owed = round.Owed;
  if (side.State.ReadyForRound || Count(cards) != owed.Count) return false;
  if (!AreAmong(cards, owed.IsPick ? owed.Drawn : round.Cards)) return false;
  // A drawn card takes the place of the one that it was switched for, as it does on the screen.
  for (int index = 0; index < owed.Count && !owed.IsPick; ++index) {
    // With A B C held, X drawn and B returned, A B C X becomes A X C B, and removing B leaves A X
    // C.
    std::iter_swap(std::ranges::find(round.Cards, At(cards, index)),
                   std::ranges::find(round.Cards, At(owed.Drawn, index)));
  }
  Remove(round.Cards, cards);
  round.Owed = {};
  return true;
}

// The switches spent are not given back. An open pick is left alone, for ForceArrangement to
// clear.
void AbandonSwitch(Side& side) {
  if (side.State.ReadyForRound || side.Round.Owed.IsPick) return;
  Remove(side.Round.Cards, std::exchange(side.Round.Owed, {}).Drawn);
}

Reports ChangeForm(Battle& battle, int playerIndex, int slotIndex, int heroId, HeroTransState form) {
  Side& side = battle[playerIndex];
  if (side.State.ReadyForRound || !HasIndex(side.State.HeroSlots, slotIndex)) return {};
  HeroCard& hero = At(side.State.HeroSlots, slotIndex).Hero;
  bool& hasChanged = At(side.Round.HasChangedForm, slotIndex);
  // A refused request doesn't use up the slot's one change, as the flag is set only after this
  // check.
  if (hasChanged || hero.HeroID != heroId || hero.EvoLv < 1 || hero.EvoState == form) return {};
  hasChanged = true;
  hero.EvoState = form;
  // The skill and its ID change together, before ChooseBranch is handed the hero.
  hero.Skill = form == HeroTransState::Evolve ? hero.EvoSkill : hero.DefaultSkill;
  hero.SkillID = hero.Skill.SkillID;
  ChooseBranch(hero, battle.Round);
  return {ReportOf(EvolvedHeroPacket{playerIndex, slotIndex, hero})};
}

}  // namespace zandrel::devserver
