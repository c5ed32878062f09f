// What a web page asks of the game: the actions of its links, and the questionnaires' codes redeemed on return.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/web/web_observer.h"
#include "framework/inject/inject.h"
#include "net/protocols/rewards/gifts.h"

namespace zandrel {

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

// A page may send the player to the web, and nowhere else.
void OpenInBrowser(const std::string& url);

}  // namespace zandrel
