// Puts a side's buffs into words, and lists what lies on each of the opponent's heroes.
#pragma once

#include "battle/hud/buffs/buff_icon_tables.h"
#include "battle/hud/details/detail_panel.h"
#include "battle/model/rules/hero_slot_rules.h"
#include "framework/inject/inject.h"

namespace zandrel {

class DeployOnHandHeroParser;
class DeployStatusAtkBuffLocalModel;
class HeroInformationTable;
class HeroRaritySettingTable;
class HeroSkinParser;
class LocalizationTextDefineModel;
class PlayerInfoProtocolModel;

struct SingleHeroBuffPreviewData {
  int SlotIndex = 0;
  bool NeedShowHandHero = false;
  Sprite HeroFrame;
  Sprite HeroSprite;
  BuffStates Marks;
  int CursedAmount = 0;
  int LockRoundAmount = 0;
};

class BuffDetailBuilder {
 public:
  std::vector<DetailLine> GetDetails(PlayerType side) const;
  // One for each slot that holds a hero.
  std::vector<SingleHeroBuffPreviewData> GetOpponentHeroes() const;

 private:
  using Slots = std::span<const HeroSlot>;

  // Empty for a buff that isn't active.
  std::string Describe_(BuffType type, PlayerType side, Slots hand) const;
  std::string DescribeCount_(const char* key, int count, const char* suffix = "") const;
  std::string DescribeRounds_(const PlayerInfoData& player, TeamBuffType type, const char* titleKey,
                              const char* key) const;
  std::string DescribeWeakenCurse_(const PlayerInfoData& player, Slots hand) const;
  std::string DescribeAura_(BuffType type, Slots hand) const;

  Inject<PlayerInfoProtocolModel> playerInfo_;
  Inject<DeployStatusAtkBuffLocalModel> attackBuffs_;
  Inject<DeployOnHandHeroParser> hand_;
  Inject<BuffIconSettingTable> icons_;
  Inject<LocalizationTextDefineModel> texts_;
  Inject<HeroInformationTable> heroes_;
  Inject<HeroRaritySettingTable> rarities_;
  Inject<HeroSkinParser> skins_;
};

}  // namespace zandrel
