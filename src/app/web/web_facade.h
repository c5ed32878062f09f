// Shows web pages in the game, and turns what they say into the WebObserver's calls.
#pragma once

#include <string>

#include "app/web/web_observer.h"
#include "framework/inject/inject.h"
#include "framework/view/view_factory.h"

namespace zandrel {

class AccountInfo;
class WebLinkTriggerHandler;
class WebView;

class WebFacade {
 public:
  void SetUp();
  // A link of the open page: "open://", "video://" or "action://", then what it is about.
  void OnReceiveMessage(const std::string& message);

 private:
  void Open_(const std::string& address, Rect area);
  void Close_();

  Inject<WebObserver> observer_;
  Inject<WebLinkTriggerHandler> actions_;
  Inject<ILazyViewFactory<WebView>> view_;
  Inject<AccountInfo> account_;
};

}  // namespace zandrel
