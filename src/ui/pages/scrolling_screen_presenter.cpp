/*
 * Joins the scroll model to the views, the sound and the camera of the lobby's pages. While the
 * scroll is open, each update moves the model, places both rows of slots at its offset and then
 * runs the redraws whose pages have come into sight. The camera's choice of pages is refreshed
 * even while the scroll is closed. Redraws asked for out of sight wait in a queue for each page.
 * SetUp must come before the updates, as it wires the model's callbacks and makes the slots.
 */
#include "ui/pages/scrolling_screen_presenter.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/checked.h"
#include "engine/input/input.h"
#include "engine/scene/stage.h"
#include "engine/scene/world.h"
#include "framework/audio/game_audio.h"
#include "framework/view/game_canvas.h"
#include "framework/view/view_factory.h"
#include "ui/pages/scrolling_screen_model.h"
#include "ui/pages/scrolling_screen_views.h"

namespace zandrel {

void ScrollingScreenPresenter::SetCamera(Camera& camera) { staticView_->SetCamera(camera); }

void ScrollingScreenPresenter::SetBottomInset(float inset) { staticView_->SetBottomInset(inset); }

// The order counts: the model's callbacks must be set before InitializeState, which lifts the
// block through one of them. The canvases must be known before the static view spawns its slots on
// them, and the slots must exist before they are placed.
void ScrollingScreenPresenter::SetUp() {
  model_->OnBlockActivation = [this](bool active) {
    blockView_->SetVisible(active);
    // A finger put down while the pages moved drags what they have brought, such as the list of the page arrived.
    if (!active) Input::Current().HandOverDrags(blockView_->GetObject());
  };
  model_->OnPlaySound = [this] { soundPlayer_->Play(SoundClip::ChangePages); };
  staticView_->SetCanvas(std::array{canvas1_.Get(), canvas2_.Get(), canvas3_.Get(), canvas4_.Get(), canvas5_.Get()});
  staticView_->SpawnPage();
  systemView_->SpawnPage();
  InitializeState();
}

void ScrollingScreenPresenter::OnUpdate(float deltaTime) {
  if (isActive_) Move_(deltaTime);
  // After the move, so that the camera judges by this update's offset.
  staticView_->SetPageActive({.IsDrag = touchScreenAssistant_->IsPlayerFingerInScreen(),
                              .CurrentPage = model_->CurrentPage(),
                              .Horizontal = model_->CurrentPosition()});
}

void ScrollingScreenPresenter::Move_(float deltaTime) {
  model_->UpdateScrollBehaviour(deltaTime, IsCovered_());
  PlaceViews_();
}

void ScrollingScreenPresenter::PlaceViews_() {
  staticView_->SetCurrentPosition(model_->CurrentPosition());
  systemView_->SetCurrentPosition(model_->CurrentPosition());
  RedrawThoseInSight_();
}

// As the pages' camera draws them: at rest, the page rested on alone; else each that reaches into the window.
bool ScrollingScreenPresenter::IsInSight(ScrollScreenSlotType page) const {
  if (!CanvasOf_(page).GetObject().IsActive()) return false;
  const float position = model_->CurrentPosition();
  const float offset = position + static_cast<float>(page) * kStageSize.x;
  // Exact comparisons work here because the model rests on the same product of page and width.
  if (offset == 0) return true;
  if (position == static_cast<float>(-model_->CurrentPage()) * kStageSize.x) return false;
  // With the row at -1.5 widths, pages 1 and 2 are half a width away and in sight. Page 0 is 1.5
  // widths away and counts only if the margin is more than half a width.
  return std::abs(offset) < kStageSize.x + World::Current().GetStage().Margin().x;
}

void ScrollingScreenPresenter::RedrawWhenInSight(ScrollScreenSlotType page, Action redraw) {
  if (IsInSight(page)) return redraw();
  std::vector<Action>& redraws = At(redrawsInSight_, static_cast<int>(page));
  // Equal actions are queued once, so a caller should pass one that compares equal each time.
  if (std::ranges::find(redraws, redraw) == redraws.end()) redraws.push_back(std::move(redraw));
}

void ScrollingScreenPresenter::RedrawThoseInSight_() {
  for (int page = 0; page < kPageAmount; ++page) {
    std::vector<Action>& redraws = At(redrawsInSight_, page);
    if (redraws.empty() || !IsInSight(static_cast<ScrollScreenSlotType>(page))) continue;
    // The queue is emptied before its actions run, so one that asks for another redraw doesn't
    // change the list being gone through.
    for (const Action& redraw : std::exchange(redraws, {})) redraw();
  }
}

GameCanvas& ScrollingScreenPresenter::CanvasOf_(ScrollScreenSlotType page) const {
  const std::array<GameCanvas*, kPageAmount> canvases{canvas1_.Get(), canvas2_.Get(), canvas3_.Get(), canvas4_.Get(),
                                                      canvas5_.Get()};
  return *At(canvases, static_cast<int>(page));
}

bool ScrollingScreenPresenter::IsCovered_() const {
  // An empty handle covers nothing. The factories are held by plain pointer and must outlive their
  // use here.
  return std::ranges::any_of(childCanvas_, [](const auto& view) { return view && view->IsActive(); }) ||
         std::ranges::any_of(childViewFactoryRoots_, &IViewFactory::IsViewActive);
}

// Takes effect from the next drag; one already begun goes on.
void ScrollingScreenPresenter::SetTouchLockerActivation(bool active) { model_->SetLockDrag(active); }

void ScrollingScreenPresenter::SetSidePagesActive(bool active) {
  for (GameCanvas* page : {canvas1_.Get(), canvas2_.Get(), canvas4_.Get(), canvas5_.Get()})
    page->GetObject().SetActive(active);
  // A hidden canvas is never in sight, so redraws may have queued up for a page that the row is
  // standing on.
  RedrawThoseInSight_();
}

void ScrollingScreenPresenter::SwitchPage(ScrollScreenSlotType slotType) { model_->SwitchPage(slotType); }

void ScrollingScreenPresenter::InitializeState() {
  model_->InitializeState();
  // Placed here as well, since a closed scroll has no move that would do it.
  PlaceViews_();
}

void ScrollingScreenPresenter::InitializeCurrentPage() {
  model_->ReleaseAllLocks();
  PlaceViews_();
}

ScrollScreenSlotType ScrollingScreenPresenter::GetCurrentPage() const {
  return static_cast<ScrollScreenSlotType>(model_->CurrentPage());
}

void ScrollingScreenPresenter::AddRegisterOnSwitchPage(Callback<> action, ScrollScreenSlotType pageType) {
  model_->AddOnSwitchPage(std::move(action), pageType);
}

void ScrollingScreenPresenter::AddRegisterOnSwitchPage(Callback<int> action) {
  model_->AddOnSwitchPage(std::move(action));
}

void ScrollingScreenPresenter::AppendCanvasObject(SceneObjectViewBase& view) { childCanvas_.emplace_back(view); }

}  // namespace zandrel
