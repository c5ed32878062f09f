// The card that turns over and fills its experience bar, and the welcome of a new hero.
#pragma once

#include <string>
#include <string_view>

#include "engine/animation/animator.h"
#include "engine/widgets/box.h"
#include "heroes/widgets/hero_portraits.h"
#include "rewards/widgets/award_views.h"

namespace zandrel {

// The four rarities come first, in their own order.
enum class CardAura { Normal, Rarity, Epic, Legend, Arcane };

struct CardExpData {
  bool HasBar = true;
  std::string Message;
  float Progress = 0;
  bool CanLvUp = false;
  bool IsExpFull = false;
  bool IsAtLimit = false;  // `LvMax` then takes the place of the level.
  std::string LvMax;
};

struct CardPerformanceViewData {
  bool IsPlaySpinAppearAnim = false;
  CardAura Aura = CardAura::Normal;
  std::string Name;
  std::string RarityText;
  AwardContentData Card;
  bool IsNew = false;
  std::string Level;
  std::string ChangeToCoin;
};

class ClaimCardPerformanceView : public UIViewBase {
 public:
  void SetData(const CardPerformanceViewData& data);
  // Answers how long it takes.
  float PlayAppearCardAnim(bool isSpin);
  void SetExp(const CardExpData& data);
  // The same, with a jolt of the bar.
  void AddExp(const CardExpData& data);
  void SetCloseButtonActive(bool active) { close_->SetVisible(active); }
  void RegisterOnCloseButtonClick(Callback<> action) { close_->RegisterOnClick(std::move(action)); }

 private:
  void SetUpHook_() override { Hide(); }

  Child<Animator> animator_{this, ""};
  Children<Object> auras_{this, "aura"};
  Children<UITextView> rarities_{this, "rarity"};
  Child<AwardTileView> card_{this, "face"};
  Child<UITextView> name_{this, "card_name"};
  Child<Object> new_{this, "new"};
  Child<UITextView> level_{this, "level"};
  Child<UITextView> levelMax_{this, "level_max"};
  Child<Object> canLevelUp_{this, "can_level_up"};
  Child<Object> expFull_{this, "exp_full"};
  Child<UITextView> changeToCoin_{this, "converted"};
  Child<Animator> bar_{this, "exp"};
  Child<Box> fill_{this, "exp/fill"};
  Child<Box> readyFill_{this, "exp/ready"};
  Child<UITextView> exp_{this, "exp/count"};
  Child<UIButtonView> close_{this, "continue"};
};

class ClaimNewHeroPerformanceView : public HeroPortraitViewBase {
 public:
  void SetHeroName(std::string_view name) { name_->SetText(name); }
  void RegisterOnClosePanelButtonClick(Callback<> action) { confirm_->RegisterOnClick(std::move(action)); }
  // At once, so that the lobby never shows through while the portrait loads.
  void ShowWithPortrait() override;

 private:
  Child<UITextView> name_{this, "name"};
  Child<UIButtonView> confirm_{this, "confirm"};
};

}  // namespace zandrel
