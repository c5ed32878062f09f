/*
 * Fills the store's season-pass section from the player's current tier. BuildSeasonPassContent
 * asks the model for card data, and either hides the section or sets the title, builds one card,
 * wires its click and shows the view. The purchase callback has to be registered before the build,
 * since without it nothing is shown.
 */
#include "store/sections/season_pass_section.h"

#include "framework/localization/localization.h"
#include "framework/view/view.h"

namespace zandrel {

REGISTER_VIEW(ShopSeasonPassItemView)
REGISTER_VIEW(ShopSeasonPassView)

namespace {

// The ticket's prices in dollars, as the season pass sells it.
constexpr const char* kNoneToNormal = "8.99";
constexpr const char* kNormalToPremium = "3.99";

}  // namespace

void ShopSeasonPassItemView::SetData(const ShopSeasonPassItemData& data) {
  code_->SetText(data.CurrencyCode);
  price_->SetText(data.Price);
  seasonText_->SetText(data.SeasonText);
  seasonImage_->SetSprite(data.SeasonIcon);
  priceArea_->SetActive(!data.IsResumePurchase);
}

ShopSeasonPassItemView& ShopSeasonPassView::SetContent(const ShopSeasonPassItemData& data) {
  // Emptying the slot first keeps a rebuild from stacking a second card beside the old one.
  slot_->DestroyChildren();
  ShopSeasonPassItemView& card = BuildView<ShopSeasonPassItemView>(ShopSeasonPassItemView::kTemplate, *slot_);
  card.SetData(data);
  return card;
}

std::optional<ShopSeasonPassItemData> ShopSeasonPassModel::BuildData(SeasonPassTierType tier) const {
  if (tier == SeasonPassTierType::PremiumTicket) return std::nullopt;
  // Tier None gets the gold ticket at 8.99; any other tier that passes the check above gets the
  // purple one at 3.99.
  const bool hasNone = tier == SeasonPassTierType::None;
  return ShopSeasonPassItemData{.CurrencyCode = "USD",
                                .Price = hasNone ? kNoneToNormal : kNormalToPremium,
                                .SeasonText = texts_->GetTextByKey(hasNone ? "SeasonLuxuryLogo" : "SeasonMonarchLogo"),
                                .SeasonIcon = Sprite(hasNone ? "icon/ticket:gold" : "icon/ticket:purple")};
}

void ShopSeasonPassBuildHandler::BuildSeasonPassContent() {
  const std::optional<ShopSeasonPassItemData> data =
      model_->BuildData(static_cast<SeasonPassTierType>(seasonPass_->GetSeasonPassTier()));
  if (!data || !onPurchase_) return Hide();
  view_->SetTitle(texts_->GetTextByKey("SeasonPass"));
  view_->SetContent(*data).RegisterOnNeedPurchase(onPurchase_);
  view_->Show();
}

void ShopSeasonPassBuildHandler::Hide() {
  // Hiding also drops the card, so the next build starts from an empty slot.
  view_->Hide();
  view_->DestroyContent();
}

}  // namespace zandrel
