/*
 * Puts values on the settings widgets and hands presses to their owners. The on-off buttons and
 * the volume bar only report what the player asks for; their look changes when the owner calls
 * SetOnState or SetLevel in return. The volume bar therefore tracks the level shown and the level
 * asked for separately.
 */
#include "lobby/settings/settings_views.h"

#include "framework/audio/clips.h"
#include "framework/audio/game_audio.h"
#include "framework/text/format.h"

namespace zandrel {

REGISTER_VIEW(OnOffButtonsView)
REGISTER_VIEW(VolumeBarView)
REGISTER_VIEW(PlayerGameSettingView)

void OnOffButtonsView::RegisterOnClick(const Callback<bool>& action) {
  // Pressing the side that is already lit reports as well, so an owner that must not repeat a
  // request has to compare first, as SwitchAllowSpectate_ does.
  onButton_->RegisterOnClick([action] { action(true); });
  offButton_->RegisterOnClick([action] { action(false); });
}

void OnOffButtonsView::SetOnState(bool isOn) {
  onSelected_->SetActive(isOn);
  offSelected_->SetActive(!isOn);
}

void VolumeBarView::SetLevel(int level) {
  // A level out of range is drawn at the nearer end: -1 as 0, and one above kLoudest as kLoudest.
  currentLevel_ = std::clamp(level, 0, VolumeLevels::kLoudest);
  const float share = Fraction(currentLevel_, VolumeLevels::kLoudest);
  fill_->SetFillAmount(share);
  knob_->Rect().SetAnchor({share, 0.5f});
}

void VolumeBarView::SetUpHook_() {
  auto& pointer = barArea_->Add<PointerListener>();
  // A tap and the start of a drag both begin a new press: the sound plays once for it, and
  // clearing askedLevel_ lets a level that was refused before be asked for again.
  pointer.OnTap = pointer.OnBeginDrag = [this](const PointerEvent& event) {
    PlayButtonSound(SoundClip::NormalButton);
    askedLevel_.reset();
    HandlePointer_(event);
  };
  pointer.OnDrag = {this, &VolumeBarView::HandlePointer_};
}

void VolumeBarView::HandlePointer_(const PointerEvent& event) {
  const RectTransform& bar = barArea_->Rect();
  // The distance from the bar's left edge over its width: 128 into a bar 200 wide is 0.64, which
  // on 10 steps rounds to level 6. A drag can leave the bar, so 230 would give 12 and is clamped
  // to 10.
  const float share = Fraction(bar.ToLocal(event.Position).x - bar.LocalRect().min.x, bar.Size().x);
  const int level = std::clamp(RoundToInt(share * VolumeLevels::kLoudest), 0, VolumeLevels::kLoudest);
  // With 4 shown, dragging to 6 asks for 6 once. If 6 is not kept, the bar still shows 4, and
  // askedLevel_ stops each further move within 6 from asking again.
  if (level == currentLevel_ || level == askedLevel_) return;
  askedLevel_ = level;
  onVolumeChangedEvent_(level);
}

void PlayerGameSettingAccountView::RefreshBindingState(BindAccountType bound) {
  const bool isGuest = bound == BindAccountType::None;
  GoogleButton->SetVisible(isGuest || bound == BindAccountType::Google);
  FacebookButton->SetVisible(isGuest || bound == BindAccountType::FB);
  // Both ticks can be set alike, as each sits under its own button and is hidden with it. An
  // account bound to neither service shows neither button, unless it is a guest.
  googleBound_->SetActive(!isGuest);
  facebookBound_->SetActive(!isGuest);
}

void PlayerGameSettingServiceView::SetData(const PlayerGameSettingServiceViewData& data) {
  playerId_->SetLiteralText(data.PlayerID);
  gameVersion_->SetText(data.GameVersion);
  paidDiamond_->SetText(ToText(data.PaidDiamond));
  freeDiamond_->SetText(ToText(data.FreeDiamond));
  voucher_->SetText(ToText(data.Voucher));
  // With no vouchers the whole entry goes, whereas the diamonds are shown even at 0.
  voucherRoot_->SetActive(data.Voucher > 0);
}

void PlayerGameSettingView::SetUpHook_() {
  closeButton_->RegisterOnClick({this, &PlayerGameSettingView::Hide});
  // Starts hidden, so nothing is seen until the owner has filled the sections and calls Show.
  Hide();
}

}  // namespace zandrel
