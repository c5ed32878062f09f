/*
 * Draws the trophy rows and lays them out in columns. The dialog splits its flat list into
 * columns, and each column's rows take their data from that same list by position.
 */
#include "modes/contest/rules/trophy_rule_views.h"

#include "framework/text/format.h"

namespace zandrel {

REGISTER_VIEW(ContestBattleTrophyRuleContentView)
REGISTER_VIEW(ContestBattleTrophyRuleColumnView)
REGISTER_VIEW(ContestBattleTrophyRuleView)

void ContestBattleTrophyRuleContentView::SetData(const ContestBattleTrophyRuleContentViewData& data) {
  // The number of medal children sets how many places count as top. With three of them, place 3
  // shows a medal and place 4 shows its number.
  const bool isTop = data.Rank >= 1 && data.Rank <= Count(medals_);
  top_->SetActive(isTop);
  for (int medal = 0; medal < Count(medals_); ++medal) medals_[medal].SetActive(medal == data.Rank - 1);
  rank_->GetObject().SetActive(!isTop);
  rank_->SetText(ToText(data.Rank));
  plus_->SetActive(data.TrophiesChanged >= 0);
  minus_->SetActive(data.TrophiesChanged < 0);
  // ToText writes the minus itself, so only gains need a sign added. Zero counts as a gain here
  // and for the plus and minus objects.
  change_->SetText(data.TrophiesChanged >= 0 ? Format("+{0}", data.TrophiesChanged) : ToText(data.TrophiesChanged));
}

void ContestBattleTrophyRuleView::SetRows(const std::vector<ContestBattleTrophyRuleContentViewData>& rows) {
  // Divides rounding up, so 23 rows need (23 + 9) / 10 = 3 columns, and no rows need none.
  const int columns = (Count(rows) + contentAmountPerColumn_ - 1) / contentAmountPerColumn_;
  columns_.Show(columns, [&](ContestBattleTrophyRuleColumnView& column, int columnIndex) {
    const int first = columnIndex * contentAmountPerColumn_;
    // The last column takes what is left: of 23 rows, column 2 starts at 20 and shows 3.
    const int count = std::min(contentAmountPerColumn_, Count(rows) - first);
    column.Rows.Show(count,
                     [&](ContestBattleTrophyRuleContentView& row, int index) { row.SetData(At(rows, first + index)); });
  });
}

}  // namespace zandrel
