/*
 * Splits a mastery set's lines into special talents and attributes, building both lists anew on
 * each call, and shows a placeholder for a list that stays empty.
 */
#include "boosts/widgets/mastery_totals_view.h"

#include <algorithm>

#include "boosts/model/mastery.h"

namespace zandrel {

REGISTER_VIEW(MasteryPropertySlotView)
REGISTER_VIEW(MasteryTotalsView)

void MasteryPropertySlotView::SetLine(const MasterySummaryData& line) {
  icon_->SetSprite(line.Icon);
  description_->SetText(line.Description);
  value_->SetText(FormatEffectValues(line.Unit, line.TotalEffectValues));
}

void MasteryTotalsView::SetLines(const std::vector<MasterySummaryData>& lines) {
  specials_.Clear();
  attributes_.Clear();
  for (const MasterySummaryData& line : lines) {
    // A line without any totals is skipped too, since all_of holds for an empty list.
    if (std::ranges::all_of(line.TotalEffectValues, [](float total) { return total == 0; })) continue;
    (line.MasteryType == MasteryType::Special ? specials_ : attributes_).Add().SetLine(line);
  }
  noSpecials_->SetActive(specials_.empty());
  noAttributes_->SetActive(attributes_.empty());
}

}  // namespace zandrel
