/*
 * Opens a hero's details from the purchase dialog, which hides meanwhile and reopens when the
 * panel closes.
 */
#include "store/purchase/purchase_dialog_facade.h"

namespace zandrel {

void PurchaseDialogFacade::OpenHeroDetail(int heroId) {
  heroDetail_->OpenPanel({.HeroID = heroId, .Type = HeroBagGroupType::Demo},
                         {.EnableOwnedRelatedInfo = true, .EventsData = {.OnPanelClosedEvent = [this] { Reopen(); }}});
  Hide();
}

}  // namespace zandrel
