// The piggy bank's views: its button in the lobby's side menu, and its panel.
#pragma once

#include <string_view>
#include <vector>

#include "engine/widgets/box.h"
#include "framework/view/view.h"
#include "offers/model/piggy_bank.h"
#include "offers/widgets/lobby_countdown_button.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/price_tag.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

// Adds nothing to its base; a type of its own lets it be bound to the piggy bank's template and
// injected by name.
class LobbyPiggyBankButtonView : public LobbyCountdownButtonView {};

class PiggyBankView : public UIViewBase {
 public:
  void RegisterOnCloseButtonClick(Callback<> action) { close_->RegisterOnClick(std::move(action)); }
  void RegisterOnPurchaseButtonClick(Callback<> action) { purchase_->RegisterOnClick(std::move(action)); }
  // Called each second by the facade's tick, open or not, so it changes the text and never shows
  // the panel.
  void SetRemainTime(std::string_view text) { remainTime_->SetText(text); }
  void SetPiggyBankBarInfo(const PiggyBankBarInfo& info);
  // The objects become children of the award area, so the next SetAwards or DestroyAllInstantObj
  // destroys them.
  void SetAwards(const std::vector<Handle<Object>>& awards);
  void SetPurchaseState(bool canPurchase);
  void SetPayment(const GoodsPriceContentData& price) { price_->SetData(price); }
  void DestroyAllInstantObj() { awards_->DestroyChildren(); }

 private:
  // Starts hidden, until a click on the lobby button opens it.
  void SetUpHook_() override { Hide(); }

  Child<UIButtonView> close_{this, "close"};
  Child<UIButtonView> purchase_{this, "buy"};
  // Lies inside the buy button, so it disappears with it when the bank can't be bought.
  Child<PriceTagView> price_{this, "buy/price"};
  Child<UITextView> remainTime_{this, "left/label"};
  Child<Box> bar_{this, "bar/fill"};
  Child<UITextView> barCount_{this, "bar/label"};
  Child<Object> awards_{this, "awards"};
  Child<Object> canNotPurchase_{this, "full_deposit"};
};

}  // namespace zandrel
