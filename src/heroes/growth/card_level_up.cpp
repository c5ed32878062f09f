/*
 * Checks and sends a hero's level-up, then shows what it changed. PressLevelUpCardHandler refuses
 * early what the model already rules out, sends the rest, and on success notes the old numbers,
 * has the hero's data updated and hands old and new to the page presenter. The page's own button
 * starts the same flow again, so levels can follow one another without leaving it; confirming
 * closes it. SetUp must run before the page is opened, as the confirm action is given to the view
 * at each opening.
 */
#include "heroes/growth/card_level_up.h"

#include "app/store_observer.h"
#include "framework/audio/game_audio.h"
#include "framework/localization/localization.h"
#include "heroes/model/hero_parser.h"
#include "heroes/model/hero_skins.h"
#include "net/protocols/common/call_result.h"
#include "net/protocols/heroes/heroes.h"
#include "ui/dialogs/dialog_observer.h"

namespace zandrel {

REGISTER_VIEW(CardLevelUpPageView)

void CardLevelUpPageView::SetContent(const CardLevelUpPageContentData& data) {
  name_->SetText(data.HeroName);
  exp_->SetProgressBarData(data.ExpPreogressData);
  // The template needs a text in both columns for each of the four numbers.
  for (int i = 0; i < Count(data.AfterContentData); ++i) {
    before_[i].SetText(ToText(At(data.BeforeContentData, i)));
    after_[i].SetText(ToText(At(data.AfterContentData, i)));
  }
  skill_->SetVisible(!data.Skill.SkillAbility.SkillDescription.empty());
  skill_->SetData(data.Skill);
}

void CardLevelUpPageView::PlayShowPanelAnim(int avatarId) {
  Hide();
  Show();
  SetPortraitAvatarID(avatarId);
  LoadPortrait_({});
}

void CardLevelUpPagePresenter::OpenPanel(const CardLevelUpPageContentData& data, int heroId) {
  // The data is captured by copy, since loading may end after the caller's page has gone.
  view_->Load([=, this] {
    CardLevelUpPageView& view = view_->View();
    view.PlayShowPanelAnim(skins_->GetSelfAvatarID(heroId));
    view.SetContent(data);
    view.RegisterOnClickConfirmButtonEvent(onClickConfirmButtonEvent_);
    view.LvUpButtonView().SetData(
        lvUpButtons_->GetLvUpButtonViewData(HeroTransState::Normal, heroId, data.OnClickLevelUp));
    sounds_->Play(SoundClip::LevelUp);
    sounds_->PlayHeroVoice(heroId, HeroVoiceType::LevelUp);
  });
}

void CardLevelUpPagePresenter::ClosePanel() {
  if (!view_->IsViewInstantiated()) return;
  view_->View().Hide();
  view_->View().ReleasePortrait();
}

void PressLevelUpCardHandler::SetUp() {
  page_->RegisterOnClickConfirmButtonEvent([this] {
    events_->OnNeedResetPage();
    page_->ClosePanel();
    events_->OnUpdatePlayerLevelExp();
  });
}

void PressLevelUpCardHandler::StartLevelUpFlow(int heroId) {
  // Anything short of a full bar is refused: 0.8 stops here, 1 goes on to the price.
  if (parser_->GetHeroInfo(heroId, HeroTransState::Normal).ExpPreogressData.Progress < 1) {
    return ShowRefusal_(HeroUpgradeResult::kNotEnoughExp);
  }
  const int price = parser_->GetHeroDetail(heroId, HeroTransState::Normal).ConsumeCredit;
  if (!store_->IsCurrencyEnough(CurrencyType::Credit, static_cast<float>(price)))
    return ShowRefusal_(HeroUpgradeResult::kNotEnoughCredits);

  levelUpHero_->Send({.HeroID = heroId, .DK = authCodes_->Generate(AuthCodeSystemType::LvUpHero, ToText(heroId))},
                     [this, heroId](const LevelUpHeroResultPackage& answer) {
                       answer.Result == CallResult::kSuccess ? OnAccepted_(heroId) : ShowRefusal_(answer.Result);
                     });
}

void PressLevelUpCardHandler::ShowLevelUp(int heroId, const Callback<>& raise) {
  // Taken before raise changes the model; afterwards both columns would be alike.
  const HeroLevelUpContentData before = NumbersOf_(heroId);
  raise();
  CardLevelUpPageContentData page = BuildPage_(heroId, before);
  page.OnClickLevelUp = {};
  page_->OpenPanel(page, heroId);
}

void PressLevelUpCardHandler::OnAccepted_(int heroId) {
  // The capture is filled while the model still has the old numbers; BuildPage_ reads the new ones
  // after the update. From level 4 to 5, the page shows 4 beside 5.
  updateInfo_->StartUpdateInfo([this, heroId, before = NumbersOf_(heroId)] {
    page_->OpenPanel(BuildPage_(heroId, before), heroId);
    events_->UpdateNotification();
  });
}

void PressLevelUpCardHandler::ShowRefusal_(int result) {
  // A result other than these two gets the general text; the number is passed along to the text in
  // each case.
  const char* key = result == HeroUpgradeResult::kNotEnoughCredits ? "CreditNotEnough"
                    : result == HeroUpgradeResult::kNotEnoughExp   ? "HeroExpNotEnough"
                                                                   : "HeroLvUpErrorCode_1";
  dialogs_->ShowPopMsgDialog({.Content = texts_->GetTextByKey(key, result)});
}

HeroLevelUpContentData PressLevelUpCardHandler::NumbersOf_(int heroId) const {
  const HeroStatusInformation hero = parser_->GetHeroDetail(heroId, HeroTransState::Normal);
  // The order must match HeroLevelUpContentData and the texts of the page's columns.
  return {hero.Level, hero.Heart, hero.Attack, hero.Shield};
}

// To be called once the model has the new level: name, bar, skill and second column are all read
// at this moment.
CardLevelUpPageContentData PressLevelUpCardHandler::BuildPage_(int heroId, const HeroLevelUpContentData& before) {
  const HeroStatusInformation hero = parser_->GetHeroDetail(heroId, HeroTransState::Normal);
  return {.HeroName = hero.HeroName,
          .ExpPreogressData = parser_->GetHeroInfo(heroId, HeroTransState::Normal).ExpPreogressData,
          .Skill = {.SkillAbility = {.IsMultiSkill = hero.Skill.SkillEffects.size() > 1,
                                     .SkillName = hero.Skill.SkillName,
                                     .SkillConditions = hero.Skill.SkillConditions,
                                     .SkillDescription = parser_->GetSkillLevelUpDescription(heroId)},
                    .SkillIcon = hero.Skill.SkillIcon},
          .BeforeContentData = before,
          .AfterContentData = NumbersOf_(heroId),
          .OnClickLevelUp = [this, heroId] { StartLevelUpFlow(heroId); }};
}

}  // namespace zandrel
