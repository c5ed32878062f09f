// Shows the gift button while the box holds a gift, lists the gifts and claims them.
#pragma once

#include <string>
#include <vector>

#include "framework/inject/inject.h"
#include "framework/time/event_invoker.h"
#include "framework/view/view_factory.h"
#include "net/protocols/common/awards.h"
#include "rewards/model/gift_box.h"

namespace zandrel {

class ClaimRewardPerformanceObserver;
class GameDateTimeRegulator;
class LocalizationTextDefineModel;
class PollingSender;
class ServerGiftButtonView;
class ServerGiftView;
class TimeUnitParser;

class ServerGiftFacade {
 public:
  // Built where its screens' classes are known.
  ServerGiftFacade();

  // After the scene has placed the button.
  void SetUp();
  // From now on the button follows the poller's answers.
  void InitializeSystem();
  void OpenPanel();
  // Once the box is read again after a claim whose answer went unheard: the button and an open list show the gifts
  // that the server holds, the one claimed gone.
  void ShowAsRead();
  void OnUpdate(float deltaTime) { eventInvoker_.OnUpdate(deltaTime); }

 private:
  void Claim_(const std::string& authCode);
  void OnClaimed_(const std::vector<PurchasePackDefine>& rewards);

  Inject<GetGiftBoxInfoProtocolModel> model_;
  Inject<GetGiftBoxInfoQueueCommand> poll_;
  Inject<GetGiftBoxInfoCommand> getGifts_;
  Inject<ClaimGiftCommand> claim_;
  Inject<PollingSender> pollers_;
  Inject<ClaimRewardPerformanceObserver> rewards_;
  Inject<GameDateTimeRegulator> clock_;
  Inject<TimeUnitParser> timeTexts_;
  Inject<LocalizationTextDefineModel> texts_;
  Inject<ServerGiftButtonView> button_;
  Inject<IAssetKeyViewFactory<ServerGiftView>> panel_;
  EventInvoker eventInvoker_;
};

}  // namespace zandrel
