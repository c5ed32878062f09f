// The tiered top-up's views: the panel, and a tier of its ladder.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/model/downloaded_sprites.h"
#include "engine/widgets/image.h"
#include "engine/widgets/scroll_view.h"
#include "framework/view/view.h"
#include "offers/model/tiered_top_up.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/price_tag.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

// All that a tier shows apart from its reward tiles, worked out by the facade, so that the view
// asks no model.
struct TieredTopUpGiftPackViewData {
  Sprite Background;
  bool IsLocked = false;
  // Lights the red dot only. Whether the pack is free at all is IsFree, which hides the worth
  // badge.
  bool CanClaimForFree = false;
  std::string LockText;
  // The bare number as text; the view puts the X in front of it.
  std::string WorthMagnification;
  std::string Worth;
  TieredTopUpGiftPackPriceState PriceState = TieredTopUpGiftPackPriceState::HasPrice;
  std::string Free;
  // Set on the tag in every price state, though the tag's root is active only for HasPrice.
  GoodsPriceContentData PriceData;
  bool IsFree = false;
};

// Template offers/tiered_top_up_tier: one tier of the ladder.
class TieredTopUpGiftPackView : public RectGUIViewBase {
 public:
  static constexpr const char* kTemplate = "offers/tiered_top_up_tier";

  // Writes every widget but the rewards and the tap, which have their own calls; a new tier needs
  // all three.
  void SetData(const TieredTopUpGiftPackViewData& data);
  void SetRewards(const std::vector<Handle<Object>>& rewards);
  // The lock doesn't disable the button: a locked tier still reports its tap, and the receiver has
  // to turn it away.
  void RegisterOnPurchase(Callback<> action) { purchase_->RegisterOnClick(std::move(action)); }

 private:
  Child<UIButtonView> purchase_{this, ""};
  Child<Image> background_{this, "background"};
  Child<Object> lock_{this, "lock"};
  Child<UITextView> lockText_{this, "lock/label"};
  Child<Object> worth_{this, "value"};
  Child<UITextView> worthMagnification_{this, "value/rate"};
  Child<UITextView> worthText_{this, "value/word"};
  Child<Object> rewards_{this, "tiles"};
  Child<Object> priceRoot_{this, "price"};
  Child<PriceTagView> price_{this, "price/tag"};
  Child<Object> soldOut_{this, "sold_out"};
  Child<Object> freeRoot_{this, "free"};
  Child<UITextView> free_{this, "free/label"};
  Child<Object> redDot_{this, "dot"};
};

// Template offers/tiered_top_up.
class TieredTopUpEventView : public UIViewBase {
 public:
  void RegisterOnClosePanelButtonClick(Callback<> action) { close_->RegisterOnClick(std::move(action)); }
  void SetTitle(std::string_view title) { title_->SetText(title); }
  void SetBanner(const Sprite& banner) { banner_->SetSprite(banner); }
  void UpdateRemainTime(std::string_view text) { remainTime_->SetText(text); }
  // Destroys the tier views, so a reference from an earlier AddTier must not be used afterwards.
  void ClearTiers() { tiers_->Content().DestroyChildren(); }
  // Appends at the end, so the order of calls is the order of the ladder and gives the indexes
  // that ScrollToContent takes.
  TieredTopUpGiftPackView& AddTier();
  void ScrollToContent(int index);

 private:
  // Starts hidden; the facade shows it once the state's answer has succeeded.
  void SetUpHook_() override { Hide(); }

  Child<UIButtonView> close_{this, "close"};
  Child<Image> banner_{this, "banner"};
  Child<UITextView> title_{this, "header/title"};
  Child<UITextView> remainTime_{this, "left/label"};
  Child<ScrollView> tiers_{this, "tiers"};
};

}  // namespace zandrel
