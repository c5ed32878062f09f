/*
 * Draws the skin page and passes its taps on, without deciding which skins to show. BuildSkinList
 * fills both lists and ties each slot's buttons to the callbacks registered on the view; later
 * calls find an owned slot by its skin ID, so they change nothing for a skin that is not listed.
 */
#include "skins/battle/skin_bag_views.h"

#include "engine/base/checked.h"
#include "framework/view/view_bindings.h"

namespace zandrel {

REGISTER_VIEW(SelectSkinSlotView)
REGISTER_VIEW(SelectSkinSlotGrayView)
REGISTER_VIEW(SkinTagsView)
REGISTER_VIEW(PokerSkinBagView)
REGISTER_VIEW(SkillBoardSkinBagView)

void BattleSkinBagView::SetLocalizationText(const BattleSkinBagText& text) {
  title_->SetText(text.SkinListTitle);
  description_->SetText(text.SkinListDescription);
  // Only kept here; the slots take it in BuildSkinList, so a text set later does not reach slots
  // already built.
  useText_ = text.SkinUseButtonText;
  canGetTitle_->SetText(text.SkinCanGetTitle);
}

void BattleSkinBagView::SetPreviewInfo(const std::vector<Handle<Object>>& preview, ObtainWayType way,
                                       std::string_view description) {
  for (const Handle<Object>& place : previewPlaces_) place->DestroyChildren();
  // Stops at the shorter of the two lists. An empty handle leaves its place bare, without moving
  // the objects after it.
  for (int index = 0; index < Count(preview) && index < Count(previewPlaces_); ++index) {
    if (const Handle<Object>& object = At(preview, index)) object->SetParent(&At(previewPlaces_, index));
  }
  howToGetDescription_->SetText(description);
  howToGet_->SetActive(way != ObtainWayType::None);
}

void BattleSkinBagView::BuildSkinList(const BattleSkinViewInfo& info) {
  owned_.Show(info.OwnedSkins, [&](SelectSkinSlotView& slot, const SkinInfo& skin, int index) {
    const int skinId = skin.SkinID;
    // The click comes long after this call, when info may be gone, so the handler holds copies of
    // the two IDs.
    slot.RegisterOnPreviewButtonClick(
        [this, current = info.CurrentSkinID, skinId] { OnOwnedPreview_(current, skinId); });
    slot.RegisterOnUseButtonClick([this, skinId] {
      HideAllUseButton();
      onUse_(skinId);
    });
    slot.SetUseText(useText_);
    slot.SetSkinID(skinId);
    // Icons are matched by position, so the icon list must have the order and length of the skins.
    slot.SetSkinIcon(At(info.OwnedSkinPreviewIcon, index));
    slot.EnableRedDot(false);
    slot.EnableCurrentUsedObj(skinId == info.CurrentSkinID);
    slot.EnableUseButton(false);
    slot.EnableRemainTime(skin.TimeLimited);
  });
  canGetTitle_->GetObject().SetActive(!info.SkinObtainWays.empty());
  canGet_.Show(info.SkinObtainWays, [&](SelectSkinSlotGrayView& slot, const SkinObtainWay& way, int index) {
    slot.RegisterOnPreviewButtonClick([this, way] {
      // A skin still to be had cannot be put on, so a use button left showing on an owned skin is
      // hidden as well.
      onCanGetPreview_(way.SkinID, way.ObtainWay);
      HideAllUseButton();
    });
    slot.SetSkinIcon(At(info.CanGetSkinPreviewIcon, index));
  });
}

// The use button shows on the skin tapped, unless it is the one in use.
void BattleSkinBagView::OnOwnedPreview_(int currentId, int skinId) {
  // With skin 3 in use, a tap on 5 shows the button on 5 and hides the others; a tap on 3 hides
  // them all.
  for (const Handle<SelectSkinSlotView>& slot : owned_)
    slot->EnableUseButton(skinId != currentId && slot->GetSkinID() == skinId);
  onOwnedPreview_(skinId, ObtainWayType::None);
}

void BattleSkinBagView::HideAllUseButton() {
  for (const Handle<SelectSkinSlotView>& slot : owned_) slot->EnableUseButton(false);
}

void BattleSkinBagView::EnableRedDot(int skinId, bool enable) {
  for (const Handle<SelectSkinSlotView>& slot : owned_) {
    if (slot->GetSkinID() == skinId) slot->EnableRedDot(enable);
  }
}

void BattleSkinBagView::HideAllRedDot() {
  for (const Handle<SelectSkinSlotView>& slot : owned_) slot->EnableRedDot(false);
}

void BattleSkinBagView::ResetScrollingAnchoredPosition() { scroll_->SetVerticalPosition(1); }

void BattleSkinBagView::UpdateOwnedSkinRemainTime(int skinId, std::string_view text) {
  for (const Handle<SelectSkinSlotView>& slot : owned_) {
    if (slot->GetSkinID() == skinId) slot->SetRemainTime(text);
  }
}

void BattleSkinBagView::DestoryAllInstantObj() {
  for (const Handle<Object>& place : previewPlaces_) place->DestroyChildren();
  owned_.Clear();
  canGet_.Clear();
}

}  // namespace zandrel
