/*
 * Shows the attacking heroes and the panels of their skills. Each skill panel is joined at setup
 * to a performance widget of the same name, and passes its title, total and triggers on to it.
 * Widgets are found by the names of enum values, so the template and the enums must agree.
 */
#include "battle/replay/attacks/attack_views.h"

#include <stdexcept>

#include "framework/text/format.h"

namespace zandrel {
namespace {

// Looks the widget up by the enum value's name. A missing one throws, as the callers use the
// result without a check.
template <class Enum>
Object& PartNamed(Object& parent, Enum name) {
  Object* part = parent.Find(EnumName(name));
  if (!part) throw std::logic_error(Format("{0} has no widget named {1}", parent.Name(), name));
  return *part;
}

}  // namespace

REGISTER_VIEW(GeneralAttackView)
REGISTER_VIEW(SkillPanelsView)
REGISTER_VIEW(RoundBattleResultAllWinAttackView)

void FightingHeroView::SetHero(Sprite image, Sprite frame) {
  image_->SetSprite(std::move(image));
  frame_->SetSprite(std::move(frame));
}

void FightingHeroView::SetHeroAttack(int attack, Color color) {
  attack_->SetText(ToText(attack));
  attack_->SetColor(color);
}

void GeneralAttackView::SetUpHook_() {
  // Besides starting with all markers off, this finds a marker missing from the template at setup
  // and not in mid-battle.
  for (const HeroMarker marker : EnumValues<HeroMarker>()) EnableMarker(marker, false);
  Hide();
}

void GeneralAttackView::SetRankClass(std::string_view description, std::string_view factor) {
  bufferDescripts_->SetText(description);
  attackUpFactor_->SetText(factor);
}

void GeneralAttackView::SetEvolveState(const HeroCard& card, Sprite transStateFrame) {
  const bool canEvolve = card.EvoLv > 0;
  const bool isEvolved = card.EvoState == HeroTransState::Evolve;
  heroTransStateFrame_->SetSprite(std::move(transStateFrame));
  heroTransStateFrame_->GetObject().SetActive(canEvolve);
  normalState_->SetActive(canEvolve && !isEvolved);
  evolveState_->SetActive(canEvolve && isEvolved);
  // With EvoLv 2 the marks 0 and 1 are on and the others off; with 0 none is on.
  for (int level = 0; level < Count(evoLevels_); ++level) evoLevels_[level].SetActive(level < card.EvoLv);
}

void GeneralAttackView::EnableMarker(HeroMarker marker, bool isOn) {
  Object& widget = PartNamed(GetObject(), marker);
  // Switched off first so that a marker already on is activated anew.
  widget.SetActive(false);
  widget.SetActive(isOn);
}

void GeneralAttackView::SetCurseCount(int count) { curseCount_->SetText(Format("x{0}", count)); }

void GeneralAttackView::ClearAllHurtEffect() { hurtEffectParent_->DestroyChildren(); }

void SkillPanelView::Show() {
  UIViewBase::Show();
  performance_->SetReady(true);
}

void SkillPanelView::Hide() {
  UIViewBase::Hide();
  performance_->SetReady(false);
}

void SkillPanelView::SetTitle(std::string_view text) {
  title_->SetText(text);
  performance_->SetTitle(text);
}

void SkillPanelView::SetTotal(std::string_view text) {
  total_->SetText(text);
  // An empty text hides the total here, but is still passed on below.
  total_->SetVisible(!text.empty());
  performance_->SetTotal(text);
}

void SkillPanelView::Play(std::string_view trigger) {
  // The panel has one animation for all triggers; the trigger itself goes to the performance,
  // which plays even while the panel is inactive.
  if (IsActive()) animator_->SetTrigger("Use");
  performance_->Play(trigger);
}

void SkillPanelView::PlayDisappearAnim() { animator_->SetTrigger("Disappear"); }

void SkillPanelsView::SetUpHook_() {
  for (const SkillPanelKind kind : EnumValues<SkillPanelKind>()) {
    // Every kind needs a widget under both parents, Absorb and Weaken included.
    auto& performance = PartNamed(*performances_, kind).Add<SkillPerformanceView>();
    auto& panel = PartNamed(*plates_, kind).Add<SkillPanelView>();
    performance.SetUp();
    panel.SetUp();
    // Must come before Hide(), which already uses the performance.
    panel.SetPerformance(performance);
    panel.Hide();
    panels_.emplace_back(panel);
  }
}

void RoundBattleResultAllWinAttackView::SetEnhanceFactor(std::string_view text) {
  for (const Handle<UITextView>& factor : enhanceFactors_) factor->SetText(text);
}

void RoundBattleResultAllWinAttackView::SetHero(int index, Sprite image, Sprite frame) {
  // An index without a hero view is ignored, so a call for more heroes than the template holds
  // does no harm.
  if (HasIndex(heroes_, index)) heroes_[index].SetHero(std::move(image), std::move(frame));
}

void RoundBattleResultAllWinAttackView::SetHeroAttack(int index, int attack, Color color) {
  if (HasIndex(heroes_, index)) heroes_[index].SetHeroAttack(attack, color);
}

void RoundBattleResultAllWinAttackView::Play_(std::string_view trigger) {
  // An inactive view drops the trigger; it isn't kept for the next time the view is shown.
  if (IsActive()) animator_->SetTrigger(trigger);
}

}  // namespace zandrel
