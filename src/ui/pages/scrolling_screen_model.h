// Decides, from the finger, where the row of lobby pages is and on which page it will rest.
#pragma once

#include <array>
#include <vector>

#include "engine/base/callback.h"
#include "engine/base/math.h"
#include "framework/inject/inject.h"
#include "ui/pages/page_types.h"
#include "ui/touch/touch_screen.h"

namespace zandrel {

class ScrollView;

// The first few pixels of a drag decide whether it belongs to the pages or to a list under the finger. The model finds
// that list itself, so the pages' lists need no wiring.
class ScrollingScreenModel {
 public:
  Callback<bool> OnBlockActivation;
  Callback<> OnPlaySound;

  // While something covers the pages they can't be swiped.
  void UpdateScrollBehaviour(float deltaTime, bool isCovered);
  // Ignored during a glide.
  void SwitchPage(ScrollScreenSlotType page);
  // Both end any drag or glide at once: on the default page without telling the listeners, or on the current one.
  void InitializeState();
  void ReleaseAllLocks();
  void SetLockDrag(bool isLocked) { isLockDrag_ = isLocked; }

  // Called when the row comes to rest on another page than before: first that page's listeners, then the general ones.
  void AddOnSwitchPage(Callback<> action, ScrollScreenSlotType page);
  void AddOnSwitchPage(Callback<int> action) { onSwitchPage_.push_back(std::move(action)); }

  int CurrentPage() const { return currentPage_; }
  // The row's offset in stage units: a page's width to the left for each page.
  float CurrentPosition() const { return currentPosition_; }

 private:
  enum class ScrollJudgeStep { None, InBoundary, Judge };

  void YieldToOverlay_();
  void BeginDrag_();
  void EndDrag_();
  void Drag_();
  void JudgeDirection_(Vec2 moved);
  void DecidePage_();
  void StartGlide_();
  void Glide_(float deltaTime);
  void ReleaseList_();
  void RaiseSwitchEvents_();
  void Rest_();
  float TargetPosition_() const;

  Inject<TouchScreenAssistant> touchScreenAssistant_;
  Inject<ScrollingPageSetting> setting_;

  bool isDrag_ = false;
  bool isLockDrag_ = false;
  // The drag moves the pages.
  bool isNeedCalculatePage_ = false;
  bool isAutoMove_ = false;
  ScrollJudgeStep scrollJudgeStep_ = ScrollJudgeStep::None;
  Vec2 startScrollPoint_;
  float movingPassSeconds_ = 0;
  int currentPage_ = 0;
  int lastStayPage_ = 0;
  float currentPosition_ = 0;

  Handle<ScrollView> scrollRect_;
  bool isOverSidewaysList_ = false;

  std::array<std::vector<Callback<>>, kPageAmount> onSwitchTargetPagesEvent_;
  std::vector<Callback<int>> onSwitchPage_;
};

}  // namespace zandrel
