/*
 * Opens a round for both sides. OpenRound raises the round number, runs one Opening per side,
 * deals the cards and only then clears Last, the notes from the round before that the openings and
 * the deal both read. An Opening fills the hand, then applies hits, talents, runes, the fixed
 * income and team buffs to its own side; from the other side it only reads talents and runes.
 * Gains from talents and runes pass through Gain_, which records them as well as applying them.
 */
#include "devserver/battle/rules/round_opening.h"

#include "battle/model/rules/buff_rules.h"
#include "devserver/battle/rules/lasting_effects.h"

namespace zandrel::devserver {
namespace {

using Talent = MasteryEffectType;

constexpr int kManaEachRound = 3;
// After a round with two lost rows a side gets 3 + 2 * 1 = 5 mana.
constexpr int kManaForLostRow = 1;
constexpr int kFirstSwitchCards = 2;
constexpr int kSwitchCardsEachRound = 1;

// A talent that lays a buff on a random row in every round.
struct RowTalent {
  Talent Type;
  PosBuffType Buff;
  int ShareSign;  // 1 or -1 for a share that makes a factor; 0 for a plain amount.
  bool NeedsGuildWar;
};

// Each entry is rolled for separately, so several buffs may land on the same row.
constexpr RowTalent kRowTalents[] = {
    {Talent::EnhanceMagicAttackPosBuffEachRound, PosBuffType::MagicAttackEnhance, 1, false},
    {Talent::EnhanceLifeStealPosBuffEachRound, PosBuffType::LifeStealEnhance, 1, false},
    {Talent::EnhanceReflectPosBuffEachRound, PosBuffType::ReflectEnhance, 1, false},
    {Talent::SearingEnhancePosBuffEachRoundInGuildWar, PosBuffType::SearingEnhance, 1, true},
    {Talent::IncCardPointPosBuffEachRoundInGuildWar, PosBuffType::PokerSumEnhance, 0, true},
    {Talent::IncSuitCountPosBuffEachRoundInGuildWar, PosBuffType::AdditionalSuitCount, 0, true},
    {Talent::ReduceMagicDamagePosBuffEachRoundInGuildWar, PosBuffType::ReduceMagicDamage, -1, true},
};

// These are looked up among the enemy's talents and strike the side that is opening.
constexpr std::pair<Talent, BuffType> kGuildWarAfflictions[] = {
    {Talent::RandomLockHeroEachRoundInGuildWar, BuffType::LockHero},
    {Talent::RandomParalyzeHeroEachRoundInGuildWar, BuffType::Paralysis},
    {Talent::RandomCurseHeroEachRoundInGuildWar, BuffType::CurseHero},
};

// What the runes of the rounds do: a gain for their own side, or a buff on rows or heroes of one side, helpful ones on
// their own side and harmful ones on the other. A share makes a factor, as the talents' do. Burn, charm and the curse
// changes are not played here.
constexpr std::pair<RuneEffectType, Category> kRuneGains[] = {
    {RuneEffectType::AddMana, Category::CategoryMana},
    {RuneEffectType::RecoverHP, Category::CategoryHP},
    {RuneEffectType::AddShield, Category::CategoryShield},
    {RuneEffectType::AddSwitchCard, Category::CategorySwitchCard},
};

// One shape serves two tables: Buff is a PosBuffType for rows and a BuffType for heroes.
template <class Buff>
struct RuneBuff {
  RuneEffectType Effect;
  Buff Type;
  int ShareSign;  // 1 or -1 for a share that makes a factor; 0 for a plain amount.
  // Seen from the rune's owner: true means that the buff lands on the opponent.
  bool OnOtherSide;

