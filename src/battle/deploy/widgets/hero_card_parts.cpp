/*
 * Draws a hero's face with its states, and counts the attack and curse numbers frame by frame.
 * BattleHeroFaceView hands the frame time to both counters, which advance only when their OnUpdate
 * is called. A counter that gets to its target reports through its callback, while setting its
 * number directly stops the count without a report. SetHero also decides whether a later
 * SetSelected may offer the evolve button.
 */
#include "battle/deploy/widgets/hero_card_parts.h"

#include "engine/animation/tween.h"
#include "engine/assets/fields.h"
#include "framework/text/format.h"

namespace zandrel {
namespace {

constexpr float kAttackChangeSeconds = 1.4f;

// The number holds until 0.16 seconds and counts until 0.83; the end is reported at 1.
constexpr float kCurseCountStart = 0.16f;
constexpr float kCurseCountStop = 0.83f;
constexpr float kCurseEnd = 1;

constexpr float kFlightSeconds = 0.25f;

}  // namespace

void HeroAttackView::SetIsBurning(bool isBurning) {
  burn_->SetActive(isBurning);
  // Set directly, as ForceSetColor does nothing while burn_ is active.
  if (isBurning) text_->SetColor(ThemeColor("amber"));
}

void HeroAttackView::ForceSetAtk(float attack) {
  isChanging_ = false;
  onEnd_ = {};
  buffEffect_->SetActive(false);
  nerfEffect_->SetActive(false);
  Show_(attack);
}

void HeroAttackView::ForceSetColor(Color color) {
  if (!burn_->IsActive()) text_->SetColor(color);
}

void HeroAttackView::StartChange(Change change, Callback<> onEnd) {
  // Begins at the number now showing, so a change made in mid-count doesn't jump. The callback of
  // the earlier change is replaced without being called.
  start_ = current_;
  target_ = change.Target;
  isChanging_ = true;
  onEnd_ = std::move(onEnd);
  buffEffect_->SetActive(change.ShowsBuff);
  nerfEffect_->SetActive(change.ShowsNerf);
}

void HeroAttackView::OnUpdate(float deltaTime) {
  if (!isChanging_) return;
  // A change takes 1.4 seconds whatever its size: from 100 to 170, a frame of 0.1 seconds adds 5.
  const float next = current_ + (target_ - start_) * deltaTime / kAttackChangeSeconds;
  if (target_ > start_ ? next < target_ : next > target_) return Show_(next);
  // Copied out because ForceSetAtk empties onEnd_, and called last so that it can start the next
  // change without having it stopped.
  const Callback<> onEnd = onEnd_;
  ForceSetAtk(target_);
  onEnd();
}

void HeroAttackView::Show_(float attack) {
  current_ = attack;
  text_->SetText(std::to_string(ToInt(attack)));
  if (attack < baseAttack_) return ForceSetColor(colors_->NerfColor);
  // The equality test covers a base of 0, where 0 / 0 is not a number.
  ForceSetColor(attack == baseAttack_ || CountsAsOne(attack / baseAttack_) ? colors_->NormalColor : colors_->BuffColor);
}

void DeployCursedEffectView::PlayEffect(int startNumber, int endNumber, Callback<> onEnd) {
  // Stops an earlier run and settles the visibility by the end number, so the return below leaves
  // a finished state. A count down to 0 therefore hides at once.
  SetCurrentCursedDirectly(endNumber);
  if (endNumber < 1 || startNumber == endNumber) return onEnd();
  animator_->Play("Show");
  ShowNumber_(startNumber);
  timeLine_ = 0;
  startNumber_ = startNumber;
  targetNumber_ = endNumber;
  isEffecting_ = true;
  onEffectEnd_ = std::move(onEnd);
}

void DeployCursedEffectView::SetCurrentCursedDirectly(int number) {
  isEffecting_ = false;
  animator_->Stop();
  SetVisible(number >= 1);
  ShowNumber_(number);
}

void DeployCursedEffectView::OnUpdate(float deltaTime) {
  if (!isEffecting_) return;
  timeLine_ += deltaTime;
  const float progress = Clamp01((timeLine_ - kCurseCountStart) / (kCurseCountStop - kCurseCountStart));
  // From 2 to 8, at 0.495 seconds the progress is 0.5 and the number 5. The difference is taken in
  // double, so int can't overflow.
  ShowNumber_(ToInt(startNumber_ + double{progress} * (targetNumber_ - double(startNumber_))));
  if (timeLine_ < kCurseEnd) return;
  // Cleared first, so that the callback can start another effect.
  isEffecting_ = false;
  onEffectEnd_.RunOnce();
}

void DeployCursedEffectView::ShowNumber_(int number) { number_->SetText(Format("x{0}", number)); }

void BattleHeroFaceView::SetHero(const BattleHeroCardSlotData& hero) {
  portrait_->SetSprite(hero.HeroSprite);
  frame_->SetSprite(hero.HeroFrame);
  transStateFrame_->SetSprite(hero.HeroTransStateFrame);
  skillIcon_->SetSprite(hero.SkillIcon);
  multiSkill_->SetActive(hero.HasMultiSkill);

  known_->SetActive(!hero.Blinded);
  blinded_->SetActive(hero.Blinded);
  locked_->SetActive(hero.Locked);
  lockedNumber_->SetText(std::to_string(hero.LockedNumber));
  // Aura, append hit and revenge stay hidden on a blinded hero; the lock, paralysis and mad marks
  // show either way.
  aura_->SetActive(hero.AuraEffecter && hero.SlotPlace == HeroCardSlotPlace::Hand && !hero.Blinded);
  appendHit_->SetActive(hero.AppendEffecter && !hero.Blinded);
  revenge_->SetActive(hero.Revenge && !hero.Blinded);
  paralysis_->SetActive(hero.Paralysis);
  mad_->SetActive(hero.Mad);
  SetEvolution_(hero);
}

void BattleHeroFaceView::SetEvolution_(const BattleHeroCardSlotData& hero) {
  const bool isEvolved = hero.EvolveState == HeroTransState::Evolve;
  transStateFrame_->GetObject().SetActive(isEvolved);
  canEvolve_->SetActive(hero.EvoLv > 0 && !isEvolved);
  evolved_->SetActive(hero.EvoLv > 0 && isEvolved);
  // EvoLv 2 lights stars 0 and 1.
  for (int star = 0; star < Count(stars_); ++star) stars_[star].SetActive(hero.EvoLv > star);
  // The button itself changes only at the next SetSelected.
  canClickEvo_ = hero.CanSwitchEvoState && !hero.Blinded;
}

void BattleHeroFaceView::SetSelected(bool isSelected) {
  selectFrame_->SetActive(isSelected);
  EvolveButton->SetVisible(isSelected && canClickEvo_);
}

void BattleHeroFaceView::SetSkillActivateData(const SingleHeroActivateSkillData& data) {
  for (int row = 0; row < kRowCount; ++row) lights_[row].SetActive(data.CanBeActivated[row]);
}

void BattleHeroFaceView::ResetHeroCardByEvolve(BattleHeroCardSlotData hero) {
  // hero is a copy, so the caller's data keeps its flag.
  hero.Revenge = false;
  SetHero(hero);
  if (GetObject().IsActiveInHierarchy()) switchEffect_->Play("Switch");
}

void BattleHeroFaceView::SetClicksEnabled(bool enabled) {
  Pointer->SetInteractable(enabled);
  EvolveButton->SetButtonEnabled(enabled);
}

void BattleHeroFaceView::FlyFrom(Vec2 worldPosition) {
  // Zero is the face's own place in its parent, so the flight back needs no stored position.
  GetRect().SetWorldPosition(worldPosition);
  Tween::Move(GetObject(), {}, {.Seconds = kFlightSeconds, .Ease = Ease::EaseOutQuart});
}

void BattleHeroFaceView::OnUpdate(float deltaTime) {
  Attack->OnUpdate(deltaTime);
  Curse->OnUpdate(deltaTime);
}

}  // namespace zandrel
