// The list in which buffs, position buffs and weapons explain themselves.
#pragma once

#include <string>
#include <vector>

#include "app/model/sides_and_rows.h"
#include "engine/widgets/image.h"
#include "engine/widgets/scroll_view.h"
#include "ui/lists/view_list.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

// What a factor takes away: "20%" for 0.8.
std::string ReductionPercentage(float factor);

struct DetailLine {
  Sprite Icon;
  std::string Content;
  bool IsHeading = false;
};

class SingleBuffDetailSlotView : public UIViewBase {
 public:
  void SetLine(const DetailLine& line);

 private:
  Child<Object> row_{this, "row"};
  Child<Image> icon_{this, "icon"};
  Child<UITextView> content_{this, "text"};
  Child<UITextView> heading_{this, "heading"};
};

// It grows with its lines up to a limit, and then scrolls.
class DetailPanelView : public UIViewBase {
 public:
  void Open(PlayerType side, const std::vector<DetailLine>& lines);

 protected:
  void SetUpHook_() override;

 private:
  Child<UIButtonView> close_{this, "close"};
  Child<UIButtonView> outside_{this, "outside"};
  Child<UITextView> side_{this, "side"};
  Child<ScrollView> scroll_{this, "lines"};
  ViewList<SingleBuffDetailSlotView> lines_{this, "lines", "battle/hud/detail_line"};
};

}  // namespace zandrel
