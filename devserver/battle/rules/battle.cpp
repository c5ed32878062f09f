/*
 * Builds a battle from two loadouts and supplies the draws and state changes that the rules work
 * with. The Battle constructor turns each loadout into a Side, whose heroes become cards through
 * the Rulebook, and shuffles the piles. Cards count as held while they are in a side's
 * Round.Cards; the draws work that out afresh from masks. Chance goes through Luck, so the same
 * setup, seed and order of calls give the same battle.
 */
#include "devserver/battle/rules/battle.h"

#include <algorithm>

#include "battle/model/rules/buff_rules.h"
#include "framework/files/files.h"
#include "framework/text/strings.h"

namespace zandrel::devserver {
namespace {

using Talent = MasteryEffectType;

constexpr float kRemnantLifeLost = 0.6f;
// Bit 0 is the Two and bit 12 the Ace. Eight ranks in four suits make a pack of 32 cards, and
// Seven to Nine are in both packs.
constexpr int kSmallCardRanks = 0b0000011111111;  // Two to Nine.
constexpr int kBigCardRanks = 0b1111111100000;    // Seven to Ace.

// MakeSkill_ looks effects up here, and an effect type that has no entry gives the skill no aura.
constexpr std::pair<EffectType, AuraType> kAuras[] = {
    {EffectType::AddAuraRiseBattleHeroATK, AuraType::AuraRiseBattleHeroAtk},
    {EffectType::AddAuraAddSwitchPokerCard, AuraType::AuraAddSwitchCard},
    {EffectType::AddAuraIncMana, AuraType::AuraAddMana},
    {EffectType::AddAuraAddRevenge, AuraType::AuraAddRevenge},
    {EffectType::AddAuraAddOppoCurseRandomHero, AuraType::AuraAddOppoCurseRandomHero},
    {EffectType::AddAuraAddSelfCurseRandomHero, AuraType::AuraAddSelfCurseRandomHero},
};

// Copies the 13 bits of one suit into the others, so `ranks` must not reach beyond bit 12.
CardMask InEverySuit(CardMask ranks) {
  CardMask cards = 0;
  for (int shift = 0; shift < kCardsInPack; shift += kRanksPerSuit) cards |= ranks << shift;
  return cards;
}

CardMask PackOf(BattleRoomMode mode) {
  switch (mode) {
    case BattleRoomMode::PokerThreeSuitsMode:
      // Shifting right and back left clears the 13 lowest bits, which leaves 39 cards.
      return kWholePack >> kRanksPerSuit << kRanksPerSuit;  // No clubs.
    case BattleRoomMode::PokerSmallCardMode:
      return InEverySuit(kSmallCardRanks);
    case BattleRoomMode::PokerBigCardMode:
      return InEverySuit(kBigCardRanks);
    default:
      return kWholePack;
  }
}

float CountryBonus(const MasteryTotals& talents, HeroCountry country) {
  // Indexed by HeroCountry, so the order has to follow that enum. A country beyond the table gets
  // no bonus.
  constexpr Talent kTalentOfCountry[] = {Talent::EnhanceZeusEmpireHeroes, Talent::EnhanceEastDomainHeroes,
                                         Talent::EnhanceArthurDynastyHeroes, Talent::EnhanceOdinHordeHeroes};
  return HasIndex(kTalentOfCountry, country) ? talents[At(kTalentOfCountry, country)] : 0;
}

int Raised(int value, float share) { return RoundToInt(static_cast<float>(value) * (1 + share)); }

Side MakeSide(const Rulebook& rules, const Loadout& loadout, BattleRoomMode mode) {
  const BattleDeck& deck = loadout.Deck;
  Side side{.Info = loadout.Info, .Arcane = deck.Arcane, .Talents = deck.Mastery};
  PlayerDeckInfo& info = side.Info;
  int life = 0;
  int shield = 0;
  // The hero is a copy, so the raised attack goes into the pile and the team's total while the
  // loadout's deck stays as it was.
  for (BattleHero hero : deck.Heroes) {
    const HeroCountry country = rules.Heroes.Hero(hero.HeroID).Country;
    // The two shares are added before they multiply: 0.10 and 0.05 raise an attack of 200 to 230.
    // Attack is rounded hero by hero, whereas life and shield are summed first and rounded once.
    hero.Attack = Raised(hero.Attack, side.Talents[Talent::IncHeroBaseAtk] + CountryBonus(side.Talents, country));
    info.TeamAtk += hero.Attack;
    life += hero.Hp;
    shield += hero.Shield;
    side.Pile.push_back(rules.MakeHeroCard(hero));
  }
  info.MaxHP = info.CurrentMaxHP = info.CurrentHP = Raised(life, side.Talents[Talent::IncTeamHP]);
  // Lowers the present life alone: of 1000 points 400 are left, and healing can still climb back
  // to 1000.
  if (mode == BattleRoomMode::RemnantBloodMode) info.CurrentHP = Raised(info.MaxHP, -kRemnantLifeLost);
  info.MaxShield = info.CurrentMaxShield = Raised(shield, side.Talents[Talent::IncTeamShield]);
  // The first hero leads, so a deck needs at least one.
  info.LeaderHeroID = At(deck.Heroes, 0).HeroID;
  info.ArcaneSkillID = deck.Arcane.ArcaneID;
  info.MaxPokerMana = deck.Arcane.CostPower;
  info.MasteryEffect = deck.Mastery.ToMasteryEffect();
  info.MasterySet = deck.MasterySet;
  info.PokerSkinID = deck.PokerSkinID;
  info.SkillBoardSkinID = deck.SkillBoardSkinID;

  // The State repeats what Info says at the start. Copying has to wait until the room mode has
  // lowered the life.
  side.State.MaxHP = side.State.CurrentMaxHP = info.MaxHP;
  side.State.CurrentHP = info.CurrentHP;
  // These are the caps; State.CurrentShield keeps its default here.
  side.State.MaxShield = side.State.CurrentMaxShield = info.MaxShield;
  return side;
}

}  // namespace

void Side::Heal(int amount) {
  // Going through LoseLife means that healing turned to harm stops at 1 life and spares an
  // immortal side.
  if (HasTeamBuff(TeamBuffType::TeamBuffBloodMutation)) return LoseLife(amount);
  State.CurrentHP = std::min(State.CurrentHP + amount, State.CurrentMaxHP);
}

void Side::LoseLife(int amount) {
  // With 30 life a loss of 50 leaves 1.
  if (!IsImmortal) State.CurrentHP = std::max(State.CurrentHP - amount, 1);
}

// A negative amount takes shield away, down to 0. The same holds for mana and switch cards below,
// which is how an arcane is paid for.
void Side::AddShield(int amount) {
  State.CurrentShield = std::clamp(State.CurrentShield + amount, 0, State.CurrentMaxShield);
}

void Side::AddMana(int amount) {
  State.CurrentPokerMana = std::clamp(State.CurrentPokerMana + amount, 0, kLimits.ManaLimit);
}

void Side::AddSwitchCards(int amount) {
  State.SwitchPokerCount = std::clamp(State.SwitchPokerCount + amount, 0, kLimits.SwitchPokerLimit);
}

bool Side::HasTeamBuff(TeamBuffType type) const {
  return TeamBuffParseTool::CheckTeamBuffActiveByType(State.TeamBuffs, type);
}

Rulebook::Rulebook(const HeroCatalog& heroes) : Heroes(heroes) {
  additions_.Load();
  runes_.LoadDefine(ShippedDataPath("Rune"));
}

float Rulebook::RankClassMulti(RowType row, RankClass rankClass) const {
  // The table's entry is parsed on each call, so a search over many hands does better to keep the
  // factors, as ArrangeWell does.
  return ParseFloat(additions_.GetAddition(row, rankClass));
}

// Skill is the one that the deck's hero brings, while DefaultSkill is the one that the catalog
// gives the hero.
HeroCard Rulebook::MakeHeroCard(const BattleHero& hero) const {
  const HeroInformationData& define = Heroes.Hero(hero.HeroID);
  HeroCard card{.HeroID = hero.HeroID,
                .Lv = hero.Lv,
                .EvoLv = define.CanEvolve() ? hero.EvoLv : 0,
                .HP = hero.Hp,
                .Attack = hero.Attack,
                .SkillID = hero.Skill.SkillID,
                .Skill = MakeSkill_(hero.Skill.SkillID),
                .DefaultSkill = MakeSkill_(define.SkillID),
                .EvoState = hero.Form,
                .Clone = HeroJudgeSetting::CheckIsClone(hero.HeroID) ? CloneState::Clone : CloneState::Normal};
  // A hero that can't evolve gets the bare id; the full skill is looked up just for one that can.
  card.EvoSkill.SkillID = define.EvoSkillID;
  if (define.CanEvolve()) card.EvoSkill = MakeSkill_(define.EvoSkillID);
  return card;
}

std::vector<SkillEffectRule> Rulebook::EffectsOf(const HeroCard& hero, SkillGroup group) const {
  std::vector<SkillEffectRule> effects;
  for (const int id : hero.Skill.GetSkillEffectIDs(group)) effects.push_back(Heroes.Effect(id));
  return effects;
}

float Rulebook::ValueOf(const SkillEffectRule& effect, const HeroCard& hero) {
  // Levels count from 1 and the values from 0, so level 3 reads the third entry. An active level
  // of 0 would fall outside.
  return At(effect.EffectValues, hero.ActiveLv() - 1);
}

Skill Rulebook::MakeSkill_(int skillId) const {
  const auto aurasOf = [this](const std::vector<int>& effectIds) {
    std::vector<AuraSet> auras;
    for (const int id : effectIds) {
      const SkillEffectRule& effect = Heroes.Effect(id);
      if (const auto* aura = FindBy(kAuras, &std::pair<EffectType, AuraType>::first, effect.EffectType)) {
        auras.push_back({aura->second, effect.EffectValues, RowPositionType::All, effect.ApplySelf});
      }
    }
    return auras;
  };
  const HeroSkillDefine& skill = Heroes.Skill(skillId);
  // The values are matched by position, so they must keep the order of Skill's fields. The auras
  // of branches A and B are built apart, since a round puts one branch or the other in force.
  return {skill.SkillID,
          skill.RowPositionRule,
          skill.RowBattleResultRule,
          skill.RoundCountRule,
          skill.PokerSumRule,
          skill.PokerSumNum,
          skill.PokerRankClassRule,
          skill.PokerSuitRule,
          skill.PokerSuitCount,
          skill.SkillEffectIDs_A,
          skill.SkillEffectIDs_B,
          aurasOf(skill.SkillEffectIDs_A),
          aurasOf(skill.SkillEffectIDs_B)};
}

Battle::Battle(const Rulebook& rules, BattleSetup setup, uint32_t seed)
    : Rules(rules), Setup(std::move(setup)), Luck(seed) {
  for (const int index : kPlayerIndexes) {
    // `setup` has been moved from by now, so the loadouts are read from the member.
    const Loadout& loadout = At(Setup.Loadouts, index);
    Side& side = (*this)[index] = MakeSide(rules, loadout, Setup.RoomMode);
    // Player 0's pile is shuffled first. Changing that order, or shuffling a pile that is drawn in
    // order, would change what a given seed leads to.
    if (!loadout.IsDrawnInOrder) Luck.Shuffle(side.Pile);
  }
  (*this)[Setup.MonsterIndex].IsImmortal = Setup.Stronghold.Mode == BattleStrongholdState::kImmortalMonsterMode;
}

StartBattlePacket Battle::StartPacket(int playerIndex) const {
  return {.SelfPlayerIndex = playerIndex,
          .GameMode = Setup.GameMode,
          .BattleModeID = Setup.RoomMode,
          .ChallengeID = Setup.ChallengeID,
          .StrongholdState = Setup.Stronghold,
          .MaxRound = Setup.MaxRound,
          .RoundSeconds = Setup.RoundSeconds,
          .PlayerNameInfos = {Sides[0].Info, Sides[1].Info}};
}

// Cards that left a hand are free again at once, as no discard pile of playing cards is kept.
CardMask Battle::FreeCards() const {
  CardMask cards = PackOf(Setup.RoomMode);
  for (const Side& side : Sides) cards &= ~PokerCardTool::ToMask(side.Round.Cards);
  return cards;
}

// Returns distinct cards without adding them to the hand, which is the caller's part. There can be
// fewer than `count` if the side holds nearly the whole pack.
std::vector<PokerCard> Battle::DrawCards(int playerIndex, int count, CardMask wanted) {
  Side& side = (*this)[playerIndex];
  const CardMask notHeld = PackOf(Setup.RoomMode) & ~PokerCardTool::ToMask(side.Round.Cards);
  std::vector<PokerCard> drawn;
  std::vector<PokerCard>& fixed = side.Fixed.Draws;
  // A fixed card that the side already holds is used up without being drawn. Fixed cards come
  // whether or not they are in `wanted`, and those beyond `count` wait for the next draw.
  for (; Count(drawn) < count && !fixed.empty(); fixed.erase(fixed.begin())) {
    if (!Contains(side.Round.Cards, fixed.front())) drawn.push_back(fixed.front());
  }
  // Each source fills what the earlier ones left open. If three court cards are wanted and one is
  // free, the second pass takes two that the opponent holds; the third drops `wanted`.
  for (const CardMask source : {FreeCards() & wanted, notHeld & wanted, notHeld}) {
    // The three masks were made before the loop, so cards drawn meanwhile have to be taken out
    // here to avoid duplicates.
    std::vector<PokerCard> cards = PokerCardTool::MaskToCards(source & ~PokerCardTool::ToMask(drawn));
    Luck.Shuffle(cards);
    cards.resize(std::clamp(count - Count(drawn), 0, Count(cards)));
    drawn.insert(drawn.end(), cards.begin(), cards.end());
  }
  return drawn;
}

std::vector<RowType> Battle::RandomRows(int count) {
  std::vector<RowType> rows(kRowTypes.begin(), kRowTypes.end());
  Luck.Shuffle(rows);
  // Shuffling and then cutting gives distinct rows, and a count above the number of rows gives
  // them all.
  rows.resize(std::clamp(count, 0, kRowCount));
  return rows;
}

// Outcome is seen from player 0. Asking before the battle is over throws, as the optional is
// empty.
BattleResult Battle::ResultOf(int playerIndex) const {
  return playerIndex == 0 ? Outcome.value() : Reversed(Outcome.value());
}

}  // namespace zandrel::devserver
