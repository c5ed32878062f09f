// The two menus that drop from the top of a deck panel, shown where its bag begins: the list of decks, and clear,
// copy and paste. A tap beside either closes it.
#pragma once

#include "decks/model/hero_bag_data.h"
#include "framework/inject/inject.h"
#include "framework/view/view_factory.h"
#include "ui/lists/view_list.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/tap_outside_tip.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

class CopyBagHeroObserver;

class HeroBagSelectDeckDropListItemView : public UIViewBase {
 public:
  void SetData(std::string_view name, bool isLocked, bool isCurrent, Callback<> onClick);

 private:
  Child<UIButtonView> select_{this, "select"};
  Child<UITextView> name_{this, "name"};
  Child<Object> current_{this, "current"};
  Child<Object> locked_{this, "locked"};
  Child<UIButtonView> unlock_{this, "unlock"};
};

class HeroBagSelectDeckDropListView : public TapOutsideTipView {
 public:
  // Both actions hear the deck's index, and close the list.
  void SetData(const HeroBagDeckSelectorData& selector, Callback<int> onSelect, Callback<int> onUnlock);

 private:
  ViewList<HeroBagSelectDeckDropListItemView> items_{this, "decks", "decks/parts/deck_item"};
};

// An entry without an action is greyed. The actions close the menu when they see fit.
struct CardSetOperatorMenuActions {
  Callback<> Clear;
  Callback<> Copy;
  Callback<> Paste;
};

class CardSetOperatorMenuView : public TapOutsideTipView {
 public:
  void SetActions(const CardSetOperatorMenuActions& actions);

 private:
  Child<UIButtonView> clear_{this, "clear"};
  Child<UIButtonView> copy_{this, "copy"};
  Child<UIButtonView> paste_{this, "paste"};
};

class CardSetOperatorMenuPresenter {
 public:
  // Paste is offered only while a deck is copied.
  void OpenPanel(float offsetY, CardSetOperatorMenuActions actions);
  void ClosePanel();

 private:
  Inject<ILazyViewFactory<CardSetOperatorMenuView>> view_;
  Inject<CopyBagHeroObserver> clipboard_;
};

}  // namespace zandrel
