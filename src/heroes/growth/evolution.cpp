/*
 * Unlocks a hero's evolution and raises its level, each with a panel of its own. UnlockEvoHandler
 * lets the player preview levels before sending the unlock; EvoLevelUpHandler sends a level-up and
 * shows the result. In both, a refusal becomes a message chosen by RefusalKey, while success
 * closes the panel first, then has the hero's data updated, and only then goes on, so that what
 * follows reads the new state.
 */
#include "heroes/growth/evolution.h"

#include "framework/audio/game_audio.h"
#include "framework/localization/localization.h"
#include "heroes/detail/card_popups.h"
#include "heroes/model/hero_skins.h"
#include "heroes/model/player_heroes.h"
#include "net/protocols/common/call_result.h"
#include "net/protocols/heroes/heroes.h"
#include "ui/dialogs/dialog_observer.h"

namespace zandrel {
namespace {

constexpr HeroTransState kEvolve = HeroTransState::Evolve;

// The two calls refuse alike, but for these.
struct Refusals {
  // Each call has its own constant for this refusal, so it is passed in instead of being a case of
  // the switch.
  int LevelTooLow;
  const char* OtherKey;
};
constexpr Refusals kUnlockRefusals{UnlockEvoHeroResult::kHeroLevelNotEnough, "FailedUnlockHeroEvolution"};
constexpr Refusals kLevelUpRefusals{EvoLevelUpHeroResult::kHeroLevelNotEnough, "FailedUpgradeStarEvolution"};

const char* RefusalKey(int result, const Refusals& refusals) {
  switch (result) {
    case HeroUpgradeResult::kUnknownFailure:
      return "UnknownFailed";
    case HeroUpgradeResult::kNotEnoughEvolutionStones:
      return "EvolutionStoneNotEnough";
    case HeroUpgradeResult::kNotEnoughExp:
      return "HeroExpNotEnoughInfo";
    default:
      return result == refusals.LevelTooLow ? "HeroLevelNotEnough" : refusals.OtherKey;
  }
}

}  // namespace

REGISTER_VIEW(UnlockEvoView)
REGISTER_VIEW(EvoLevelUpView)

void UnlockEvoView::Hide() {
  UIViewBase::Hide();
  // Opening sets the avatar again, so its assets needn't be held while the panel is hidden.
  avatar_->ReleaseAllAssets();
}

void UnlockEvoHandler::OpenPanel(int heroId, Callback<> onUnlocked) {
  // Kept before loading, because the callback and RefreshData_ read the hero from here.
  heroId_ = heroId;
  onUnlocked_ = std::move(onUnlocked);
  currentPreviewLevel_ = 0;
  view_->Load([this] {
    UnlockEvoView& view = view_->View();
    view.PreviewButtonView().RegisterOnClick([this] {
      // The step may go past the end; RefreshData_ clamps it.
      ++currentPreviewLevel_;
      RefreshData_();
    });
    view.SkillContentView().RegisterOnOpenSkillDescriptionButtonClick(
        [this] { keywords_->OpenPanel(heroId_, kEvolve); });
    view.SetAvatar(skins_->GetSelfAvatarID(heroId_));
    view.Show();
    RefreshData_();
  });
}

void UnlockEvoHandler::RefreshData_() {
  UnlockEvoView& view = view_->View();
  // The clamped level is written back, so the next click counts on from the level really shown.
  currentPreviewLevel_ = levels_->GetClampPrevieLevel(kEvolve, heroId_, currentPreviewLevel_);
  view.SetRequiredExp(GetRequiredExp_());
  view.PreviewButtonView().SetData(
      previews_->BuildViewData(kEvolve, levels_->GetStartPreviewLevel(kEvolve, heroId_), currentPreviewLevel_));
  view.SkillContentView().SetData(skills_->BuildViewData(heroId_, kEvolve, currentPreviewLevel_, false));
  view.LvUpButtonView().SetData(
      lvUpButtons_->GetUnlockButtonViewData(heroId_, {this, &UnlockEvoHandler::OnNeedUnlockEvoState_}));
}

std::string UnlockEvoHandler::GetRequiredExp_() const {
  const int exp = heroes_->GetHeroStateById(heroId_).CurrentExp;
  const int required = levels_->GetNextStep(kEvolve, heroId_).RequiresExp;
  // With 30 of 50 the first number turns red; with 50 of 50 it stays plain.
  return texts_->GetTextByKey("EvolutionExp", Format(exp < required ? "<color=red>{0}</color>" : "{0}", exp), required);
}

// Brings an open panel into line with the hero's state: still locked, it is redrawn; unlocked by
// now, it closes and runs onUnlocked_ without a request.
void UnlockEvoHandler::ShowAsRead() {
  if (!view_->IsViewActive()) return;
  if (!heroes_->GetHeroStateById(heroId_).EvoOwned) return RefreshData_();
  view_->View().Hide();
  if (onUnlocked_) onUnlocked_();
}

void UnlockEvoHandler::OnNeedUnlockEvoState_() {
  unlockEvoHero_->RegisterOnReceiveProtocol([this](int result) {
    if (result != CallResult::kSuccess) {
      return dialogs_->ShowPopMsgDialog({.Content = texts_->GetTextByKey(RefusalKey(result, kUnlockRefusals), result)});
    }
    view_->View().Hide();
    updateInfo_->StartUpdateInfo(onUnlocked_);
  });
  unlockEvoHero_->Send(heroId_);
}

void EvoLevelUpView::SetPortrait(int avatarId) {
  SetPortraitAvatarID(avatarId);
  LoadPortrait_({});
}

void EvoLevelUpView::PlayLevelUpAnim(int evoLevel) {
  // Levels other than 1 and 2 share the third clip.
  animator_->Play(evoLevel == 1 ? "LevelUp1" : evoLevel == 2 ? "LevelUp2" : "LevelUp3");
  stars_->Award(evoLevel);
}

void EvoLevelUpHandler::OpenPanel(int heroId) {
  view_->Load([this, heroId] {
    view_->View().Show();
    Fill_(heroId);
    sounds_->Play(SoundClip::LevelUp);
    sounds_->PlayHeroVoice(heroId, HeroVoiceType::LevelUp);
  });
}

void EvoLevelUpHandler::LevelUp(int heroId) {
  // Registered for each request, as the answer has to know its hero.
  evoLevelUpHero_->RegisterOnReceiveProtocol([this, heroId](int result) {
    if (result != CallResult::kSuccess) {
      return dialogs_->ShowPopMsgDialog(
          {.Content = texts_->GetTextByKey(RefusalKey(result, kLevelUpRefusals), result)});
    }
    // The old page goes before the update, and OpenPanel fills it anew with the new level,
    // animation and sounds included.
    ClosePanel_();
    updateInfo_->StartUpdateInfo([this, heroId] { OpenPanel(heroId); });
  });
  evoLevelUpHero_->Send(heroId);
}

void EvoLevelUpHandler::Fill_(int heroId) {
  EvoLevelUpView& view = view_->View();
  // Read after the update, this is the level just reached; skill, clip and stars all follow it.
  const int level = levels_->GetCurrentTransLevel(kEvolve, heroId);
  view.RegisterOnCloseButtonClick([this] {
    ClosePanel_();
    events_->OnUpdatePlayerLevelExp();
  });
  view.SkillContentView().RegisterOnOpenSkillDescriptionButtonClick(
      [this, heroId] { keywords_->OpenPanel(heroId, kEvolve); });
  view.SetPortrait(skins_->GetSelfAvatarID(heroId));
  view.SetHeroName(table_->GetHeroName(heroId));
  // The bar is worked out with the highest normal level as input, not the hero's own.
  view.SetProgressBarData(
      levels_->GetProgressData({.HeroID = heroId,
                                .TransState = kEvolve,
                                .InputNormalLevel = levels_->GetMaxTransLevel(HeroTransState::Normal)}));
  view.SkillContentView().SetData(skills_->BuildViewData(heroId, kEvolve, level, true));
  view.LvUpButtonView().SetData(
      lvUpButtons_->GetLvUpButtonViewData(kEvolve, heroId, [this, heroId] { LevelUp(heroId); }));
  view.PlayLevelUpAnim(level);
}

void EvoLevelUpHandler::ClosePanel_() {
  // LevelUp comes through here too, and may do so before the page was ever made.
  if (!view_->IsViewInstantiated()) return;
  view_->View().ReleasePortrait();
  view_->View().Hide();
}

}  // namespace zandrel
