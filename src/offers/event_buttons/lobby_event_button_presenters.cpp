#include "offers/event_buttons/lobby_event_button_presenters.h"

#include <algorithm>

#include "app/model/game_clock.h"
#include "engine/animation/ambient_motion.h"
#include "ui/dialogs/dialog_observer.h"

namespace zandrel {
namespace {

constexpr float kExpiryCheckSeconds = 1;
constexpr float kAutoSwitchSeconds = 5;
// How often a held carousel looks whether it may turn again.
constexpr float kHeldCheckSeconds = 0.5f;

bool IsSameDefine(const EventButtonDefine& a, const EventButtonDefine& b) {
  return a.IconURL == b.IconURL && a.RedirectType == b.RedirectType && a.Redirect == b.Redirect &&
         a.StartDate == b.StartDate && a.EndDate == b.EndDate;
}

}  // namespace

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
  if (!isActive_) return;
  web_->RegisterOnBeforeExecuteWebAction({this, &WebEventsPresenter::ClosePanel_});
  web_->OpenWebView(webAddress_, view_->View().GetWebRectTransform());
}

void WebEventsPresenter::ClosePanel_() {
  isActive_ = false;
  web_->RegisterOnBeforeExecuteWebAction({});
  web_->CloseWebView();
  view_->View().Hide();
}

std::vector<LobbyEventButtonContentViewData> LobbyEventsButtonBuilder::BuildContentViewDatas() const {
  std::vector<LobbyEventButtonContentViewData> pages;
  for (const EventButtonDefine& define : defines_->GetActiveButtonDefines(clock_->GetAccuracyServerTime())) {
    bool hint = false;
    switch (GetEventButtonDefineProtocolModel::GetObtainWayType(define)) {
      case ObtainWayType::ToEventQuest:
        hint = eventQuests_->HasAnyClaimableReward(ObtainWayParser::GetEventID(define.Redirect));
        break;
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
    pages.push_back({{}, hint, define});
  }
  return pages;
}

// The refresh has kept the icon in its file, or tried to: one kept is read through the queue, which downloads it again
// when its file turns out damaged; one whose download failed waits for the next refresh.
Sprite LobbyEventsButtonBuilder::IconOf(const EventButtonDefine& define,
                                        Callback<const std::string&, const Sprite&> onIconArrived) const {
  const std::string fileName = GetSpriteProtocolModel::FileNameOf(define.IconURL);
  if (const Sprite inMemory = sprites_->FindInMemory(fileName)) return inMemory;
  if (!sprites_->IsKept(fileName)) return {};
  getSprite_->RegisterRequest(define.IconURL, [onIconArrived = std::move(onIconArrived),
                                               url = define.IconURL](const Sprite& icon) { onIconArrived(url, icon); });
  getSprite_->Execute();
  return {};
}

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
  eventInvoker_.CancelAllInvoke();
  coinEvents_->LuckyWheel.CheckIsDataValid();
  coinEvents_->BetWheel.CheckIsDataValid();
  coinEvents_->PokingLottery.CheckIsDataValid();
  contentViewDatas_ = builder_->BuildContentViewDatas();
  currentDisplayContentIndex_ = 0;
  LobbyEventsButtonView& view = *view_;
  view.Show();
  view.RegisterOnSwitchToPreviousButtonClick({this, &LobbyEventsButtonPresenter::SwitchToPrevious_});
  view.RegisterOnSwitchToNextButtonClick({this, &LobbyEventsButtonPresenter::SwitchToNext_});
  view.RegisterOnOpenEventButtonClick({this, &LobbyEventsButtonPresenter::OpenEvent_});
  view.SetSwitchButtonsActive(Count(contentViewDatas_) >= 2);
  view.SetCurrentData(PageToShow_(0));
  eventInvoker_.Invoke(this, &LobbyEventsButtonPresenter::CheckExpired_, kExpiryCheckSeconds);
  StartAutoSwitchEvent_();
}

LobbyEventButtonContentViewData LobbyEventsButtonPresenter::PageToShow_(int index) {
  LobbyEventButtonContentViewData page = At(contentViewDatas_, index);
  page.Icon = builder_->IconOf(page.Define, {this, &LobbyEventsButtonPresenter::OnIconArrived_});
  return page;
}

// The pages shown of that event take the icon in place.
void LobbyEventsButtonPresenter::OnIconArrived_(const std::string& iconUrl, const Sprite& icon) {
  view_->SetIcon(iconUrl, icon);
}

void LobbyEventsButtonPresenter::ClosePanel() {
  view_->Hide();
  eventInvoker_.CancelAllInvoke();
}

void LobbyEventsButtonPresenter::SwitchToPrevious_() {
  const int count = Count(contentViewDatas_);
  if (count <= 1) return;
  currentDisplayContentIndex_ = (count + currentDisplayContentIndex_ - 1) % count;
  view_->SwitchToPrevious(PageToShow_(currentDisplayContentIndex_));
  StartAutoSwitchEvent_();
}

void LobbyEventsButtonPresenter::SwitchToNext_() {
  const int count = Count(contentViewDatas_);
  if (count <= 1) return;
  currentDisplayContentIndex_ = (currentDisplayContentIndex_ + 1) % count;
  view_->SwitchToNext(PageToShow_(currentDisplayContentIndex_));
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
  // Its own turn, and what the page brings in (a dot popping), doesn't keep the decorations awake.
  AmbientMotion::Current().Unnoticed([this] { SwitchToNext_(); });
  StartAutoSwitchEvent_();
}

// Reloads only when the events that should show differ from those shown: a switched-on event outside its window would
// otherwise reload the carousel every second and keep it on its first page.
void LobbyEventsButtonPresenter::CheckExpired_() {
  if (!view_->IsActive()) return;
  const std::vector<EventButtonDefine> active = defines_->GetActiveButtonDefines(clock_->GetAccuracyServerTime());
  const bool isSame =
      std::ranges::equal(active, contentViewDatas_, IsSameDefine, {}, &LobbyEventButtonContentViewData::Define);
  if (!isSame) return onEventButtonIsExpired_();
  eventInvoker_.Invoke(this, &LobbyEventsButtonPresenter::CheckExpired_, kExpiryCheckSeconds);
}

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

}  // namespace zandrel
