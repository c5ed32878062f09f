/*
 * Pops an icon up over a buff and plays its sounds. The factory finds the type's row in an icon
 * table, takes a view from the pool, dresses it and starts its clip; the view then counts down and
 * returns itself. Callers get a reference that is only good until the clip ends, since the same
 * view may then serve another buff.
 */
#include "battle/hud/buffs/active_buff_pop_ups.h"

#include <stdexcept>

#include "battle/model/rules/hero_slot_rules.h"
#include "framework/audio/game_audio.h"

namespace zandrel {

REGISTER_VIEW(ActiveBuffViewPool)

void ActiveBuffView::SetValue(float value) {
  value_->SetVisible(value != 0);
  value_->SetText(value != 0 ? " x " + NumberParseTool::GetMaxTwoDecimalPlacesString(value) : "");
}

void ActiveBuffView::StartDisplay(ActiveBuffAnim anim) {
  animator_->Play(EnumName(anim));
  // The enum name serves as both state and clip name, so a new member needs a clip called the
  // same.
  life_ = animator_->ClipLength(EnumName(anim));
  SetUpdating_(true);
}

void ActiveBuffView::OnUpdate_(float deltaTime) {
  life_ -= deltaTime;
  // Runs only after StartDisplay has set life_ and switched updating on.
  if (life_ <= 0) Return();
}

void ActiveBuffViewPool::SetUpHook_() {
  pool_.SetUp("battle/hud/buff_pop_up", GetObject());
  pool_.PreInstantiate(1);
}

ActiveBuffView& ActiveBuffViewPoolFactory::GetActiveBuff(BuffType type, float value, Vec2 position) {
  const Fields* kind = buffs_->Find(type);
  // Checked before the pool is touched, so a wrong type doesn't take a view out of it.
  if (!kind) throw std::invalid_argument(Format("wrong ActiveBuffView panel type :{0}", type));
  ActiveBuffView& popUp = PopUp_(*kind, value, position, ActiveBuffAnim::Show);
  popUp.EnableAuraEffect(AuraParseTool::BuffIsAura(type));
  return popUp;
}

ActiveBuffView& ActiveBuffViewPoolFactory::GetActivePosBuff(PosBuffType type, float value, Vec2 position,
                                                            ActiveBuffAnim anim) {
  const Fields* kind = posBuffs_->Find(type);
  if (!kind) throw std::invalid_argument(Format("wrong ActivePosBuffView panel type :{0}", type));
  ActiveBuffView& popUp = PopUp_(*kind, value, position, anim);
  // Set even though it is false: a pooled view may still have the aura of its last use.
  popUp.EnableAuraEffect(false);
  return popUp;
}

void ActiveBuffViewPoolFactory::PlayActivePosBuffSound(PosBuffType type) {
  // Fails both for a type without a row and for a row without a sound. The other sound methods
  // ignore that result.
  if (PlaySound_(posBuffs_->Find(type), "sound")) return;
  LogWarn(Format("PlayActivePosBuffSound Failed, Can Not Find PosBuffType : {0} ", type));
}

ActiveBuffView& ActiveBuffViewPoolFactory::PopUp_(const Fields& kind, float value, Vec2 position, ActiveBuffAnim anim) {
  ActiveBuffView& popUp = pool_->Get();
  popUp.SetIcon(kind.Sprite("sprite"));
  // Only kinds that multiply show their number; for the others a value of 3 is passed as 0 and the
  // label is hidden.
  popUp.SetValue(kind.Bool("multiplies", false) ? value : 0);
  popUp.StartDisplay(anim);
  popUp.GetRect().SetLocalPosition(position);
  return popUp;
}

bool ActiveBuffViewPoolFactory::PlaySound_(const Fields* kind, std::string_view field) {
  if (!kind || !kind->Has(field)) return false;
  sounds_->Play(ParseEnum<SoundClip>(kind->String(field)));
  return true;
}

}  // namespace zandrel