  float ValueOf(const RuneDefineInfo& rune) const {
    // A first value of 0.3 gives 1.3 with sign 1, 0.7 with sign -1 and plain 0.3 with sign 0.
    return ShareSign == 0 ? rune.EffectValue1 : 1 + static_cast<float>(ShareSign) * rune.EffectValue1;
  }
};

// On as many random rows as the rune's second value, at least one.
constexpr RuneBuff<PosBuffType> kRuneRowBuffs[] = {
    {RuneEffectType::AddParalysisPosBuff, PosBuffType::Paralysis, 0, true},
    {RuneEffectType::AddATKDownPosBuff, PosBuffType::DecAtk, -1, true},
    {RuneEffectType::AddATKUpPosBuff, PosBuffType::IncAtk, 1, false},
    {RuneEffectType::AddMagicAttackEnhancePosBuff, PosBuffType::MagicAttackEnhance, 1, false},
    {RuneEffectType::AddReflectEnhancePosBuff, PosBuffType::ReflectEnhance, 1, false},
    {RuneEffectType::AddLifeStealEnhancePosBuff, PosBuffType::LifeStealEnhance, 1, false},
    {RuneEffectType::AddTriggerSkillPosBuff, PosBuffType::TriggerSkill, 0, false},
    {RuneEffectType::AddBarrierPosBuff, PosBuffType::Barrier, 0, false},
    {RuneEffectType::AddReduceMagicDamagePosBuff, PosBuffType::ReduceMagicDamage, -1, false},
    {RuneEffectType::AddBurnEnhancePosBuff, PosBuffType::BurnEnhance, 1, false},
    {RuneEffectType::AddSearingEnhancePosBuff, PosBuffType::SearingEnhance, 1, false},
};

// The meaning of a plain value depends on ApplyGrant: 2 paralyzes two heroes, locks one hero for
// two rounds, or deals out two points of curse.
constexpr RuneBuff<BuffType> kRuneHeroBuffs[] = {
    {RuneEffectType::ParalyzeRandomHero, BuffType::Paralysis, 0, true},
    {RuneEffectType::LockRandomHero, BuffType::LockHero, 0, true},
    {RuneEffectType::CurseRandomHero, BuffType::CurseHero, 0, true},
    {RuneEffectType::AddHeroAtkBuff, BuffType::IncAtk, 1, false},
    {RuneEffectType::AddWeakenHeroAtkBuff, BuffType::DecAtk, -1, true},
};

bool RuneActsIn(RuneRuleType rule, int round) {
  switch (rule) {
    case RuneRuleType::FirstRound:
      return round == 1;
    case RuneRuleType::EveryRound:
      return true;
    case RuneRuleType::DoubleRound:
      // Acts in rounds 2, 4, 6 and so on.
      return round % 2 == 0;
    default:
      return false;  // None, and those of the whole battle, which act as talents from its start.
  }
}

// One side's opening. Life, shield and mana change in the order in which the client animates them.
class Opening {
 public:
  Opening(Battle& battle, int playerIndex)
      : battle_(battle), side_(battle[playerIndex]), enemy_(battle[OtherIndex(playerIndex)]), state_(side_.State) {}

  // The hand is filled first because talents and runes then place buffs on its heroes, and a curse
  // needs at least one hero to land on. Team buffs tick last, after mana may have been raised to
  // its maximum.
  void Run() {
    state_.ReadyForRound = false;
    // Both lists describe a single round, so they are emptied before the steps below add to them.
    state_.DrawEffects.clear();
    state_.ActivatedMasteryEffects.clear();
    FillHand_();
    SufferHits_();
    GainFromTalents_();
    LayTalentBuffs_();
    ActOnRunes_();
    GainFromRound_();
    TickTeamBuffs_();
  }

 private:
  bool IsGuildWar_() const { return battle_.Setup.GameMode == GameMode::GuildWarMode; }

