// The dialog in which the player picks a bag's filter.
#pragma once

#include "decks/model/hero_filter.h"
#include "ui/lists/view_list.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/tabs.h"

namespace zandrel {

class HeroFilterView : public UIViewBase {
 public:
  // Edits a copy, which only the confirm button hands back.
  void Open(HeroFilterOptionsData options, Callback<const HeroFilterOptionsData&> onConfirmed);

 private:
  // One option on offer. The text key is a bare pointer, so it has to outlive the drawing, as
  // string literals do.
  template <class Option>
  struct Choice {
    Option Value;
    const char* TextKey;
  };

  void SetUpHook_() override;
  // Has to follow each change to options_, or the tabs go on showing the old choice.
  void ShowOptions_();
  // `picked` has to be a list inside options_, because the tabs' click handlers go on using the
  // reference after this call returns.
  template <class Option>
  void ShowGroup_(ViewList<UITabView>& group, std::vector<Option>& picked,
                  std::initializer_list<Choice<Option>> choices);

  static constexpr const char* kOption = "decks/parts/filter_option";
  ViewList<UITabView> forms_{this, "forms", kOption};
  ViewList<UITabView> rarities_{this, "rarities", kOption};
  ViewList<UITabView> roles_{this, "roles", kOption};
  ViewList<UITabView> countries_{this, "countries", kOption};
  Child<UIButtonView> close_{this, "close"};
  Child<UIButtonView> reset_{this, "reset"};
  Child<UIButtonView> confirm_{this, "confirm"};
  // The working copy: replaced by Open, emptied by the reset button and changed by clicks on the
  // tabs.
  HeroFilterOptionsData options_;
};

}  // namespace zandrel
