// A hero's evolution: the page that offers to unlock it, the page that celebrates each star, and their requests.
#pragma once

#include <string>

#include "engine/animation/animator.h"
#include "framework/view/view_factory.h"
#include "heroes/detail/card_parts.h"
#include "heroes/growth/growth_refresh.h"
#include "heroes/model/hero_levels.h"
#include "heroes/widgets/progress_data_view.h"

namespace zandrel {

class GameSoundPlayer;
class HeroCardDetailSkillEffectDescriptionPresenter;
class HeroSkinParser;

class UnlockEvoView : public UIViewBase {
 public:
  void Hide() override;
  void SetAvatar(int avatarId) { avatar_->SetAvatar(avatarId); }
  void SetRequiredExp(const std::string& text) { requiredExp_->SetText(text); }

  HeroPreviewButtonView& PreviewButtonView() const { return *preview_; }
  HeroCardDetailSkillContentView& SkillContentView() const { return *skill_; }
  HeroLvUpButtonView& LvUpButtonView() const { return *unlock_; }

 private:
  void SetUpHook_() override { close_->RegisterOnClick({this, &UnlockEvoView::Hide}); }

  Child<UIButtonView> close_{this, "close"};
  Child<HeroFlatPortraitView> avatar_{this, "portrait"};
  Child<UITextView> requiredExp_{this, "required_exp"};
  Child<HeroPreviewButtonView> preview_{this, "preview"};
  Child<HeroCardDetailSkillContentView> skill_{this, "skill_panel"};
  Child<HeroLvUpButtonView> unlock_{this, "next_level"};
};

class UnlockEvoHandler {
 public:
  // `onUnlocked` runs once the server has accepted and the player's data is fresh.
  void OpenPanel(int heroId, Callback<> onUnlocked);
  // Once the heroes are read again after an unlock whose answer went unheard: the open panel closes and goes on as
  // its answer does if the server holds the hero unlocked, and else offers the unlock again.
  void ShowAsRead();

 private:
  void RefreshData_();
  void OnNeedUnlockEvoState_();
  std::string GetRequiredExp_() const;

  Inject<IAssetKeyViewFactory<UnlockEvoView>> view_;
  Inject<UnlockEvoHeroQueueCommand> unlockEvoHero_;
  Inject<HeroGrowthUpdateInfoHandler> updateInfo_;
  Inject<HeroCardDetailSkillEffectDescriptionPresenter> keywords_;
  Inject<HeroCardDetailSkillBuilder> skills_;
  Inject<HeroCardDetailPreviewLvUpStatusParser> previews_;
  Inject<HeroLvUpButtonBuilder> lvUpButtons_;
  Inject<HeroLevelUpRegulator> levels_;
  Inject<GetPlayerAllHeroesInfoLocalModel> heroes_;
  Inject<HeroSkinParser> skins_;
  Inject<DialogObserver> dialogs_;
  Inject<LocalizationTextDefineModel> texts_;
  Callback<> onUnlocked_;
  int heroId_ = 0;
  int currentPreviewLevel_ = 0;
};

class EvoLevelUpView : public HeroPortraitViewBase {
 public:
  void RegisterOnCloseButtonClick(Callback<> action) { confirm_->RegisterOnClick(std::move(action)); }
  void SetHeroName(const std::string& name) { name_->SetText(name); }
  void SetPortrait(int avatarId);
  void SetProgressBarData(const ProgressData& data) { exp_->SetProgressBarData(data); }
  // Grander with each of the first three levels.
  void PlayLevelUpAnim(int evoLevel);

  HeroCardDetailSkillContentView& SkillContentView() const { return *skill_; }
  HeroLvUpButtonView& LvUpButtonView() const { return *lvUp_; }

 private:
  Child<Animator> animator_{this, ""};
  Child<UITextView> name_{this, "hero_name"};
  Child<HeroStarsView> stars_{this, "stars"};
  Child<ProgressDataView> exp_{this, "exp"};
  Child<HeroCardDetailSkillContentView> skill_{this, "skill_panel"};
  Child<HeroLvUpButtonView> lvUp_{this, "next_level"};
  Child<UIButtonView> confirm_{this, "confirm"};
};

class EvoLevelUpHandler {
 public:
  // Celebrates the level that the hero has, and offers the next.
  void OpenPanel(int heroId);
  // Asks the server for the next level, and opens the page if it is granted.
  void LevelUp(int heroId);

 private:
  void Fill_(int heroId);
  void ClosePanel_();

  Inject<IAssetKeyViewFactory<EvoLevelUpView>> view_;
  Inject<EvoLevelUpHeroQueueCommand> evoLevelUpHero_;
  Inject<HeroGrowthUpdateInfoHandler> updateInfo_;
  Inject<HeroGrowthEvents> events_;
  Inject<HeroCardDetailSkillEffectDescriptionPresenter> keywords_;
  Inject<HeroCardDetailSkillBuilder> skills_;
  Inject<HeroLvUpButtonBuilder> lvUpButtons_;
  Inject<HeroLevelUpRegulator> levels_;
  Inject<HeroInformationTable> table_;
  Inject<HeroSkinParser> skins_;
  Inject<GameSoundPlayer> sounds_;
  Inject<DialogObserver> dialogs_;
  Inject<LocalizationTextDefineModel> texts_;
};

}  // namespace zandrel
