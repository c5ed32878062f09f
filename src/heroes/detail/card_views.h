// The views of a hero's card: the page, its status block, its side menu and its switch between the two forms.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "app/widgets/currency_slot.h"
#include "heroes/detail/card_parts.h"
#include "heroes/hero_card_detail_observer.h"
#include "heroes/widgets/hero_card_views.h"

namespace zandrel {

// What the card's buttons do.
struct HeroCardDetailActions {
  // Registered once per load by SetActions, as are the others except LevelUp.
  Callback<> Close;
  Callback<> OpenStory;
  Callback<> OpenHeroViewer;
  Callback<> OpenSkillDescription;
  // If empty, the presenter hides the achievements entry.
  Callback<> OpenHeroAchievement;
  Callback<> OpenEvolveIntro;
  // If empty, the skin entry is hidden, whatever skins the hero has.
  Callback<> SelectSkin;
  Callback<> SetLobbyHero;
  // Receives the form whose tag was tapped, even if that form is already shown.
  Callback<HeroTransState> SwitchForm;
  // Travels with the level-up button's data on each fill, so it is absent where that button is.
  Callback<> LevelUp;
  Callback<> Remove;
  Callback<> Swap;
  Callback<> Confirm;
};

// A coloured label, used for both rarity and country.
struct HeroCardDetailStatusTagData {
  Color BackgroundColor;
  // A localization key, not the text itself.
  std::string TextKey;
};

// One stat and what the next level would add to it.
struct HeroCardDetailStatusValueData {
  int Value = 0;
  // Ready to show; empty hides the gain.
  std::string UpgradePlusValueText;
};

// Everything here follows the display level, so a preview changes it as a whole.
struct HeroCardDetailStatusViewData {
  CharacterContentData HeroAvatarData;
  std::string Name;
  HeroCardDetailStatusTagData RarityTagData;
  HeroCardDetailStatusTagData CountryTagData;
  std::array<HeroCardDetailStatusValueData, 3> StatusValuesData;  // Life, attack, shield.
  // One colour for all three gains; the presenter picks it by form.
  Color UpgradePlusValueTextColor;
  HeroCardDetailPreviewLvUpStatusViewData PreviewUpgradeStatusData;
};

// The preview button sits in this block, but its click is handled by the presenter, which
// registers it through the method below.
class HeroCardDetailStatusView : public UIViewBase {
 public:
  void SetData(const HeroCardDetailStatusViewData& data);
  // To be called once the page is shown.
  void OnPanelOpen() { card_->UpdateBarAnim(); }
  void RegisterOnPreviewLvUpStatusButtonClick(Callback<> action) { preview_->RegisterOnClick(std::move(action)); }

 private:
  Child<CharacterContentView> card_{this, "hero_card"};
  Child<UITextView> name_{this, "hero_name"};
  Child<Box> rarity_{this, "rarity"};
  Child<UITextView> rarityText_{this, "rarity/label"};
  Child<Box> country_{this, "country"};
  Child<UITextView> countryText_{this, "country/label"};
  // Needs as many children as StatusValuesData has entries, and so does gains_.
  Children<UITextView> values_{this, "stat_value"};
  Children<UITextView> gains_{this, "stat_gain"};
  Child<HeroPreviewButtonView> preview_{this, "preview"};
};

// Flags only: the presenter has already weighed ownership, card type and available actions, and
// the view just applies them.
struct HeroCardDetailSideMenuSlotViewData {
  bool CanSetLobbyHero = false;
  // Marks the current lobby hero, independently of whether the entry to set one is shown.
  bool IsLobbyHero = false;
  bool CanSelectSkin = false;
  bool CanOpenHeroViewer = false;
  bool HasAchievements = false;
  // Set only together with HasAchievements, since the dot sits inside that entry.
  bool HasAchievementReward = false;
};

// The story entry has no flag and is left as the template has it.
class HeroCardDetailSideMenuView : public UIViewBase {
 public:
  void SetActions(const HeroCardDetailActions& actions);
  void SetData(const HeroCardDetailSideMenuSlotViewData& data);

 private:
  Child<UIButtonView> story_{this, "story"};
  Child<UIButtonView> achievements_{this, "achievements"};
  Child<Object> achievementDot_{this, "achievements/dot"};
  Child<UIButtonView> lobbyHero_{this, "favourite"};
  Child<Object> inUse_{this, "in_use"};
  Child<UIButtonView> viewer_{this, "view"};
  Child<UIButtonView> skin_{this, "skins"};
};

// The shown form, and whether the player may change it.
struct HeroCardDetailHeroTransViewData {
  bool IsEvolving = false;
  bool CanEvolve = false;
  // The level to show as stars, which includes a running preview and is at least 1.
  int EvoLevel = 0;
};

// Doesn't switch by itself: a tap calls SwitchForm, and the tags change with the next SetData.
class HeroCardDetailHeroTransView : public UIViewBase {
 public:
  void SetActions(const HeroCardDetailActions& actions);
  void SetData(const HeroCardDetailHeroTransViewData& data);

 private:
  Child<UIButtonView> intro_{this, "intro"};
  Child<UIButtonView> normal_{this, "normal_tag"};
  Child<Object> normalOn_{this, "normal_tag/selected"};
  Child<UIButtonView> evolve_{this, "evolve_tag"};
  Child<Object> evolveOn_{this, "evolve_tag/selected"};
  Child<HeroStarsView> stars_{this, "stars"};
};

// A complete snapshot of the card, apart from currencies and portrait, which have setters of their
// own.
struct HeroCardDetailViewData {
  HeroBagGroupType Type = HeroBagGroupType::Demo;
  HeroCardDetailHeroTransViewData HeroTrans;
  HeroCardDetailSideMenuSlotViewData SideMenu;
  HeroCardDetailStatusViewData Status;
  HeroCardDetailSkillContentViewData Skill;
  bool HasLvUpButton = false;
  // Read only if HasLvUpButton is set.
  HeroLvUpButtonViewData LvUpButton;
};

// Portrait handling comes from the base class; this class adds the card's blocks and passes each
// its share of the data.
class HeroCardDetailView : public HeroPortraitViewBase {
 public:
  void SetActions(const HeroCardDetailActions& actions);
  void SetData(const HeroCardDetailViewData& data);
  void SetCurrency(const std::vector<CurrencySlotViewData>& datas);
  void SetPortrait(int avatarId);

  // Lets the presenter register the preview click and start the bar animation without a forwarding
  // method for each.
  HeroCardDetailStatusView& Status() const { return *status_; }

 private:
  Child<UIButtonView> close_{this, "close"};
  // Filled in order, so the first child shows the first currency passed to SetCurrency.
  Children<CurrencySlotView> currencies_{this, "balance"};
  Child<HeroCardDetailHeroTransView> heroTrans_{this, "forms"};
  Child<Object> evolvedAura_{this, "evolved_aura"};
  Child<HeroCardDetailSideMenuView> sideMenu_{this, "side_menu"};
  Child<HeroCardDetailStatusView> status_{this, "status"};
  Child<HeroCardDetailSkillContentView> skill_{this, "skill_panel"};
  Child<HeroLvUpButtonView> lvUp_{this, "next_level"};
  Child<UIButtonView> remove_{this, "remove"};
  Child<UIButtonView> swap_{this, "swap"};
  Child<UITextView> swapText_{this, "swap/label"};
  Child<UIButtonView> confirm_{this, "confirm"};
};

}  // namespace zandrel
