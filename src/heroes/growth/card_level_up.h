// A hero's normal level-up: the request, and the page that celebrates it.
#pragma once

#include <array>
#include <string>

#include "app/model/auth_code_generator.h"
#include "framework/view/view_factory.h"
#include "heroes/detail/card_parts.h"
#include "heroes/growth/growth_refresh.h"
#include "heroes/widgets/progress_data_view.h"
#include "net/protocols/heroes/heroes.h"

namespace zandrel {

class GameSoundPlayer;
class HeroSkinParser;

// Level, life, attack and shield.
using HeroLevelUpContentData = std::array<int, 4>;

// All that the page shows, gathered beforehand so that the view needs no model.
struct CardLevelUpPageContentData {
  std::string HeroName;
  ProgressData ExpPreogressData;
  HeroCardDetailSkillContentViewData Skill;  // Hidden without a description.
  HeroLevelUpContentData BeforeContentData{};
  HeroLevelUpContentData AfterContentData{};
  // For the next-level button; BuildPage_ makes it start the flow again for the same hero.
  Callback<> OnClickLevelUp;
};

class CardLevelUpPageView : public HeroPortraitViewBase {
 public:
  void RegisterOnClickConfirmButtonEvent(Callback<> action) { confirm_->RegisterOnClick(std::move(action)); }
  void SetContent(const CardLevelUpPageContentData& data);
  // Handed out so that the presenter can fill the button with data from HeroLvUpButtonBuilder.
  HeroLvUpButtonView& LvUpButtonView() const { return *lvUp_; }
  // From its beginning, even if the page is showing.
  void PlayShowPanelAnim(int avatarId);

 private:
  Child<UITextView> name_{this, "hero_name"};
  Child<ProgressDataView> exp_{this, "exp"};
  // Filled by index together with after_, so the two need the same order of numbers.
  Children<UITextView> before_{this, "before"};
  Children<UITextView> after_{this, "after"};
  Child<HeroCardDetailSkillContentView> skill_{this, "skill_panel"};
  Child<HeroLvUpButtonView> lvUp_{this, "next_level"};
  Child<UIButtonView> confirm_{this, "confirm"};
};

class CardLevelUpPagePresenter {
 public:
  // Kept here, as the view may not exist yet; OpenPanel gives it to the button each time.
  void RegisterOnClickConfirmButtonEvent(Callback<> action) { onClickConfirmButtonEvent_ = std::move(action); }
  void OpenPanel(const CardLevelUpPageContentData& data, int heroId);
  void ClosePanel();

 private:
  Inject<IAssetKeyViewFactory<CardLevelUpPageView>> view_;
  Inject<HeroLvUpButtonBuilder> lvUpButtons_;
  Inject<HeroSkinParser> skins_;
  Inject<GameSoundPlayer> sounds_;
  Callback<> onClickConfirmButtonEvent_;
};

// Decides whether a level-up may be asked for, and leads from the answer to the page.
class PressLevelUpCardHandler {
 public:
  void SetUp();
  // Nothing is sent until experience and credits suffice; a refusal, local or in the answer, ends
  // in a message.
  void StartLevelUpFlow(int heroId);
  // The page alone, for a level that `raise` gives the hero in the model. It offers no further one.
  void ShowLevelUp(int heroId, const Callback<>& raise);

 private:
  void OnAccepted_(int heroId);
  // Takes the codes of HeroUpgradeResult, whether from the local checks or from the answer.
  void ShowRefusal_(int result);
  // Reads the model at the moment of the call, so the time of calling decides whether the numbers
  // are old or new.
  HeroLevelUpContentData NumbersOf_(int heroId) const;
  CardLevelUpPageContentData BuildPage_(int heroId, const HeroLevelUpContentData& before);

  Inject<CardLevelUpPagePresenter> page_;
  Inject<LevelUpHeroCommand> levelUpHero_;
  Inject<AuthCodeGenerator> authCodes_;
  Inject<HeroGrowthUpdateInfoHandler> updateInfo_;
  Inject<HeroGrowthEvents> events_;
  Inject<HeroParser> parser_;
  Inject<StoreObserver> store_;
  Inject<DialogObserver> dialogs_;
  Inject<LocalizationTextDefineModel> texts_;
};

}  // namespace zandrel
