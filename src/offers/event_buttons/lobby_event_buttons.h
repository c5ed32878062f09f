// The lobby's carousel of running events: one page at a time, sliding on every 5 seconds (holding its page while the
// decorations rest, AmbientMotion, and while a pointer is on it or has just been) and at the arrows; a touch opens the
// event's page of the game, a web page inside the game, or a web action. And the web panel that it opens.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/model/downloaded_sprites.h"
#include "app/web/web_observer.h"
#include "engine/animation/animator.h"
#include "engine/input/input_handler.h"
#include "engine/sprites/sprite.h"
#include "engine/widgets/image.h"
#include "framework/inject/inject.h"
#include "framework/inject/switch_scene_observer.h"
#include "framework/time/event_invoker.h"
#include "framework/view/view_factory.h"
#include "offers/model/coin_event_button_hooks.h"
#include "offers/model/event_buttons.h"
#include "offers/model/tiered_top_up.h"
#include "rewards/model/event_quests.h"
#include "ui/tweens/easing_move_tool.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/red_dot.h"

namespace zandrel {

class DialogObserver;
class GameDateTimeRegulator;

struct LobbyEventButtonContentViewData {
  Sprite Icon;
  bool HintActive = false;
  EventButtonDefine Define;
};

class LobbyEventsButtonContentView : public UIViewBase {
 public:
  void SetData(const LobbyEventButtonContentViewData& data);
  const EventButtonDefine& Define() const { return define_; }
  UIButtonView& OpenButton() { return *openEvent_; }

 private:
  EventButtonDefine define_;
  Child<UIButtonView> openEvent_{this, ""};
  Child<Image> icon_{this, "icon"};
  Child<Object> redDotObj_{this, "dot"};
};

// Follows the pointers over its object and what lies in it, without taking their presses: those go on to the buttons.
class PointerPresence : public InputHandler {
 public:
  bool IsPointerOver() const { return !fingers_.empty(); }
  // Each time a pointer comes, leaves or presses.
  Callback<> OnStir;
  Callback<> OnPress;

 protected:
  bool TakesPresses_() const override { return false; }
  void OnPointerEnter_(const PointerEvent& event) override;
  void OnPointerExit_(const PointerEvent& event) override;
  void OnPressWithin_(const PointerEvent& event) override;

 private:
  std::vector<int> fingers_;
};

// Its content views take turns in a ring; the page shown stands on the centre slot. A touch opens the page that was
// shown when the finger went down, and none that went down while the pages slid.
class LobbyEventsButtonView : public UIViewBase {
 public:
  void RegisterOnSwitchToPreviousButtonClick(Callback<> action) {
    switchToPrevious_->RegisterOnClick(std::move(action));
  }
  void RegisterOnSwitchToNextButtonClick(Callback<> action) { switchToNext_->RegisterOnClick(std::move(action)); }
  void RegisterOnOpenEventButtonClick(Callback<const EventButtonDefine&> action) { onOpen_ = std::move(action); }
  void SetSwitchButtonsActive(bool active);
  // While a pointer is over the pages, and for a moment after it left, moved onto them or pressed there, the page
  // looked at is not to be turned away under it.
  bool IsHeldByPointer() const;
  void SetCurrentData(const LobbyEventButtonContentViewData& data);
  // The previous page comes in from the right, the next from the left.
  void SwitchToPrevious(const LobbyEventButtonContentViewData& data) { Slide_(data, 1, *rightLocationSlot_); }
  void SwitchToNext(const LobbyEventButtonContentViewData& data) { Slide_(data, -1, *leftLocationSlot_); }

 private:
  void SetUpHook_() override;
  void OnUpdate_(float deltaTime) override;
  void Slide_(const LobbyEventButtonContentViewData& data, int step, Object& from);
  void SetButtonsEnabled_(bool enabled);
  void Place_(LobbyEventsButtonContentView& view, Object& slot);
  void OnPagePressed_();
  void OnPageClicked_();

  Child<UIButtonView> switchToPrevious_{this, "previous"};
  Child<UIButtonView> switchToNext_{this, "next"};
  Child<Object> frame_{this, "frame"};
  Children<LobbyEventsButtonContentView> contentViews_{this, "page"};
  Child<Object> leftLocationSlot_{this, "slot_left"};
  Child<Object> centerLocationSlot_{this, "slot_center"};
  Child<Object> rightLocationSlot_{this, "slot_right"};
  std::vector<EasingMoveTool> easingMoveTools_;
  float switchDurationSeconds_ = 0.5f;
  int currentDisplayContentIndex_ = 0;
  bool areArrowsShown_ = false;
  bool isSliding_ = false;
  Handle<PointerPresence> presence_;
  float secondsSincePointerStirred_ = 0;
  std::optional<EventButtonDefine> pressedDefine_;
  Callback<const EventButtonDefine&> onOpen_;
};

class WebEventsView : public UIViewBase {
 public:
  void RegisterOnClickCancelButton(Callback<> action) { cancelButton_->RegisterOnClick(std::move(action)); }
  Rect GetWebRectTransform();
  float GetAnimDuration();

 private:
  void SetUpHook_() override { Hide(); }

  Child<UIButtonView> cancelButton_{this, "close"};
  Child<Object> webRect_{this, "page"};
  Child<Animator> clip_{this, "frame"};
};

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
  std::vector<LobbyEventButtonContentViewData> BuildContentViewDatas() const;

 private:
  Inject<GetEventButtonDefineProtocolModel> defines_;
  Inject<GetSpriteProtocolModel> sprites_;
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

class LobbyEventButtonFacade {
 public:
  void SetUp();
  // Fetches the defines again, then each active event's icon and data, and builds the carousel.
  void RefreshPanelFromServer(bool enableErrorDialog);
  // Builds it from what is known; only in the main scene.
  void RefreshPanelDirectly(bool enableErrorDialog);
  void RegisterOnDirectToObtainWay(Callback<const EventButtonDefine&> action) {
    presenter_->RegisterOnDirectToObtainWay(std::move(action));
  }
  void OnUpdate(float deltaTime);

 private:
  void RefreshPanelFromServer_();
  void UpdateNextDefine_(int run);
  void RefreshEventData_(int run);
  void OnDefineUpdated_(int run);

  Inject<LobbyEventsButtonPresenter> presenter_;
  Inject<WebEventsPresenter> web_;
  Inject<GetEventButtonDefineQueueCommand> getDefines_;
  Inject<GetEventButtonDefineProtocolModel> defines_;
  Inject<GetSpriteQueueCommand> getSprite_;
  Inject<GetSpecificEventQuestStateQueueCommand> getEventQuestState_;
  Inject<GetTieredTopUpEventDefineQueueCommand> getTieredTopUpDefine_;
  Inject<GetPlayerTieredTopUpStateQueueCommand> getTieredTopUpState_;
  Inject<CoinEventButtonHooks> coinEvents_;
  Inject<GameDateTimeRegulator> clock_;
  Inject<SwitchSceneObserver> scenes_;
  bool currentEnableErrorDialog_ = false;
  std::vector<EventButtonDefine> waitToUpdateDefines_;
  int refreshRun_ = 0;
};

}  // namespace zandrel
