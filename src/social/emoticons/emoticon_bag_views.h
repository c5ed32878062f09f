// The bag's emoticon page: its owned and locked cells, and the panel that swaps an emoticon into a slot.
#pragma once

#include <string>
#include <vector>

#include "decks/widgets/bag_page_view.h"
#include "engine/widgets/image.h"
#include "ui/lists/view_list.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

// One cell's callbacks and looks, as they were when the data was made. A default one gives a blank
// cell that can be filled later.
struct EmoticonBagContentData {
  Callback<> OnClickButton;
  Callback<> OnClickUsingButton;
  bool IsNewEmoticon = false;
  Sprite EmoticonIcon;
};

// An owned emoticon's cell, used in the equipped slots, in the bag list and in the exchange panel.
// The still picture and the slot take turns: while a motion plays in the slot, the picture is
// hidden.
class EmoticonBagPanelContentView : public UIViewBase {
 public:
  // Resets the whole cell: it replaces both callbacks, removes a playing motion, shows the picture
  // and hides the use button. Call `SetUsingButtonActive` after it, not before.
  void SetContent(const EmoticonBagContentData& data);
  // Switches the icon's object and leaves its sprite set, so the picture can come back without
  // being given again.
  void SetImageIconActive(bool active) { icon_->GetObject().SetActive(active); }
  void SetUsingButtonActive(bool active) { use_->SetVisible(active); }
  // Holds at most the newest motion, since each play and each `SetContent` destroys the children
  // first.
  Object& SlotParent() const { return *slot_; }

 private:
  Child<UIButtonView> tap_{this, "tap"};
  Child<Image> icon_{this, "icon"};
  Child<Object> slot_{this, "slot"};
  Child<Object> dot_{this, "dot"};
  Child<UIButtonView> use_{this, "use"};
  Callback<> onClick_;
};

// Has no dot and no use button. `SlotParent` and `SetImageIconActive` must keep the same names as
// in the owned cell, because one template function plays emoticons in both.
class LockedEmoticonContentView : public UIViewBase {
 public:
  void SetEmoticon(Sprite sprite) { icon_->SetSprite(std::move(sprite)); }
  void RegisterOnClickButtonEvent(Callback<> action) { tap_->RegisterOnClick(std::move(action)); }
  void SetImageIconActive(bool active) { icon_->GetObject().SetActive(active); }
  Object& SlotParent() const { return *slot_; }

 private:
  Child<UIButtonView> tap_{this, "tap"};
  Child<Image> icon_{this, "icon"};
  Child<Object> slot_{this, "slot"};
};

class EmoticonBagPanelView : public UIViewBase {
 public:
  BagPageView& Tabs() const { return *tabs_; }
  // Set by the number of slots in the page's template. `SetEquipmentContent` refuses a list of any
  // other length.
  int GetSlotAmount() const { return static_cast<int>(equipmentSlots_.size()); }
  void SetOwnedInfo(std::string_view text) { owned_->SetText(text); }
  // Null leaves a slot empty. Each is shown in the equipped slot of its index.
  std::vector<EmoticonBagPanelContentView*> SetEquipmentContent(
      const std::vector<const EmoticonBagContentData*>& slots);
  std::vector<EmoticonBagPanelContentView*> SetBagContent(const std::vector<EmoticonBagContentData>& cells);
  // Sets pictures only; the caller registers the clicks on the returned views.
  std::vector<LockedEmoticonContentView*> SetNotOwnedContent(const std::vector<Sprite>& icons);

 private:
  Child<BagPageView> tabs_{this, "bag_tabs"};
  Child<UITextView> owned_{this, "owned"};
  Children<Object> equipmentSlots_{this, "equipment_slot"};
  // The equipped slots build their cells from this same template, so a change to it shows in both
  // places.
  ViewList<EmoticonBagPanelContentView> bag_{this, "bag", "social/emoticon_bag/cell"};
  Child<Object> notOwnedTitle_{this, "not_owned_title"};
  ViewList<LockedEmoticonContentView> notOwned_{this, "not_owned", "social/emoticon_bag/locked_cell"};
};

class ExchangeEmoticonView : public UIViewBase {
 public:
  // The chosen one first; then one cell for each slot, whose tap swaps into that slot.
  void SetContent(const EmoticonBagContentData& chosen, const std::vector<EmoticonBagContentData>& slots);
  void RegisterOnClickCancelButtonEven(Callback<> action) { close_->RegisterOnClick(std::move(action)); }

 private:
  Child<EmoticonBagPanelContentView> chosen_{this, "chosen"};
  // `SetContent` fills these only when it gets exactly as many entries.
  Children<EmoticonBagPanelContentView> slots_{this, "slot_cell"};
  Child<UIButtonView> close_{this, "close"};
};

}  // namespace zandrel
