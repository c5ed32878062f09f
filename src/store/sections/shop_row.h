// A row of store cards under a heading, which several sections share: currencies, emoticons and chests.
#pragma once

#include <string_view>
#include <vector>

#include "store/widgets/shop_cards.h"

namespace zandrel {

struct ShopCardData {
  ShopContentState State = ShopContentState::Item;
  ShopItemContentData Item;  // For Item and Free.
  ShopLockGoodsData Lock;
};

// Template store/shop_row. Its cards go into "cards", in order.
class ShopRowView : public RectGUIViewBase {
 public:
  void SetTitle(std::string_view title) { title_->SetText(title); }
  void SetContent(const std::vector<ShopCardData>& cards);
  ShopItemContentView& Card(int index) const;

 private:
  void SetUpHook_() override { Hide(); }

  Child<UITextView> title_{this, "title/label"};
  Child<Object> cards_{this, "cards"};
};

// The tags of its instances.
struct ShopCreditView;
struct ShopDiamondView;
struct ShopEvoCoinView;
struct ShopEmoticonView;
struct ShopChestView;
struct ShopHeroPoolChestView;

}  // namespace zandrel
