/*
 * Fills a hero's skin choice from ready-made data: a row of skin buttons, and a detail part whose
 * look follows the chosen skin's state. The views decide no purchase; clicks go out through
 * callbacks.
 */
#include "skins/store/select_hero_skin_views.h"

namespace zandrel {

REGISTER_VIEW(SwitchHeroSkinButtonView)
REGISTER_VIEW(SelectHeroSkinView)

void SwitchHeroSkinButtonView::SetContent(const SwitchHeroSkinButtonData& data) {
  avatar_->SetAvatar(data.Avatar, data.Frame);
  avatar_->EnableButton();
  select_->SetActive(data.IsSelected);
  lock_->SetActive(data.IsLocked);
  tick_->SetActive(data.IsEquipped);
}

void SelectHeroSkinView::SetSkinButtons(const std::vector<HeroSkinData>& skins, Callback<int> onSelect,
                                        bool needResetScrollingValue) {
  if (needResetScrollingValue) scroll_->SetHorizontalPosition(0);
  // A single skin leaves nothing to choose, so the row hides.
  skinList_->SetActive(skins.size() > 1);
  buttons_.Show(skins, [&](SwitchHeroSkinButtonView& button, const HeroSkinData& skin, int index) {
    // The click outlives this call, so it copies `onSelect`; it reports the position in `skins`,
    // not a skin id.
    button.RegisterOnSelectButtonClick([onSelect, index] { onSelect(index); });
    button.SetContent(skin.SkinButtonData);
  });
}

void SelectHeroSkinView::SetCurrentHeroSkinData(const HeroSkinDetailData& detail) {
  name_->SetText(detail.HeroName);
  const SkinState state = detail.SkinState;
  purchaseObj_->SetActive(state == SkinState::CanGetInStore && !detail.IsSkinExpired);
  alreadyUsed_->SetActive(state == SkinState::Equipped);
  use_->GetObject().SetActive(state == SkinState::Owned);
  // An expired store skin swaps the purchase part for the way to obtain it. A state outside these
  // three tests shows none of the four parts.
  obtainWayObj_->SetActive(state == SkinState::CanGetByOther ||
                           (state == SkinState::CanGetInStore && detail.IsSkinExpired));
  obtainWay_->SetText(detail.ObtainWayDescription);
  const GoodsPriceContentData& price = detail.GoodsPriceContentData;
  price_->SetData(price);
}

void SelectHeroSkinView::ShowWithPortrait() {
  Show();
  LoadPortrait_({}, "FadeIn");
}

}  // namespace zandrel
