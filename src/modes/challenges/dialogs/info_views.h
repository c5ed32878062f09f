// A challenge's description, a paragraph each.
#pragma once

#include <string>

#include "engine/widgets/image.h"
#include "modes/challenges/challenge_contents.h"
#include "ui/lists/view_list.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

class ChallengeBuilder;

// One paragraph, made from kTemplate for each description text.
class ChallengeSingleInfoSlotView : public UIViewBase {
 public:
  static constexpr const char* kTemplate = "modes/challenges/paragraph";

  void SetText(const std::string& text) { text_->SetLiteralText(text); }

 private:
  Child<UITextView> text_{this, "text"};
};

// Holds no challenge id: the presenter looks the content up and hands it in whole.
class ChallengeInfoDialogView : public UIViewBase {
 public:
  void SetInfo(const ChallengeDialogInfo& info, const ChallengeBuilder& builder);
  // Drops only the paragraphs; title and icon stay until the next SetInfo.
  void Reset() { paragraphs_.Clear(); }
  void RegisterOnCloseButtonClick(Callback<> action) { close_->RegisterOnClick(std::move(action)); }

 private:
  // Starts hidden, so nothing unfilled is seen before the presenter calls Show.
  void SetUpHook_() override { Hide(); }

  Child<UITextView> title_{this, "title"};
  Child<Image> icon_{this, "challengeIcon"};
  Child<UIButtonView> close_{this, "close"};
  ViewList<ChallengeSingleInfoSlotView> paragraphs_{this, "paragraphs", ChallengeSingleInfoSlotView::kTemplate};
};

}  // namespace zandrel
