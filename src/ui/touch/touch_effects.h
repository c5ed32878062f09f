// The sparkle under each finger, which the player can switch off.
#pragma once

#include <map>
#include <vector>

#include "engine/widgets/particle_emitter.h"
#include "framework/files/txt_model.h"
#include "framework/inject/inject.h"
#include "framework/view/view.h"

namespace zandrel {

enum class TouchScreenState { Began, Hold, Release };

// Marks a cover that takes every press while the game can't be touched, as the block over a request: a finger put down
// on it shows no sparkle, since its press leads nowhere.
class NoTouchEffect : public Component {};

class TouchScreenEFXView : public RectGUIViewBase {
 public:
  void Play();
  // Ends the emission, and hides the view once the last particle has gone.
  void Stop();

 private:
  void OnUpdate_(float deltaTime) override;

  Children<ParticleEmitter> efxs_{this, "particles"};
};

// Reports every finger in every frame, and shows the effects that it is asked for.
class TouchScreenEFXContainerView : public UIViewBase {
 public:
  // With the finger's id and its position in this view.
  void RegisterOnTouchScreenStateChanged(Callback<int, TouchScreenState, Vec2> action);

  void AddTouchScreenEFX(int id, Vec2 position);
  void SetTouchScreenEFXPosition(int id, Vec2 position);
  void StopTouchScreenEFX(int id);

 private:
  void SetUpHook_() override;
  void OnUpdate_(float deltaTime) override;

  void StopVanishedFingers_();
  TouchScreenEFXView& TakeEffect_();

  std::map<int, Handle<TouchScreenEFXView>> playingEfxs_;
  std::vector<Handle<TouchScreenEFXView>> efxPool_;
  Callback<int, TouchScreenState, Vec2> onTouchScreenStateChangedEvent_;
};

class TouchScreenEFXTxtModel {
 public:
  // Reads the switch, and writes the file if it is missing or damaged.
  void WriteDefaultData() { isEnable_ = file_.Load(); }
  void RecordEnableState(bool isEnable);
  bool IsEnable() const { return isEnable_; }

 private:
  TxtModel<bool> file_{"TouchScreenEFX.txt", FileForm::Items, true};
  bool isEnable_ = true;
};

class TouchScreenEFXPresenter {
 public:
  void SetUp();

 private:
  void OnTouchScreenStateChanged_(int id, TouchScreenState state, Vec2 position);

  Inject<TouchScreenEFXContainerView> view_;
  Inject<TouchScreenEFXTxtModel> model_;
};

}  // namespace zandrel
