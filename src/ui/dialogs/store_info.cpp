/*
 * Moves one shared panel to the section whose info button was pressed, fills it with that
 * section's text and hides it on a later touch. A click hands the button's anchor to the handler's
 * action, which places the panel and then shows it. The presenter's two flags decide whether a
 * touch may close it, so its update has to run every frame.
 */
#include "ui/dialogs/store_info.h"

#include "framework/localization/localization.h"
#include "ui/touch/touch_screen.h"

namespace zandrel {

REGISTER_VIEW(StoreInfoView)

std::string_view StoreInfoKey(StoreContentType type) {
  switch (type) {
    case StoreContentType::GiftPackEvent:
      return "GiftPackEventInfo";
    case StoreContentType::GiftPackRecommend:
      return "GiftPackRecommendInfo";
    case StoreContentType::GiftPackDaily:
      return "GiftPackDailyInfo";
    case StoreContentType::ShopDailySpecial:
      return "ShopDailySpecialInfo";
    case StoreContentType::ShopSeasonPass:
      return "ShopSeasonPassInfo";
    case StoreContentType::MonthlyCard:
      return "MonthlyCardInfo";
    case StoreContentType::GiftPackMilestone:
      // The one key that doesn't follow its type's name.
      return "ShopGrowthInfo";
  }
  return "";
}

void StoreInfoContent::RegisterOnClickInfoButtonEvent(Callback<Object&> action) {
  // The anchor is looked up at each click, so the button's template must contain it.
  button_->RegisterOnClick([this, action] { action(*button_->GetObject().Find("anchor")); });
}

void StoreInfoView::SetInfoUnderParent(Object& parent) {
  Object& panel = *infoRect_;
  Object* original = panel.Parent();
  panel.SetParent(&parent);
  panel.Rect().SetAnchoredPosition({0, 0});
  // Going back with the world position kept leaves the panel over the anchor.
  panel.SetParent(original, Keep::World);
}

void StoreInfoPresenter::Show(StoreContentType contentType) {
  const std::string_view key = StoreInfoKey(contentType);
  view_->SetStoreInfo(key.empty() ? "" : texts_->GetTextByKey(key));
  view_->Show();
  isActive_ = true;
  // The touch that pressed the button began this frame too.
  isOpenedThisFrame_ = true;
}

void StoreInfoPresenter::OnUpdate() {
  // The exchange comes first so that the flag is cleared on any update: the first one after Show
  // ignores touches, the second may close the panel.
  if (std::exchange(isOpenedThisFrame_, false) || !isActive_) return;
  if (!touches_->IsPlayerTouchScreen()) return;
  isActive_ = false;
  view_->Hide();
}

Callback<Object&> StoreInfoHandler::InfoAction(StoreContentType contentType) {
  return [this, contentType](Object& parent) {
    panel_->SetParent(parent);
    panel_->Show(contentType);
  };
}

}  // namespace zandrel
