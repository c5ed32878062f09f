// The spots that a click step waits on: a lit opening with a pointing hand, which lies over the widget that it means.
#pragma once

#include <string>

#include "tutorial/framework/overlays.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

// Keeps its own rectangle over a widget, wherever that moves; without one it stays where its template puts it. A
// template names the widget with <Fields target="hand/card[2]" margin="8"/>: among the shown ones, from 0.
class TutorialSpotView : public UIViewBase {
 public:
  // In place of the template's target.
  void PointAt(Object& widget) { target_ = widget; }

 private:
  void SetUpHook_() override;
  void OnEnable_() override;
  void OnUpdate_(float deltaTime) override;

  Child<Object> handBelow_{this, "hand_below"};
  Child<Object> handAbove_{this, "hand_above"};
  std::string targetPath_;
  float margin_ = 0;
  Handle<Object> target_;
};

class TutorialClickView : public TutorialOverlayView {
 public:
  // The click also hides the view.
  void RegisterOnClickButtonEvent(Callback<> action);
  void PointAt(Object& widget) { spot_->PointAt(widget); }

 private:
  Child<TutorialSpotView> spot_{this, "spot"};
  Child<UIButtonView> clickButton_{this, "spot"};
};

// With a speech bubble.
class TutorialTalkClickView : public TutorialClickView {
 public:
  void SetConversationActive(bool isActive) { conversationObject_->SetActive(isActive); }
  void SetTitle(std::string_view title) { title_->SetText(title); }
  void SetContent(std::string_view content) { content_->SetText(content); }

 private:
  Child<Object> conversationObject_{this, "speech"};
  Child<UITextView> title_{this, "speech/speaker"};
  Child<UITextView> content_{this, "speech/words"};
};

// With text slots, which TutorialParser::FillTextSlots fills.
class TutorialCommentClickView : public TutorialClickView {};

// For `Inject<TutorialClickView, Tag>` and its kin; module.cpp says which class and template each stands for.
struct TutorialArcaneViewTag;
struct TutorialBattleViewTag;
struct TutorialCardCaptainViewTag;
struct TutorialCardLevelUpViewTag;
struct TutorialCardOkViewTag;
struct TutorialCardViewTag;
struct TutorialChestCheckViewTag;
struct TutorialChestViewTag;
struct TutorialCloseResultViewTag;
struct TutorialHero1ViewTag;
struct TutorialHero2ViewTag;
struct TutorialHero3ViewTag;
struct TutorialHero4ViewTag;
struct TutorialHero5ViewTag;
struct TutorialHero6ViewTag;
struct TutorialPoker1ViewTag;
struct TutorialPoker2ViewTag;
struct TutorialRecommendViewTag;
struct TutorialStartViewTag;
struct TutorialHero1SkillViewTag;
struct TutorialHero3SkillViewTag;
struct TutorialHero5SkillViewTag;

}  // namespace zandrel
