/*
 * Runs the battle values of the two players, one presenter for each. A presenter owns a container
 * in which a single helper is shared by all the effect methods, so they work on the same row and
 * the same player data. Skill effects are offered to every method, which either acts at once or
 * stores a factor. Stored factors turn into terms when the total of magic, life steal or
 * reflection is calculated, which has to happen before that attack. The row must be set before its
 * effects are dealt, and ResetRowData drops the factors of the row before. ValueEngines joins the
 * two presenters so that what one takes, the other loses.
 */
#include "battle/result/engine/value_engine.h"

#include "battle/result/engine/buff_methods.h"
#include "battle/result/engine/conversion_methods.h"
#include "battle/result/engine/value_methods.h"

namespace zandrel {

// One player's methods. Their order here is the order of the terms in a formula.
class MethodContainer {
 private:
  // Returns the new method under its own type. The list may reallocate as it grows, but the
  // methods live behind pointers, so references returned earlier stay valid.
  template <class Method>
  Method& Add_() {
    return static_cast<Method&>(*methodList_.emplace_back(std::make_unique<Method>(Helper)));
  }

  // Declared ahead of the method references because members are initialized in order and Add_
  // needs a constructed list. It is also destroyed after Helper, so a method's destructor must not
  // use the helper.
  std::vector<std::unique_ptr<MethodBase>> methodList_;

 public:
  // The helper is copied, so the caller's may be a temporary. The player data, settings and sinks
  // it refers to are not copied and must outlive the container.
  explicit MethodContainer(const MethodHelper& helper) : Helper(helper) {}

  void ResetRowData() {
    for (const auto& method : methodList_) method->ResetRowData();
  }

  // The walk doesn't stop at the first match: if several methods know the same effect type, they
  // all act, in list order.
  void DealSkill(const SkillEffect& effect) {
    for (const auto& method : methodList_) method->DealSkill(effect);
  }

  void CalculateTotal(TermCalculator& value) {
    for (const auto& method : methodList_) method->StartCalculateTotal(value);
  }

