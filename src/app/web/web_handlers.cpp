/*
 * Action strings are parsed into a type with arguments and passed on to the observer, except that
 * questionnaires open in the browser. A questionnaire's code waits in codesToRedeem_ until the
 * game regains focus; it is then sent to the server, and the awards of a successful answer go to
 * the observer.
 */
#include "app/web/web_handlers.h"

#include <map>
#include <utility>

#include "app/model/web_addresses.h"
#include "engine/app/device.h"
#include "engine/base/log.h"
#include "framework/text/strings.h"
#include "net/protocols/common/call_result.h"

namespace zandrel {

// Page links and questionnaire addresses both pass this check; what fails it is logged without its
// text and not opened.
void OpenInBrowser(const std::string& url) {
  IsWebUrl(url) ? IDevice::Current().OpenUrl(url) : LogWarn("A page asked to open something that is no web address");
}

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
  // "Redirect;Battle;3" becomes StartEventBattle with the argument "3", and "Redirect;Store"
  // becomes OpenStore with none. The size test comes first because the other tests read fields 0
  // and 1. Names must match exactly; anything else yields the default None.
  if (fields.size() < 2 || fields[0] != "Redirect" || !kTypes.contains(fields[1])) return {};
  return {kTypes.at(fields[1]), {fields.begin() + 2, fields.end()}};
}

void WebLinkTriggerHandler::ExecuteWebViewAction(const std::string& action) {
  using enum WebActionType;
  // Raised before parsing, so listeners hear it even when the action turns out to be None.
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
  // The id has to fit 16 signed bits: 32767 is accepted, 32768 is refused like a missing or
  // unreadable one.
  if (!eventId || !std::in_range<std::int16_t>(*eventId)) return LogError("A web action names no event to battle in");
  observer_->StartEventBattle(*eventId);
}

void WebLinkTriggerHandler::OpenQuestionnaire_(const std::vector<std::string>& arguments) {
  // The first argument is the address and the second, if present, the code. The code is stored
  // before the browser opens, so it is already there when focus returns.
  if (arguments.size() >= 2) codesToRedeem_.push_back(arguments[1]);
  if (!arguments.empty()) OpenInBrowser(arguments[0]);
}

void WebLinkTriggerHandler::InvokeFocusEvents() {
  // The exchange empties the list before anything is sent, so a second focus event doesn't send
  // the same codes again, and a code added meanwhile waits in the fresh list.
  for (const std::string& code : std::exchange(codesToRedeem_, {})) {
    exchangeGiftCard_->Send({.Code = code}, [this](const ExchangeGiftCardResultPackage& answer) {
      answer.Result == CallResult::kSuccess ? observer_->ClaimAwards(answer.AppliedAwards)
                                            : LogInfo("Awards have been received.");
    });
  }
}

}  // namespace zandrel
