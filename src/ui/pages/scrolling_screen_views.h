// The views that hold the lobby's pages: a row of five stage-sized slots each, into which the scene puts their content.
#pragma once

#include <span>
#include <vector>

#include "framework/view/view.h"
#include "ui/pages/page_types.h"

namespace zandrel {

class Camera;
class GameCanvas;

class ScrollingScreenViewBase : public UIViewBase {
 public:
  // Only the first call does anything.
  void SpawnPage();
  // For a factory's SetRootParent.
  Object& Slot(ScrollScreenSlotType slotType) const { return *At(slots_, slotType); }
  void AddSlotChild(ScrollScreenSlotType slotType, SceneObjectViewBase& child);
  void SetCurrentPosition(float x);
  // Raises the lower edge of every slot by `inset`, keeping its top where it is.
  void SetBottomInset(float inset);

 protected:
  virtual Object& SlotParent_(int /*page*/) { return GetObject(); }

 private:
  std::vector<Handle<Object>> slots_;
  float bottomInset_ = 0;
};

// Its slots stay on the canvas that it lies on, above everything of the static pages.
class ScrollingSystemScreenView : public ScrollingScreenViewBase {};

struct SetScrollingData {
  bool IsDrag = false;
  int CurrentPage = 0;
  float Horizontal = 0;
};

// Each of its slots lies on a canvas and a layer of its own, so that the camera can leave out the pages at rest.
class ScrollingStaticScreenView : public ScrollingScreenViewBase {
 public:
  void SetCanvas(std::span<GameCanvas* const> canvases);
  void SetCamera(Camera& camera);
  void SetPageActive(const SetScrollingData& data);

 private:
  Object& SlotParent_(int page) override;

  std::vector<Handle<GameCanvas>> canvases_;
  Handle<Camera> camera_;
  float prevPosition_ = 0;
};

// Catches the touches while the pages move.
class ScrollingBlockView : public UIViewBase {
  void SetUpHook_() override { Hide(); }
};

}  // namespace zandrel
