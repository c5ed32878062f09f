// Pages of rules behind a row of tabs. The battle's rules panel and the lobby's manual are two such books.
#pragma once

#include <span>
#include <string>

#include "engine/widgets/scroll_view.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/tabs.h"

namespace zandrel {

// A column of texts and pictures, as high as they are.
class RulePageView : public UIViewBase {
 public:
  // Both fill their labels in order. Surplus labels keep their text, and surplus rules are not shown.
  void SetContent(std::span<const std::string> rules) { Fill_("rule", rules); }
  void SetDetail(std::span<const std::string> details) { Fill_("detail", details); }

 private:
  void Fill_(std::string_view labelName, std::span<const std::string> texts);
};

class RuleBookView : public UIViewBase {
 public:
  // A tab opens its page. Closing hides the book, until this says otherwise.
  void RegisterOnClose(Callback<> action) { onClose_ = std::move(action); }

 protected:
  void SetUpHook_() override;
  void Close_() const { onClose_(); }
  RulePageView& Page_(int index) const { return pages_[index]; }
  // Shows the book, at the top of that page.
  void OpenPage_(int index);

 private:
  Child<TabStripView> tabs_{this, "tabs"};
  Child<ScrollView> scroll_{this, "pages"};
  Children<RulePageView> pages_{this, "page"};
  Child<UIButtonView> close_{this, "close"};
  Callback<> onClose_;
};

}  // namespace zandrel
