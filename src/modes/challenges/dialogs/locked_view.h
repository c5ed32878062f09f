// The lock over the challenge page below the unlocking rank.
#pragma once

#include <string>

#include "ui/widgets/text_view.h"

namespace zandrel {

class ChallengeLockedView : public UIViewBase {
 public:
  void SetDescription(const std::string& text) { description_->SetText(text); }

 private:
  void SetUpHook_() override { Hide(); }

  Child<UITextView> description_{this, "description"};
};

}  // namespace zandrel
