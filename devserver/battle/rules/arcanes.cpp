/*
 * Checks whether a side may launch its arcane and carries the launch out at once. LaunchArcane
 * takes the mana, notes the launch in the round and hands over to a Launch, whose Run picks the
 * effect by skill type. Effects change the Side directly and the report is built after them, so it
 * shows the mana that is left once they have acted.
 */
#include "devserver/battle/rules/arcanes.h"

#include <bit>

#include "battle/model/records/server_packets.h"

namespace zandrel::devserver {
namespace {

using enum ArcaneSkillType;

constexpr int kJack = 11;
constexpr int kPairSize = 2;

// Both bounds are inclusive. The mask is cut from the whole pack, whatever the room mode or the
// hands, so it still has to be narrowed to cards that can be drawn, as DrawCards does.
CardMask CardsWorth(int lowestPoints, int highestPoints) {
  CardMask cards = 0;
  for (const PokerCard& card : PokerCardTool::MaskToCards(kWholePack)) {
    if (card.Points() >= lowestPoints && card.Points() <= highestPoints) cards |= card.ToMask();
  }
  return cards;
}

// The cards of a random rank of which two are still to be had.
CardMask RankForPair(Battle& battle) {
  std::vector<PokerCard> free = PokerCardTool::MaskToCards(battle.FreeCards());
  battle.Luck.Shuffle(free);
  // A rank with a single free card is passed over: if the last free King comes first, the count is
  // 1 and the next card gets its turn.
  for (const PokerCard& card : free) {
    const CardMask rank = CardsWorth(card.Points(), card.Points());
    if (std::popcount(rank & battle.FreeCards()) >= kPairSize) return rank;
  }
  // With no pair to be had the draw isn't narrowed, so two cards still come.
  return kWholePack;
}

// The mana has been paid by the time that this is built.
class Launch {
 public:
  Launch(Battle& battle, int playerIndex) : battle_(battle), index_(playerIndex), side_(battle[playerIndex]) {}

  Report Run() {
    const int amount = ToInt(value_);
    switch (side_.Arcane.SkillType) {
      case AdditionalPoker:
        return Report_<PokerSkillAdditionalPokerResultPacket>(DrawExtra_(amount, kWholePack));
      case AdditionalPair:
        return Report_<PokerSkillAdditionalPokerResultPacket>(DrawExtra_(kPairSize, RankForPair(battle_)));
      case AdditionalHighPoker:
        // The pack's size is just an upper bound that no card's points reach, so the range means
        // Jack and higher.
        return Report_<PokerSkillAdditionalPokerResultPacket>(DrawExtra_(amount, CardsWorth(kJack, kCardsInPack)));
      case SwitchPokerHand:
        // The old hand is still in Round.Cards during the draw, which keeps its cards from coming
        // straight back.
        side_.Round.Cards = battle_.DrawCards(index_, kDeckCardCount);
        side_.Round.IsArranged = false;
        return Report_<PokerSkillSwitchPokerHandResultPacket>(side_.Round.Cards);
      case PickPokerCard:
        // An amount of 3 draws three cards and owes two, so the hand grows by one in the end.
        side_.Round.Owed = {DrawExtra_(amount, kWholePack), amount - 1, true};
        return Report_<PokerSkillPickPokerCardResultPacket>(side_.Round.Owed.Drawn);
      case IncAllHeroAtk:
        side_.Round.AttackRise *= value_;
        return Report_<PokerSkillIncAllHeroAtkResultPacket>(value_);
      case DecAllHeroAtk:
        return WeakenOpponent_();
      case Heal:
        // Here and below the report gives the amount asked for, not what the side's limits let
        // through.
        side_.Heal(amount);
        return Report_<PokerSkillHealResultPacket>(amount);
      case AddShield:
        side_.AddShield(amount);
        return Report_<PokerSkillAddShieldResultPacket>(amount);
      case AddSwitchCard:
        side_.AddSwitchCards(amount);
        return Report_<PokerSkillAddSwitchCardResultPacket>(amount);
      case AppreciateMana:
        side_.AddMana(amount);
        return Report_<ArcaneAppreciateManaResultPacket>(amount);
      case AddTriggerSkillPositionBuff:
        return LayOnRows_(amount, PosBuffType::TriggerSkill);
      case AddBarrierPositionBuff:
        return LayOnRows_(amount, PosBuffType::Barrier);
      // CanLaunchArcane turns the passive types away, so a new active type needs a case of its own
      // above.
      default:
        throw std::logic_error("No player can launch " + EnumName(side_.Arcane.SkillType));
    }
  }

 private:
  template <class Packet>
  Report Report_(const auto& effect) const {
    return ReportOf(Packet{index_, side_.State.CurrentPokerMana, effect});
  }

  std::vector<PokerCard> DrawExtra_(int count, CardMask wanted) {
    std::vector<PokerCard> drawn = battle_.DrawCards(index_, count, wanted);
    for (PokerCard& card : drawn) {
      // The loop goes by reference, so the returned cards carry the mark as well as those in the
      // hand.
      card.Type = PokerCard::kNonnative;
      side_.Round.Cards.push_back(card);
    }
    return drawn;
  }

  Report WeakenOpponent_() {
    Side& victim = battle_[OtherIndex(index_)];
    // A ward leaves the factor as it was, yet the launch is still paid for and reported. The
    // packet pairs the opponent's index with the launcher's mana, so Report_ doesn't fit.
    if (!victim.HasTeamBuff(TeamBuffType::TeamBuffDeBuffWard)) victim.Round.AttackFall *= value_;
    return ReportOf(PokerSkillDecAllHeroAtkResultPacket{OtherIndex(index_), side_.State.CurrentPokerMana, value_});
  }

  Report LayOnRows_(int rowCount, PosBuffType type) {
    std::vector<ArcanePositionBuffResult> laid;
    for (const RowType row : battle_.RandomRows(rowCount)) {
      laid.push_back({static_cast<int>(row), {.Round = 1, .EffectType = type, .Value = 1}});
      side_.State.PosBuffInfo.RowState(row).push_back(laid.back().PositionBuff);
    }
    return Report_<ArcaneAddPositionBuffSendPacket>(laid);
  }

  Battle& battle_;
  const int index_;
  Side& side_;
  // Members are initialised in the order of declaration, so this has to stay below side_.
  const float value_ = side_.Arcane.EffectValue;
};

}  // namespace

bool CanLaunchArcane(const Side& side) {
  constexpr ArcaneSkillType kPassive[] = {NoSkill, EnhanceStrikeAttack, AddCurseToOppo};
  // LaunchArcane fills Round.Arcane, so a second launch is refused while that record stands. Owed
  // cards have to be given back first.
  return !side.State.ReadyForRound && side.IsArcaneCharged() && side.Round.Arcane.SkillType == NoSkill &&
         side.Round.Owed.Count == 0 && !Contains(kPassive, side.Arcane.SkillType);
}

Reports LaunchArcane(Battle& battle, int playerIndex) {
  Side& side = battle[playerIndex];
  if (!CanLaunchArcane(side)) return {};
  // Paying comes before the effect. With a cost of 60 and 100 mana, 40 is left, and an arcane that
  // then adds 30 mana reports 70.
  side.AddMana(-side.Info.MaxPokerMana);
  side.Round.Arcane = {ArcaneActivateTimingType::ActiveByPlayer, side.Arcane.SkillType, side.Arcane.EffectValue};
  return {Launch(battle, playerIndex).Run()};
}

}  // namespace zandrel::devserver
