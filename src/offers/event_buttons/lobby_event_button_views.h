// The lobby's carousel of running events, one page at a time between two arrows, and the web panel that it opens.
#pragma once

#include <optional>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/input/input_handler.h"
#include "engine/sprites/sprite.h"
#include "engine/widgets/image.h"
#include "offers/model/event_buttons.h"
#include "ui/tweens/easing_move_tool.h"
#include "ui/widgets/button_view.h"

namespace zandrel {

struct LobbyEventButtonContentViewData {
  Sprite Icon;
  bool HintActive = false;
  EventButtonDefine Define;
};

class LobbyEventsButtonContentView : public UIViewBase {
 public:
  void SetData(const LobbyEventButtonContentViewData& data);
  void SetIcon(const Sprite& icon) { icon_->SetSprite(icon); }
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
  // For the pages of this icon, shown or sliding.
  void SetIcon(const std::string& iconUrl, const Sprite& icon);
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
  void SetUpHook_() override {
    cancelButton_->ClickOnBackKey();
    Hide();
  }

  Child<UIButtonView> cancelButton_{this, "close"};
  Child<Object> webRect_{this, "page"};
  Child<Animator> clip_{this, "frame"};
};

}  // namespace zandrel
