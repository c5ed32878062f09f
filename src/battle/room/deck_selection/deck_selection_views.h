// The draft's panel, one for every step, and its options.
#pragma once

#include <string>
#include <vector>

#include "battle/room/deck_selection/deck_selection_facade.h"
#include "engine/widgets/image.h"
#include "ui/lists/view_list.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

// It doesn't know its own index: the panel puts that into the callback, so a click needs no
// lookup.
class DeckSelectionOptionView : public UIViewBase {
 public:
  void SetData(const DeckSelectionOption& option, Callback<> onSelect);

 private:
  Child<Image> icon_{this, "icon"};
  Child<Image> frame_{this, "frame"};
  Child<UITextView> level_{this, "level"};
  Child<Object> selected_{this, "selected"};
  Child<UIButtonView> select_{this, "select"};
};

class DeckSelectionView : public UIViewBase {
 public:
  // Can be called again for each new step, replacing title, options and callback. The wait passes
  // an empty list.
  void Open(DeckSelectionStep step, const std::vector<DeckSelectionOption>& options, const Callback<int>& onSelect);
  // Shows the number as it comes; the facade has already kept it from falling below 0.
  void UpdateRemainTime(int seconds) { remainTime_->SetText(std::to_string(seconds)); }
  // Set once per flow, though Open shows the button for the leader's step only.
  void RegisterOnClosePanelButtonClick(Callback<> action) { close_->RegisterOnClick(std::move(action)); }

 private:
  // Keeps the panel out of sight until the first Open.
  void SetUpHook_() override { Hide(); }

  Child<UITextView> title_{this, "title"};
  Child<UITextView> remainTime_{this, "remain_time"};
  Child<UIButtonView> close_{this, "close"};
  ViewList<DeckSelectionOptionView> options_{this, "options", "battle/room/deck_selection_option"};
};

}  // namespace zandrel
