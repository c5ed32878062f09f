/*
 * Asks `remaining` for the seconds left in each update and rewrites the label only when they
 * change. Start and Stop switch the updates on and off.
 */
#include "ui/widgets/countdown.h"

#include "framework/text/format.h"

namespace zandrel {

REGISTER_VIEW(CountdownView)

void CountdownView::Start(RemainingSeconds remaining, Formatter format, Callback<> onEnd) {
  remaining_ = std::move(remaining);
  format_ = std::move(format);
  onEnd_ = std::move(onEnd);
  // Forgotten so that ShowTime_ writes the text even if the new countdown begins at the same
  // second.
  shownSeconds_.reset();
  SetUpdating_(true);
  ShowTime_();
}

void CountdownView::Stop() {
  remaining_ = nullptr;
  SetUpdating_(false);
}

std::string CountdownView::ClockText(int seconds) {
  constexpr int kMinute = 60;
  constexpr int kHour = 60 * kMinute;
  // 3849 seconds leave 249 past the hour, so "04:09", and the hour in front makes "1:04:09".
  const std::string minutesAndSeconds = Format("{0:00}:{1:00}", seconds % kHour / kMinute, seconds % kMinute);
  return seconds < kHour ? minutesAndSeconds : Format("{0}:{1}", seconds / kHour, minutesAndSeconds);
}

void CountdownView::OnEnable_() {
  if (remaining_) ShowTime_();
}

// One with nothing to do at its end keeps following its time, which may be told anew.
void CountdownView::OnUpdate_(float) {
  if (!remaining_) return;
  ShowTime_();
  if (shownSeconds_ != 0 || !onEnd_) return;
  // Stopping first leaves a countdown that `onEnd` starts anew running.
  Stop();
  onEnd_.RunOnce();
}

void CountdownView::ShowTime_() {
  const int seconds = std::max(remaining_(), 0);
  if (std::exchange(shownSeconds_, seconds) != seconds) SetText(format_(seconds));
}

}  // namespace zandrel
