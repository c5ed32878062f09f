/*
 * Fills rule pages by label name and opens them by tab, leaving only the chosen page visible.
 */
#include "battle/widgets/rule_book.h"

#include "engine/widgets/text.h"
#include "framework/text/strings.h"

namespace zandrel {

void RulePageView::Fill_(std::string_view labelName, std::span<const std::string> texts) {
  for (Text* label : GetObject().GetAllInChildren<Text>()) {
    // The empty test comes first and also guards the front() call below.
    if (texts.empty() || label->GetObject().Name() != labelName) continue;
    label->SetText(Replace(texts.front(), "\\n", "\n"));
    texts = texts.subspan(1);
  }
}

void RuleBookView::SetUpHook_() {
  tabs_->RegisterOnSelect([this](int index) { OpenPage_(index); });

  // Only a default: once RegisterOnClose replaces it, hiding the book is up to the new action.
  onClose_ = [this] { Hide(); };
  close_->RegisterOnClick({this, &RuleBookView::Close_});
  Hide();
}

void RuleBookView::OpenPage_(int index) {
  for (int i = 0; i < Count(pages_); ++i) pages_[i].SetVisible(i == index);
  tabs_->Select(index);
  Show();
  scroll_->SetOffset({});
}

}  // namespace zandrel
