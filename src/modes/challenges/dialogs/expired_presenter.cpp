/*
 * Shows the renewal notice with a sound and, on confirm, hides it before running the close
 * callback.
 */
#include "modes/challenges/dialogs/expired_presenter.h"

#include "framework/audio/game_audio.h"

namespace zandrel {

void ChallengeExpiredDialogPresenter::OpenPanel(SoundClip clip) {
  view_->View().RegisterOnClickConfirmButton({this, &ChallengeExpiredDialogPresenter::Close_});
  sounds_->Play(clip);
  view_->View().Show();
}

void ChallengeExpiredDialogPresenter::Close_() {
  sounds_->Play(SoundClip::Yes);
  view_->View().Hide();
  // Emptied before the call, so a handler that registers another keeps it.
  Callback<> onClose = std::exchange(onClose_, {});
  onClose();
}

}  // namespace zandrel