  // The hand still holds the heroes that were not played, with their buffs. Returning heroes join
  // them, and draws fill the rest.
  void FillHand_() {
    state_.ComeBackHeroes = side_.Last.ComingBack;
    // Returning heroes come with no buffs and do not set off their draw effects; only cards taken
    // from the pile do.
    for (const HeroCard& hero : state_.ComeBackHeroes) state_.HeroSlots.push_back({hero, {}});
    while (Count(state_.HeroSlots) < kHandHeroCount) {
      if (side_.Pile.empty()) {
        // The discards are used only once the pile has run out, and the swap leaves them empty.
        // Pile and discards together must hold enough heroes to fill the hand, since the next step
        // takes the front card.
        side_.Pile.swap(side_.Discards);
        battle_.Luck.Shuffle(side_.Pile);
      }
      state_.HeroSlots.push_back({At(side_.Pile, 0), {}});
      side_.Pile.erase(side_.Pile.begin());
      GainFromDraw_(state_.HeroSlots.back().Hero);
    }
    // Heroes kept from earlier rounds are included, because the branch of an alternating skill
    // changes with each round.
    for (HeroSlot& slot : state_.HeroSlots) ChooseBranch(slot.Hero, battle_.Round);
  }

  void GainFromDraw_(const HeroCard& hero) {
    // Draw effects are read from AGroup whatever the round, as the branch is chosen only after the
    // hand is full.
    for (const SkillEffectRule& effect : battle_.Rules.EffectsOf(hero, SkillGroup::AGroup)) {
      if (!HeroSkillEffectTypeParseTool::CheckIsDrawEffect(effect.EffectType)) continue;
      const float value = Rulebook::ValueOf(effect, hero);
      state_.DrawEffects.push_back({hero.HeroID, effect.EffectType, value});
      // Counted once for each draw effect, also for kinds that give neither mana nor shield below.
      ++side_.Deeds[{hero.HeroID, HeroAchievementType::SkillActiveTimes}];
      if (effect.EffectType == EffectType::DrawEffectAddMana) {
        side_.AddMana(ToInt(value));
        side_.Deeds[{hero.HeroID, HeroAchievementType::Mana}] += ToInt(value);
      } else if (effect.EffectType == EffectType::DrawEffectAddShield) {
        side_.AddShield(ToInt(value));
        side_.Deeds[{hero.HeroID, HeroAchievementType::Shield}] += ToInt(value);
      }
    }
  }

  // Sums the lasting hits by kind: two bleeding hits of 30 and 20 cost 50 life. The hits stay in
  // the list, so they count again in the next opening.
  void SufferHits_() {
    const auto total = [this](HitEffectType type) {
      return ToInt(BasicCalculateTool::GetTotalValueOfKind(CalculateValueType::UseAdd, state_.HitEffects,
                                                           &HitEffectSet::EffectType, type));
    };
    const int bleeding = total(HitEffectType::HitEffectEachRoundBleeding);
    side_.LoseLife(bleeding);
    state_.TotalDamage += bleeding;
    // The reductions go in as negative gains.
    side_.AddShield(-total(HitEffectType::HitEffectEachRoundReduceShield));
    side_.AddMana(-total(HitEffectType::HitEffectEachRoundReduceMana));
  }

  void GainFromTalents_() {
    const auto gain = [this](Category category, Talent talent) { Gain_(category, RoundToInt(side_.Talents[talent])); };
    if (battle_.Round == 1) {
      gain(Category::CategoryMana, Talent::InitialPokerMana);
      gain(Category::CategorySwitchCard, Talent::InitialSwitchCard);
      gain(Category::CategoryShield, Talent::InitialShield);
    }
    gain(Category::CategoryHP, Talent::HealEachRound);
    gain(Category::CategoryShield, Talent::AddShieldEachRound);
    gain(Category::CategoryMana, Talent::AddPokerManaEachRound);
    // Last still describes the previous round here; OpenRound clears it after both openings.
    if (side_.Last.HasStruck) {
      gain(Category::CategoryHP, Talent::HealWhenStrike);
      gain(Category::CategorySwitchCard, Talent::SwitchCardWhenStrike);
    }
    if (side_.Last.WasStricken) {
      gain(Category::CategoryShield, Talent::AddShieldAfterBeingStricken);
      gain(Category::CategoryMana, Talent::AddPokerManaAfterBeingStricken);
      // Here the enemy's talent takes mana from this side, as a negative gain, so it is recorded
      // like the others.
      Gain_(Category::CategoryMana, -RoundToInt(enemy_.Talents[Talent::DecOppoPokerManaWhenStrike]));
      if (const float rise = side_.Talents[Talent::AddAllHeroCardAtkAfterBeingStricken]; rise > 0) {
        // A share of 0.1 becomes the factor 1.1 on each hero in the hand. It is a hero buff,
        // because a rise kept in side_.Round would be lost when Deal resets that.
        ApplyGrant(battle_, side_, {.Type = BuffType::IncAtk, .Value = 1 + rise});
      }
    }
    if (IsGuildWar_()) {
      gain(Category::CategoryHP, Talent::HealEachRoundInGuildWar);
      gain(Category::CategoryShield, Talent::AddShieldEachRoundInGuildWar);
      gain(Category::CategoryMana, Talent::AddPokerManaEachRoundInGuildWar);
      gain(Category::CategorySwitchCard, Talent::AddSwitchCardEachRoundInGuildWar);
      Gain_(Category::CategoryMana, -RoundToInt(enemy_.Talents[Talent::DecManaEachRoundInGuildWar]));
    }
  }

