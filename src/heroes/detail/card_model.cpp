/*
 * Answers each question about the opened hero from the stored opening, at the time it is asked.
 * With EnableOwnedRelatedInfo set, levels and the evolution's state come from the player's heroes,
 * otherwise from the options. Levels build on one another: actual, then start, then display.
 */
#include "heroes/detail/card_model.h"

#include <algorithm>

#include "heroes/model/hero_skins.h"
#include "heroes/model/hero_tables.h"
#include "heroes/model/player_heroes.h"

namespace zandrel {

void HeroCardDetailLocalModel::SetCurrentOpenData(OpenHeroCardDetailData data) {
  data_ = std::move(data);
  // A level previewed for the last hero would otherwise be shown for the next one.
  previewLevel_.reset();
}

int HeroCardDetailLocalModel::GetAvatarID() const {
  return Options().UseSelfSkin ? skins_->GetSelfAvatarID(HeroId())
                               : HeroSkinIDConverter::ConverToAvatarID(HeroId(), Options().SkinID);
}

int HeroCardDetailLocalModel::GetActualLevel(HeroTransState form) const {
  if (Options().EnableOwnedRelatedInfo) {
    const HeroState hero = heroes_->GetHeroStateById(HeroId());
    return form == HeroTransState::Evolve ? hero.EvoLv : hero.Lv;
  }
  if (form == HeroTransState::Evolve) return Options().EvolveLevel;
  // The option can raise the default level but not lower it: default 3 with option 1 gives 3.
  return std::max(table_->GetInformationDataByHeroId(HeroId()).DefaultHeroLevel, Options().HeroLevel);
}

int HeroCardDetailLocalModel::GetStartLevel(HeroTransState form) const { return std::max(GetActualLevel(form), 1); }

int HeroCardDetailLocalModel::GetDisplayLevel(HeroTransState form) const {
  // The form that is not shown ignores the preview and keeps its start level.
  return form == Form() && previewLevel_ ? *previewLevel_ : GetStartLevel(form);
}

bool HeroCardDetailLocalModel::IsEvolveUnlocked() const {
  return Options().EnableOwnedRelatedInfo ? heroes_->GetHeroStateById(HeroId()).EvoOwned : Options().EvolveLevel > 0;
}

bool HeroCardDetailLocalModel::IsShowExpBar() const {
  return Options().EnableOwnedRelatedInfo && heroes_->CheckOwnedHeroById(HeroId());
}

}  // namespace zandrel
