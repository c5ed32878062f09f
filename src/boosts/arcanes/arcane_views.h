// The three arcane panels (the list, one arcane's details, a level-up's result) and the pieces that they share.
#pragma once

#include <string>

#include "boosts/model/arcane_parser.h"
#include "boosts/widgets/boost_views.h"
#include "engine/animation/animator.h"
#include "engine/widgets/box.h"
#include "engine/widgets/scroll_view.h"
#include "ui/lists/view_list.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/price_tag.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

// What the caller adds to an arcane's own data. All marks start off, so a slot shows no
// experience, boost or red dot unless asked to.
struct ArcaneSlotMarks {
  bool ShowsExp = false;
  bool IsBoosted = false;
  bool HasRedDot = false;
};

// An owned arcane with its level and experience, or a locked one that says where it is found.
class ArcaneSlotView : public UIViewBase {
 public:
  // Sets each displayed part on every call, so a slot reused for another arcane keeps nothing of
  // the former one. The click action is registered apart and stays as it was.
  void SetArcane(const ArcaneInfo& arcane, ArcaneSlotMarks marks);
  void RegisterOnClickButtonEvent(Callback<> action) { button_->RegisterOnClick(std::move(action)); }

 private:
  Child<UIButtonView> button_{this, ""};
  Child<ArcaneIconView> icon_{this, "picture"};
  Child<UITextView> name_{this, "arcane_name"};
  Child<Animator> exp_{this, "exp"};
  // The fill and the label lie under "exp", so switching that object off for a locked arcane hides
  // both.
  Child<Box> expAmount_{this, "exp/fill"};
  Child<UITextView> expValue_{this, "exp/label"};
  Child<Object> lockedNote_{this, "locked"};
  Child<Object> boostMark_{this, "boost"};
  Child<Object> redDot_{this, "dot"};
};

// Looks grey, but still takes taps, while the level-up can't be paid.
class ArcaneUpgradeButtonView : public UIViewBase {
 public:
  // `canUpgrade` changes the look only. Whether the button takes taps at all is up to
  // `SetEnabled`.
  void SetCost(const GoodsPriceContentData& cost, bool canUpgrade);
  void RegisterOnClick(Callback<> action) { button_->RegisterOnClick(std::move(action)); }
  void SetEnabled(bool enabled) { button_->SetButtonEnabled(enabled); }

 private:
  Child<UIButtonView> button_{this, ""};
  Child<Object> face_{this, "face"};
  Child<PriceTagView> cost_{this, "cost"};
};

// Each panel starts hidden.
class ArcanePanelView : public UIViewBase {
 public:
  Child<UIButtonView> CloseButton{this, "close"};

 private:
  // The hook is private here, so a derived panel that overrides it can't call this one and has to
  // hide itself.
  void SetUpHook_() override { Hide(); }
};

// Keeps the arcane in use apart from the two lists. Both lists make their slots from the same
// asset, so a change to that asset shows in both.
class ArcaneMainView : public ArcanePanelView {
 public:
  Child<ArcaneSlotView> UsedSlot{this, "used"};
  Child<UITextView> UsedName{this, "used_name"};
  Child<UITextView> UsedEffect{this, "used_effect"};
  Child<ScrollView> Scroll{this, "slots"};
  Child<DeckNumberView> TeamNumber{this, "team"};
  Child<UITextView> OwnedTitle{this, "owned_title/label"};
  Child<UITextView> OwnedAmount{this, "owned_amount"};
  Child<Object> NotOwnedTitle{this, "not_owned_title"};
  ViewList<ArcaneSlotView> Owned{this, "owned", "boosts/arcane_slot"};
  ViewList<ArcaneSlotView> NotOwned{this, "not_owned", "boosts/arcane_slot"};
};

// What the details and the level-up's result both show.
class ArcaneSheetView : public ArcanePanelView {
 public:
  Child<ArcaneSlotView> Slot{this, "slot"};
  Child<UITextView> EffectDescription{this, "effect"};
  Child<UITextView> NeedPowerValue{this, "energy"};
  Child<ArcaneUpgradeButtonView> UpgradeButton{this, "upgrade"};
};

// Adds to the shared sheet what only the details need: using or removing the arcane, previewing a
// level, and the award.
class ArcaneDetailView : public ArcaneSheetView {
 public:
  Child<UITextView> Topic{this, "plaque/title"};
  Child<UIButtonView> PreviewButton{this, "preview"};
  Child<UITextView> PreviewLevel{this, "preview/label"};
  Child<Object> PreviewingMark{this, "previewing"};
  Child<UIButtonView> UseButton{this, "use"};
  Child<UIButtonView> RemoveButton{this, "remove"};
  Child<Object> Award{this, "award"};
  Child<UITextView> AwardValue{this, "award/value"};
};

// Names both levels itself, because the sheet's slot holds the arcane at a single level.
class ArcaneLevelUpView : public ArcaneSheetView {
 public:
  Child<UITextView> FormerLevel{this, "from"};
  Child<UITextView> CurrentLevel{this, "to"};
};

}  // namespace zandrel
