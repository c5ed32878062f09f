/*
 * Puts given data into the page's cells and returns the cells, so that the caller can bind
 * callbacks which need the cell itself. Equipped cells are built into fixed slots, while the
 * unequipped and locked ones come from view lists. Nothing here knows emoticon ids; callers match
 * cells to ids by index.
 */
#include "social/emoticons/emoticon_bag_views.h"

#include "engine/base/checked.h"
#include "engine/base/log.h"
#include "framework/text/format.h"

namespace zandrel {

REGISTER_VIEW(EmoticonBagPanelContentView)
REGISTER_VIEW(LockedEmoticonContentView)
REGISTER_VIEW(EmoticonBagPanelView)
REGISTER_VIEW(ExchangeEmoticonView)

void EmoticonBagPanelContentView::SetContent(const EmoticonBagContentData& data) {
  // A cell can be filled again while an emoticon plays in it, and the old motion would lie over
  // the new picture.
  SlotParent().DestroyChildren();
  // The callback is copied into the handler, as `data` need not outlive this call.
  tap_->RegisterOnClick([this, onClick = data.OnClickButton] {
    dot_->SetActive(false);
    onClick();
  });
  use_->RegisterOnClick(data.OnClickUsingButton);
  // Stays hidden until `SetUsingButtonActive`.
  use_->Hide();
  dot_->SetActive(data.IsNewEmoticon);
  icon_->SetSprite(data.EmoticonIcon);
  SetImageIconActive(true);
}

std::vector<EmoticonBagPanelContentView*> EmoticonBagPanelView::SetEquipmentContent(
    const std::vector<const EmoticonBagContentData*>& slots) {
  std::vector<EmoticonBagPanelContentView*> cells(equipmentSlots_.size(), nullptr);
  // Emptied before the count is checked, so a mismatch leaves every slot bare and returns only
  // nulls.
  for (int index = 0; index < Count(equipmentSlots_); ++index) equipmentSlots_[index].DestroyChildren();
  if (Count(slots) != Count(equipmentSlots_)) {
    LogError(Format("SetBagContent count error : {0}", Count(slots)));
    return cells;
  }
  for (int index = 0; index < Count(slots); ++index) {
    if (!At(slots, index)) continue;
    auto& cell = BuildView<EmoticonBagPanelContentView>("social/emoticon_bag/cell", equipmentSlots_[index]);
    cell.SetContent(*At(slots, index));
    // The result has one entry per slot: data, null, data gives cell, null, cell.
    cells[index] = &cell;
  }
  return cells;
}

std::vector<EmoticonBagPanelContentView*> EmoticonBagPanelView::SetBagContent(
    const std::vector<EmoticonBagContentData>& cells) {
  std::vector<EmoticonBagPanelContentView*> views;
  // Captures locals by reference, so `Show` has to make its calls before it returns.
  bag_.Show(cells, [&](EmoticonBagPanelContentView& view, const EmoticonBagContentData& data) {
    view.SetContent(data);
    views.push_back(&view);
  });
  return views;
}

std::vector<LockedEmoticonContentView*> EmoticonBagPanelView::SetNotOwnedContent(const std::vector<Sprite>& icons) {
  std::vector<LockedEmoticonContentView*> views;
  notOwned_.Show(icons, [&](LockedEmoticonContentView& view, const Sprite& icon) {
    view.SlotParent().DestroyChildren();
    view.SetEmoticon(icon);
    view.SetImageIconActive(true);
    views.push_back(&view);
  });
  notOwnedTitle_->SetActive(!icons.empty());
  return views;
}

void ExchangeEmoticonView::SetContent(const EmoticonBagContentData& chosen,
                                      const std::vector<EmoticonBagContentData>& slots) {
  chosen_->SetContent(chosen);
  // On a mismatch the chosen cell is already filled, while the slot cells keep what they had.
  if (Count(slots) != Count(slots_)) return LogError("ExchangeEmoticonView bag count are different with content data.");
  for (int index = 0; index < Count(slots); ++index) slots_[index].SetContent(At(slots, index));
}

}  // namespace zandrel
