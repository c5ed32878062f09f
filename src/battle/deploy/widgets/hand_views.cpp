/*
 * Drives a hero card of the hand: its selection, its deal and revenge effects, and the count of
 * its attack through buff and nerf. SetCard puts the hero's own attack on the card, and later
 * counts go on from whatever number is showing. A count that runs to its end passes through
 * EndAtkChange_, which sets the exact FinalAttack and reports to the caller kept in
 * onAtkChangeEnd_.
 */
#include "battle/deploy/widgets/hand_views.h"

#include "engine/animation/tween.h"
#include "framework/audio/game_audio.h"
#include "framework/text/format.h"

namespace zandrel {
namespace {

constexpr float kSelectedScale = 1.15f;
constexpr Vec2 kSelectedLift{0, 8};
constexpr float kSelectSeconds = 0.12f;

std::string MultiText(float multi) { return Format("<Size=12>X</Size>{0:0.00}", multi); }

}  // namespace

REGISTER_VIEW(DeployHeroCardView)

void DeploySingleHeroCardView::SetCard(const BattleHeroCardSlotData& hero) {
  Face->SetHero(hero);
  // The base comes first, because ForceSetAtk picks the number's colour by comparing with it.
  Face->Attack->SetBaseAttack(hero.HeroBaseAttack);
  Face->Attack->ForceSetAtk(static_cast<float>(hero.HeroBaseAttack));
  Face->Curse->SetCurrentCursedDirectly(0);
  // Whoever still waits for a count on the previous hero is dropped without a report.
  onAtkChangeEnd_ = {};
  SetMultiTexts_({});
  UnSelect();
}

void DeploySingleHeroCardView::SetBlankStatus() {
  // Has to come before the body is turned off, since SetSelected_ turns it on.
  SetSelected_(false);
  body_->SetActive(false);
}

void DeploySingleHeroCardView::SetSelected_(bool isSelected) {
  const TweenOptions lift{.Seconds = kSelectSeconds, .Ease = Ease::EaseOutBack};
  body_->SetActive(true);
  Face->SetSelected(isSelected);
  Tween::Scale(*body_, isSelected ? kSelectedScale : 1, lift);
  Tween::Move(*body_, isSelected ? kSelectedLift : Vec2{}, lift);
}

void DeploySingleHeroCardView::ShowNewDealHeroAnim(const NewDealHeroAnimData& data) {
  // Indexed by DrawAnimType, so the order has to match that of NewDrawAnimType.
  static constexpr std::array kStates{"Show", "ComeBack", "DrawEffect"};
  if (!data.NeedDraw) return;
  body_->SetActive(true);
  drawMessage_->SetText(data.DrawHeroMsg);
  dealAnimator_->Play(At(kStates, data.DrawAnimType));
  if (data.DrawAnimType != NewDrawAnimType::Normal) PlayButtonSound(SoundClip::SkillBack);
}

void DeploySingleHeroCardView::StartNewRoundRevengeEffect(int value) {
  revengeValue_->SetText(std::to_string(value));
  revengeEffect_->Play("Show");
  PlayButtonSound(SoundClip::SkillAccumulateVengeance);
}

// An attack of 100 with a buff of 1.5 and a nerf of 0.8 counts to 150 and from there to 120,
// before FinalAttack is set.
void DeploySingleHeroCardView::StartNewRoundAtkChange(const BattleHeroCardSlotData& hero, Callback<> onEnd) {
  // Stored before the count, since with two multipliers that count as one the end is reached
  // within this call.
  onAtkChangeEnd_ = std::move(onEnd);
  SetMultiTexts_({.BuffMulti = hero.BuffMulti});
  CountBy_(hero.BuffMulti, [this, hero] {
    SetMultiTexts_(hero);
    CountBy_(hero.NerfMulti, [this, hero] { EndAtkChange_(hero); });
  });
}

void DeploySingleHeroCardView::ChangeAtkByDeploying(const BattleHeroCardSlotData& hero) {
  // FinalAttack may equal the number that a running count is just passing; ending here stops the
  // count at it.
  if (hero.FinalAttack == Face->Attack->Current()) return EndAtkChange_(hero);
  SetMultiTexts_(hero);
  CountTo_(hero.FinalAttack, [this, hero] { EndAtkChange_(hero); });
}

void DeploySingleHeroCardView::SetCurrentAtkBuffDirectly(const BattleHeroCardSlotData& hero) { EndAtkChange_(hero); }

// However the round's first count is cut short, whoever waits for it hears of its end.
void DeploySingleHeroCardView::EndAtkChange_(const BattleHeroCardSlotData& hero) {
  SetMultiTexts_(hero);
  Face->Attack->ForceSetAtk(hero.FinalAttack);
  onAtkChangeEnd_.RunOnce();
}

void DeploySingleHeroCardView::SetMultiTexts_(const BattleHeroCardSlotData& hero) {
  // From the limit on, the capped text stands in for the buff text: with a limit of 3, a buff of
  // 3.4 shows as 3.00.
  const bool isCapped = hero.BuffMulti >= limits_->IncAtkMultiLimit;
  buffText_->SetVisible(!CountsAsOne(hero.BuffMulti) && !isCapped);
  buffText_->SetText(MultiText(hero.BuffMulti));
  cappedText_->SetVisible(isCapped);
  cappedText_->SetText(MultiText(limits_->IncAtkMultiLimit));
  nerfText_->SetVisible(!CountsAsOne(hero.NerfMulti));
  nerfText_->SetText(MultiText(hero.NerfMulti));
}

void DeploySingleHeroCardView::CountBy_(float multi, Callback<> onEnd) {
  if (CountsAsOne(multi)) return onEnd();
  CountTo_(Face->Attack->Current() * multi, std::move(onEnd));
}

void DeploySingleHeroCardView::CountTo_(float attack, Callback<> onEnd) {
  const bool rises = attack > Face->Attack->Current();
  PlayButtonSound(rises ? SoundClip::DeployAttackUp : SoundClip::DeployAttackDown);
  Face->Attack->StartChange({.Target = attack, .ShowsBuff = rises, .ShowsNerf = !rises}, std::move(onEnd));
}

void DeployHeroCardView::PlayCardComeBackAnim(int index, int fromRow) {
  cards_[index].Face->FlyFrom(rowPoints_[fromRow].Rect().WorldPosition());
}

}  // namespace zandrel
