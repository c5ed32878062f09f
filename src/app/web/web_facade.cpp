/*
 * SetUp connects the observer's events: opening and closing a page are handled here, while actions
 * and focus go straight to the link handler. An open page answers through OnReceiveMessage, which
 * sends links to the browser and redirects to that same handler.
 */
#include "app/web/web_facade.h"

#include <cstdint>

#include "app/model/account_info.h"
#include "app/model/web_addresses.h"
#include "app/web/web_handlers.h"
#include "app/web/web_page_facade.h"
#include "app/web/web_view.h"
#include "framework/text/strings.h"

namespace zandrel {

void WebFacade::SetUp() {
  observer_->RegisterOnOpenWebView({this, &WebFacade::Open_});
  observer_->RegisterOnCloseWebView({this, &WebFacade::Close_});
  observer_->RegisterOnExecuteWebAction({actions_.Get(), &WebLinkTriggerHandler::ExecuteWebViewAction});
  observer_->RegisterOnFocus({actions_.Get(), &WebLinkTriggerHandler::InvokeFocusEvents});
}

void WebFacade::Open_(const std::string& address, Rect area) {
  WebView& view = view_->View();
  // Set before the page loads, so that its first message already finds a listener.
  view.OnMessage = {this, &WebFacade::OnReceiveMessage};
  view.Show();
  view.SetFrame(area);
  // The id is enough to take the account, so it never travels in the clear.
  view.Load(address.starts_with("https://") ? address + "?player_id=" + EscapeUrlValue(account_->PlayerId()) : address);
}

void WebFacade::Close_() {
  // Closing when no page was ever opened must not create the view.
  if (view_->IsViewInstantiated()) view_->View().Hide();
}

void WebFacade::OnReceiveMessage(const std::string& message) {
  static constexpr std::string_view kSeparator = "://";
  const std::size_t schemeEnd = message.find(kSeparator);
  // A message can arrive after the page was closed; it is dropped, as is one without a scheme.
  if (schemeEnd == std::string::npos || !view_->IsViewActive()) return;
  const std::string scheme = message.substr(0, schemeEnd);
  const std::string rest = message.substr(schemeEnd + kSeparator.size());
  if (scheme == "open" || scheme == "video") {
    OpenInBrowser(WebURLRegulator::RegulateWebUrl(Replace(rest, "\\", "")));
  } else if (scheme == "action" && ContainsText(rest, "Redirect")) {
    const std::string action = WebURLRegulator::RegulateWebUrl(rest);
    actions_->ExecuteWebViewAction(action);
    Log(LogLevelEnum::Debug, "TriggerAction : " + action);
  }
}

}  // namespace zandrel
