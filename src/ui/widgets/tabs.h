// A strip of tabs of which one is selected.
#pragma once

#include <string_view>
#include <vector>

#include "framework/view/view.h"

namespace zandrel {

// On a <Button>. Its descendants named "selected" and "idle" are its two looks, those named "label" its caption and
// those named "dot" its red dot; it needs none of them. Derive from it for a tab with more states.
class UITabView : public RectGUIViewBase {
 public:
  virtual void RegisterOnClick(Callback<> action);
  virtual void Select() { ShowSelected_(true); }
  virtual void Deselect() { ShowSelected_(false); }

  void SetText(std::string_view text);
  void SetTextByKey(std::string_view key);
  void SetRedDot(bool shown) { SetPartsActive_("dot", shown); }

  void SetIndex(int index) { index_ = index; }

 private:
  void ShowSelected_(bool selected);
  void SetPartsActive_(std::string_view name, bool active);

  int index_ = 0;
};

// Starts with the descendants named "tab", if its template has any, and the first of them selected. A tap selects a
// tab and then calls back; Select only selects.
class TabStripView : public UIViewBase {
 public:
  void RegisterOnSelect(Callback<int> action) { onSelect_ = std::move(action); }
  // Hears a tap on the tab that is already selected.
  void RegisterOnReselect(Callback<int> action) { onReselect_ = std::move(action); }
  void Select(int index);
  int GetSelectedIndex() const { return currentSelectIndex_; }

  int TabCount() const { return Count(tabs_); }
  UITabView& Tab(int index) const { return *At(tabs_, index); }
  // A new last tab, directly under the strip. The first one is selected.
  UITabView& AddTab(std::string_view templateKey);
  void ClearTabs();

 protected:
  // An override calls this one.
  void SetUpHook_() override;
  virtual UITabView& AdoptTab_(Object& object) { return detail::Adopt<UITabView>(object); }

 private:
  UITabView& Append_(Object& object);
  void OnClickTab_(int index);

  std::vector<Handle<UITabView>> tabs_;
  int currentSelectIndex_ = 0;
  Callback<int> onSelect_;
  Callback<int> onReselect_;
};

// A strip of a feature's own kind of tab.
template <std::derived_from<UITabView> T>
class UITabContainerView : public TabStripView {
 public:
  T& Tab(int index) const { return static_cast<T&>(TabStripView::Tab(index)); }
  T& AddTab(std::string_view templateKey) { return static_cast<T&>(TabStripView::AddTab(templateKey)); }

 private:
  UITabView& AdoptTab_(Object& object) override { return detail::Adopt<T>(object); }
};

}  // namespace zandrel
