// What a mastery set adds up to, as the summary panel and the battle's player details list it.
#pragma once

#include <vector>

#include "engine/widgets/image.h"
#include "ui/lists/view_list.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

struct MasterySummaryData;

class MasteryPropertySlotView : public UIViewBase {
 public:
  void SetLine(const MasterySummaryData& line);

 private:
  Child<Image> icon_{this, "icon"};
  Child<UITextView> description_{this, "description"};
  Child<UITextView> value_{this, "value"};
};

// The special talents, then the attributes; of each only the lines that have points.
class MasteryTotalsView : public UIViewBase {
 public:
  static constexpr const char* kTemplate = "boosts/talent_totals";

  void SetLines(const std::vector<MasterySummaryData>& lines);

 private:
  ViewList<MasteryPropertySlotView> specials_{this, "specials", "boosts/talent_row"};
  ViewList<MasteryPropertySlotView> attributes_{this, "attributes", "boosts/talent_row"};
  Child<Object> noSpecials_{this, "no_specials"};
  Child<Object> noAttributes_{this, "no_attributes"};
};

}  // namespace zandrel
