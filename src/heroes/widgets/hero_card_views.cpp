/*
 * Fills a hero card from one data record, and gives the small avatar its pictures and its tap
 * action. SetContent hides or blanks the parts that the data lacks, so a card used again for
 * another hero keeps no old picture or mark. It ends by registering the record's own click action,
 * so an action from outside must be registered after it.
 */
#include "heroes/widgets/hero_card_views.h"

#include <stdexcept>

#include "engine/assets/fields.h"
#include "framework/text/format.h"

namespace zandrel {
namespace {

std::string BarPaint(ProgressState state) {
  switch (state) {
    case ProgressState::Idle:
      return "blue";
    case ProgressState::EvoIdle:
      return "purple";
    case ProgressState::Full:
    case ProgressState::EvoFull:
      return "green";
    default:
      return "amber";
  }
}

}  // namespace

REGISTER_VIEW(CharacterContentView)
REGISTER_VIEW(HeroAvatarView)

void CharacterContentView::SetContent(const CharacterContentData& data) {
  // The flag means empty, so true hides the card; the lines below still run on a hidden one.
  SetContentActive(data.IsEmptyContent);
  avatar_->SetSprite(data.Avatar);
  rarityFrame_->SetSprite(data.CardRarityFrame);
  evolvedFrame_->SetSprite(data.TransState == HeroTransState::Evolve ? data.TransStateFrame : Sprite());
  skill_->SetActive(static_cast<bool>(data.CardSkillIcon));
  skillIcon_->SetSprite(data.CardSkillIcon);
  multiSkill_->SetActive(data.IsMultiSkill);
  level_->SetText(data.LevelMessage);
  hpValue_->SetText(ToText(data.Hp));
  attackValue_->SetText(ToText(data.Attack));
  shieldValue_->SetText(ToText(data.Shield));
  hint_->SetActive(data.IsNewHero);
  SetAbilityActive(data.OpenAbility);
  SetExperience_(data);
  SetRoof_(data);
  RegisterOnClick(data.OnClickCardEvent);
}

void CharacterContentView::SetAbilityActive(CharacterAbilityType abilityType) {
  // Checked before the toggles, so a bad value leaves the ability marks as they were, though
  // SetContent has written its earlier fields by then.
  if (!IsDefined(abilityType)) throw std::out_of_range("openAbility");
  hp_->SetActive(abilityType == CharacterAbilityType::Hp);
  attack_->SetActive(abilityType == CharacterAbilityType::Attack);
  shield_->SetActive(abilityType == CharacterAbilityType::Shield);
  // Relies on the enum's order: the values below Hp, and Skill, show the level text.
  level_->SetVisible(abilityType < CharacterAbilityType::Hp || abilityType == CharacterAbilityType::Skill);
}

void CharacterContentView::SetExperience_(const CharacterContentData& data) {
  const ProgressData& bar = data.ExpPreogressData;
  const std::string paint = BarPaint(bar.ProgressState);
  expAnimator_->GetObject().SetActive(data.IsExpActive);
  // Each name that BarPaint returns needs a "-dark" partner among the theme's colors.
  expFill_->SetColors(ThemeColor(paint), ThemeColor(paint + "-dark"));
  expFill_->SetFillAmount(bar.Progress);
  expText_->SetText(bar.Message);
  expFull_->SetActive(bar.ProgressState == ProgressState::Full || bar.ProgressState == ProgressState::EvoFull);
  // Kept so that UpdateBarAnim can play the clip again later without the data.
  expClip_ = bar.AnimClipName;
  UpdateBarAnim();
}

void CharacterContentView::SetRoof_(const CharacterContentData& data) {
  roof_->SetActive(data.CanEvo);
  normalRoof_->SetActive(data.RoofType == CharacterRoofType::Normal);
  lockedRoof_->SetActive(data.RoofType == CharacterRoofType::EvolveLocked);
  evolvedRoof_->SetActive(data.RoofType == CharacterRoofType::Evolve);
  for (int i = 0; i < Count(stars_); ++i) stars_[i].SetActive(i < data.EvoLevel);
}

void CharacterContentView::RegisterOnClick(const Callback<>& onClick) {
  button_->SetButtonEnabled(static_cast<bool>(onClick));
  // The lambda holds its own copy of the action, and hides the hint before it runs that action.
  button_->RegisterOnClick([this, onClick] {
    HideHint();
    onClick();
  });
}

void HeroAvatarView::SetAvatar(Sprite heroIcon, Sprite heroFrame) {
  icon_->SetSprite(std::move(heroIcon));
  frame_->SetSprite(std::move(heroFrame));
}

void HeroAvatarView::RegisterOnClick(Callback<> action) {
  button_->RegisterOnClick(std::move(action));
  EnableButton();
}

}  // namespace zandrel