  // Has to stay above the methods, since every Add_ below hands them a reference to it.
  MethodHelper Helper;
  BasicMethod& Basic = Add_<BasicMethod>();
  HandSumTransformationMethod& HandSum = Add_<HandSumTransformationMethod>();
  ShieldBashMethod& ShieldBash = Add_<ShieldBashMethod>();
  GetBuffMethod& GetBuff = Add_<GetBuffMethod>();
  GetPosBuffMethod& GetPosBuff = Add_<GetPosBuffMethod>();
  TransValueToManaMethod& TransValueToMana = Add_<TransValueToManaMethod>();
  SelfHPPercentMethod& SelfHpPercent = Add_<SelfHPPercentMethod>();
  EnemyHpPercentMethod& EnemyHpPercent = Add_<EnemyHpPercentMethod>();
  AbsorbTransformationMethod& Absorb = Add_<AbsorbTransformationMethod>();
  BattleRoundMethod& BattleRound = Add_<BattleRoundMethod>();
  SpecialMethod& Special = Add_<SpecialMethod>();
  ChangeMaxValueMethod& ChangeMaxValue = Add_<ChangeMaxValueMethod>();
  IncreaseValueWithManaMethod& Mana = Add_<IncreaseValueWithManaMethod>();
  IncreaseValueWithEnemyManaMethod& EnemyMana = Add_<IncreaseValueWithEnemyManaMethod>();
  IncreaseValueWithHeroAtkMethod& HeroAtk = Add_<IncreaseValueWithHeroAtkMethod>();
  IncreaseValueWithShieldMethod& Shield = Add_<IncreaseValueWithShieldMethod>();
  SuitMethod& Suit = Add_<SuitMethod>();
  RelayMethod& Relay = Add_<RelayMethod>();
  ReflectMethod& Reflect = Add_<ReflectMethod>();
  SwitchPokerMethod& SwitchPoker = Add_<SwitchPokerMethod>();
  TeamMethod& Team = Add_<TeamMethod>();
  ShieldBreakingMethod& ShieldBreaking = Add_<ShieldBreakingMethod>();
  DependentOnCurseMethod& Curse = Add_<DependentOnCurseMethod>();
  DependentOnBurnPosBuffMethod& Burn = Add_<DependentOnBurnPosBuffMethod>();
  RevengeMethod& Revenge = Add_<RevengeMethod>();
  WinStarTransformationMethod& WinStar = Add_<WinStarTransformationMethod>();
  SelfDeployTimeMethod& SelfDeployTime = Add_<SelfDeployTimeMethod>();
  EnemyDeployTimeMethod& EnemyDeployTime = Add_<EnemyDeployTimeMethod>();
};

// The temporary helper ends with this statement; the methods refer to the container's own copy.
BattleResultSkillMethodPresenter::BattleResultSkillMethodPresenter(PlayerType selfType,
                                                                   PlayerBattleResultInfoData& self,
                                                                   PlayerBattleResultInfoData& enemy,
                                                                   const RoundBattleResultSetting& setting,
                                                                   const ValueEngineSinks& sinks)
    : methods_(std::make_unique<MethodContainer>(MethodHelper(selfType, self, enemy, setting, sinks))) {}

// Defined here because deleting the container needs its full type, which exists only in this file.
BattleResultSkillMethodPresenter::~BattleResultSkillMethodPresenter() = default;

void BattleResultSkillMethodPresenter::ResetRowData() { methods_->ResetRowData(); }

void BattleResultSkillMethodPresenter::SetRowResult(RowBattleInfo rowBattleInfo) {
  // Runs while the helper still holds the previous row. The row type also has to be checked before
  // the info is moved away.
  if (rowBattleInfo.RowType == RowType::FirstRow) methods_->GetBuff.StartRound();
  methods_->Helper.Row = std::move(rowBattleInfo);
}

void BattleResultSkillMethodPresenter::StartGetHurtByCurse(float curseCount) {
  methods_->GetBuff.StartGetHurtByCurse(curseCount);
}

// Aura types that match no branch are ignored. Mana and card switches go into the additions, so
// they reach the totals only at the next fold.
void BattleResultSkillMethodPresenter::AddAuraValue(AuraType auraType, float auraValue) {
  MethodHelper& helper = methods_->Helper;
  if (auraType == AuraType::AuraAddSwitchCard) {
    helper.BasicIncAdditionSwitchPokerAmount(auraValue);
    helper.PlayIncreaseSound();
  } else if (auraType == AuraType::AuraAddMana) {
    helper.BasicIncAdditionPokerMana(auraValue);
    helper.PlayIncreaseSound();
  } else if (auraType == AuraType::AuraAddRevenge) {
    // Shows the number only; the row's RevengeValue isn't changed here.
    helper.ShowNumber(BuffNumberType::AddRevenge, auraValue);
  } else if (auraType >= AuraType::AuraAddOppoCurseMaxAtkHero && auraType <= AuraType::AuraAddSelfCurseRandomHero) {
    // The test relies on the order of the enum: any type placed between these two bounds is
    // treated as a curse.
    methods_->GetBuff.CurseHero(auraValue);
  }
}

void BattleResultSkillMethodPresenter::StartGetHurtByPosBuff(float posBuffValue, PosBuffType posBuffType) {
  methods_->GetPosBuff.StartGetHurtByPosBuff(posBuffValue, posBuffType);
}

void BattleResultSkillMethodPresenter::StartBarrierSkill() { methods_->Absorb.OnlyAbsorb(); }

void BattleResultSkillMethodPresenter::StartWeakenAttackSkill() {
  methods_->GetPosBuff.PosBuffWeakenEnemyMagicAttack();
}

void BattleResultSkillMethodPresenter::StartAppendPierceAttack() { methods_->Special.PierceSkill(); }

// The sound is asked for after each effect has passed through all the methods, so one effect plays
// at most one sound here, that of the value changed last. The closing callback runs once, even for
// an empty list.
void BattleResultSkillMethodPresenter::StartSetSkillEffectValue(const std::vector<SkillEffect>& skillEffects) {
  for (const SkillEffect& effect : skillEffects) {
    methods_->DealSkill(effect);
    methods_->Helper.PlayIncreaseSound();
  }
  onSetEffectValueOver_();
}

void BattleResultSkillMethodPresenter::StartTransValueToMana() { methods_->TransValueToMana.StartTransValueToMana(); }

void BattleResultSkillMethodPresenter::StartTriggerGetBuffs() { methods_->GetBuff.StartTriggerGetBuffs(); }

// Until this runs, mana, card switches and win stars gained or lost in the row sit in their
// additions, outside the totals.
void BattleResultSkillMethodPresenter::CalculateTotalValueBeforeStartTween() {
  MethodHelper& helper = methods_->Helper;
  helper.Physical.CalculateTotalGeneralAtk();
  helper.CalculateTotalPokerMana();
  helper.CalculateTotalSwitchPokerAmount();
  helper.CalculateWinStart();
}

void BattleResultSkillMethodPresenter::StartCleanseBuff() { methods_->GetBuff.StartCleanBuff(); }

void BattleResultSkillMethodPresenter::CleanNegativeBuffValue() { methods_->GetBuff.CleanNegativeBuffValue(); }

void BattleResultSkillMethodPresenter::StartPlayDeBuffWardWorkAnim() { methods_->GetBuff.StartCheckDeBuffWardWork(); }

void BattleResultSkillMethodPresenter::StartAddMaxValue() { methods_->ChangeMaxValue.StartAddMaxValue(); }

void BattleResultSkillMethodPresenter::StartDecMaxValue() { methods_->ChangeMaxValue.StartDecMaxValue(); }

bool BattleResultSkillMethodPresenter::CanShieldBash() const { return methods_->ShieldBash.CanShieldBash(); }

void BattleResultSkillMethodPresenter::CalculateTotalShieldBashValue() {
  methods_->ShieldBash.CalculateShieldBashValue();
}

// The factor goes in before the total is recalculated; the other way round, the total would miss
// it.
void BattleResultSkillMethodPresenter::CalculateGeneralAtkMultiplyValue(float factor) {
  MethodHelper& helper = methods_->Helper;
  helper.Physical.BasicMultiMultiplyAtk(factor);
  helper.Physical.CalculateTotalGeneralAtk();
  helper.PlayIncreaseSound();
}

void BattleResultSkillMethodPresenter::CalculateTotalShieldBreakingBeforeShieldBreakingAttack() {
  methods_->ShieldBreaking.CalculateTotalShieldBreakingAtkValue();
}

// The value handed over tells the methods which stored factors to turn into terms. Life steal and
// reflection below take the same walk with their own value, and a method that doesn't override
// StartCalculateTotal adds nothing.
void BattleResultSkillMethodPresenter::CalculateTotalMagicAtkBeforeMagicAttack() {
  methods_->CalculateTotal(methods_->Helper.Magic.Attack);
}

void BattleResultSkillMethodPresenter::CalculateTotalLifeStealAtkBeforeLifeStealAttack() {
  methods_->CalculateTotal(methods_->Helper.LifeSteal.Attack);
}

void BattleResultSkillMethodPresenter::CalculateTotalReflectAtkBeforeReflectAttack() {
  methods_->CalculateTotal(methods_->Helper.Physical.Reflect);
}

// Stolen life counts as a heal, so the row's factors apply (50 at 1.2 and 1 gives 60), and under
// blood mutation it hurts the thief.
void BattleResultSkillMethodPresenter::StealHp(float value) { methods_->Helper.CanEnhanceAddHealing(value); }

void BattleResultSkillMethodPresenter::StartDecreaseBothHpAndShieldAtSameTime(float atkValue) {
  methods_->ShieldBreaking.StartDecreaseBothHpAndShieldAtSameTime(atkValue);
}

void BattleResultSkillMethodPresenter::CalculatePercentReflectAtkValue(float atkValue) {
  methods_->Reflect.CalculatePercentReflectAtkValue(atkValue);
}

void BattleResultSkillMethodPresenter::CalculatePercentAbsorbValue(float atkValue) {
  methods_->Absorb.CalculatePercentAbsorbValue(atkValue);
}

void BattleResultSkillMethodPresenter::AbsorbTransformation() { methods_->Absorb.StartTransformation(); }

void BattleResultSkillMethodPresenter::GetDamageWithHurtEffect(float atkValue, bool ignoreShield,
                                                               HurtEffectType hurtEffectType) {
  MethodHelper& helper = methods_->Helper;
  // A fortified shield cancels the piercing: a hit that would ignore the shield is then dealt as
  // an ordinary one. Unlike the damage of a mutated heal, this hit can kill.
  helper.GetDamageWithHurtEffect(atkValue, ignoreShield && !helper.Self.HasFortifiedShield, /*canBeDead=*/true,
                                 hurtEffectType);
}

// Goes past the shield even when it is fortified, because the helper is called directly.
void BattleResultSkillMethodPresenter::OnlyDecreaseHp(float atkValue, bool canBeDead) {
  methods_->Helper.OnlyDecreaseHp(atkValue, canBeDead);
}

// Expects a positive amount, which the helper negates. The loss reaches the total at the next
// fold.
void BattleResultSkillMethodPresenter::BeStolenSwitchPokerAmount(float value) {
  methods_->Helper.BasicDecAdditionSwitchPokerAmount(value);
}

void BattleResultSkillMethodPresenter::GetCurseByArcane(float curseCount) { methods_->GetBuff.CurseHero(curseCount); }

// Takes away the whole MaxPokerMana of the row info and folds at once instead of waiting for the
// common calculation: with a maximum of 10, an empty addition and a total of 14, 4 remain.
void BattleResultSkillMethodPresenter::DecMaxAdditionPokerManaOnce() {
  MethodHelper& helper = methods_->Helper;
  helper.BasicDecAdditionPokerMana(static_cast<float>(helper.SelfRow().MaxPokerMana));
  helper.PlayIncreaseSound();
  helper.CalculateTotalPokerMana();
}

void BattleResultSkillMethodPresenter::SetAllWinReflectPercentage(float value) {
  methods_->Reflect.AllWinPercentReflect(value);
}

// Asks the calculator not to count this loss as total damage. It raises no hurt callback and no
// floating number; the listener gets the loss as a negative value.
void BattleResultSkillMethodPresenter::SetDecreaseAllHpAndShieldValue(float atkValue, bool ignoreShield) {
  MethodHelper& helper = methods_->Helper;
  helper.Damage.CalculateRemainHpAndShieldValue(atkValue, ignoreShield, /*canBeDead=*/true,
                                                /*needCalculateTotalDamage=*/false);
  onDecreaseAllHp_(helper.SelfType, -atkValue);
}

// Holds a single listener, so registering again replaces the one before. The same goes for the
// registrations below.
void BattleResultSkillMethodPresenter::RegisterOnSetEffectValueOver(Callback<> action) {
  onSetEffectValueOver_ = std::move(action);
}

// Stored in the helper, so damage that a method deals through it is reported to the same listener.
void BattleResultSkillMethodPresenter::RegisterOnGetHurt(Callback<PlayerType, float, HurtEffectType> action) {
  methods_->Helper.OnGetHurt = std::move(action);
}

void BattleResultSkillMethodPresenter::RegisterOnDecreaseAllHp(Callback<PlayerType, float> action) {
  onDecreaseAllHp_ = std::move(action);
}

void BattleResultSkillMethodPresenter::RegisterOnCleanseBuff(Callback<PlayerType, bool> action) {
  methods_->GetBuff.OnCleanseBuff = std::move(action);
}

void BattleResultSkillMethodPresenter::RegisterOnStealEnemySwitchPokerAmount(Callback<PlayerType, float> action) {
  methods_->SwitchPoker.OnStealEnemySwitchPokerAmount = std::move(action);
}

void BattleResultSkillMethodPresenter::RegisterOnTransEnemyHpToMana(Callback<PlayerType, float> action) {
  methods_->TransValueToMana.OnTransEnemyHpToMana = std::move(action);
}

// The setting is taken by value and kept in a member because both engines hold a reference to it.
// Each engine gets the other player's data as its enemy.
ValueEngines::ValueEngines(PlayerBattleResultInfoData& self, PlayerBattleResultInfoData& opponent,
                           RoundBattleResultSetting setting)
    : setting_(setting),
      self_(PlayerType::Self, self, opponent, setting_, Sinks),
      opponent_(PlayerType::Opponent1, opponent, self, setting_, Sinks) {
  // The callbacks refer to the presenter of the other side, which is a member of this object, so
  // they stay valid only while it remains at the same address. The player type they receive isn't
  // needed, since the loser is already fixed.
  const auto link = [](BattleResultSkillMethodPresenter& taker, BattleResultSkillMethodPresenter& loser) {
    taker.RegisterOnStealEnemySwitchPokerAmount(
        [&loser](PlayerType, float value) { loser.BeStolenSwitchPokerAmount(value); });
    // Life turned into mana for the taker can kill the loser, and it is taken past the shield.
    taker.RegisterOnTransEnemyHpToMana(
        [&loser](PlayerType, float value) { loser.OnlyDecreaseHp(value, /*canBeDead=*/true); });
  };
  // Linked both ways, since either player may be the one who takes.
  link(self_, opponent_);
  link(opponent_, self_);
}

}  // namespace zandrel
