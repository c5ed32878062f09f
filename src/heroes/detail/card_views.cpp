/*
 * Hands the data and actions for a hero's card down to its blocks. SetActions registers the clicks
 * and is separate from SetData, which can run again for each refresh or preview without
 * registering them anew. The level-up and preview buttons differ: the first gets its actions with
 * its data, the second through the status view. Visibility is decided from flags in the data, and
 * for the page's own buttons from the group type.
 */
#include "heroes/detail/card_views.h"

#include "app/model/currencies.h"
#include "framework/text/format.h"

namespace zandrel {
namespace {

// Paints the tag from its colour to a darker shade of it: a channel of 0.5 becomes 0.3, while
// alpha is kept.
void SetTag(Box& background, UITextView& text, const HeroCardDetailStatusTagData& tag) {
  constexpr float kShade = 0.6f;
  const Color top = tag.BackgroundColor;
  background.SetColors(top, Color{top.r * kShade, top.g * kShade, top.b * kShade, top.a});
  text.SetTextByKey(tag.TextKey);
}

}  // namespace

REGISTER_VIEW(HeroCardDetailView)

void HeroCardDetailStatusView::SetData(const HeroCardDetailStatusViewData& data) {
  card_->SetContent(data.HeroAvatarData);
  card_->HideHint();  // The achievements have their own dot here.
  name_->SetText(data.Name);
  SetTag(*rarity_, *rarityText_, data.RarityTagData);
  SetTag(*country_, *countryText_, data.CountryTagData);
  // Values and gains are matched to the data by index, so the template's children must come in the
  // array's order.
  for (int i = 0; i < Count(data.StatusValuesData); ++i) {
    const HeroCardDetailStatusValueData& stat = At(data.StatusValuesData, i);
    values_[i].SetText(ToText(stat.Value));
    // An empty text means no gain, and hiding the widget also clears one left from the last fill.
    gains_[i].SetVisible(!stat.UpgradePlusValueText.empty());
    gains_[i].SetText(stat.UpgradePlusValueText);
    gains_[i].SetColor(data.UpgradePlusValueTextColor);
  }
  preview_->SetData(data.PreviewUpgradeStatusData);
}

void HeroCardDetailSideMenuView::SetActions(const HeroCardDetailActions& actions) {
  story_->RegisterOnClick(actions.OpenStory);
  achievements_->RegisterOnClick(actions.OpenHeroAchievement);
  lobbyHero_->RegisterOnClick(actions.SetLobbyHero);
  viewer_->RegisterOnClick(actions.OpenHeroViewer);
  skin_->RegisterOnClick(actions.SelectSkin);
}

void HeroCardDetailSideMenuView::SetData(const HeroCardDetailSideMenuSlotViewData& data) {
  achievements_->SetVisible(data.HasAchievements);
  achievementDot_->SetActive(data.HasAchievementReward);
  lobbyHero_->SetVisible(data.CanSetLobbyHero);
  inUse_->SetActive(data.IsLobbyHero);
  viewer_->SetVisible(data.CanOpenHeroViewer);
  skin_->SetVisible(data.CanSelectSkin);
}

void HeroCardDetailHeroTransView::SetActions(const HeroCardDetailActions& actions) {
  // The intro has no flag in the data; the action alone decides whether its button shows.
  intro_->SetVisible(static_cast<bool>(actions.OpenEvolveIntro));
  intro_->RegisterOnClick(actions.OpenEvolveIntro);
  // The callback is copied into each handler, so the handlers don't depend on `actions` staying
  // alive.
  normal_->RegisterOnClick([switchForm = actions.SwitchForm] { switchForm(HeroTransState::Normal); });
  evolve_->RegisterOnClick([switchForm = actions.SwitchForm] { switchForm(HeroTransState::Evolve); });
}

void HeroCardDetailHeroTransView::SetData(const HeroCardDetailHeroTransViewData& data) {
  SetVisible(data.CanEvolve);
  normalOn_->SetActive(!data.IsEvolving);
  evolveOn_->SetActive(data.IsEvolving);
  stars_->SetVisible(data.IsEvolving);
  // The count is set in the normal form too, though the stars are hidden then.
  stars_->SetCount(data.EvoLevel);
}

void HeroCardDetailView::SetActions(const HeroCardDetailActions& actions) {
  close_->RegisterOnClick(actions.Close);
  heroTrans_->SetActions(actions);
  sideMenu_->SetActions(actions);
  skill_->RegisterOnOpenSkillDescriptionButtonClick(actions.OpenSkillDescription);
  remove_->RegisterOnClick(actions.Remove);
  swap_->RegisterOnClick(actions.Swap);
  confirm_->RegisterOnClick(actions.Confirm);
}

void HeroCardDetailView::SetData(const HeroCardDetailViewData& data) {
  heroTrans_->SetData(data.HeroTrans);
  evolvedAura_->SetActive(data.HeroTrans.IsEvolving);
  sideMenu_->SetData(data.SideMenu);
  status_->SetData(data.Status);
  skill_->SetData(data.Skill);
  // SetData makes the button visible again unless the level is the highest, so it also undoes an
  // earlier Hide.
  data.HasLvUpButton ? lvUp_->SetData(data.LvUpButton) : lvUp_->Hide();
  remove_->SetVisible(data.Type == HeroBagGroupType::Deck);
  // Deck cards can be removed or swapped, demo cards only confirmed. The remaining type uses the
  // swap button under the caption for using the hero.
  swap_->SetVisible(data.Type != HeroBagGroupType::Demo);
  swapText_->SetTextByKey(data.Type == HeroBagGroupType::Deck ? "ButtonSwap" : "ButtonUse");
  confirm_->SetVisible(data.Type == HeroBagGroupType::Demo);
}

void HeroCardDetailView::SetCurrency(const std::vector<CurrencySlotViewData>& datas) {
  for (int i = 0; i < Count(currencies_); ++i) {
    // Slots beyond the data are hidden: two entries leave a third slot invisible.
    currencies_[i].SetVisible(HasIndex(datas, i));
    if (HasIndex(datas, i)) currencies_[i].SetData(At(datas, i));
  }
}

void HeroCardDetailView::SetPortrait(int avatarId) {
  // The id must be set first, as LoadPortrait_ isn't given one.
  SetPortraitAvatarID(avatarId);
  LoadPortrait_({}, "FadeIn");
}

}  // namespace zandrel
