// A label that counts down by itself, for as long as it is on screen.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "ui/widgets/text_view.h"

namespace zandrel {

// On a <Text>. It keeps no time of its own, so it is right again as soon as it is shown:
//
//   remainTime_->Start([=] { return clock->GetRemainSecondWithServerTime(end); },
//                      [=](int seconds) { return units->ParseDefaultTime(seconds); }, onExpired);
class CountdownView : public UITextView {
 public:
  using RemainingSeconds = std::function<int()>;
  using Formatter = std::function<std::string(int seconds)>;

  // Shows the time at once. `onEnd` runs once, in the first frame on screen with no time left, and never inside Start;
  // without one, the countdown goes on reading `remaining` past zero, as an end told anew.
  void Start(RemainingSeconds remaining, Formatter format = ClockText, Callback<> onEnd = {});
  void Stop();

  // "04:09", or "1:04:09" from an hour up.
  static std::string ClockText(int seconds);

 private:
  void OnEnable_() override;
  void OnUpdate_(float deltaTime) override;
  void ShowTime_();

  RemainingSeconds remaining_;
  Formatter format_;
  Callback<> onEnd_;
  std::optional<int> shownSeconds_;
};

}  // namespace zandrel
