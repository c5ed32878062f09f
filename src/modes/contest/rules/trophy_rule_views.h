// The trophies that each finishing place of one level gains or loses.
#pragma once

#include <vector>

#include "engine/widgets/image.h"
#include "ui/lists/view_list.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

struct ContestBattleTrophyRuleContentViewData {
  int Rank = 0;  // From 1.
  int TrophiesChanged = 0;
};

// A place, with a medal for the first three, and its change: "+30", "+0", "-15".
class ContestBattleTrophyRuleContentView : public UIViewBase {
 public:
  static constexpr const char* kTemplate = "modes/contest/trophy_row";

  void SetData(const ContestBattleTrophyRuleContentViewData& data);

 private:
  Child<Object> top_{this, "top"};
  Children<Object> medals_{this, "medal"};
  Child<UITextView> rank_{this, "rank"};
  Child<Object> plus_{this, "plus"};
  Child<Object> minus_{this, "minus"};
  Child<UITextView> change_{this, "change"};
};

class ContestBattleTrophyRuleColumnView : public UIViewBase {
 public:
  ViewList<ContestBattleTrophyRuleContentView> Rows{this, "rows", ContestBattleTrophyRuleContentView::kTemplate};
};

// Rows fill columns of ten, from the top, left to right.
class ContestBattleTrophyRuleView : public UIViewBase {
 public:
  static constexpr int contentAmountPerColumn_ = 10;

  void SetRows(const std::vector<ContestBattleTrophyRuleContentViewData>& rows);
  void DestroyRows() { columns_.Clear(); }

  Child<UIButtonView> Close{this, "close"};
  Child<Image> Icon{this, "icon"};
  Child<UITextView> Name{this, "name"};

 private:
  void SetUpHook_() override { Hide(); }

  ViewList<ContestBattleTrophyRuleColumnView> columns_{this, "columns", "modes/contest/trophy_column"};
};

}  // namespace zandrel
