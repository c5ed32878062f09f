/*
 * Shows the news in a web view inside a frame, and keeps in a file when it was last seen and
 * whether it is hidden for today. Entering the lobby consults that file first, while the menu goes
 * straight to Show_. The exit button and a web action both end in Close_, which saves the choice,
 * closes the web view and runs the waiting callback.
 */
#include "lobby/notices/web_announcement_facade.h"

#include "app/model/game_clock.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "framework/files/files.h"
#include "framework/launch_options.h"
#include "lobby/notices/web_announcement_view.h"

namespace zandrel {
namespace {

constexpr const char* kDateFormat = "yyyy-MM-dd HH:mm:ss";
constexpr int kLongAgoDays = 100;
constexpr float kEntryExitDelay = 2;
constexpr float kHideDelay = 0.3f;

}  // namespace

REGISTER_VIEW(WebAnnouncementView)

WebAnnouncementAlreadySeenTxtModel::WebAnnouncementAlreadySeenTxtModel()
    : TxtModel("WebAnnouncementAlreadySeen.txt", FileForm::Items,
               {.LastSeenDate = DateTime::Now().AddDays(-kLongAgoDays).ToString(kDateFormat)}) {}

// Compares calendar days, not spans of time: 23:59 and 00:01 two minutes later are different days.
// A date that can't be parsed is logged and counts as not seen.
bool WebAnnouncementAlreadySeenTxtModel::WasSeenOn(DateTime day) const {
  const std::optional<DateTime> lastSeen = DateTime::TryParse(Load().LastSeenDate);
  if (!lastSeen) LogError("Cannot analyze WebAnnouncementAlreadySeen.txt file.");
  return lastSeen && lastSeen->Date() == day.Date();
}

void WebAnnouncementAlreadySeenTxtModel::RecordLastSeenDate(DateTime time) const {
  Update([&](WebAnnouncementAlreadySeenData& data) { data.LastSeenDate = time.ToString(kDateFormat); });
}

void WebAnnouncementAlreadySeenTxtModel::RecordDoNotOpenTodayToggleState(bool isOn) const {
  Update([&](WebAnnouncementAlreadySeenData& data) { data.DoNotOpenTodayToggle = isOn; });
}

// Where what was seen can't be kept, as in another user's record, which Can't Save tells, the entry goes on without the
// news rather than waiting on it.
void WebAnnouncementFacade::OpenPageFromEnterGame(Callback<> onClose) {
  try {
    // Must come before the toggle is read: it limits the choice to the day it was made. Hidden on
    // the 5th, the page isn't seen yet on the 6th, so the toggle is cleared and the page opens.
    if (!seen_.WasSeenOn(clock_->GetAccuracyServerTime())) seen_.RecordDoNotOpenTodayToggleState(false);
    if (seen_.Load().DoNotOpenTodayToggle) return onClose();
  } catch (const SaveError&) {
    return onClose();
  }
  onClose_ = std::move(onClose);
  Show_(kEntryExitDelay);
}

void WebAnnouncementFacade::OnUpdate(float deltaTime) {
  eventInvoker_.OnUpdate(deltaTime);
  const Input& input = Input::Current();
  if (LaunchOptions::Current().Developer && input.IsKeyHeld(Key::W) && input.WasKeyPressed(Key::B)) {
    web_->ExecuteWebAction("Redirect;Battle;160");
  }
}

void WebAnnouncementFacade::Show_(float exitDelay) {
  // Clicks on the toggle change only this member; the file gets the choice in Close_.
  isHiddenForToday_ = seen_.Load().DoNotOpenTodayToggle;
  seen_.RecordLastSeenDate(clock_->GetAccuracyServerTime());
  // A page reopened within 0.3 seconds of closing still has HideView_ queued, which would hide it
  // again.
  eventInvoker_.CancelAllInvoke();

  WebAnnouncementView& view = view_->View();
  view.RegisterOnClickExitButtonEvent({this, &WebAnnouncementFacade::Close_});
  view.RegisterOnClickToggle([this] {
    isHiddenForToday_ = !isHiddenForToday_;
    view_->View().SetToggleState(isHiddenForToday_);
  });
  view.SetToggleState(isHiddenForToday_);
  // On entry the exit button stays hidden for 2 seconds; from the menu the delay is 0 and it shows
  // at once.
  view.SetExitButtonVisible(exitDelay == 0);
  eventInvoker_.Invoke(this, &WebAnnouncementFacade::ShowExitButton_, exitDelay);

  // A web action closes the page before it runs, so what it leads to isn't left behind the news.
  web_->RegisterOnBeforeExecuteWebAction({this, &WebAnnouncementFacade::Close_});
  web_->OpenWebView(news_->GetPackage().WebURL, view.GetCanvasRect());
  view.Show();
}

void WebAnnouncementFacade::ShowExitButton_() { view_->View().SetExitButtonVisible(true); }

void WebAnnouncementFacade::Close_() {
  try {
    seen_.RecordDoNotOpenTodayToggleState(isHiddenForToday_);
  } catch (const SaveError&) {  // Told: the page closes all the same.
  }
  // Taken off so that a later web action doesn't close a page that is already closed.
  web_->RegisterOnBeforeExecuteWebAction({});
  web_->CloseWebView();
  eventInvoker_.Invoke(this, &WebAnnouncementFacade::HideView_, kHideDelay);
  // Doesn't wait for the frame to hide. The callback runs once only, since an opening from the
  // menu sets none and would otherwise repeat the entry's.
  onClose_.RunOnce();
}

void WebAnnouncementFacade::HideView_() { view_->View().Hide(); }

}  // namespace zandrel
