/*
 * Shows the active events in a turning carousel, opens what a touch asks for and fetches the
 * events again when the active list changes. A refresh runs through the facade: the event list
 * first, then each active event's icon and data in turn, and only then does the presenter build
 * the page data and fill the view. The view keeps its own ring of widgets and reports arrows and
 * touches back through callbacks. The presenters' delays and repeats run on timers, so OnUpdate
 * has to be called steadily, and SetUp has to join the parts before the first refresh.
 */
#include "offers/event_buttons/lobby_event_buttons.h"

#include <algorithm>

#include "app/model/downloaded_sprites.h"
#include "app/model/game_clock.h"
#include "app/web/web_observer.h"
#include "engine/animation/ambient_motion.h"
#include "engine/animation/animator.h"
#include "framework/inject/switch_scene_observer.h"
#include "rewards/model/event_quests.h"
#include "ui/dialogs/dialog_observer.h"

namespace zandrel {
namespace {

constexpr float kExpiryCheckSeconds = 1;
constexpr float kAutoSwitchSeconds = 5;
// How often a held carousel looks whether it may turn again.
constexpr float kHeldCheckSeconds = 0.5f;
// How long a page stays put once the pointer has left it, moved onto it or pressed on it.
constexpr float kPointerHoldSeconds = 2;

// Tells whether two defines stand for the same page. A changed date or icon address alone makes
// them differ, and so makes CheckExpired_ ask for a reload.
bool IsSameDefine(const EventButtonDefine& a, const EventButtonDefine& b) {
  return a.IconURL == b.IconURL && a.RedirectType == b.RedirectType && a.Redirect == b.Redirect &&
         a.StartDate == b.StartDate && a.EndDate == b.EndDate;
}

Vec2 PositionOf(Object& slot) { return slot.Rect().AnchoredPosition(); }

}  // namespace

REGISTER_VIEW(LobbyEventsButtonContentView)
REGISTER_VIEW(LobbyEventsButtonView)
REGISTER_VIEW(WebEventsView)

void LobbyEventsButtonContentView::SetData(const LobbyEventButtonContentViewData& data) {
  define_ = data.Define;
  icon_->SetSprite(data.Icon);
  redDotObj_->SetActive(data.HintActive);
}

void PointerPresence::OnPointerEnter_(const PointerEvent& event) {
  // A finger is listed once however often it enters, and leaves the list by its number. A press
  // alone does not add it.
  if (std::ranges::find(fingers_, event.Finger) == fingers_.end()) fingers_.push_back(event.Finger);
  OnStir();
}

void PointerPresence::OnPointerExit_(const PointerEvent& event) {
  std::erase(fingers_, event.Finger);
  OnStir();
}

void PointerPresence::OnPressWithin_(const PointerEvent&) {
  // The hold timer is reset before the press is passed on. OnPress ends in OnPagePressed_, which
  // remembers the event under the finger.
  OnStir();
  OnPress();
}

void LobbyEventsButtonView::SetUpHook_() {
  // Slide_ needs an outgoing and an incoming widget that differ. This counts widgets, not events:
  // one event is shown well enough by two widgets.
  if (contentViews_.size() < 2) throw std::runtime_error("The carousel needs two pages or more");
  presence_ = frame_->Add<PointerPresence>();
  presence_->OnStir = [this] { secondsSincePointerStirred_ = 0; };
  presence_->OnPress = {this, &LobbyEventsButtonView::OnPagePressed_};
  for (const Handle<LobbyEventsButtonContentView>& page : contentViews_) {
    page->OpenButton().RegisterOnClick({this, &LobbyEventsButtonView::OnPageClicked_});
  }
  easingMoveTools_.resize(contentViews_.size());
  // A tool and its page share an index for good; Slide_ relies on this to find the tool of each
  // moving page.
  for (std::size_t page = 0; page < contentViews_.size(); ++page) {
    easingMoveTools_[page].SetRectTransform(contentViews_[page].GetRect());
    easingMoveTools_[page].SetMovingType(MovingType::Translate);
    easingMoveTools_[page].SetEasing(Ease::Linear);
  }
  SetUpdating_(true);
  Hide();
}

void LobbyEventsButtonView::OnUpdate_(float deltaTime) {
  secondsSincePointerStirred_ += deltaTime;
  for (EasingMoveTool& tool : easingMoveTools_) tool.OnUpdate(deltaTime);
}

bool LobbyEventsButtonView::IsHeldByPointer() const {
  return presence_->IsPointerOver() || secondsSincePointerStirred_ < kPointerHoldSeconds;
}

void LobbyEventsButtonView::OnPagePressed_() {
  // Cleared first, so that a press during a slide also drops what an earlier press had left
  // behind.
  pressedDefine_.reset();
  if (!isSliding_) pressedDefine_ = contentViews_[currentDisplayContentIndex_].Define();
}

void LobbyEventsButtonView::OnPageClicked_() {
  // Taking the define out leaves nothing behind, so one press opens at most one event, and a click
  // without a remembered press does nothing.
  if (const std::optional<EventButtonDefine> define = std::exchange(pressedDefine_, std::nullopt)) onOpen_(*define);
}

void LobbyEventsButtonView::SetSwitchButtonsActive(bool active) {
  areArrowsShown_ = active;
  switchToPrevious_->SetVisible(active);
  switchToNext_->SetVisible(active);
}

// Turned off for the length of a slide: the current index moves on only at its end, so an arrow
// pressed in between would start a second slide from the old page.
void LobbyEventsButtonView::SetButtonsEnabled_(bool enabled) {
  switchToPrevious_->SetButtonEnabled(enabled);
  switchToNext_->SetButtonEnabled(enabled);
  for (const Handle<LobbyEventsButtonContentView>& page : contentViews_) page->OpenButton().SetButtonEnabled(enabled);
}

void LobbyEventsButtonView::Place_(LobbyEventsButtonContentView& view, Object& slot) {
  view.GetRect().SetAnchoredPosition(PositionOf(slot));
}

void LobbyEventsButtonView::SetCurrentData(const LobbyEventButtonContentViewData& data) {
  // A slide may be under way when new data comes. Its tools are stopped and its state undone here,
  // without waiting for the end callback, and the data goes into whichever widget is current, not
  // always the first.
  for (EasingMoveTool& tool : easingMoveTools_) tool.Stop();
  isSliding_ = false;
  SetButtonsEnabled_(true);
  for (int page = 0; page < Count(contentViews_); ++page) {
    contentViews_[page].SetVisible(page == currentDisplayContentIndex_);
  }
  LobbyEventsButtonContentView& shown = contentViews_[currentDisplayContentIndex_];
  shown.SetData(data);
  Place_(shown, *centerLocationSlot_);
}

void LobbyEventsButtonView::Slide_(const LobbyEventButtonContentViewData& data, int step, Object& from) {
  const int count = Count(contentViews_);
  const int outgoing = currentDisplayContentIndex_;
  // The index runs over widgets, not events, and wraps both ways: with 2 widgets at index 1, a
  // step of 1 gives 2 % 2 = 0 and a step of -1 gives (1 + 1) % 2 = 0.
  const int incoming = (outgoing + (step > 0 ? 1 : count - 1)) % count;
  isSliding_ = true;
  pressedDefine_.reset();
  SetButtonsEnabled_(false);
  LobbyEventsButtonContentView& view = contentViews_[incoming];
  view.Show();
  view.SetData(data);
  Place_(view, from);
  const Vec2 move = PositionOf(*centerLocationSlot_) - PositionOf(from);
  for (const int page : {outgoing, incoming}) {
    EasingMoveTool& tool = At(easingMoveTools_, page);
    const Vec2 start = contentViews_[page].GetRect().AnchoredPosition();
    tool.SetStartVector3(start.x, start.y);
    tool.SetDestinationVector3(start.x + move.x, start.y + move.y);
    tool.SetDuration(switchDurationSeconds_);
    // Drops the end callback left from an earlier slide. If page 1 came in last time and goes out
    // now, the old callback would set the index back to 1 and hide the page just brought in.
    tool.RegisterOnMoveEnd({});
  }
  // Only the incoming tool ends the slide. Until then the current index still names the outgoing
  // page.
  At(easingMoveTools_, incoming).RegisterOnMoveEnd([this, incoming] {
    currentDisplayContentIndex_ = incoming;
    isSliding_ = false;
    SetButtonsEnabled_(true);
    for (int page = 0; page < Count(contentViews_); ++page) {
      if (page != incoming) contentViews_[page].Hide();
    }
  });
  At(easingMoveTools_, outgoing).Start();
  At(easingMoveTools_, incoming).Start();
}

Rect WebEventsView::GetWebRectTransform() {
  GetRect().UpdateLayout();
  return webRect_->Rect().WorldRect();
}

float WebEventsView::GetAnimDuration() { return clip_->ClipLength("Show"); }

// Opens the panel at once and the page after the "Show" clip's length. A second call cancels the
// first one's wait, so only the latest address is opened, after a full wait of its own.
void WebEventsPresenter::OpenPanel(const std::string& webAddress) {
  WebEventsView& view = view_->View();
  view.RegisterOnClickCancelButton({this, &WebEventsPresenter::ClosePanel_});
  isActive_ = true;
  webAddress_ = webAddress;
  eventInvoker_.CancelAllInvoke();
  eventInvoker_.Invoke(this, &WebEventsPresenter::DelayOpenPanel_, view.GetAnimDuration());
  view.Show();
}

// A web action started inside the page closes the panel first.
void WebEventsPresenter::DelayOpenPanel_() {
  // ClosePanel_ leaves the pending call in place, so a panel closed during its opening is caught
  // here by the flag. The rectangle is measured only now, when the wait for the opening is over.
  if (!isActive_) return;
  web_->RegisterOnBeforeExecuteWebAction({this, &WebEventsPresenter::ClosePanel_});
  web_->OpenWebView(webAddress_, view_->View().GetWebRectTransform());
}

// Serves both the cancel button and a web action begun in the page. It can run before the page has
// been opened, when cancel is pressed during the wait.
void WebEventsPresenter::ClosePanel_() {
  isActive_ = false;
  web_->RegisterOnBeforeExecuteWebAction({});
  web_->CloseWebView();
  view_->View().Hide();
}

// Keeps the order of the active defines, one page for each, because CheckExpired_ later compares
// the two lists place by place. A type without a case here gets no dot.
std::vector<LobbyEventButtonContentViewData> LobbyEventsButtonBuilder::BuildContentViewDatas() const {
  std::vector<LobbyEventButtonContentViewData> pages;
  for (const EventButtonDefine& define : defines_->GetActiveButtonDefines(clock_->GetAccuracyServerTime())) {
    bool hint = false;
    switch (GetEventButtonDefineProtocolModel::GetObtainWayType(define)) {
      case ObtainWayType::ToEventQuest:
        hint = eventQuests_->HasAnyClaimableReward(ObtainWayParser::GetEventID(define.Redirect));
        break;
      // The hook's name differs from the type's here and for ToLittleMary, which reads BoxLottery.
      // RefreshEventData_ fetches by the same pairs, so the two switches have to change together.
      case ObtainWayType::ToCoinCollectionEvent:
        hint = coinEvents_->LuckyWheel.HasHint();
        break;
      case ObtainWayType::ToBetWheel:
        hint = coinEvents_->BetWheel.HasHint();
        break;
      case ObtainWayType::ToLittleMary:
        hint = coinEvents_->BoxLottery.HasHint();
        break;
      case ObtainWayType::ToPokingLottery:
        hint = coinEvents_->PokingLottery.HasHint();
        break;
      case ObtainWayType::ToTieredTopUp:
        hint = tieredTopUps_->HasClaimForFree(ObtainWayParser::GetEventID(define.Redirect));
        break;
      default:
        break;
    }
    pages.push_back({sprites_->TryLoadByUrl(define.IconURL), hint, define});
  }
  return pages;
}

// An exception while opening is logged, and shown as a dialog only if the caller asked for it. The
// panel is then closed, so that no half-filled carousel stays up with its timers running.
void LobbyEventsButtonPresenter::RefershPanel(bool enableErrorDialog) {
  if (defines_->NoEvent(clock_->GetAccuracyServerTime())) return ClosePanel();
  try {
    OpenPanel_();
  } catch (const std::exception& error) {
    LogError(Format("Open Panel Failed: {0}", error.what()));
    if (enableErrorDialog) dialogs_->ShowSimpleDialog({.UseMsgKey = true, .Content = "EventNotExist"});
    ClosePanel();
  }
}

void LobbyEventsButtonPresenter::OpenPanel_() {
  // Timers of an earlier opening would otherwise run on beside the new ones and act on the new
  // list.
  eventInvoker_.CancelAllInvoke();
  coinEvents_->LuckyWheel.CheckIsDataValid();
  coinEvents_->BetWheel.CheckIsDataValid();
  coinEvents_->PokingLottery.CheckIsDataValid();
  // Built after the checks above, since the dots are read from the same hooks.
  contentViewDatas_ = builder_->BuildContentViewDatas();
  currentDisplayContentIndex_ = 0;
  LobbyEventsButtonView& view = *view_;
  view.Show();
  view.RegisterOnSwitchToPreviousButtonClick({this, &LobbyEventsButtonPresenter::SwitchToPrevious_});
  view.RegisterOnSwitchToNextButtonClick({this, &LobbyEventsButtonPresenter::SwitchToNext_});
  view.RegisterOnOpenEventButtonClick({this, &LobbyEventsButtonPresenter::OpenEvent_});
  // With a single event the arrows stay hidden, and the switch methods return without sliding.
  view.SetSwitchButtonsActive(Count(contentViewDatas_) >= 2);
  view.SetCurrentData(At(contentViewDatas_, 0));
  eventInvoker_.Invoke(this, &LobbyEventsButtonPresenter::CheckExpired_, kExpiryCheckSeconds);
  StartAutoSwitchEvent_();
}

void LobbyEventsButtonPresenter::ClosePanel() {
  view_->Hide();
  eventInvoker_.CancelAllInvoke();
}

void LobbyEventsButtonPresenter::SwitchToPrevious_() {
  const int count = Count(contentViewDatas_);
  if (count <= 1) return;
  // Adding count keeps the remainder from going negative: with 3 events at index 0 this gives (3 +
  // 0 - 1) % 3 = 2. This index moves at once, while the view's own moves when the slide ends.
  currentDisplayContentIndex_ = (count + currentDisplayContentIndex_ - 1) % count;
  view_->SwitchToPrevious(At(contentViewDatas_, currentDisplayContentIndex_));
  StartAutoSwitchEvent_();
}

void LobbyEventsButtonPresenter::SwitchToNext_() {
  const int count = Count(contentViewDatas_);
  if (count <= 1) return;
  currentDisplayContentIndex_ = (currentDisplayContentIndex_ + 1) % count;
  view_->SwitchToNext(At(contentViewDatas_, currentDisplayContentIndex_));
  StartAutoSwitchEvent_();
}

void LobbyEventsButtonPresenter::StartAutoSwitchEvent_() {
  eventInvoker_.Invoke(this, &LobbyEventsButtonPresenter::AutoSwitch_, kAutoSwitchSeconds);
}

void LobbyEventsButtonPresenter::AutoSwitch_() {
  // While the decorations rest the page holds, and the carousel turns on soon after they wake. Nor does it turn away
  // the page that a pointer is on.
  if (AmbientMotion::Current().Rest() > 0 || view_->IsHeldByPointer()) {
    return eventInvoker_.Invoke(this, &LobbyEventsButtonPresenter::AutoSwitch_, kHeldCheckSeconds);
  }
  SwitchToNext_();
  StartAutoSwitchEvent_();
}

// Reloads only when the events that should show differ from those shown: a switched-on event outside its window would
// otherwise reload the carousel every second and keep it on its first page.
void LobbyEventsButtonPresenter::CheckExpired_() {
  // A hidden carousel ends the checking, as no new call is planned. OpenPanel_ starts it again.
  if (!view_->IsActive()) return;
  const std::vector<EventButtonDefine> active = defines_->GetActiveButtonDefines(clock_->GetAccuracyServerTime());
  // Length and order count too: with A and B shown and only B active, or B before A, the lists
  // differ.
  const bool isSame =
      std::ranges::equal(active, contentViewDatas_, IsSameDefine, {}, &LobbyEventButtonContentViewData::Define);
  // No further check is planned here, so that a reload is asked for once. The rebuilt carousel
  // brings its own.
  if (!isSame) return onEventButtonIsExpired_();
  eventInvoker_.Invoke(this, &LobbyEventsButtonPresenter::CheckExpired_, kExpiryCheckSeconds);
}

// The define comes from the press remembered by the view, not from this presenter's index, which
// may have moved on since. A game page of type None is only logged, and a redirect type without a
// case is ignored.
void LobbyEventsButtonPresenter::OpenEvent_(const EventButtonDefine& define) {
  switch (define.RedirectType) {
    case RedirectType::OpenWebFromWebView:
      return onDirectToWebFromWebView_(define.Redirect);
    case RedirectType::GamePage: {
      const ObtainWayType type = GetEventButtonDefineProtocolModel::GetObtainWayType(define);
      if (type == ObtainWayType::None) {
        return LogWarn("Unable directed to matching page, inGameDirectType is : " + EnumName(type));
      }
      return onDirectToObtainWay_(define);
    }
    case RedirectType::OpenWebFromBrowser:
      return web_->ExecuteWebAction(define.Redirect);
    default:
      return;
  }
}

// Here web_ is the presenter of the web panel, not the WebObserver of the same name in the
// presenters. A reload after an expiry runs without an error dialog, as the player did not ask for
// it.
void LobbyEventButtonFacade::SetUp() {
  presenter_->RegisterOnDirectToWebFromWebView([this](const std::string& address) { web_->OpenPanel(address); });
  presenter_->RegisterOnEventButtonIsExpired([this] { RefreshPanelFromServer(false); });
}

// The carousel stays closed until the last event's data is in. The end callback is registered
// before Execute, so that it is in place however soon the command ends.
void LobbyEventButtonFacade::RefreshPanelFromServer(bool enableErrorDialog) {
  currentEnableErrorDialog_ = enableErrorDialog;
  presenter_->ClosePanel();
  getDefines_->RegisterOnEndOfExecuted({this, &LobbyEventButtonFacade::RefreshPanelFromServer_});
  getDefines_->Execute();
}

// A refresh started while another runs takes over: the older one's answers are dropped, so that no step of it acts on
// the newer one's list.
void LobbyEventButtonFacade::RefreshPanelFromServer_() {
  waitToUpdateDefines_ = defines_->GetActiveButtonDefines(clock_->GetAccuracyServerTime());
  // If run 1 still waits for an icon when this starts run 2, its answer comes back with 1, no
  // longer equals refreshRun_ and stops there.
  UpdateNextDefine_(++refreshRun_);
}

// One event after another: its icon, then its data.
void LobbyEventButtonFacade::UpdateNextDefine_(int run) {
  if (run != refreshRun_) return;
  // The list shrinks by one for each finished event. With A and B the order is icon A, data A,
  // icon B, data B, then the build; with no active event the build is reached at once and closes
  // the panel.
  if (waitToUpdateDefines_.empty()) return RefreshPanelDirectly(currentEnableErrorDialog_);
  // Success and failure lead to the same next step, so a missing icon does not keep the other
  // events from showing.
  getSprite_->RegisterRequest(
      waitToUpdateDefines_.front().IconURL, [this, run](const Sprite&) { RefreshEventData_(run); },
      [this, run](const std::exception&) { RefreshEventData_(run); });
  getSprite_->Execute();
}

// Fetches what the dot of the event at the head of the list depends on. Each case has to lead to
// OnDefineUpdated_, or the chain stops there and the carousel stays closed.
void LobbyEventButtonFacade::RefreshEventData_(int run) {
  if (run != refreshRun_ || waitToUpdateDefines_.empty()) return;
  const EventButtonDefine& define = waitToUpdateDefines_.front();
  switch (GetEventButtonDefineProtocolModel::GetObtainWayType(define)) {
    case ObtainWayType::ToEventQuest:
      return getEventQuestState_->Execute(ObtainWayParser::GetEventID(define.Redirect),
                                          [this, run](const auto&) { OnDefineUpdated_(run); });
    case ObtainWayType::ToCoinCollectionEvent:
      return coinEvents_->LuckyWheel.Fetch([this, run] { OnDefineUpdated_(run); });
    case ObtainWayType::ToBetWheel:
      return coinEvents_->BetWheel.Fetch([this, run] { OnDefineUpdated_(run); });
    case ObtainWayType::ToLittleMary:
      return coinEvents_->BoxLottery.Fetch([this, run] { OnDefineUpdated_(run); });
    case ObtainWayType::ToPokingLottery:
      return coinEvents_->PokingLottery.Fetch([this, run] { OnDefineUpdated_(run); });
    case ObtainWayType::ToTieredTopUp:
      // Two requests in a row: the defines, then the player's state for this event. The event id
      // is copied into the callback because define refers to the list's head, which may be gone by
      // then.
      getTieredTopUpDefine_->RegisterOnEndOfExecuted(
          [this, run, eventId = ObtainWayParser::GetEventID(define.Redirect)] {
            getTieredTopUpState_->Execute(eventId, [this, run](int) { OnDefineUpdated_(run); });
          });
      return getTieredTopUpDefine_->Execute();
    default:
      return OnDefineUpdated_(run);
  }
}

void LobbyEventButtonFacade::OnDefineUpdated_(int run) {
  // The empty check protects the erase below, which is undefined on an empty vector.
  if (run != refreshRun_ || waitToUpdateDefines_.empty()) return;
  waitToUpdateDefines_.erase(waitToUpdateDefines_.begin());
  UpdateNextDefine_(run);
}

void LobbyEventButtonFacade::RefreshPanelDirectly(bool enableErrorDialog) {
  // The player may have left the main scene while the requests were running. Nothing is opened
  // then, and a carousel closed by the refresh stays closed.
  if (!scenes_->IsInScene(SceneType::Main)) return;
  currentEnableErrorDialog_ = enableErrorDialog;
  presenter_->RefershPanel(enableErrorDialog);
}

// Moves the timers of both presenters. Without it the web page would not open after its wait, and
// neither the turning nor the expiry check would run.
void LobbyEventButtonFacade::OnUpdate(float deltaTime) {
  web_->OnUpdate(deltaTime);
  presenter_->OnUpdate(deltaTime);
}

}  // namespace zandrel
