/*
 * Opening stores the data in the model and the actions here, then loads the view; the rest happens
 * in OnViewLoaded_. Every later change, whether a refresh or a preview tap, first alters the model
 * and then runs SetData_, which rebuilds the whole card from it. The Build methods only read, so
 * the card's parts agree on form and level. The portrait is set apart from the data, so that a
 * preview tap doesn't load it again.
 */
#include "heroes/detail/card_presenter.h"

#include "app/model/currencies.h"
#include "framework/audio/game_audio.h"
#include "heroes/model/hero_achievements.h"
#include "heroes/model/hero_looks.h"
#include "heroes/model/hero_parser.h"
#include "heroes/model/hero_skins.h"
#include "heroes/model/hero_tables.h"

namespace zandrel {

void HeroCardDetailPresenter::OpenPanel(OpenHeroCardDetailData openData, HeroCardDetailActions actions) {
  // Model and actions must be in place before Load, because OnViewLoaded_ reads both.
  model_->SetCurrentOpenData(std::move(openData));
  actions_ = std::move(actions);
  view_->Load({this, &HeroCardDetailPresenter::OnViewLoaded_});
}

void HeroCardDetailPresenter::ClosePanel() {
  if (!IsOpen_()) return;
  model_->Options().EventsData.OnPanelClosedEvent();
  view_->View().Hide();
  // Only the portrait is released; the next opening sets it again in OnViewLoaded_.
  view_->View().ReleasePortrait();
}

void HeroCardDetailPresenter::RefreshPanel() {
  if (!IsOpen_()) return;
  // The model keeps its preview level when the form is switched. Without this reset, a level
  // previewed for one form would be applied to the other.
  model_->SetPreviewLevel(std::nullopt);
  SetData_();
}

void HeroCardDetailPresenter::RefreshPanelAndPortrait() {
  RefreshPanel();
  if (IsOpen_()) view_->View().SetPortrait(model_->GetAvatarID());
}

// The view is filled before Show, so it doesn't appear with the last hero's content. OnPanelOpen
// comes after Show, because it runs the card's bar animation.
void HeroCardDetailPresenter::OnViewLoaded_() {
  HeroCardDetailView& view = view_->View();
  view.SetActions(actions_);
  view.Status().RegisterOnPreviewLvUpStatusButtonClick({this, &HeroCardDetailPresenter::PreviewLvUpStatus_});
  SetData_();
  view.SetPortrait(model_->GetAvatarID());
  view.Show();
  view.Status().OnPanelOpen();
  sounds_->PlayHeroVoice(model_->HeroId(), HeroVoiceType::OpenInfo);
}

void HeroCardDetailPresenter::PreviewLvUpStatus_() {
  const HeroTransState form = model_->Form();
  // With no preview running, the display level equals the start level, so the first tap shows
  // start level plus one. After the highest level the start level itself is stored.
  model_->SetPreviewLevel(
      previews_->GetNextPreviewLevel(form, model_->GetStartLevel(form), model_->GetDisplayLevel(form)));
  SetData_();
}

void HeroCardDetailPresenter::SetData_() {
  const int heroId = model_->HeroId();
  const HeroTransState form = model_->Form();
  HeroCardDetailViewData data{
      .Type = model_->Type(),
      .HeroTrans = BuildHeroTrans_(),
      .SideMenu = BuildSideMenu_(),
      .Status = BuildStatus_(),
      .Skill = skills_->BuildViewData(heroId, form, model_->GetDisplayLevel(form), model_->HasNextLvInfo()),
      .HasLvUpButton = model_->HasNextLvInfo()};
  // Built only for a hero that can be levelled; otherwise the view hides the button and LvUpButton
  // stays at its defaults. It describes the hero's real next step, not the previewed one.
  if (data.HasLvUpButton) data.LvUpButton = lvUpButtons_->GetLvUpButtonViewData(form, heroId, actions_.LevelUp);
  view_->View().SetData(data);
  view_->View().SetCurrency({currencies_->GetCurrencySlotViewData(CurrencyType::Credit),
                             currencies_->GetCurrencySlotViewData(CurrencyType::EvoCoin)});
}

HeroCardDetailStatusViewData HeroCardDetailPresenter::BuildStatus_() const {
  using NextLevel = HeroStatusInformationNextLvAbilityType;
  const HeroTransState form = model_->Form();
  const bool isNormal = form == HeroTransState::Normal;
  // Gains are asked for in the normal form only, and not for demo cards.
  const bool showsGains = isNormal && model_->Type() != HeroBagGroupType::Demo;
  // The stats follow the normal level even while the evolve form is shown, so previewing an
  // evolution level leaves them unchanged.
  const HeroStatusInformation hero =
      parser_->GetHeroDetail({.HeroID = model_->HeroId(),
                              .NormalLevel = model_->GetDisplayLevel(HeroTransState::Normal),
                              .NextLvAbilityType = showsGains ? NextLevel::NoColorTag : NextLevel::None});
  return {.HeroAvatarData = BuildCard_(),
          .Name = hero.HeroName,
          .RarityTagData = {HeroRarityColorSetting::GetColor(hero.HeroRarity), hero.RarityKey},
          .CountryTagData = {HeroCountryColorSetting::GetColor(hero.HeroCountry), hero.CountryKey},
          .StatusValuesData = {{{hero.Heart, hero.NextHeart},
                                {hero.Attack, hero.NextAttack},
                                {hero.Shield, hero.NextShield}}},
          .UpgradePlusValueTextColor = isNormal ? HeroUpgradeColorSetting::GetUpgradeColor()
                                                : HeroUpgradeColorSetting::GetDisabledUpgradeColor(),
          .PreviewUpgradeStatusData =
              previews_->BuildViewData(form, model_->GetStartLevel(form), model_->GetDisplayLevel(form))};
}

CharacterContentData HeroCardDetailPresenter::BuildCard_() const {
  using enum HeroTransState;
  // While the normal form is shown, the evolution level is the actual one. A locked evolution then
  // stays at 0, where the display level would make it 1.
  return parser_->GetCharacterContentData(
      {.HeroId = model_->HeroId(),
       .AvatarID = model_->GetAvatarID(),
       .Level = model_->GetDisplayLevel(Normal),
       .EvoLevel = model_->Form() == Evolve ? model_->GetDisplayLevel(Evolve) : model_->GetActualLevel(Evolve),
       .NeedDisplayExp = model_->IsShowExpBar(),
       .HeroTransState = model_->Form(),
       .IsUnlockEvolve = model_->IsEvolveUnlocked()});
}

HeroCardDetailSideMenuSlotViewData HeroCardDetailPresenter::BuildSideMenu_() const {
  const int heroId = model_->HeroId();
  // Both are needed: a hero of the player's own, and an opener that supplied the action. The
  // reward is looked up only if the entry is shown.
  const bool hasAchievements = model_->HasNextLvInfo() && actions_.OpenHeroAchievement;
  // Skins can be chosen only when the card shows the player's own skin choice, since a fixed
  // SkinID from the options would ignore the change.
  return {.CanSetLobbyHero = model_->HasNextLvInfo(),
          .IsLobbyHero = heroId == lobbyHero_->GetCurrentHeroId(),
          .CanSelectSkin = actions_.SelectSkin && model_->Options().UseSelfSkin && skins_->HasSkin(heroId),
          .CanOpenHeroViewer = !HeroJudgeSetting::CheckIsMonster(heroId),
          .HasAchievements = hasAchievements,
          .HasAchievementReward = hasAchievements && achievements_->IsHeroAchievementEnableClaimed(heroId)};
}

HeroCardDetailHeroTransViewData HeroCardDetailPresenter::BuildHeroTrans_() const {
  // CanEvolve decides whether the form switch is shown at all, so an opener can hide it even for a
  // hero that has an evolution.
  return {.IsEvolving = model_->Form() == HeroTransState::Evolve,
          .CanEvolve = table_->GetInformationDataByHeroId(model_->HeroId()).CanEvolve() &&
                       !model_->Options().DisableSwitchHeroTransState,
          .EvoLevel = model_->GetDisplayLevel(HeroTransState::Evolve)};
}

}  // namespace zandrel
