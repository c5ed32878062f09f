// The desktop's web view: a panel with a page's text and links, and a button for the real browser.
#pragma once

#include <string>

#include "engine/base/callback.h"
#include "framework/view/view.h"
#include "ui/lists/view_list.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

struct HttpResponse;
struct WebBlock;

class WebBlockView : public UIViewBase {
 public:
  void SetBlock(const WebBlock& block, Callback<> onClick);

 private:
  Child<UITextView> heading_{this, "heading"};
  Child<UITextView> paragraph_{this, "paragraph"};
  Child<UIButtonView> link_{this, "link"};
  Child<UITextView> linkText_{this, "link_text"};
};

class WebView : public UIViewBase {
 public:
  // Hears every link that doesn't lead to another web page.
  Callback<const std::string&> OnMessage;

  void SetFrame(Rect area);
  void Load(const std::string& url);
  // Also drops the page, and one that is still on its way.
  void Hide() override;

 private:
  void SetUpHook_() override;
  void ShowPage_(const HttpResponse& response);
  void Follow_(const std::string& link);

  ViewList<WebBlockView> blocks_{this, "page", "app/web_block"};
  Child<Object> spinner_{this, "spinner"};
  Child<UITextView> failure_{this, "failure"};
  Child<UIButtonView> browser_{this, "browser"};
  std::string url_;
  int loadCount_ = 0;
};

}  // namespace zandrel
