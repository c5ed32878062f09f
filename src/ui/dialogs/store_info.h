// The store's one explanation panel: a section's info button opens it beside itself, and the next touch closes it.
#pragma once

#include <string_view>

#include "framework/inject/inject.h"
#include "ui/touch/touch_screen.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

class LocalizationTextDefineModel;

enum class StoreContentType {
  GiftPackEvent,
  GiftPackRecommend,
  GiftPackDaily,
  ShopDailySpecial,
  ShopSeasonPass,
  MonthlyCard,
  GiftPackMilestone,
};

// Empty for an unknown type.
std::string_view StoreInfoKey(StoreContentType type);

// The info button inside a section's template: a button "info" with a place "info/anchor" where the panel appears.
class StoreInfoContent {
 public:
  StoreInfoContent(SceneObjectViewBase* owner, const char* name) : button_(owner, name) {}

  // Calls back with the place for the panel.
  void RegisterOnClickInfoButtonEvent(Callback<Object&> action);

 private:
  Child<UIButtonView> button_;
};

class StoreInfoView : public UIViewBase {
 public:
  // Puts the panel at the anchor, yet keeps it on its own canvas, above the sections.
  void SetInfoUnderParent(Object& parent);
  void SetStoreInfo(std::string_view info) { storeInfo_->SetText(info); }

 private:
  void SetUpHook_() override { Hide(); }

  Child<UITextView> storeInfo_{this, "text"};
  Child<Object> infoRect_{this, "panel"};
};

class StoreInfoPresenter {
 public:
  void SetParent(Object& parent) { view_->SetInfoUnderParent(parent); }
  void Show(StoreContentType contentType);
  // Closes it when a touch begins.
  void OnUpdate();
  bool IsActive() const { return isActive_; }

 private:
  Inject<StoreInfoView> view_;
  Inject<LocalizationTextDefineModel> texts_;
  Inject<TouchScreenAssistant> touches_;
  bool isActive_ = false;
  bool isOpenedThisFrame_ = false;
};

// Opens the panel from the info buttons of the page's sections, the gift packs' among them.
class StoreInfoHandler {
 public:
  void OnUpdate() { panel_->OnUpdate(); }
  // What a section's info button does.
  Callback<Object&> InfoAction(StoreContentType contentType);

 private:
  Inject<StoreInfoPresenter> panel_;
};

}  // namespace zandrel
