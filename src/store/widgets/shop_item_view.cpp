/*
 * Puts texts and sprites into the children of the goods picture. The two `SetContent` overloads
 * build on the smaller steps: the hero one reuses `SetHeroSkin`, and both use `ShowExp_`. No
 * setter here hides what another one showed, so a view filled again with another kind keeps the
 * earlier parts.
 */
#include "store/widgets/shop_item_view.h"

namespace zandrel {

REGISTER_VIEW(ShopItemView)

void ShopItemView::SetCurrencyInfo(Sprite currencyIcon, std::string_view amount) {
  icon_->SetSprite(std::move(currencyIcon));
  amount_->SetText(amount);
}

void ShopItemView::SetChestInfo(std::string_view title, Sprite chestIcon) {
  title_->SetText(title);
  icon_->SetSprite(std::move(chestIcon));
}

void ShopItemView::SetHeroHead(Sprite avatar, Sprite frame) {
  chestHero_->Show();
  chestHero_->SetAvatar(std::move(avatar), std::move(frame));
}

void ShopItemView::SetHeroSkin(Sprite avatar, Sprite frame) {
  hero_->Show();
  hero_->SetAvatar(std::move(avatar), std::move(frame));
}

void ShopItemView::SetContent(const ShopArcaneItemData& data) {
  icon_->SetSprite(data.Icon);
  amount_->SetText(data.ArcaneCount);
  ShowExp_(data.ArcaneProgressMessage, data.ArcaneProgressPercentage);
  // Without a level-up the animator is left as it is.
  if (data.IsLevelUpEnable) expAnimator_->Play("Full");
}

void ShopItemView::SetContent(const ShopHeroItemData& data) {
  title_->SetText(data.RarityMessage);
  SetHeroSkin(data.Icon, data.FrameIcon);
  amount_->SetText(data.HeroCount);
  ShowExp_(data.ExpProgressData.Message, data.ExpProgressData.Progress);
  expAnimator_->Play(data.ExpProgressData.AnimClipName);
}

// Callers play their clip after this, because `expAnimator_` sits on the same "exp" object that is
// switched on here.
void ShopItemView::ShowExp_(std::string_view message, float progress) {
  exp_->SetActive(true);
  expText_->SetText(message);
  expFill_->SetFillAmount(progress);
}

}  // namespace zandrel
