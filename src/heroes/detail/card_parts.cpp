/*
 * Builders turn the hero rules into plain view data, and the views write that data to their
 * widgets without asking the rules themselves. The skill builder picks one of three descriptions,
 * the level-up builder bundles price, reward and click actions, and the preview parser works out
 * the next level to show and its caption. All three ask HeroLevelUpRegulator where a form's levels
 * end.
 */
#include "heroes/detail/card_parts.h"

#include "app/model/trivia.h"
#include "app/store_observer.h"
#include "engine/animation/animator.h"
#include "framework/localization/localization.h"
#include "heroes/model/hero_levels.h"
#include "heroes/model/hero_parser.h"
#include "ui/dialogs/dialog_observer.h"

namespace zandrel {

HeroCardDetailSkillContentViewData HeroCardDetailSkillBuilder::BuildViewData(int heroId, HeroTransState form, int level,
                                                                             bool hasNextLvInfo) const {
  return {.SkillAbility = Describe_(heroId, form, level, hasNextLvInfo),
          .SkillIcon = parser_->GetHeroSkillDataBySkillId(level, table_->GetSkillIDById(heroId, form)).SkillIcon,
          .HasSkillEffectDescription = keywords_->HasDescription(heroId, form)};
}

HeroSkillSimpleData HeroCardDetailSkillBuilder::Describe_(int heroId, HeroTransState form, int level,
                                                          bool hasNextLvInfo) const {
  if (!hasNextLvInfo) return parser_->GetSkillDetailDescription(heroId, level, form);
  // With a highest level of 10, level 9 gets the text that includes the next level and level 10
  // the text for the highest. The check above comes first, so without next-level info even level
  // 10 gets the plain text.
  if (level >= levels_->GetMaxTransLevel(form)) return parser_->GetMaxLevelSkillDetailDescription(heroId, form);
  return parser_->GetSkillDetailDescriptionWithNextLevelInfo(heroId, level, form);
}

void HeroCardDetailSkillContentView::SetData(const HeroCardDetailSkillContentViewData& data) {
  name_->SetText(data.SkillAbility.SkillName);
  condition_->SetText(data.SkillAbility.SkillConditions);
  effect_->SetText(data.SkillAbility.SkillDescription);
  // Without a sprite the icon shown before stays in place.
  if (data.SkillIcon) icon_->SetSprite(data.SkillIcon);
  multiSkill_->SetActive(data.SkillAbility.IsMultiSkill);
  keywords_->SetVisible(data.HasSkillEffectDescription);
  // Starts each skill at the scroll origin, whatever offset the last text was left at.
  scroll_->SetOffset({});
}

HeroLvUpButtonViewData HeroLvUpButtonBuilder::GetLvUpButtonViewData(HeroTransState form, int heroId,
                                                                    Callback<> onLvUp) const {
  // Must come before GetNextStep, so that no step beyond the last is looked up. The other fields
  // can stay empty because the view hides itself on IsMaxLevel.
  if (levels_->IsCurrentMaxLevel(form, heroId)) return {.IsMaxLevel = true};
  const HeroLevelUpInformation step = levels_->GetNextStep(form, heroId);
  // OnLockedLvUp holds `this`, so the builder must outlive every button that the data is
  // registered on.
  return {.CanLvUp = levels_->CanLevelUp(form, heroId),
          .LvUp = texts_->GetTextByKey(form == HeroTransState::Evolve ? "ButtonUpgradeStar" : "ButtonUpgrade"),
          .PriceData = store_->GetGoodsPriceContent(step.Payment.PaymentType, step.Payment.Price),
          .RewardTitle = texts_->GetTextByKey(levels_->GetLvUpRewardTextKey(form)),
          .AddExp = Format("+{0}", step.PlayerGainedExp),
          .OnLvUp = std::move(onLvUp),
          .OnLockedLvUp = [=, this] { PopupCannotLevelUpReason(form, heroId); }};
}

HeroLvUpButtonViewData HeroLvUpButtonBuilder::GetUnlockButtonViewData(int heroId, Callback<> onUnlock) const {
  // Price, experience and both click actions are those of the evolve form's next step; only the
  // two texts differ.
  HeroLvUpButtonViewData data = GetLvUpButtonViewData(HeroTransState::Evolve, heroId, std::move(onUnlock));
  data.LvUp = texts_->GetTextByKey("Unlock");
  data.RewardTitle = texts_->GetTextByKey("UnlockHeroEvolutionUnlockReward");
  return data;
}

void HeroLvUpButtonBuilder::PopupCannotLevelUpReason(HeroTransState form, int heroId) const {
  dialogs_->ShowPopMsgDialog({.UseMsgKey = true, .Content = levels_->GetCannotLevelUpReasonKey(form, heroId)});
}

void HeroLvUpButtonView::SetData(const HeroLvUpButtonViewData& data) {
  SetVisible(!data.IsMaxLevel);
  rewardTitle_->SetText(data.RewardTitle);
  addExp_->SetText(data.AddExp);
  for (const auto& caption : captions_) caption->SetText(data.LvUp);
  for (const auto& price : prices_) price->SetData(data.PriceData);
  // CanLvUp shows exactly one of the two buttons. The locked one still takes taps, to tell the
  // player why the step is refused.
  lvUp_->SetVisible(data.CanLvUp);
  lvUp_->RegisterOnClick(data.OnLvUp);
  lockedLvUp_->SetVisible(!data.CanLvUp);
  lockedLvUp_->RegisterOnClick(data.OnLockedLvUp);
}

int HeroCardDetailPreviewLvUpStatusParser::GetNextPreviewLevel(HeroTransState form, int startLevel,
                                                               int previewLevel) const {
  // With start level 8 and highest level 10, taps give 9, then 10, then 8 again.
  return previewLevel < levels_->GetMaxTransLevel(form) ? previewLevel + 1 : startLevel;
}

HeroCardDetailPreviewLvUpStatusViewData HeroCardDetailPreviewLvUpStatusParser::BuildViewData(HeroTransState form,
                                                                                             int startLevel,
                                                                                             int previewLevel) const {
  const int maxLevel = levels_->GetMaxTransLevel(form);
  // At the highest level there is nothing to preview, and the default data hides the button.
  if (startLevel >= maxLevel) return {};
  // Coming back round to the start level counts as not previewing, although the model still holds
  // a preview level.
  return {.CanPreview = true,
          .IsPreviewing = previewLevel != startLevel,
          .PreviewingLvText = GetPreviewingLvText_(form, previewLevel, previewLevel == maxLevel)};
}

std::string HeroCardDetailPreviewLvUpStatusParser::GetPreviewingLvText_(HeroTransState form, int level,
                                                                        bool isLast) const {
  const std::string up = signs_->GetSpecialSign("up");
  if (form == HeroTransState::Normal) return isLast ? "Lv Max" : Format("Lv {0} {1}", level, up);
  // Evolution levels are drawn as signs: level 3 gives three stars, then two spaces and the up
  // sign unless it is the last level.
  std::string stars;
  for (int i = 0; i < level; ++i) stars += signs_->GetSpecialSign("star");
  return isLast ? stars : stars + "  " + up;
}

void HeroPreviewButtonView::SetData(const HeroCardDetailPreviewLvUpStatusViewData& data) {
  SetVisible(data.CanPreview);
  previewing_->SetActive(data.IsPreviewing);
  label_->SetText(data.PreviewingLvText);
}

void HeroStarsView::SetCount(int count) {
  for (int i = 0; i < Count(stars_); ++i) stars_[i].SetActive(i < count);
}

void HeroStarsView::Award(int count) {
  SetCount(count);
  // Counts are one-based and indexes zero-based: a count of 3 plays on stars_[2]. The check covers
  // counts with no star to match, such as 0.
  if (HasIndex(stars_, count - 1)) stars_[count - 1].GetOrAdd<Animator>().Play("Award");
}

}  // namespace zandrel
