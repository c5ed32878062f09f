// The five buttons below the lobby's pages, and the dots that features put on them.
#pragma once

#include "framework/inject/inject.h"
#include "ui/pages/page_types.h"

namespace zandrel {

class LowerMenuBarView;
class ScrollingScreenPresenter;

class LowerBarMenuFacade {
 public:
  void SetUp();
  void Show();
  void Hide();

  // Only highlights the button. The bar follows the pages by itself once they have come to rest.
  void SetSelectButton(ScrollScreenSlotType page);

  void SetStoreHintActive(bool active) { SetHintActive_(ScrollScreenSlotType::Store, active); }
  void SetStoreNewGiftPackHintActive(bool active);
  void SetBagHintActive(bool active) { SetHintActive_(ScrollScreenSlotType::Bag, active); }
  void SetGuildHintActive(bool active) { SetHintActive_(ScrollScreenSlotType::Community, active); }
  void SetChallengeHintActive(bool active) { SetHintActive_(ScrollScreenSlotType::Challenge, active); }

 private:
  void SetHintActive_(ScrollScreenSlotType page, bool active);

  Inject<LowerMenuBarView> view_;
  Inject<ScrollingScreenPresenter> pages_;
};

}  // namespace zandrel
