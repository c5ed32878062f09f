// The odds' screens: the button at the store page's end, the list of a rank's chests and a chest's detail.
#pragma once

#include <string_view>
#include <vector>

#include "engine/widgets/image.h"
#include "engine/widgets/scroll_view.h"
#include "store/odds/chest_probability_model.h"
#include "ui/lists/view_list.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

// The button at the page's end. Template store/odds/button.
class ShopChestProbabilityButtonView : public RectGUIViewBase {
 public:
  void RegisterOnNeedOpenList(Callback<> action) { button_->RegisterOnClick(std::move(action)); }

 private:
  Child<UIButtonView> button_{this, "open"};
};

// One chest in the list, shown by its icon alone; its name appears only on the detail screen.
class ChestProbabilityButtonView : public UIViewBase {
 public:
  void SetChest(const ChestProbabilityChestData& chest, Callback<> onClick);

 private:
  Child<UIButtonView> button_{this, ""};
  Child<Image> icon_{this, "icon"};
};

// Draws headings and single rewards alike; only the background tells them apart.
class ChestProbabilityDetailContentView : public UIViewBase {
 public:
  void SetData(const ChestProbabilityDetailContentData& data);

 private:
  // One background for each ChestProbabilityDetailContentType, in the enum's order.
  Children<Object> backgrounds_{this, "background"};
  Child<UITextView> title_{this, "title"};
  Child<UITextView> probability_{this, "probability"};
};

// Template store/odds/list.
class ChestProbabilityListView : public UIViewBase {
 public:
  // The view knows nothing of the first or last rank. The limits are kept by the facade, whose
  // callbacks do nothing at either end.
  void RegisterOnNeedShowPreviousRank(Callback<> action) { previous_->RegisterOnClick(std::move(action)); }
  void RegisterOnNeedShowNextRank(Callback<> action) { next_->RegisterOnClick(std::move(action)); }
  void RegisterOnNeedClose(Callback<> action) { close_->RegisterOnClick(std::move(action)); }
  void SetRankTitle(std::string_view title) { rankTitle_->SetText(title); }
  // Replaces the whole list for a rank. The callback receives the tapped chest, which is all that
  // the facade needs besides the rank.
  void SetChests(const std::vector<ChestProbabilityChestData>& chests,
                 Callback<const ChestProbabilityChestData&> onClick);

 private:
  // Hidden from the start, so the dialog appears only once the facade calls Show.
  void SetUpHook_() override { Hide(); }

  Child<UIButtonView> previous_{this, "previous"};
  Child<UIButtonView> next_{this, "next"};
  Child<UIButtonView> close_{this, "close"};
  Child<UITextView> rankTitle_{this, "rank"};
  Child<ScrollView> scroll_{this, "scroll"};
  // Its entries come from a template of their own, which has to carry the children that
  // ChestProbabilityButtonView names.
  ViewList<ChestProbabilityButtonView> chests_{this, "chests", "store/odds/chest_button"};
};

// Template store/odds/detail.
class ChestProbabilityDetailView : public UIViewBase {
 public:
  void RegisterOnNeedClose(Callback<> action) { close_->RegisterOnClick(std::move(action)); }
  // Takes finished texts, so the chest's name and the rank's title are looked up before the call.
  void SetListTitleData(std::string_view chestName, std::string_view rankTitle);
  // Shows the rows in the order given; each heading has to come just before its rewards, as
  // BuildRows lays them out.
  void SetRows(const std::vector<ChestProbabilityDetailContentData>& rows);

 private:
  // The facade fills the title and the rows first and shows the dialog last.
  void SetUpHook_() override { Hide(); }

  Child<UIButtonView> close_{this, "close"};
  Child<UITextView> chestName_{this, "chest_name"};
  Child<UITextView> rankTitle_{this, "rank"};
  Child<ScrollView> scroll_{this, "scroll"};
  ViewList<ChestProbabilityDetailContentView> rows_{this, "rows", "store/odds/row"};
};

}  // namespace zandrel
