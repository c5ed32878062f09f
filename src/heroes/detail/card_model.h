// The opening that a hero's card shows, and which levels, skin and entries follow from it.
#pragma once

#include <optional>

#include "framework/inject/inject.h"
#include "heroes/hero_card_detail_observer.h"

namespace zandrel {

class GetPlayerAllHeroesInfoLocalModel;
class HeroInformationTable;
class HeroSkinParser;

struct OpenHeroCardDetailData {
  OpenHeroCardDetailRequiredData RequiredData;
  OpenHeroCardDetailOptionalData OptionalData;
};

// Keeps the last opening after the card has closed.
class HeroCardDetailLocalModel {
 public:
  void SetCurrentOpenData(OpenHeroCardDetailData data);
  void SetHeroTransState(HeroTransState state) { data_.OptionalData.HeroTransState = state; }
  // A level of the shown form; none ends the preview.
  void SetPreviewLevel(std::optional<int> level) { previewLevel_ = level; }

  int HeroId() const { return data_.RequiredData.HeroID; }
  HeroBagGroupType Type() const { return data_.RequiredData.Type; }
  HeroTransState Form() const { return data_.OptionalData.HeroTransState; }
  const OpenHeroCardDetailOptionalData& Options() const { return data_.OptionalData; }
  int GetAvatarID() const;

  int GetActualLevel(HeroTransState form) const;
  // A locked evolution shows as its first level.
  int GetStartLevel(HeroTransState form) const;
  int GetDisplayLevel(HeroTransState form) const;

  bool IsEvolveUnlocked() const;
  bool IsShowExpBar() const;
  // The hero is the player's own, opened from a deck or its pool: it can be levelled, and has achievements.
  bool HasNextLvInfo() const { return Type() != HeroBagGroupType::Demo && IsShowExpBar(); }

 private:
  Inject<GetPlayerAllHeroesInfoLocalModel> heroes_;
  Inject<HeroInformationTable> table_;
  Inject<HeroSkinParser> skins_;
  OpenHeroCardDetailData data_;
  std::optional<int> previewLevel_;
};

}  // namespace zandrel
