// The evolution store's screens: the store itself, the confirmation of what is given and what is received, and its
// entry on the store page.
#pragma once

#include <string_view>
#include <vector>

#include "store/widgets/shop_cards.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

struct EvolveStoreSlot {
  ShopItemContentData Item;
  bool IsSpecialDeal = false;
};

// Template store/evolve_store.
class EvolveStoreView : public UIViewBase {
 public:
  void RegisterOnClickRefreshBtn(Callback<> action) { refresh_->RegisterOnClick(std::move(action)); }
  void RegisterOnClickExitBtn(Callback<> action) { exit_->RegisterOnClick(std::move(action)); }
  void RegisterOnClickInfoBtn(Callback<> action) { info_->RegisterOnClick(std::move(action)); }
  void SetSellSlots(const std::vector<EvolveStoreSlot>& slots) { SetSlots_(sellSlots_, slots); }
  void SetBuySlots(const std::vector<EvolveStoreSlot>& slots) { SetSlots_(buySlots_, slots); }
  void SetRefreshCountText(std::string_view text) { count_->SetText(text); }
  void SetTimerText(std::string_view text);
  void SetRefreshBtnActive(bool active);
  void SetCurrencyBar(int credits, int diamonds);
  void SetInfoPanelActive(bool active) { infoPanel_->SetActive(active); }

 private:
  void SetUpHook_() override { Hide(); }
  // Views beyond the slots are hidden, with a warning.
  void SetSlots_(const Children<Object>& places, const std::vector<EvolveStoreSlot>& slots);

  Children<Object> sellSlots_{this, "sell_slot"};
  Children<Object> buySlots_{this, "buy_slot"};
  Child<UIButtonView> refresh_{this, "refresh"};
  Child<Object> refreshUnavailable_{this, "refresh_unavailable"};
  Child<UITextView> unavailableTime_{this, "refresh_unavailable/time"};
  Child<UITextView> count_{this, "count"};
  Child<UITextView> timer_{this, "timer"};
  Child<UITextView> credits_{this, "credits/number"};
  Child<UITextView> diamonds_{this, "diamonds/number"};
  Child<UIButtonView> exit_{this, "close"};
  Child<UIButtonView> info_{this, "info"};
  Child<Object> infoPanel_{this, "info_panel"};
};

// What is given and what is received, before a sale or a purchase. Template store/evolve_double_check.
class DoubleCheckForSellView : public UIViewBase {
 public:
  void SetData(Object& given, Object& received);
  void RegisterOnConfirm(Callback<> action) { confirm_->RegisterOnClick(std::move(action)); }
  void RegisterOnExit(Callback<> action) { exit_->RegisterOnClick(std::move(action)); }

 private:
  void SetUpHook_() override { Hide(); }

  Child<Object> given_{this, "given"};
  Child<Object> received_{this, "received"};
  Child<UIButtonView> confirm_{this, "confirm"};
  Child<UIButtonView> exit_{this, "close"};
};

// The entry on the store page: the heroes of the slots, a tick on each used one, and the time to the reset. Template
// store/evolve_store_button.
class EvolveStoreButtonView : public RectGUIViewBase {
 public:
  void RegisterOnClick(Callback<> action) { button_->RegisterOnClick(std::move(action)); }
  // One hero picture for each slot, and whether it has been used; views beyond them are hidden, with an Error.
  void SetSlots(const std::vector<Handle<Object>>& heroes, const std::vector<bool>& used, bool isSell);
  void SetTimerText(std::string_view text) { timer_->SetText(text); }

 private:
  void SetUpHook_() override { Hide(); }

  Child<UIButtonView> button_{this, ""};
  Children<Object> sellSlots_{this, "sell_hero"};
  Children<Object> buySlots_{this, "buy_hero"};
  Child<UITextView> timer_{this, "timer"};
};

}  // namespace zandrel
