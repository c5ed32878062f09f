// The choice of a hero's skins: a large portrait of the skin chosen, one button for each skin, and the purchase or the
// use of the skin.
#pragma once

#include <vector>

#include "engine/widgets/scroll_view.h"
#include "heroes/widgets/hero_card_views.h"
#include "heroes/widgets/hero_portraits.h"
#include "skins/store/select_hero_skin.h"
#include "ui/lists/view_list.h"
#include "ui/widgets/price_tag.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

class SwitchHeroSkinButtonView : public UIViewBase {
 public:
  void RegisterOnSelectButtonClick(Callback<> action) { avatar_->RegisterOnClick(std::move(action)); }
  void SetContent(const SwitchHeroSkinButtonData& data);

 private:
  Child<HeroAvatarView> avatar_{this, "avatar"};
  Child<Object> select_{this, "selected"};
  Child<Object> lock_{this, "lock"};
  Child<Object> tick_{this, "tick"};
};

class SelectHeroSkinView : public HeroPortraitViewBase {
 public:
  void RegisterOnCloseButtonClick(Callback<> action) { close_->RegisterOnClick(std::move(action)); }
  void RegisterOnPurchaseButtonClick(Callback<> action) { purchase_->RegisterOnClick(std::move(action)); }
  void RegisterOnUseButtonClick(Callback<> action) { use_->RegisterOnClick(std::move(action)); }
  // One button for each skin; the row shows only when there are several.
  void SetSkinButtons(const std::vector<HeroSkinData>& skins, Callback<int> onSelect, bool needResetScrollingValue);
  void SetCurrentHeroSkinData(const HeroSkinDetailData& detail);
  void ShowWithPortrait() override;

 private:
  Child<UITextView> name_{this, "hero_name"};
  Child<Object> skinList_{this, "skin_list"};
  Child<ScrollView> scroll_{this, "skin_list"};
  ViewList<SwitchHeroSkinButtonView> buttons_{this, "skin_buttons", "skins/hero_skin_button"};
  Child<Object> purchaseObj_{this, "purchase_part"};
  Child<UIButtonView> purchase_{this, "purchase"};
  Child<PriceTagView> price_{this, "purchase/price"};
  Child<Object> alreadyUsed_{this, "already_used"};
  Child<UIButtonView> use_{this, "use"};
  Child<Object> obtainWayObj_{this, "obtain_way"};
  Child<UITextView> obtainWay_{this, "obtain_way/label"};
  Child<UIButtonView> close_{this, "close"};
};

}  // namespace zandrel
