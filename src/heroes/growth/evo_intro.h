// The few pages that explain evolution, turned by swiping.
#pragma once

#include <optional>

#include "framework/inject/inject.h"
#include "framework/view/view_factory.h"
#include "ui/touch/touch_screen.h"
#include "ui/tweens/easing_move_tool.h"
#include "ui/widgets/button_view.h"

namespace zandrel {

class EvoIntroView : public UIViewBase {
 public:
  // On the first page. Forced, it can be closed only from the last.
  void Open(bool isForceTutorial);
  void Hide() override;
  // Slides by that many pages, as far as there are any.
  void TurnPage(int pages);
  void OnUpdate(float deltaTime) { moveTool_.OnUpdate(deltaTime); }

 private:
  void SetUpHook_() override;
  void OnPageReached_();

  Child<UIButtonView> close_{this, "close"};
  Child<UIButtonView> previous_{this, "previous"};
  Child<UIButtonView> next_{this, "next"};
  Child<Object> strip_{this, "strip"};
  Children<Object> pages_{this, "page"};
  Children<Object> dots_{this, "page_dot"};
  EasingMoveTool moveTool_;
  int currentPage_ = 0;
  bool isForceTutorial_ = false;
};

class EvoIntroPresenter {
 public:
  void Open(bool isForceTutorial);
  void OnUpdate(float deltaTime);

 private:
  Inject<IAssetKeyViewFactory<EvoIntroView>> view_;
  Inject<TouchScreenAssistant> touches_;
  // None for a touch that began before the pages opened.
  std::optional<float> touchStartX_;
};

}  // namespace zandrel
