// What the lobby's carousel of running events shows, and when: the active events from the first, each with its dot;
// sliding on every 5 seconds (holding its page while the decorations rest, AmbientMotion, and while a pointer is on it
// or has just been) and at the arrows. A touch opens the event's page of the game, a web page inside the game, or a web
// action; the web panel opens its page once its own opening has played.
#pragma once

#include <string>
#include <vector>

#include "app/model/downloaded_sprites.h"
#include "app/web/web_observer.h"
#include "framework/inject/inject.h"
#include "framework/time/event_invoker.h"
#include "framework/view/view_factory.h"
#include "offers/event_buttons/lobby_event_button_views.h"
#include "offers/model/coin_event_button_hooks.h"
#include "offers/model/event_buttons.h"
#include "offers/model/tiered_top_up.h"
#include "rewards/model/event_quests.h"

namespace zandrel {

class DialogObserver;
class GameDateTimeRegulator;

// The in-game web panel: the page opens once the panel's own opening has played.
class WebEventsPresenter {
 public:
  void OpenPanel(const std::string& webAddress);
  void OnUpdate(float deltaTime) { eventInvoker_.OnUpdate(deltaTime); }

 private:
  void DelayOpenPanel_();
  void ClosePanel_();

  Inject<ILazyViewFactory<WebEventsView>> view_;
  Inject<WebObserver> web_;
  EventInvoker eventInvoker_;
  std::string webAddress_;
  bool isActive_ = false;
};

class LobbyEventsButtonBuilder {
 public:
  // The pages of the active events, without their icons: a page takes its own as it is shown (`IconOf`), so that no
  // picture is read and held for a page that no one has seen yet.
  std::vector<LobbyEventButtonContentViewData> BuildContentViewDatas() const;
  // From memory; one that is not there yet is none now, and comes to `onIconArrived` with its address once read, or
  // once downloaded again when its file is found damaged.
  Sprite IconOf(const EventButtonDefine& define, Callback<const std::string&, const Sprite&> onIconArrived) const;

 private:
  Inject<GetEventButtonDefineProtocolModel> defines_;
  Inject<GetSpriteProtocolModel> sprites_;
  Inject<GetSpriteQueueCommand> getSprite_;
  Inject<EventQuestParser> eventQuests_;
  Inject<TieredTopUpGiftPackClaimForFreeParser> tieredTopUps_;
  Inject<CoinEventButtonHooks> coinEvents_;
  Inject<GameDateTimeRegulator> clock_;
};

class LobbyEventsButtonPresenter {
 public:
  // Shows the active events from the first, or closes when there is none.
  void RefershPanel(bool enableErrorDialog);
  void ClosePanel();
  void OnUpdate(float deltaTime) { eventInvoker_.OnUpdate(deltaTime); }

  void RegisterOnEventButtonIsExpired(Callback<> action) { onEventButtonIsExpired_ = std::move(action); }
  void RegisterOnDirectToWebFromWebView(Callback<const std::string&> action) {
    onDirectToWebFromWebView_ = std::move(action);
  }
  void RegisterOnDirectToObtainWay(Callback<const EventButtonDefine&> action) {
    onDirectToObtainWay_ = std::move(action);
  }

 private:
  void OpenPanel_();
  void SwitchToPrevious_();
  void SwitchToNext_();
  void StartAutoSwitchEvent_();
  void AutoSwitch_();
  void CheckExpired_();
  void OpenEvent_(const EventButtonDefine& define);
  LobbyEventButtonContentViewData PageToShow_(int index);
  void OnIconArrived_(const std::string& iconUrl, const Sprite& icon);

  Inject<LobbyEventsButtonView> view_;
  Inject<LobbyEventsButtonBuilder> builder_;
  Inject<GetEventButtonDefineProtocolModel> defines_;
  Inject<GameDateTimeRegulator> clock_;
  Inject<DialogObserver> dialogs_;
  Inject<WebObserver> web_;
  Inject<CoinEventButtonHooks> coinEvents_;
  std::vector<LobbyEventButtonContentViewData> contentViewDatas_;
  int currentDisplayContentIndex_ = 0;
  EventInvoker eventInvoker_;
  Callback<const std::string&> onDirectToWebFromWebView_;
  Callback<const EventButtonDefine&> onDirectToObtainWay_;
  Callback<> onEventButtonIsExpired_;
};

}  // namespace zandrel
