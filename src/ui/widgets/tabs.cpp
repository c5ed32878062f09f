/*
 * Builds a strip from the tabs in its template and those added later, and keeps one index as the
 * selection. Both kinds pass through Append_, which gives a tab its index, click handler and first
 * look. A tap goes through OnClickTab_, which changes the selection and then calls back, while
 * Select changes it silently. A tab shows its state by switching its named parts on and off.
 */
#include "ui/widgets/tabs.h"

#include "engine/widgets/text.h"
#include "ui/widgets/button_view.h"

namespace zandrel {
namespace {

// Searches depth first and doesn't look inside a match, so a part nested in another of the same
// name is not visited.
template <class Visit>
void ForEachNamed(Object& root, std::string_view name, const Visit& visit) {
  for (Object* child : root.Children()) {
    if (child->Name() == name) {
      visit(*child);
    } else {
      ForEachNamed(*child, name, visit);
    }
  }
}

}  // namespace

REGISTER_VIEW(UITabView)
REGISTER_VIEW(TabStripView)

void UITabView::RegisterOnClick(Callback<> action) {
  detail::Adopt<UIButtonView>(GetObject()).RegisterOnClick(std::move(action));
}

void UITabView::SetText(std::string_view text) {
  ForEachNamed(GetObject(), "label", [&](Object& label) { detail::Adopt<Text>(label).SetText(text); });
}

void UITabView::SetTextByKey(std::string_view key) {
  ForEachNamed(GetObject(), "label", [&](Object& label) { detail::Adopt<Text>(label).SetKey(key); });
}

void UITabView::ShowSelected_(bool selected) {
  SetPartsActive_("selected", selected);
  SetPartsActive_("idle", !selected);
}

void UITabView::SetPartsActive_(std::string_view name, bool active) {
  ForEachNamed(GetObject(), name, [&](Object& part) { part.SetActive(active); });
}

void TabStripView::SetUpHook_() {
  ForEachNamed(GetObject(), "tab", [this](Object& tab) { Append_(tab); });
}

UITabView& TabStripView::AddTab(std::string_view templateKey) {
  return Append_(Instantiate(templateKey, &GetObject()));
}

UITabView& TabStripView::Append_(Object& object) {
  // AdoptTab_ is virtual, so a derived strip chooses the tab's type; the casts in
  // UITabContainerView rely on that.
  UITabView& tab = AdoptTab_(object);
  // Taken before the tab is added, so it is the new tab's own position. The click handler keeps it
  // by value, which holds because tabs are only added at the end or cleared all together.
  const int index = TabCount();
  tabs_.emplace_back(tab);
  tab.SetIndex(index);
  tab.RegisterOnClick([this, index] { OnClickTab_(index); });
  index == currentSelectIndex_ ? tab.Select() : tab.Deselect();
  return tab;
}

void TabStripView::ClearTabs() {
  for (const Handle<UITabView>& tab : tabs_) tab->Destroy();
  tabs_.clear();
  // Back to 0, so that Append_ selects the next tab added.
  currentSelectIndex_ = 0;
}

void TabStripView::Select(int index) {
  // Selecting the current tab again does nothing, which also makes Select(0) harmless on a strip
  // that has just been cleared.
  if (index == currentSelectIndex_) return;
  UITabView& next = Tab(index);
  Tab(currentSelectIndex_).Deselect();
  next.Select();
  currentSelectIndex_ = index;
}

void TabStripView::OnClickTab_(int index) {
  if (index == currentSelectIndex_) return onReselect_(index);
  // Comes before the callback, so GetSelectedIndex already gives the new index there.
  Select(index);
  onSelect_(index);
}

}  // namespace zandrel
