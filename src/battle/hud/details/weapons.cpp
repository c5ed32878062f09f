/*
 * Shows which hit effects a side suffers, first as a button and then as a list. Both parts read
 * HitEffectRecorder: the button's presenter makes it record the server's state and refreshes on
 * its callback, while the builder turns its effects into an icon and a sentence each. The list
 * opens through the button once WeaponDetailPresenter has been set up.
 */
#include "battle/hud/details/weapons.h"

#include "battle/model/state/hit_effects.h"
#include "framework/localization/localization.h"
#include "heroes/model/hero_looks.h"
#include "heroes/model/hero_skins.h"
#include "heroes/model/hero_tables.h"

namespace zandrel {
namespace {

struct Description {
  HitEffectType Type;
  const char* Key;
};

using enum HitEffectType;
// Pairs an effect type with the key of its sentence. A new effect type needs an entry here, or its
// line has an icon and no text.
constexpr Description kDescriptions[] = {
    {HitEffectEachRoundBleeding, "HitEffectBleeding_2"},
    {HitEffectEachRoundReduceShield, "HitEffectReduceShield_2"},
    {HitEffectEachRoundReduceMana, "HitEffectReduceMana_2"},
    {HitEffectEachRoundAddCurse, "HitEffectCurse_2"},
    {HitEffectEnterHandAddParalysis, "HitEffectParalysis_1"},
    {HitEffectEnterHandAddDecAtk, "HitEffectDecAtk_2"},
    {HitEffectAddToDeckBackWhenShuffleDeck, "HitEffectHeavyStrike_1"},
};

}  // namespace

REGISTER_VIEW(WeaponListButtonView)
REGISTER_VIEW(WeaponDetailView)

void WeaponListButtonView::PlayScaleAnim() {
  if (animator_->IsRunning()) animator_->SetTrigger("Scale");
}

void WeaponListButtonPresenter::OpenPanel() {
  // Registered before the recording, so that a refresh raised by it is not missed. The loop below
  // then sets both buttons whether or not one was raised.
  recorder_->RegisterOnNeedRefresh({this, &WeaponListButtonPresenter::Refresh_});
  recorder_->RecordFromServer();
  for (const PlayerType side : kPlayerTypes) {
    View_(side).Show();
    Refresh_(side);
  }
}

void WeaponListButtonPresenter::ClosePanel() {
  recorder_->UnRegisterOnNeedRefresh();
  for (const PlayerType side : kPlayerTypes) View_(side).Hide();
}

void WeaponListButtonPresenter::RegisterOnDetailButtonClick(const Callback<PlayerType>& action) {
  // The action and the side are captured by value, since the click comes long after this call has
  // returned.
  for (const PlayerType side : kPlayerTypes) View_(side).RegisterOnButtonClick([action, side] { action(side); });
}

void WeaponListButtonPresenter::Refresh_(PlayerType side) {
  View_(side).SetButtonActive(recorder_->HasHitEffects(side));
}

std::vector<DetailLine> WeaponDetailBuilder::BuildWeaponDetailDataArray(PlayerType side) const {
  std::vector<DetailLine> lines;
  for (const HitEffectSet& effect : recorder_->GetEffects(side)) {
    lines.push_back({RoundHeadIcon(skins_->GetHeroDefaultHeadIcon(effect.HeroID)), Describe_(effect)});
  }
  return lines;
}

std::string WeaponDetailBuilder::Describe_(const HitEffectSet& effect) const {
  const Description* text = FindBy(kDescriptions, &Description::Type, effect.EffectType);
  // The caller adds the line even when this text is empty.
  if (!text) return {};
  // This effect's value is a factor on the attack, so it reads as the percentage taken off; the
  // other values are printed as they are.
  const bool isFactor = effect.EffectType == HitEffectEnterHandAddDecAtk;
  return texts_->GetTextByKey(text->Key, heroes_->GetHeroName(effect.HeroID),
                              isFactor ? ReductionPercentage(effect.Value) : ToText(effect.Value));
}

}  // namespace zandrel
