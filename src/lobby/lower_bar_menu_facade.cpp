/*
 * Ties the row of buttons to the scrolling pages in both directions: a selected button switches
 * the page, and a page switch highlights its button. The values of ScrollScreenSlotType double as
 * button indices, so the two must keep the same order.
 */
#include "lobby/lower_bar_menu_facade.h"

#include "lobby/bars/bar_views.h"
#include "ui/pages/scrolling_screen_presenter.h"

namespace zandrel {

void LowerBarMenuFacade::SetUp() {
  view_->RegisterOnSelect([this](int page) { pages_->SwitchPage(static_cast<ScrollScreenSlotType>(page)); });
  pages_->AddRegisterOnSwitchPage([this](int page) { view_->Select(page); });
  // Highlights the page that is current at set-up, without waiting for a first switch.
  SetSelectButton(pages_->GetCurrentPage());
  Show();
}

void LowerBarMenuFacade::Show() { view_->Show(); }

void LowerBarMenuFacade::Hide() { view_->Hide(); }

void LowerBarMenuFacade::SetSelectButton(ScrollScreenSlotType page) { view_->Select(static_cast<int>(page)); }

void LowerBarMenuFacade::SetStoreNewGiftPackHintActive(bool active) { view_->SetStoreNewGiftPackHintActive(active); }

void LowerBarMenuFacade::SetHintActive_(ScrollScreenSlotType page, bool active) {
  view_->Tab(static_cast<int>(page)).SetRedDot(active);
}

}  // namespace zandrel
