// Lays a deck's cards over its bag, for the player to choose the slot that a hero goes to.
#pragma once

#include "decks/bag/deck_views.h"
#include "framework/inject/inject.h"
#include "framework/view/view_factory.h"

namespace zandrel {

struct OpenSwapBagHeroPanelData {
  float ContentPosYOffset = 0;  // Where the bag begins, from the top of the stage.
  DeckCards DeckHeroes;
  CharacterContentData SelectedHero;
  std::vector<int> LockedDeckSlotIndexes;
};

class SwapBagHeroView : public UIViewBase {
 public:
  void SetData(const OpenSwapBagHeroPanelData& data, Callback<int> onSlot, Callback<> onClose);

 private:
  Child<UIButtonView> close_{this, "close"};
  Child<Object> content_{this, "root"};
  Children<DeckSlotView> slots_{this, "slot"};
  Child<CharacterContentView> selectedHero_{this, "selected_hero"};
};

class SwapBagHeroPresenter {
 public:
  // Choosing a slot leaves the panel open; cancelling closes it first.
  void OpenPanel(const OpenSwapBagHeroPanelData& data, Callback<int> onDeckHeroSelected, Callback<> onSwapCanceled);
  void ClosePanel();

 private:
  Inject<ILazyViewFactory<SwapBagHeroView>> view_;
};

}  // namespace zandrel
