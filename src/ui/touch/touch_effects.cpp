/*
 * Turns the fingers of each frame into particle effects that follow them. The container view
 * reports a finger's state and position through its callback, and the presenter, after asking the
 * model whether effects are on, calls back into the view to add, move or stop one. The view keeps
 * its effects in a small pool and maps finger ids to the ones in use. A stopped effect stays
 * active until its particles are gone, and only then can it be taken again.
 */
#include "ui/touch/touch_effects.h"

#include "engine/input/hit_test.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"

namespace zandrel {
namespace {

constexpr int kMaxEfxAmount = 5;

bool IsOverNoTouchEffect(Vec2 world) {
  const Object* hit = HitTest(world);
  return hit && hit->GetInParents<NoTouchEffect>();
}

TouchScreenState StateOf(TouchPhase phase) {
  if (phase == TouchPhase::Began) return TouchScreenState::Began;
  const bool isDown = phase == TouchPhase::Moved || phase == TouchPhase::Stationary;
  // Whatever is neither a beginning, a move nor a rest counts as a release, so a cancelled touch
  // ends its effect too.
  return isDown ? TouchScreenState::Hold : TouchScreenState::Release;
}

}  // namespace

REGISTER_VIEW(TouchScreenEFXView)
REGISTER_VIEW(TouchScreenEFXContainerView)

void TouchScreenEFXView::Play() {
  // The check in OnUpdate_ runs only after Stop, so a playing effect can't hide itself in a moment
  // without particles.
  SetUpdating_(false);
  Show();
  for (const auto& efx : efxs_) efx->Play();
}

void TouchScreenEFXView::Stop() {
  for (const auto& efx : efxs_) efx->Stop();
  SetUpdating_(true);
}

void TouchScreenEFXView::OnUpdate_(float) {
  if (std::ranges::none_of(efxs_, [](const auto& efx) { return efx->IsPlaying(); })) Hide();
}

void TouchScreenEFXContainerView::SetUpHook_() { SetUpdating_(true); }

void TouchScreenEFXContainerView::RegisterOnTouchScreenStateChanged(Callback<int, TouchScreenState, Vec2> action) {
  onTouchScreenStateChangedEvent_ = std::move(action);
}

void TouchScreenEFXContainerView::OnUpdate_(float) {
  // A finger may leave the list without a release having been reported, and its effect would then
  // play on.
  StopVanishedFingers_();
  for (const Touch& touch : Input::Current().Touches()) {
    const Vec2 world = World::Current().GetStage().ToWorld(touch.Position);
    // The press was taken as it began, in this frame, so what lies there now is what took it.
    if (touch.Phase == TouchPhase::Began && IsOverNoTouchEffect(world)) continue;
    onTouchScreenStateChangedEvent_(touch.Finger, StateOf(touch.Phase), GetRect().ToLocal(world));
  }
}

void TouchScreenEFXContainerView::StopVanishedFingers_() {
  for (auto playing = playingEfxs_.begin(); playing != playingEfxs_.end();) {
    // The iterator moves on before the call, since StopTouchScreenEFX takes the entry out of the
    // map and would invalidate it.
    const int id = (playing++)->first;
    if (!FindBy(Input::Current().Touches(), &Touch::Finger, id)) StopTouchScreenEFX(id);
  }
}

TouchScreenEFXView& TouchScreenEFXContainerView::TakeEffect_() {
  for (const auto& effect : efxPool_) {
    if (!effect->IsActive()) return *effect;
  }
  // Up to five effects are built on demand. With all five active, a sixth finger takes over the
  // first one built, whichever finger has it.
  if (Count(efxPool_) < kMaxEfxAmount) {
    return *efxPool_.emplace_back(BuildView<TouchScreenEFXView>("ui/screen/touch_effect", GetObject()));
  }
  // The finger that had it must no longer move or stop it.
  std::erase_if(playingEfxs_, [this](const auto& playing) { return playing.second == efxPool_.front(); });
  return *efxPool_.front();
}

void TouchScreenEFXContainerView::AddTouchScreenEFX(int id, Vec2 position) {
  StopTouchScreenEFX(id);
  TouchScreenEFXView& effect = TakeEffect_();
  effect.GetRect().SetLocalPosition(position);
  effect.Play();
  playingEfxs_[id] = effect;
}

void TouchScreenEFXContainerView::SetTouchScreenEFXPosition(int id, Vec2 position) {
  const auto playing = playingEfxs_.find(id);
  // A finger that went down on a NoTouchEffect still reports its moves, but has no entry here, so
  // they change nothing.
  if (playing != playingEfxs_.end()) playing->second->GetRect().SetLocalPosition(position);
}

void TouchScreenEFXContainerView::StopTouchScreenEFX(int id) {
  // For an unknown id extract returns an empty node, so stopping twice does nothing.
  if (const auto playing = playingEfxs_.extract(id)) playing.mapped()->Stop();
}

void TouchScreenEFXTxtModel::RecordEnableState(bool isEnable) {
  // Saved first, so that a state that can't be kept is not the game's either.
  file_.Save(isEnable);
  isEnable_ = isEnable;
}

void TouchScreenEFXPresenter::SetUp() {
  model_->WriteDefaultData();
  view_->RegisterOnTouchScreenStateChanged({this, &TouchScreenEFXPresenter::OnTouchScreenStateChanged_});
}

void TouchScreenEFXPresenter::OnTouchScreenStateChanged_(int id, TouchScreenState state, Vec2 position) {
  // Checked at each report, so switching the effects off also stops those under fingers that are
  // already down.
  if (!model_->IsEnable() || state == TouchScreenState::Release) {
    view_->StopTouchScreenEFX(id);
  } else if (state == TouchScreenState::Began) {
    view_->AddTouchScreenEFX(id, position);
  } else {
    view_->SetTouchScreenEFXPosition(id, position);
  }
}

}  // namespace zandrel
