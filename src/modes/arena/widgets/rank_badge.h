// An arena rank's shield, with its number and its name.
#pragma once

#include "engine/widgets/image.h"
#include "framework/inject/inject.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

class ArenaRankIconSettingTable;
class LocalizationArenaRankTable;
class LocalizationTextDefineModel;

// The tables are injected and the widgets are bound by child name, so the template has to keep
// children called shield, number and title.
class RankBadgeView : public UIViewBase {
 public:
  static constexpr const char* kTemplate = "arena/rank_badge";

  // Sets all three widgets together, so a badge used again keeps nothing of its former rank.
  void SetRank(int rank);

 private:
  Inject<ArenaRankIconSettingTable> icons_;
  Inject<LocalizationArenaRankTable> names_;
  Inject<LocalizationTextDefineModel> texts_;
  Child<Image> shield_{this, "shield"};
  Child<UITextView> number_{this, "number"};
  Child<UITextView> title_{this, "title"};
};

}  // namespace zandrel
