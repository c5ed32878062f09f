/*
 * Plays the effects of a launched arcane for either side. The player's own initiative arcane opens
 * a view that a delayed call closes, which then runs the caller's callback; a passive one and the
 * opponent's only trigger a glow animation. The arcane is looked up from the player's current
 * skill id each time an effect starts.
 */
#include "battle/deploy/arcanes/arcane_effects.h"

#include "battle/model/battle_entry.h"
#include "battle/model/state/player_info.h"
#include "boosts/model/arcane_parser.h"
#include "framework/audio/game_audio.h"
#include "framework/localization/localization.h"

namespace zandrel {
namespace {

// How long the initiative view stays up before OnEffectEnd_ hides it.
constexpr float kEffectDuration = 1.33f;

}  // namespace

REGISTER_VIEW(SelfInitiativeArcaneEffectView)
REGISTER_VIEW(SelfPassiveArcaneEffectView)
REGISTER_VIEW(OpponentArcaneEffectView)
REGISTER_VIEW(BossArcaneEffectView)

void SelfInitiativeArcaneEffectView::SetArcane(const ArcaneDefine& arcane) {
  name_->SetText(arcane.Name);
  icon_->SetArcane(arcane);
}

// An arcane of any other type plays no glow.
void ArcaneGlowView::OpenEffect(ArcaneActiveType type) {
  if (type == ArcaneActiveType::Initiative) Play_("Launch_Initiative");
  if (type == ArcaneActiveType::Passive) Play_("Launch_Passive");
}

void ArcaneGlowView::Play_(std::string_view state) {
  // A glow under an inactive object is skipped, not put off until it shows.
  if (GetObject().IsActiveInHierarchy()) animator_->Play(state);
}

void SelfArcaneEffectPresenter::PlayLaunchEffect(Callback<> onEnd) {
  const ArcaneDefine& arcane = arcanes_->GetArcaneDefine(playerInfo_->GetSelfInfo().ArcaneSkillID);
  if (arcane.Type == ArcaneActiveType::Initiative) {
    // Kept until the delayed call runs it. In the passive branch `onEnd` isn't stored or run, so
    // nothing may wait on it there.
    onEffectEnd_ = std::move(onEnd);
    initiativeView_->SetActiveArcane(texts_->GetTextByKey("BattleUesAracne"));
    initiativeView_->SetArcane(arcane);
    initiativeView_->Show();
    eventInvoker_.Invoke(this, &SelfArcaneEffectPresenter::OnEffectEnd_, kEffectDuration);
  } else {
    passiveView_->OpenEffect(arcane.Type);
  }
  sounds_->Play(SoundClip::ArcaneUseSkill);
}

void SelfArcaneEffectPresenter::ForceQuit() {
  initiativeView_->Hide();
  // Without this, the pending OnEffectEnd_ would still run the caller's callback after the quit.
  eventInvoker_.CancelAllInvoke();
}

void SelfArcaneEffectPresenter::OnEffectEnd_() {
  initiativeView_->Hide();
  onEffectEnd_.RunOnce();
}

void OpponentArcaneEffectPresenter::PlayLaunchEffect() {
  View_().OpenEffect(arcanes_->GetArcaneDefine(playerInfo_->GetOpponentInfo().ArcaneSkillID).Type);
  sounds_->Play(SoundClip::ArcaneOpponent);
}

ArcaneGlowView& OpponentArcaneEffectPresenter::View_() const {
  // In guild war mode the opponent's glow plays on the boss view.
  if (entry_->CheckIsGuildWarMode()) return *bossView_;
  return *opponentView_;
}

}  // namespace zandrel
