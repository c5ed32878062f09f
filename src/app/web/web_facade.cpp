#include "app/web/web_facade.h"

#include <cstdint>
#include <map>
#include <utility>

#include "app/model/account_info.h"
#include "app/model/web_addresses.h"
#include "app/web/web_page_facade.h"
#include "app/web/web_view.h"
#include "engine/app/device.h"
#include "framework/text/strings.h"
#include "net/protocols/common/call_result.h"

namespace zandrel {

namespace {

// A page may send the player to the web, and nowhere else.
void OpenInBrowser(const std::string& url) {
  IsWebUrl(url) ? IDevice::Current().OpenUrl(url) : LogWarn("A page asked to open something that is no web address");
}

}  // namespace

WebAnnouncementEventData WebEventDataBuilder::ConvertActionInformation(std::string_view action) {
  using enum WebActionType;
  static const std::map<std::string, WebActionType> kTypes = {{"Store", OpenStore},
                                                              {"FB", OpenFacebookPage},
                                                              {"SeasonPass", OpenSeasonPass},
                                                              {"Questionnaire", OpenQuestionnaire},
                                                              {"SeasonBattleRanking", OpenSeasonBattleRanking},
                                                              {"Battle", StartEventBattle},
                                                              {"EventStore", OpenEventStore}};
  const std::vector<std::string> fields = Split(action, ';');
  if (fields.size() < 2 || fields[0] != "Redirect" || !kTypes.contains(fields[1])) return {};
  return {kTypes.at(fields[1]), {fields.begin() + 2, fields.end()}};
}

void WebLinkTriggerHandler::ExecuteWebViewAction(const std::string& action) {
  using enum WebActionType;
  observer_->OnBeforeExecuteWebAction();
  const WebAnnouncementEventData data = WebEventDataBuilder::ConvertActionInformation(action);
  switch (data.ActionType) {
    case OpenStore:
      return observer_->OpenStore();
    case OpenFacebookPage:
      return observer_->OpenFacebookPage();
    case OpenSeasonPass:
      return observer_->OpenSeasonPass();
    case OpenQuestionnaire:
      return OpenQuestionnaire_(data.ActionMotion);
    case OpenSeasonBattleRanking:
      return observer_->OpenSeasonBattleRanking();
    case StartEventBattle:
      return StartEventBattle_(data.ActionMotion);
    case OpenEventStore:
      return observer_->OpenEventStore();
    case None:
      return;
  }
}

void WebLinkTriggerHandler::StartEventBattle_(const std::vector<std::string>& arguments) {
  const std::optional<int> eventId = arguments.empty() ? std::nullopt : TryParseInt(arguments[0]);
  if (!eventId || !std::in_range<std::int16_t>(*eventId)) return LogError("A web action names no event to battle in");
  observer_->StartEventBattle(*eventId);
}

void WebLinkTriggerHandler::OpenQuestionnaire_(const std::vector<std::string>& arguments) {
  if (arguments.size() >= 2) codesToRedeem_.push_back(arguments[1]);
  if (!arguments.empty()) OpenInBrowser(arguments[0]);
}

void WebLinkTriggerHandler::InvokeFocusEvents() {
  for (const std::string& code : std::exchange(codesToRedeem_, {})) {
    exchangeGiftCard_->Send({.Code = code}, [this](const ExchangeGiftCardResultPackage& answer) {
      answer.Result == CallResult::kSuccess ? observer_->ClaimAwards(answer.AppliedAwards)
                                            : LogInfo("Awards have been received.");
    });
  }
}

void WebFacade::SetUp() {
  observer_->RegisterOnOpenWebView({this, &WebFacade::Open_});
  observer_->RegisterOnCloseWebView({this, &WebFacade::Close_});
  observer_->RegisterOnExecuteWebAction({actions_.Get(), &WebLinkTriggerHandler::ExecuteWebViewAction});
  observer_->RegisterOnFocus({actions_.Get(), &WebLinkTriggerHandler::InvokeFocusEvents});
}

void WebFacade::Open_(const std::string& address, Rect area) {
  WebView& view = view_->View();
  view.OnMessage = {this, &WebFacade::OnReceiveMessage};
  view.Show();
  view.SetFrame(area);
  // The id is enough to take the account, so it never travels in the clear.
  view.Load(address.starts_with("https://") ? address + "?player_id=" + EscapeUrlValue(account_->PlayerId()) : address);
}

void WebFacade::Close_() {
  if (view_->IsViewInstantiated()) view_->View().Hide();
}

void WebFacade::OnReceiveMessage(const std::string& message) {
  static constexpr std::string_view kSeparator = "://";
  const std::size_t schemeEnd = message.find(kSeparator);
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
