/*
 * Writes the banner's two captions and its country icon, and registers the view; the time left has
 * its own setter, since it changes while the banner is open.
 */
#include "modes/country/banner/banner_view.h"

namespace zandrel {

void CountryEventBannerView::SetLocalizationText(std::string_view title, std::string_view remainTimeTitle) {
  title_->SetText(title);
  remainTimeTitle_->SetText(remainTimeTitle);
}

void CountryEventBannerView::SetCountryIcon(bool active, const Sprite& sprite) {
  countryIcon_->GetObject().SetActive(active);
  countryIcon_->SetSprite(sprite);
}

REGISTER_VIEW(CountryEventBannerView)

}  // namespace zandrel
