// The runes at a stronghold: the monsters' and the player's.
#pragma once

#include <string>
#include <vector>

#include "boosts/model/rune_tables.h"
#include "boosts/widgets/boost_views.h"
#include "ui/lists/view_list.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

struct StrongholdRuneListData {
  std::string OppoRuneTitle;
  std::string SelfRuneTitle;
  std::vector<RunesPropertyData> OppoRunes;
  std::vector<RunesPropertyData> SelfRunes;
};

// A row of the rune list: a side's title, or one rune.
class StrongholdRuneListEntryView : public UIViewBase {
 public:
  void SetTitle(const std::string& title);
  void SetRune(const RunesPropertyData& rune);

 private:
  Child<Object> subTitle_{this, "sub_title"};
  Child<UITextView> subTitleText_{this, "sub_title/label"};
  Child<RunePropertySlotView> rune_{this, "rune"};
};

class StrongholdRuneListView : public UIViewBase {
 public:
  void SetLocalization(const std::string& title) { title_->SetText(title); }
  void Build(const StrongholdRuneListData& data);

 private:
  void SetUpHook_() override;

  Child<UITextView> title_{this, "title"};
  Child<UIButtonView> close_{this, "close"};
  ViewList<StrongholdRuneListEntryView> entries_{this, "entries", "social/guild_war/rune_entry"};
};

}  // namespace zandrel
