/*
 * Shows the dot for counts above 0 and, if it has a label, writes the number there, so 120 reads
 * "99+".
 */
#include "ui/widgets/red_dot.h"

#include "engine/widgets/text.h"

namespace zandrel {

REGISTER_VIEW(RedDotView)

void RedDotView::SetCount(int count) {
  constexpr int kLargestCount = 99;
  SetVisible(count > 0);
  if (Object* label = GetObject().Find("count")) {
    detail::Adopt<Text>(*label).SetText(std::to_string(std::min(count, kLargestCount)) +
                                        (count > kLargestCount ? "+" : ""));
  }
}

}  // namespace zandrel
