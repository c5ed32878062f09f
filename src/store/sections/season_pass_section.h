// The card at the top of the store that sells the next season-pass ticket: the normal one, or the upgrade to the
// premium one. A premium holder sees no card.
#pragma once

#include <string>

#include "engine/widgets/image.h"
#include "framework/inject/inject.h"
#include "rewards/model/season_pass.h"
#include "ui/dialogs/store_info.h"
#include "ui/widgets/button_view.h"

namespace zandrel {

class LocalizationTextDefineModel;

struct ShopSeasonPassItemData {
  std::string CurrencyCode;
  std::string Price;
  std::string SeasonText;
  Sprite SeasonIcon;
  bool IsResumePurchase = false;  // Paid already: no price.
};

// Template store/season_pass_card.
class ShopSeasonPassItemView : public RectGUIViewBase {
 public:
  static constexpr const char* kTemplate = "store/season_pass_card";

  void SetData(const ShopSeasonPassItemData& data);
  void RegisterOnNeedPurchase(Callback<> action) { button_->RegisterOnClick(std::move(action)); }

 private:
  Child<UIButtonView> button_{this, ""};
  Child<UITextView> code_{this, "price_area/code"};
  Child<UITextView> price_{this, "price_area/price"};
  Child<Object> priceArea_{this, "price_area"};
  Child<UITextView> seasonText_{this, "season"};
  Child<Image> seasonImage_{this, "icon"};
};

// Template store/season_pass_section.
class ShopSeasonPassView : public RectGUIViewBase {
 public:
  void RegisterOnClickInfoButtonEvent(Callback<Object&> action) {
    info_.RegisterOnClickInfoButtonEvent(std::move(action));
  }
  void SetTitle(std::string_view title) { title_->SetText(title); }
  ShopSeasonPassItemView& SetContent(const ShopSeasonPassItemData& data);
  void DestroyContent() { slot_->DestroyChildren(); }

 private:
  void SetUpHook_() override { Hide(); }

  Child<UITextView> title_{this, "title/label"};
  StoreInfoContent info_{this, "info"};
  Child<Object> slot_{this, "card_slot"};
};

class ShopSeasonPassModel {
 public:
  // Empty for a holder of the premium ticket.
  std::optional<ShopSeasonPassItemData> BuildData(SeasonPassTierType tier) const;

 private:
  Inject<LocalizationTextDefineModel> texts_;
};

class ShopSeasonPassBuildHandler {
 public:
  void BuildSeasonPassContent();
  void Hide();
  // The card shows only once it leads to the purchase.
  void RegisterOnClickPurchaseSeasonPassEvent(Callback<> action) { onPurchase_ = std::move(action); }

 private:
  Inject<GetSeasonPassInfoProtocolModel> seasonPass_;
  Inject<ShopSeasonPassModel> model_;
  Inject<LocalizationTextDefineModel> texts_;
  Inject<ShopSeasonPassView> view_;
  Callback<> onPurchase_;
};

}  // namespace zandrel
