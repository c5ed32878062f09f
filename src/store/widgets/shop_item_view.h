// The picture of the goods on a store card or in the purchase dialog. One view shows every kind; each setter switches
// on the parts that its kind has.
#pragma once

#include <string>
#include <string_view>

#include "heroes/widgets/hero_card_views.h"

namespace zandrel {

struct ShopArcaneItemData {
  Sprite Icon;
  std::string ArcaneCount;
  std::string ArcaneProgressMessage;
  float ArcaneProgressPercentage = 0;
  bool IsLevelUpEnable = false;
};

struct ShopHeroItemData {
  std::string RarityMessage;
  Sprite Icon;
  Sprite FrameIcon;
  std::string HeroCount;
  ProgressData ExpProgressData;
};

class ShopItemView : public UIViewBase {
 public:
  static constexpr const char* kTemplate = "store/shop_item";

  void SetCurrencyInfo(Sprite currencyIcon, std::string_view amount);
  void SetChestInfo(std::string_view title, Sprite chestIcon);
  void SetHeroHead(Sprite avatar, Sprite frame);  // Beside a chest.
  void SetEmoticonObject(Sprite icon) { icon_->SetSprite(std::move(icon)); }
  void SetSkinIcon(Sprite icon) { icon_->SetSprite(std::move(icon)); }
  void SetHeroSkin(Sprite avatar, Sprite frame);
  void SetContent(const ShopArcaneItemData& data);
  void SetContent(const ShopHeroItemData& data);
  void CloseExpInfo() { exp_->SetActive(false); }

 private:
  void ShowExp_(std::string_view message, float progress);

  Child<UITextView> title_{this, "title"};
  Child<Image> icon_{this, "picture"};
  Child<HeroAvatarView> hero_{this, "hero"};
  Child<HeroAvatarView> chestHero_{this, "chest_hero"};
  Child<UITextView> amount_{this, "amount"};
  Child<Object> exp_{this, "exp"};
  Child<Animator> expAnimator_{this, "exp"};
  Child<Box> expFill_{this, "exp/fill"};
  Child<UITextView> expText_{this, "exp/label"};
};

}  // namespace zandrel
