// The notice that the challenges were renewed.
#pragma once

#include "framework/audio/clips.h"
#include "framework/inject/inject.h"
#include "framework/view/view_factory.h"
#include "modes/challenges/dialogs/expired_view.h"

namespace zandrel {

class GameSoundPlayer;

// One close callback a showing.
class ChallengeExpiredDialogPresenter {
 public:
  void OpenPanel(SoundClip clip);
  void RegisterOnClose(Callback<> action) { onClose_ = std::move(action); }
  bool IsActive() const { return view_->IsViewInstantiated() && view_->IsViewActive(); }

 private:
  void Close_();

  Inject<ILazyViewFactory<ChallengeExpiredDialogView>> view_;
  Inject<GameSoundPlayer> sounds_;
  Callback<> onClose_;
};

}  // namespace zandrel
