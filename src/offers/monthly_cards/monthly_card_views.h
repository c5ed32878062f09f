// The monthly cards' views: the Special tab's section and a card in it, also under Restore.
#pragma once

#include <string_view>

#include "framework/view/view.h"
#include "offers/monthly_cards/monthly_card_builder.h"
#include "ui/dialogs/store_info.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/price_tag.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

// Template offers/monthly_card; card 2 shows the ads crossed out.
class MonthlyCardContentView : public RectGUIViewBase {
 public:
  // Used by AddCard and by BuildRecordCard, so a change to the template shows in the store and
  // under Restore alike.
  static constexpr const char* kTemplate = "offers/monthly_card";

  void SetContent(const MonthlyCardContentData& data);
  // The button lies inside the offer, so it can be pressed only while SetContent leaves the offer
  // shown.
  void RegisterOnPurchaseButtonClick(Callback<> action) { purchase_->RegisterOnClick(std::move(action)); }

 private:
  Child<UITextView> title_{this, "title"};
  Child<Object> noAds_{this, "no_ads"};
  Child<UITextView> nowTitle_{this, "now/title"};
  Child<UITextView> nowNumber_{this, "now/number"};
  Child<UITextView> rewardInfo_{this, "daily/title"};
  Child<UITextView> dailyNumber_{this, "daily/number"};
  Child<Object> daily_{this, "daily/amount"};
  Child<UITextView> remainTitle_{this, "days/title"};
  Child<UITextView> remainContent_{this, "days/left"};
  // Parent of the button, its label and the price: hiding it takes all three away together.
  Child<Object> offer_{this, "offer"};
  Child<UIButtonView> purchase_{this, "offer/buy"};
  Child<UITextView> purchaseText_{this, "offer/label"};
  Child<PriceTagView> price_{this, "offer/buy/price"};
  // Never active together with the offer; on a record's card both are off.
  Child<Object> activated_{this, "activated"};
  Child<UITextView> activatedText_{this, "activated/label"};
};

// Template offers/monthly_cards: the Special tab's section of cards.
class MonthlyCardView : public RectGUIViewBase {
 public:
  void RegisterOnClickInfoButton(Callback<Object&> action) { info_.RegisterOnClickInfoButtonEvent(std::move(action)); }
  void SetTitle(std::string_view title) { title_->SetText(title); }
  // The card comes back blank: the caller sets its content and its click callback.
  MonthlyCardContentView& AddCard();
  // Destroys the card views, so a reference that AddCard gave earlier must not be used after this.
  void ClearCards() { cards_->DestroyChildren(); }

 private:
  // Starts hidden, and Build_ shows it once there are cards to put in it.
  void SetUpHook_() override { Hide(); }

  Child<UITextView> title_{this, "title/label"};
  StoreInfoContent info_{this, "info"};
  // Holds only what AddCard builds. ClearCards destroys every child, so a fixed element placed
  // here would go too.
  Child<Object> cards_{this, "cards"};
};

}  // namespace zandrel
