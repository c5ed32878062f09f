// The news page: shown once as the player enters the lobby, unless they hid it for today, and from the menu.
#pragma once

#include <string>

#include "app/web/web_observer.h"
#include "framework/files/txt_model.h"
#include "framework/time/date_time.h"
#include "framework/time/event_invoker.h"
#include "framework/view/view_factory.h"
#include "net/protocol_model.h"
#include "net/protocols/lobby/lobby.h"
#include "net/steps.h"

namespace zandrel {

class GameDateTimeRegulator;
class WebAnnouncementView;

class GetNewsSettingProtocolModel : public ProtocolModel<GetNewsSettingResultPackage> {};
class GetNewsSettingQueueCommand : public StoreStep<GetNewsSettingCommand, GetNewsSettingProtocolModel> {};

struct WebAnnouncementAlreadySeenData {
  std::string LastSeenDate;
  bool DoNotOpenTodayToggle = false;
  RECORD(LastSeenDate, DoNotOpenTodayToggle)
};

class WebAnnouncementAlreadySeenTxtModel : public TxtModel<WebAnnouncementAlreadySeenData> {
 public:
  WebAnnouncementAlreadySeenTxtModel();

  bool WasSeenOn(DateTime day) const;
  void RecordLastSeenDate(DateTime time) const;
  void RecordDoNotOpenTodayToggleState(bool isOn) const;
};

class WebAnnouncementFacade {
 public:
  // `onClose` runs when the page closes, or at once if it is hidden for today.
  void OpenPageFromEnterGame(Callback<> onClose);
  void OpenPageFromLobbyMenu() { Show_(0); }
  void OnUpdate(float deltaTime);

 private:
  void Show_(float exitDelay);
  void ShowExitButton_();
  void Close_();
  void HideView_();

  Inject<ILazyViewFactory<WebAnnouncementView>> view_;
  Inject<GetNewsSettingProtocolModel> news_;
  Inject<WebObserver> web_;
  Inject<GameDateTimeRegulator> clock_;
  WebAnnouncementAlreadySeenTxtModel seen_;
  EventInvoker eventInvoker_;
  Callback<> onClose_;
  bool isHiddenForToday_ = false;
};

}  // namespace zandrel
