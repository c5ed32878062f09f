// Shows web pages in the game, and turns what they say into the WebObserver's calls.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/web/web_observer.h"
#include "framework/inject/inject.h"
#include "framework/view/view_factory.h"
#include "net/protocols/rewards/gifts.h"

namespace zandrel {

class AccountInfo;
class Kernel;
class WebView;

enum class WebActionType {
  None,
  OpenStore,
  OpenFacebookPage,
  OpenSeasonPass,
  OpenQuestionnaire,
  OpenSeasonBattleRanking,
  StartEventBattle,
  OpenEventStore
};

struct WebAnnouncementEventData {
  WebActionType ActionType = WebActionType::None;
  std::vector<std::string> ActionMotion;  // The action's arguments.
};

struct WebEventDataBuilder {
  // Reads "Redirect;Battle;3".
  static WebAnnouncementEventData ConvertActionInformation(std::string_view action);
};

class WebLinkTriggerHandler {
 public:
  void ExecuteWebViewAction(const std::string& action);
  // Redeems the codes of the questionnaires that the player has just come back from.
  void InvokeFocusEvents();

 private:
  void StartEventBattle_(const std::vector<std::string>& arguments);
  void OpenQuestionnaire_(const std::vector<std::string>& arguments);

  Inject<WebObserver> observer_;
  Inject<ExchangeGiftCardCommand> exchangeGiftCard_;
  std::vector<std::string> codesToRedeem_;
};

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

void WebModule(Kernel& kernel);

}  // namespace zandrel
