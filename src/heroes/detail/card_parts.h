// The pieces that a hero's card shares with the level-up and evolution pages, and the builders that fill them.
#pragma once

#include <string>
#include <string_view>

#include "engine/widgets/image.h"
#include "engine/widgets/scroll_view.h"
#include "heroes/model/hero_details.h"
#include "heroes/model/hero_keywords.h"
#include "heroes/widgets/hero_portraits.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/price_tag.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

class DialogObserver;
class HeroInformationTable;
class HeroLevelUpRegulator;
class HeroParser;
class LocalizationTextDefineModel;
class SpecialSignTable;
class StoreObserver;

struct HeroCardDetailSkillContentViewData {
  HeroSkillSimpleData SkillAbility;
  Sprite SkillIcon;
  bool HasSkillEffectDescription = false;
};

class HeroCardDetailSkillBuilder {
 public:
  HeroCardDetailSkillContentViewData BuildViewData(int heroId, HeroTransState form, int level,
                                                   bool hasNextLvInfo) const;

 private:
  HeroSkillSimpleData Describe_(int heroId, HeroTransState form, int level, bool hasNextLvInfo) const;

  Inject<HeroParser> parser_;
  Inject<HeroInformationTable> table_;
  Inject<HeroLevelUpRegulator> levels_;
  Inject<HeroSkillEffectDescriptionParser> keywords_;
};

// Template: heroes/parts/skill.
class HeroCardDetailSkillContentView : public UIViewBase {
 public:
  void SetData(const HeroCardDetailSkillContentViewData& data);
  void RegisterOnOpenSkillDescriptionButtonClick(Callback<> action) { keywords_->RegisterOnClick(std::move(action)); }

 private:
  Child<UITextView> name_{this, "skill_name"};
  Child<UITextView> condition_{this, "condition"};
  Child<UITextView> effect_{this, "effect"};
  Child<Image> icon_{this, "icon"};
  Child<Object> multiSkill_{this, "multi_skill"};
  Child<UIButtonView> keywords_{this, "keywords"};
  Child<ScrollView> scroll_{this, "scroll"};
};

// A hero's next step: what it gives the player, what it costs, and what its button does.
struct HeroLvUpButtonViewData {
  bool IsMaxLevel = false;
  bool CanLvUp = false;
  std::string LvUp;
  GoodsPriceContentData PriceData;
  std::string RewardTitle;
  std::string AddExp;
  Callback<> OnLvUp;
  Callback<> OnLockedLvUp;
};

class HeroLvUpButtonBuilder {
 public:
  HeroLvUpButtonViewData GetLvUpButtonViewData(HeroTransState form, int heroId, Callback<> onLvUp) const;
  // The evolution's first step, in its own words.
  HeroLvUpButtonViewData GetUnlockButtonViewData(int heroId, Callback<> onUnlock) const;
  void PopupCannotLevelUpReason(HeroTransState form, int heroId) const;

 private:
  Inject<HeroLevelUpRegulator> levels_;
  Inject<StoreObserver> store_;
  Inject<DialogObserver> dialogs_;
  Inject<LocalizationTextDefineModel> texts_;
};

// Template: heroes/parts/level_up_button. The reward line and the button, both hidden at the highest level.
class HeroLvUpButtonView : public UIViewBase {
 public:
  void SetData(const HeroLvUpButtonViewData& data);

 private:
  Child<UITextView> rewardTitle_{this, "reward_title"};
  Child<UITextView> addExp_{this, "reward_exp"};
  Child<UIButtonView> lvUp_{this, "level_up"};
  Child<UIButtonView> lockedLvUp_{this, "level_up_locked"};
  Children<UITextView> captions_{this, "caption"};
  Children<PriceTagView> prices_{this, "price"};
};

struct HeroCardDetailPreviewLvUpStatusViewData {
  bool CanPreview = false;
  bool IsPreviewing = false;
  std::string PreviewingLvText;
};

// A preview shows one level more with each tap, and starts over after the highest.
class HeroCardDetailPreviewLvUpStatusParser {
 public:
  int GetNextPreviewLevel(HeroTransState form, int startLevel, int previewLevel) const;
  HeroCardDetailPreviewLvUpStatusViewData BuildViewData(HeroTransState form, int startLevel, int previewLevel) const;

 private:
  std::string GetPreviewingLvText_(HeroTransState form, int level, bool isLast) const;

  Inject<HeroLevelUpRegulator> levels_;
  Inject<SpecialSignTable> signs_;
};

// Template: heroes/parts/preview_button.
class HeroPreviewButtonView : public UIViewBase {
 public:
  void SetData(const HeroCardDetailPreviewLvUpStatusViewData& data);
  void RegisterOnClick(Callback<> action) { button_->RegisterOnClick(std::move(action)); }

 private:
  Child<UIButtonView> button_{this, ""};
  Child<UITextView> label_{this, "label"};
  Child<Object> previewing_{this, "previewing"};
};

// Template: heroes/parts/stars.
class HeroStarsView : public UIViewBase {
 public:
  void SetCount(int count);
  // Also stamps the last star in.
  void Award(int count);

 private:
  Children<Object> stars_{this, "star"};
};

}  // namespace zandrel
