// The panel of the talents and runes that a player has brought: its title, its two tabs and their rows.
#pragma once

#include <string_view>

#include "app/model/sides_and_rows.h"
#include "engine/widgets/scroll_view.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/tabs.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

class StrengthenDetailView : public UIViewBase {
 public:
  // On the mastery tab.
  void Open(PlayerType side, std::string_view name, bool hasRunes);
  // Answers where the new page's rows go.
  Object& ClearContent();
  void RegisterOnSwitchTags(Callback<int> action) { tabs_->RegisterOnSelect(std::move(action)); }

 private:
  void SetUpHook_() override;

  Child<UIButtonView> close_{this, "close"};
  Child<UIButtonView> outside_{this, "outside"};
  Child<UITextView> name_{this, "title"};
  Child<TabStripView> tabs_{this, "tabs"};
  Child<ScrollView> rows_{this, "rows"};
};

}  // namespace zandrel