  void Gain_(Category category, int amount) {
    // Talents that give nothing leave no record. Negative amounts pass, as they stand for losses.
    if (amount == 0) return;
    state_.ActivatedMasteryEffects.push_back({category, static_cast<float>(amount)});
    // Applied from the stored entry, so that the record and the change to the side agree.
    ApplyMasteryEffect(side_, state_.ActivatedMasteryEffects.back());
  }

  void LayTalentBuffs_() {
    for (const RowTalent& talent : kRowTalents) {
      const float amount = side_.Talents[talent.Type];
      if (amount == 0 || (talent.NeedsGuildWar && !IsGuildWar_())) continue;
      // An amount of 0.25 gives 1.25 with sign 1 and 0.75 with sign -1.
      const float value = talent.ShareSign == 0 ? amount : 1 + talent.ShareSign * amount;
      // One round is enough: AgeBuffs removes the buff at this round's close, and the talent lays
      // a new one at the next opening.
      state_.PosBuffInfo.RowState(battle_.RandomRows(1).front()).push_back({1, talent.Buff, value});
    }
    if (!IsGuildWar_()) return;
    for (const auto& [talent, buff] : kGuildWarAfflictions) {
      // Aim is left at Random. A lock of value 1 set here is gone at this round's close, whereas
      // one granted by CloseRound holds through the round that follows.
      if (enemy_.Talents[talent] > 0) ApplyGrant(battle_, side_, {.Type = buff, .Value = enemy_.Talents[talent]});
    }
  }

  void ActOnRunes_() {
    // Gains come only from this side's own runes, and all of them precede the buffs.
    for (const RuneDefineInfo& rune : RunesOfRound_(side_)) {
      for (const auto& [effect, category] : kRuneGains) {
        if (effect == rune.RuneEffectType) Gain_(category, RoundToInt(rune.EffectValue1));
      }
    }
    // Both sides' runes are read, but buffs land only on this side. A harmful rune of the enemy
    // matches here, where its owner is the other side, and is skipped in the enemy's own opening,
    // so it lands once.
    for (const Side* owner : std::array<const Side*, 2>{&side_, &enemy_}) {
      const bool isOther = owner == &enemy_;
      for (const RuneDefineInfo& rune : RunesOfRound_(*owner)) {
        for (const auto& buff : kRuneRowBuffs) {
          if (buff.Effect != rune.RuneEffectType || buff.OnOtherSide != isOther) continue;
          // A second value of 0 still gives one row; 2 gives two.
          for (const RowType row : battle_.RandomRows(std::max(1, RoundToInt(rune.EffectValue2)))) {
            state_.PosBuffInfo.RowState(row).push_back(
                {.Round = 1, .EffectType = buff.Type, .Value = buff.ValueOf(rune)});
          }
        }
        for (const auto& buff : kRuneHeroBuffs) {
          if (buff.Effect == rune.RuneEffectType && buff.OnOtherSide == isOther) {
            ApplyGrant(battle_, side_, {.Type = buff.Type, .Value = buff.ValueOf(rune)});
          }
        }
      }
    }
  }

