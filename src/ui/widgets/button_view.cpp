/*
 * Wraps the Button on the same object: its click comes to OnClick_, which plays the sound and
 * passes it on to the registered callback.
 */
#include "ui/widgets/button_view.h"

#include "engine/assets/fields.h"
#include "engine/widgets/button.h"
#include "framework/audio/clips.h"
#include "framework/audio/game_audio.h"

namespace zandrel {

REGISTER_VIEW(UIButtonView)

UIButtonView::UIButtonView() : clip_(SoundClip::NormalButton) {}

void UIButtonView::SetUpHook_() {
  isActionDisabled_ = false;
  button_ = detail::Adopt<Button>(GetObject());
  button_->OnClick = {this, &UIButtonView::OnClick_};
  if (const Fields fields = Fields::Of(GetObject()); fields.Has("sound")) {
    // A sound named in the template replaces the clip set until then.
    clip_ = ParseEnum<SoundClip>(fields.String("sound"));
  }
}

void UIButtonView::ClickOnBackKey() { GetObject().GetOrAdd<BackKeyClick>(); }

void UIButtonView::SetButtonEnabled(bool enabled) { button_->SetInteractable(enabled); }

void UIButtonView::OnClick_() {
  // Tested before the sound, so a disabled action is silent too.
  if (isActionDisabled_) return;
  PlayButtonSound(clip_);
  onClick_();
}

}  // namespace zandrel
