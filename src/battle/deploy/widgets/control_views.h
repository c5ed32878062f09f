// What surrounds the table: the finish button, the clock, and the felt on which a tap ends any selection.
#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/widgets/image.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

class DeployFinishButtonView : public UIViewBase {
 public:
  void RegisterOnClickBattleButton(Callback<> action) { battleButton_->RegisterOnClick(std::move(action)); }
  void RegisterOnClickIsNotLegalButton(Callback<> action) { notLegalButton_->RegisterOnClick(std::move(action)); }

  void SetButtonStatus(bool isDeckLegal);
  // The line on the button that is off; an empty key for none.
  void SetNotLegalReason(std::string_view textKey);
  void CloseAllButton();
  void SetIsWaitingOpponentMsgActive(bool active) { waiting_->SetActive(active); }

 private:
  void SetUpHook_() override { Hide(); }

  Child<UIButtonView> battleButton_{this, "ready"};
  Child<UIButtonView> notLegalButton_{this, "incomplete"};
  Child<UITextView> reason_{this, "reason"};
  Child<Object> waiting_{this, "waiting"};
};

class DeployCancelSelectedButtonView : public UIViewBase {
 public:
  // Adds to the earlier ones.
  void RegisterOnClickCancelButton(Callback<> action) { onClick_.push_back(std::move(action)); }

 private:
  void SetUpHook_() override;

  Child<UIButtonView> button_{this, "felt"};
  std::vector<Callback<>> onClick_;
};

class DeployTimeView : public UIViewBase {
 public:
  void SetTime(int seconds, int totalSeconds);
  void PlayCountDownAnim() { animator_->SetTrigger("CountDown"); }

 private:
  void SetUpHook_() override { Hide(); }

  Child<Animator> animator_{this, "clock"};
  Child<UITextView> time_{this, "seconds"};
  Child<Image> ring_{this, "ring"};
};

// The screen's edges, which flash in the last seconds.
class DeployCountDownView : public UIViewBase {
 public:
  void PlayCountDownAnim() { animator_->SetTrigger("CountDown"); }

 private:
  void SetUpHook_() override { Hide(); }

  Child<Animator> animator_{this, ""};
};

}  // namespace zandrel