  std::vector<RuneDefineInfo> RunesOfRound_(const Side& side) const {
    std::vector<RuneDefineInfo> runes;
    for (const RuneDefine& rune : side.Info.Runes) {
      const RuneDefineInfo& define = battle_.Rules.Rune(rune.ID);
      // The filter uses the current round number, so OpenRound has to raise it before any opening
      // runs.
      if (RuneActsIn(define.RuneRuleType, battle_.Round)) runes.push_back(define);
    }
    return runes;
  }

  void GainFromRound_() {
    // This income bypasses Gain_, so it does not appear among the activated effects.
    side_.AddMana(kManaEachRound + kManaForLostRow * side_.Last.RowsLost);
    side_.AddSwitchCards(battle_.Round == 1 ? kFirstSwitchCards : kSwitchCardsEachRound);
    if (battle_.Setup.RoomMode == BattleRoomMode::ArcaneEnergyFullMode) {
      // Mana is lifted to the maximum but never lowered if it is already above it.
      state_.CurrentPokerMana = std::max(state_.CurrentPokerMana, side_.Info.MaxPokerMana);
    }
  }

  void TickTeamBuffs_() {
    // Values of one kind are added up. Rounds are not counted down here; AgeBuffs does that at the
    // close.
    const auto total = [this](TeamBuffType type) {
      return ToInt(TeamBuffParseTool::GetTotalTeamBuffValue(state_.TeamBuffs, type));
    };
    side_.Heal(total(TeamBuffType::TeamBuffBless));
    side_.AddShield(total(TeamBuffType::TeamBuffProtection));
    // The two are set off against each other first: 2 of concentration and 3 of confession make
    // one change of -1.
    side_.AddMana(total(TeamBuffType::TeamBuffConcentration) - total(TeamBuffType::TeamBuffConfession));
  }

  Battle& battle_;
  Side& side_;
  // Const, so an opening cannot change the other side through it.
  const Side& enemy_;
  // Bound through side_, so it has to be declared after it.
  PlayerBattleState& state_;
};

void Deal(Battle& battle) {
  // The fixed cards of both sides go first, so that chance deals none of them again.
  for (Side& side : battle.Sides) {
    side.Round = {};
    // The exchange empties the fixed deal, so it serves for one round only.
    side.Round.Cards = std::exchange(side.Fixed.Deal, {});
    // Checked before chance adds cards, so it judges the fixed cards alone.
    side.Round.IsArranged = PokerCardTool::CheckDeckIsLegal(side.Round.Cards);
  }
  for (const int index : kPlayerIndexes) {
    Side& side = battle[index];
    std::vector<PokerCard>& cards = side.Round.Cards;
    // The fixed draws are set aside while DrawCards fills the deck and are put back afterwards, so
    // the deal uses none of them up.
    std::vector<PokerCard> laterDraws = std::exchange(side.Fixed.Draws, {});
    // A fixed deal of full size leaves 0 cards to draw.
    for (const PokerCard& card : battle.DrawCards(index, kDeckCardCount - Count(cards))) cards.push_back(card);
    side.Fixed.Draws = std::move(laterDraws);

    side.State.BlindPokers = cards;
    // The copy is shuffled and cut, which picks the blind cards by chance and leaves the order of
    // the dealt cards alone. With BlindCards at 3, three different places of the deck are chosen;
    // more than the deck holds blinds all of it.
    battle.Luck.Shuffle(side.State.BlindPokers);
    side.State.BlindPokers.resize(std::min(side.Last.BlindCards, kDeckCardCount));
  }
}

}  // namespace

void OpenRound(Battle& battle) {
  ++battle.Round;
  // The sides open one after the other and share battle.Luck, so changing their order changes what
  // each of them rolls.
  for (const int index : kPlayerIndexes) Opening(battle, index).Run();
  Deal(battle);
  // Deal still needs BlindCards, so Last is cleared after it.
  for (Side& side : battle.Sides) side.Last = {};
}

}  // namespace zandrel::devserver
