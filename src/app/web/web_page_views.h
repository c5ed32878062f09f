// The screen of a page of the game's web site.
#pragma once

#include "app/web/web_view.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

class WebPageDialogView : public UIViewBase {
 public:
  Child<UITextView> Title{this, "header/title"};
  Child<UIButtonView> Close{this, "header/close"};
  Child<WebView> Page{this, "web_view"};
  Child<UITextView> Address{this, "address"};
  Child<UIButtonView> Copy{this, "copy"};

 private:
  void SetUpHook_() override { Close->ClickOnBackKey(); }
};

}  // namespace zandrel
