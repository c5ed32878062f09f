// The announcements' frame: the web view is drawn over its page.
#pragma once

#include "ui/widgets/button_view.h"
#include "ui/widgets/options.h"

namespace zandrel {

// The frame around the web view, which the app draws over `page`.
class WebAnnouncementView : public UIViewBase {
 public:
  void RegisterOnClickExitButtonEvent(Callback<> action) { exit_->RegisterOnClick(std::move(action)); }
  void RegisterOnClickToggle(Callback<> action) { toggle_->RegisterOnTickButtonClick(std::move(action)); }
  void SetToggleState(bool isOn) { toggle_->SetTick(isOn); }
  void SetExitButtonVisible(bool visible) { exit_->SetVisible(visible); }

  Rect GetCanvasRect() {
    GetRect().UpdateLayout();
    return page_->Rect().WorldRect();
  }

 private:
  void SetUpHook_() override {
    exit_->ClickOnBackKey();
    Hide();
  }

  Child<UIButtonView> exit_{this, "close"};
  Child<TickOptionView> toggle_{this, "hideToday"};
  Child<Object> page_{this, "page"};
};

}  // namespace zandrel
