// Three hints that are placed by coordinates: a spotlight, a pointing hand with a caption, and a box with an arrow.
#pragma once

#include "engine/widgets/image.h"
#include "framework/files/sprite_table.h"
#include "tutorial/framework/overlays.h"
#include "ui/widgets/button_view.h"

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
  void SetSpotLightSprite(SpotLightSpriteType type) { view_->ChangeSpotLightSprite(sprites_.Get(type)); }
  void RegisterOnClickFullScreen(Callback<> action) { view_->RegisterOnClickFullScreen(std::move(action)); }
  void UnRegisterPreviousClickEvent() { RegisterOnClickFullScreen({}); }

 private:
  Inject<SpotLightHintView> view_;
  SpriteTable sprites_{"tutorial/spotlights"};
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
