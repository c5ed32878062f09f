/*
 * Runs each skill panel as a chain of timed steps: a formula or total is announced, an animation
 * plays, and a callback hands the result back to the caller. Steps queue the next one through
 * After_, so a chain moves only while SkillPanelGroup::OnUpdate is called, and ForceQuit or a new
 * row's InitializeRowData cuts it off. Totals, details and life come from the player's shared
 * PlayerBattleResultInfoData, while multipliers come from the row's SkillEnhance, so
 * InitializeRowData has to run before the row's attacks.
 */
#include "battle/replay/attacks/skill_panels.h"

#include "battle/model/view_tags.h"
#include "battle/replay/attacks/attack_views.h"
#include "battle/replay/services/effects.h"
#include "framework/audio/game_audio.h"
#include "framework/localization/localization.h"
#include "framework/text/format.h"

namespace zandrel {
namespace {

constexpr float kDisappearTime = 0.167f;
constexpr float kDisplayFormulaTime = 1.17f;
constexpr float kDisplayAtkTime = 0.83f;
constexpr float kDelayToNextSkill = 0.1f;
constexpr float kLifeStealTime = 0.83f;

constexpr float kProtectionTime = 1;  // With nothing to gain from it.
constexpr float kDelayToAbsorbParts = 0.167f;
constexpr float kAbsorbGainTime = 0.833f;
constexpr float kAbsorbBrokenTime = 1.5f;

SkillPanelsView& ViewsOf(PlayerType player) {
  return player == PlayerType::Self ? *Inject<SkillPanelsView, SelfView_Tag>()
                                    : *Inject<SkillPanelsView, OpponentView_Tag>();
}

}  // namespace

SkillPanelPresenter::SkillPanelPresenter(SkillPanelKind kind, PlayerType player, const char* titleKey)
    : kind_(kind),
      player_(player),
      data_(Inject<PlayerBattleResultInfoModel>()->GetPlayerInfo(player)),
      titleKey_(titleKey),
      views_(ViewsOf(player)) {}

void SkillPanelPresenter::InitializeRowData(const SkillEnhance& enhance) {
  // Pending steps go first, so a delayed hide or hit of the last row can't fire into this one. The
  // copy in enhance_ is what DisplayEnhance_ and CalculateFinalAtk read later.
  eventInvoker_.CancelAllInvoke();
  enhance_ = enhance;
  View_().SetTitle(texts_->GetTextByKey(titleKey_));
}

void SkillPanelPresenter::SkillDisappear() {
  if (!View_().IsActive()) return;
  View_().PlayDisappearAnim();
  eventInvoker_.Invoke(this, &SkillPanelPresenter::Hide, kDisappearTime);
}

void SkillPanelPresenter::Hide() { View_().Hide(); }

void SkillPanelPresenter::ForceQuit() {
  // Cancelling comes first, so no queued step can run on. The caller of an unfinished attack or
  // absorb gets no callback.
  eventInvoker_.CancelAllInvoke();
  View_().StopPerformance();
  Hide();
}

SkillPanelView& SkillPanelPresenter::View_() const { return views_.Panel(kind_); }

void SkillPanelPresenter::Display_(const std::string& formula, bool needDisplayFormula, Callback<> next) {
  // Refreshed here so that a total just raised by DisplayEnhance_ shows together with its formula.
  // The wait below has to fit the chosen animation: 1.17 with a formula, 0.83 without.
  RefreshBattleResultInfo();
  View_().SetFormula(formula);
  View_().Play(needDisplayFormula ? "DisplayFormula" : "DisplayAtk");
  After_(needDisplayFormula ? kDisplayFormulaTime : kDisplayAtkTime, std::move(next));
}

void SkillPanelPresenter::After_(float delay, Callback<> next) {
  eventInvoker_.Invoke([next = std::move(next)] { next(); }, delay);
}

SkillAttackPresenter::SkillAttackPresenter(const SkillAttackDefine& define, PlayerType player)
    : SkillPanelPresenter(define.Kind, player, define.TitleKey), define_(define) {}

void SkillAttackPresenter::CheckCanEnableSkill() {
  // A total of 0 still opens the panel if the detail asks to be displayed.
  if (!View_().IsActive() && (Total_().GetCurrent() > 0 || Detail_().NeedDisplaySkill())) View_().Show();
}

void SkillAttackPresenter::RefreshBattleResultInfo() { View_().SetTotal(ToText(WholeTotal_())); }

// An open panel counts even at a total of 0, so a skill that has been shown is also played out.
bool SkillAttackPresenter::CanUseSkill() const { return Total_().GetCurrent() > 0 || View_().IsActive(); }

void SkillAttackPresenter::StartAttack(bool canEnhance, Callback<float> onHit) {
  // These cases call back before StartAttack returns and leave onHit_ untouched. Only passive
  // kinds are refused when the player has no life left; the others go ahead.
  if (!CanUseSkill() || (IsPassive(kind_) && data_.Hp.GetCurrent() <= 0)) return onHit(0);
  onHit_ = std::move(onHit);
  Display_(Detail_().GetFormula(), Detail_().NeedDisplayFormula(),
           {this, canEnhance ? &SkillAttackPresenter::DisplayEnhance_ : &SkillAttackPresenter::Launch_});
}

// Multiplies the factors of the define's enhancers: with 1.5 and 2, a total of 40 becomes 120 and
// is announced a second time, as a formula, before the launch.
void SkillAttackPresenter::DisplayEnhance_() {
  float multiplier = 1;
  std::vector<PosBuffType> posBuffs;
  for (const AttackEnhancer& enhancer : define_.Enhancers) {
    multiplier *= enhance_.*enhancer.Multiplier;
    posBuffs.push_back(enhancer.PosBuff);
  }
  if (multiplier == 1) return Launch_();

  // Read before Total_ is overwritten. The formula and the new total both start from the whole
  // number on the panel, so they agree with what has been shown.
  const auto whole = static_cast<float>(WholeTotal_());
  Detail_().Reset();
  Detail_().RecordMultiplyFormula(whole, multiplier);
  Total_().SetAllValue(multiplier * whole);
  Display_(Detail_().GetFormula(), /*needDisplayFormula=*/true, {this, &SkillAttackPresenter::Launch_});
  posBuffEffects_->OnPlayMultiPosBuffEffect(player_, posBuffs);
}

void SkillAttackPresenter::Launch_() {
  sounds_->Play(define_.LaunchSound);
  View_().Play("StartAtk");
  if (kind_ == SkillPanelKind::ShieldBreaking) effects_->GetSkillEffectView(player_, SkillEffectType::ShieldBreaking);
  After_(define_.FlightTime, {this, &SkillAttackPresenter::Hit_});
}

void SkillAttackPresenter::Hit_() {
  // Hidden before the callback, which may start the next step. With another ending the panel stays
  // open for StartDelayToNextSkill or StartLifeSteal to close.
  if (define_.Ending == AttackEnding::HideAtHit) Hide();
  // Magical passive attacks report 12.5 as 12.5; the others report the whole number shown on the
  // panel.
  const bool keepsFraction = IsPassive(kind_) && define_.Damage == AttackDamage::Magical;
  onHit_(keepsFraction ? Total_().GetCurrent() : static_cast<float>(WholeTotal_()));
}

void SkillAttackPresenter::StartDelayToNextSkill(Callback<> onOver) {
  HideAfter_(kDelayToNextSkill, std::move(onOver));
}

void SkillAttackPresenter::StartLifeSteal(Callback<> onOver) {
  View_().Play("StartLifeSteal");
  HideAfter_(kLifeStealTime, std::move(onOver));
}

void SkillAttackPresenter::HideAfter_(float delay, Callback<> onOver) {
  After_(delay, [this, onOver = std::move(onOver)] {
    Hide();
    onOver();
  });
}

AbsorbAttackPresenter::AbsorbAttackPresenter(PlayerType player)
    : SkillPanelPresenter(SkillPanelKind::Absorb, player, "AbsorbAttack") {}

void AbsorbAttackPresenter::CheckCanEnableSkill() {
  // The check for an open panel keeps the sound from playing again when this is called repeatedly.
  if (!data_.RowActiveSkillRecord.IsAbsorbActive || View_().IsActive()) return;
  sounds_->Play(SoundClip::ShieldAbsorb);
  View_().Show();
}

void AbsorbAttackPresenter::RefreshBattleResultInfo() {
  View_().SetTotal(JoinShownParts_(ToText(ToInt(data_.RowTweenInfo.AbsorbToHp.GetCurrent())),
                                   ToText(ToInt(data_.RowTweenInfo.AbsorbToShield.GetCurrent()))));
}

void AbsorbAttackPresenter::StartAbsorb(Callback<> onOver) {
  // Stored first because the refusal below also ends through AbsorbOver_. AbsorbBroken uses the
  // same field, so the two must not overlap: the later call replaces the earlier callback.
  onAbsorbOver_ = std::move(onOver);
  if (data_.Hp.GetCurrent() <= 0 || !data_.RowActiveSkillRecord.IsAbsorbActive) return AbsorbOver_();
  sounds_->Play(SoundClip::AbsorbTransformation);
  View_().Play("StartProtection");
  // With a part to show, the steps add up to 0.167 + 1.17 + 0.833 = 2.17 with a formula, or 1.83
  // without; otherwise the protection just lasts 1.
  if (ToHp_().NeedDisplaySkill() || ToShield_().NeedDisplaySkill()) {
    After_(kDelayToAbsorbParts, {this, &AbsorbAttackPresenter::DisplayParts_});
  } else {
    After_(kProtectionTime, {this, &AbsorbAttackPresenter::AbsorbOver_});
  }
}

void AbsorbAttackPresenter::AbsorbBroken(Callback<> onOver) {
  onAbsorbOver_ = std::move(onOver);
  if (!View_().IsActive()) return AbsorbOver_();
  View_().Play("Broken");
  sounds_->Play(SoundClip::PierceShield);
  After_(kAbsorbBrokenTime, {this, &AbsorbAttackPresenter::AbsorbOver_});
}

// Each part has the colour of the bar that it fills.
std::string AbsorbAttackPresenter::JoinShownParts_(const std::string& toHp, const std::string& toShield) const {
  // With 30 and 20, the text is a green 30, two spaces and a blue 20. A part alone has no spaces
  // before it, and no parts give an empty text.
  std::string text;
  if (ToHp_().NeedDisplaySkill()) text = Format("<color=#86ee92>{0}</color>", toHp);
  if (ToShield_().NeedDisplaySkill())
    text += Format("{0}<color=#8fd0ff>{1}</color>", text.empty() ? "" : "  ", toShield);
  return text;
}

void AbsorbAttackPresenter::DisplayParts_() {
  Display_(JoinShownParts_(ToHp_().GetFormula(), ToShield_().GetFormula()),
           ToHp_().NeedDisplayFormula() || ToShield_().NeedDisplayFormula(), {this, &AbsorbAttackPresenter::StartGet_});
}

void AbsorbAttackPresenter::StartGet_() {
  // Only reached when at least one part was to be shown, so without life the gain is shield alone.
  const bool getsHp = ToHp_().NeedDisplaySkill();
  View_().Play(!getsHp ? "StartGetDEF" : ToShield_().NeedDisplaySkill() ? "StartGetBoth" : "StartGetHp");
  After_(kAbsorbGainTime, {this, &AbsorbAttackPresenter::AbsorbOver_});
}

void AbsorbAttackPresenter::AbsorbOver_() {
  Hide();
  onAbsorbOver_();
}

WeakenAttackPresenter::WeakenAttackPresenter(PlayerType player)
    : SkillPanelPresenter(SkillPanelKind::Weaken, player, "WeakenAttackTitle") {}

void WeakenAttackPresenter::CheckCanEnableSkill() {
  if (!data_.RowActiveSkillRecord.IsWeakenAttackEffectActive || View_().IsActive()) return;
  sounds_->Play(SoundClip::ShowWeakenAttackEffect);
  View_().Show();
}

// DamageReduction is the share that remains, not the share taken off: at 0.75, an attack of 80
// returns 60 and the text names 20. The reduction holds even when nothing is announced, as for a
// player without life.
float WeakenAttackPresenter::CalculateFinalAtk(float totalAtk) {
  const float weakenMulti = enhance_.DamageReduction;
  if (weakenMulti == 1) return totalAtk;
  if (data_.Hp.GetCurrent() > 0 && data_.RowActiveSkillRecord.IsWeakenAttackEffectActive) {
    sounds_->Play(SoundClip::StartWeakenAttackEffect);
    View_().SetFormula(texts_->GetTextByKey("BattleDamageReduction_1", ToInt((1 - weakenMulti) * totalAtk)));
    View_().Play("Weaken");
  }
  return weakenMulti * totalAtk;
}

// The order of pushing matters, because a presenter is looked up by its kind as the index. The
// attack kinds must come before Absorb in the enum, with Weaken right after it.
SkillPanelGroup::SkillPanelGroup() {
  for (const PlayerType player : kPlayerTypes) {
    auto& presenters = presenters_[player];
    for (const SkillPanelKind kind : EnumValues<SkillPanelKind>()) {
      if (kind >= SkillPanelKind::Absorb) break;
      presenters.push_back(std::make_unique<SkillAttackPresenter>(GetSkillAttackDefine(kind), player));
    }
    presenters.push_back(std::make_unique<AbsorbAttackPresenter>(player));
    presenters.push_back(std::make_unique<WeakenAttackPresenter>(player));
  }
}

SkillAttackPresenter& SkillPanelGroup::Attack(SkillPanelKind kind, PlayerType player) const {
  // The kind must be one below Absorb; for Absorb or Weaken the cast throws std::bad_cast.
  return dynamic_cast<SkillAttackPresenter&>(*At(presenters_[player], kind));
}

AbsorbAttackPresenter& SkillPanelGroup::Absorb(PlayerType player) const {
  return dynamic_cast<AbsorbAttackPresenter&>(*At(presenters_[player], SkillPanelKind::Absorb));
}

WeakenAttackPresenter& SkillPanelGroup::Weaken(PlayerType player) const {
  return dynamic_cast<WeakenAttackPresenter&>(*At(presenters_[player], SkillPanelKind::Weaken));
}

void SkillPanelGroup::InitializeRowData(PlayerType player, const RowResult& row) const {
  for (const auto& presenter : presenters_[player]) presenter->InitializeRowData(row.SkillEnhance);
}

void SkillPanelGroup::CheckCanEnableSkill(PlayerType player) const {
  for (const auto& presenter : presenters_[player]) presenter->CheckCanEnableSkill();
}

void SkillPanelGroup::RefreshBattleResultInfo(PlayerType player) const {
  for (const auto& presenter : presenters_[player]) presenter->RefreshBattleResultInfo();
}

void SkillPanelGroup::ProactiveSkillDisappear(PlayerType player) const {
  for (const auto& presenter : presenters_[player]) {
    if (IsProactive(presenter->Kind())) presenter->SkillDisappear();
  }
}

void SkillPanelGroup::PassiveSkillDisappear(PlayerType player) const {
  for (const auto& presenter : presenters_[player]) {
    if (IsPassive(presenter->Kind())) presenter->SkillDisappear();
  }
}

void SkillPanelGroup::Hide(PlayerType player) const {
  for (const auto& presenter : presenters_[player]) presenter->Hide();
}

void SkillPanelGroup::ForceQuit() const {
  for (const PlayerType player : kPlayerTypes) {
    for (const auto& presenter : presenters_[player]) presenter->ForceQuit();
  }
}

void SkillPanelGroup::OnUpdate(float deltaTime) {
  // Goes kind by kind, so both sides' panels of one kind advance before those of the next.
  for (const SkillPanelKind kind : EnumValues<SkillPanelKind>()) {
    for (const PlayerType player : kPlayerTypes) At(presenters_[player], kind)->OnUpdate(deltaTime);
  }
}

}  // namespace zandrel
