// The tips on the monsters' life, over the hero bag.
#pragma once

#include <string>

#include "ui/widgets/button_view.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

// Filled by position in GuildWarHeroBagTutorialDataBuilder::GetData, so moving or inserting a
// field here means changing that list too.
struct GuildWarHeroBagTutorialData {
  std::string Title;
  std::string MainContent;
  std::string WeekHpContent;
  std::string CalculateHpContent;
  std::string CommonStrongholdHpContent;
  std::string RareStrongholdHpContent;
  std::string EpicStrongholdHpContent;
  std::string LegendaryStrongholdHpContent;
};

class GuildWarHeroBagTutorialView : public UIViewBase {
 public:
  void SetData(const GuildWarHeroBagTutorialData& data);
  void RegisterOnClickExitButton(Callback<> action) { exit_->RegisterOnClick(std::move(action)); }

 private:
  Child<UITextView> title_{this, "title"};
  // Takes the seven strings after Title, in field order; SetData checks the count of these views
  // at run time.
  Children<UITextView> texts_{this, "tip"};
  Child<UIButtonView> exit_{this, "close"};
};

}  // namespace zandrel
