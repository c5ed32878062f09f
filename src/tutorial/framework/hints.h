// Three hints that are placed by coordinates: a spotlight, a pointing hand with a caption, and a box with an arrow.
#pragma once

#include "engine/widgets/image.h"
#include "framework/files/sprite_table.h"
#include "tutorial/framework/overlays.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

// Which point of the screen's middle line a position is measured from.
enum class AlignScreenType { Center, Left, Right };

enum class SpotLightSpriteType { Circle_blur, Circle_sharp, Square };

struct SpotLightUIData {
  float Transparent = 0.703f;
  Vec2 Position;
  Vec2 Size{1, 1};  // A scale.
  zandrel::AlignScreenType AlignScreenType{};
};

class SpotLightHintView : public TutorialOverlayView {
 public:
  void SetContent(const SpotLightUIData& data);
  void ChangeSpotLightSprite(const Sprite& sprite) { holeImage_->SetSprite(sprite); }
  void RegisterOnClickFullScreen(Callback<> action) { fullScreenButton_->RegisterOnClick(std::move(action)); }

 private:
  Child<Object> spotLight_{this, "light"};
  Child<Image> holeImage_{this, "light/hole"};
  Child<UIButtonView> fullScreenButton_{this, "screen"};
};

class SpotLightHintPresenter {
 public:
  void ShowSpotLightAndMask(const SpotLightUIData& data);
  void CloseSpotLightAndMask() { view_->Hide(); }
  void SetSpotLightSprite(SpotLightSpriteType type) { view_->ChangeSpotLightSprite(sprites_.Get(type)); }
  void RegisterOnClickFullScreen(Callback<> action) { view_->RegisterOnClickFullScreen(std::move(action)); }
  void UnRegisterPreviousClickEvent() { RegisterOnClickFullScreen({}); }

 private:
  Inject<SpotLightHintView> view_;
  SpriteTable sprites_{"tutorial/spotlights"};
};

enum class TouchType { TouchUp, TouchDown };
enum class HorizontalPosition { Left, Center, Right };

class TouchUIView : public TutorialOverlayView {
 public:
  void RegisterOnClick(Callback<> action) { touchBtn_->RegisterOnClick(std::move(action)); }
  void SetHand(TouchType touchType, HorizontalPosition horizontal);
  void SetDescription(std::string_view text) { caption_->SetText(text); }
  void SetAlignType(AlignScreenType align);
  void SetAnchoredPos(Vec2 position) { display_->Rect().SetAnchoredPosition(position); }
  void SetButtonPosition(Vec2 position) { touchBtn_->GetRect().SetAnchoredPosition(position); }
  void SetButtonSize(Vec2 scale) { touchBtn_->GetRect().SetScale(scale); }

 private:
  Child<Object> display_{this, "display"};
  Children<Object> hands_{this, "hands"};
  Children<Object> topHands_{this, "top_hand"};
  Children<Object> bottomHands_{this, "bottom_hand"};
  Child<UITextView> caption_{this, "caption"};
  Child<UIButtonView> touchBtn_{this, "touch"};
};

struct IntroducedUIData {
  enum class Direction { Up, Down, Left, Right };

  bool IsShow = false;
  Vec2 Position;
  Direction ArrowDirection{};
};

class IntroducedUIView : public TutorialOverlayView {
 public:
  void DisplayByData(const IntroducedUIData& data);

 private:
  Child<Object> box_{this, "box"};
  Children<Object> directions_{this, "arrow"};
};

}  // namespace zandrel
