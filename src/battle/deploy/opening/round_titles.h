// What tells the player which round it is: the wait for it, its title, and the counter that stays while arranging.
#pragma once

#include <string>

#include "engine/animation/animator.h"
#include "framework/inject/inject.h"
#include "framework/time/event_invoker.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

class LocalizationTextDefineModel;
class RoundCountsParser;
class RoundCountsProtocolModel;

// Its template carries its text, so it needs no presenter.
class NewRoundWaitingView : public UIViewBase {
 private:
  // Starts hidden; the flow handler shows it while the round is awaited.
  void SetUpHook_() override { Hide(); }
};

// The title and its two animations. StateOf_ names both the trigger and the clip, so the length
// asked for is that of the animation played.
class NewRoundCountView : public UIViewBase {
 public:
  void SetRoundCounts(std::string_view title) { title_->SetText(title); }
  void PlayAnim(bool isFinalRound) { animator_->SetTrigger(StateOf_(isFinalRound)); }
  float GetAnimLength(bool isFinalRound) const { return animator_->ClipLength(StateOf_(isFinalRound)); }

 private:
  static std::string_view StateOf_(bool isFinalRound) { return isFinalRound ? "FinalRound" : "NormalRound"; }
  void SetUpHook_() override { Hide(); }

  Child<UITextView> title_{this, "title"};
  Child<Animator> animator_{this, ""};
};

// The counter's text, hidden until DeployRoundCountPresenter sets and shows it.
class DeployRoundCountView : public UIViewBase {
 public:
  void SetDisplayText(std::string_view text) { label_->SetText(text); }

 private:
  void SetUpHook_() override { Hide(); }

  Child<UITextView> label_{this, "label"};
};

// Turns round numbers into text. Of names the round it is given, while Current prefers the
// final-round text when the last round is on.
class RoundTitles {
 public:
  static constexpr bool kAutoBind = true;

  std::string Of(int round) const;
  std::string Current() const;

 private:
  Inject<LocalizationTextDefineModel> texts_;
  Inject<RoundCountsProtocolModel> counts_;
  Inject<RoundCountsParser> rounds_;
};

// Shows the title in two ways: with a callback, it closes itself after the animation, which needs
// OnUpdate to run; with a number, it sets no timer. ForceQuit cancels the timer, so the callback
// is not called.
class NewRoundCountPresenter {
 public:
  void PlayNewRoundAnim(Callback<> onEnd);
  // Stands still until it is closed.
  void PlayNewRoundAnim(int roundNumber);
  void Close() { view_->Hide(); }
  void ForceQuit();
  void OnUpdate(float deltaTime) { eventInvoker_.OnUpdate(deltaTime); }

 private:
  void OnAnimEnd_();

  Inject<NewRoundCountView> view_;
  Inject<RoundTitles> titles_;
  Inject<RoundCountsParser> rounds_;
  EventInvoker eventInvoker_;
  Callback<> onAnimEnd_;
};

// ShowCounter reads the round anew each time, so it has to come after the round is recorded.
class DeployRoundCountPresenter {
 public:
  void ShowCounter();
  void HideCounter() { view_->Hide(); }

 private:
  Inject<DeployRoundCountView> view_;
  Inject<RoundTitles> titles_;
};

}  // namespace zandrel
