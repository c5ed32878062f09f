#include "battle/hud/details/buff_detail_builder.h"

#include <algorithm>
#include <cmath>

#include "battle/deploy/model/hero_rows.h"
#include "battle/model/rules/buff_rules.h"
#include "battle/model/state/player_info.h"
#include "battle/model/values/deploy_values.h"
#include "framework/localization/localization.h"
#include "heroes/model/hero_looks.h"
#include "heroes/model/hero_skins.h"
#include "heroes/model/hero_tables.h"

namespace zandrel {
namespace {

using enum BuffType;
using enum TeamBuffType;

constexpr int kLongestBuffRounds = 3;
constexpr float kFactorTolerance = 0.0001f;

constexpr BuffType kLineOrder[] = {IncAtk,
                                   DecAtk,
                                   WeakenCurse,
                                   LockArcane,
                                   LockSwitchPoker,
                                   CurseHero,
                                   MadHero,
                                   Paralysis,
                                   BlindedHero,
                                   LockHero,
                                   BlessHero,
                                   ProtectionShield,
                                   ConcentrationMana,
                                   ConfessionMana,
                                   BloodMutation,
                                   FortifiedShield,
                                   DeBuffWard,
                                   EnhanceCurse,
                                   AuraRiseBattleHeroAtk,
                                   AuraWeakenCurseDamage,
                                   AuraAddSwitchPokerCard,
                                   AuraIncMana,
                                   AuraAddHealEnhancePosBuff,
                                   AuraAddShieldEnhancePosBuff,
                                   AuraAddHealReducePosBuff,
                                   AuraAddShieldReducePosBuff,
                                   AuraAddOppoCurseMaxAtkHero,
                                   AuraAddOppoCurseMinAtkHero,
                                   AuraAddOppoCurseRandomHero,
                                   AuraAddSelfCurseMaxAtkHero,
                                   AuraAddSelfCurseMinAtkHero,
                                   AuraAddSelfCurseRandomHero,
                                   AuraAddRevenge,
                                   LockPoker,
                                   BlindPoker};

struct AuraText {
  AuraType Aura;
  const char* Key;
  bool IsReduction = false;
};

constexpr AuraText kAuraTexts[] = {
    {AuraType::AuraRiseBattleHeroAtk, "AuraBuffIconRiseATK"},
    {AuraType::AuraWeakenCurseDamage, "AuraBuffIconWeakenCurse", true},
    {AuraType::AuraAddSwitchCard, "AuraBuffIconAddSwitchPoker_1"},
    {AuraType::AuraAddMana, "AuraBuffIconIncMana_1"},
    {AuraType::AuraAddHealEnhancePosBuff, "AuraAddHealEnhancePosBuff_1"},
    {AuraType::AuraAddShieldEnhancePosBuff, "AuraAddShieldEnhancePosBuff_1"},
    {AuraType::AuraAddHealReducePosBuff, "AuraAddHealReducePosBuff_1", true},
    {AuraType::AuraAddShieldReducePosBuff, "AuraAddShieldReducePosBuff_1", true},
    {AuraType::AuraAddOppoCurseMaxAtkHero, "AuraAddAtkMaxCurseToOppo_1"},
    {AuraType::AuraAddOppoCurseMinAtkHero, "AuraAddAtkMinCurseToOppo_1"},
    {AuraType::AuraAddOppoCurseRandomHero, "AuraAddRandomCurseToOppo_1"},
    {AuraType::AuraAddSelfCurseMaxAtkHero, "AuraAddAtkMaxCurseToSelf_1"},
    {AuraType::AuraAddSelfCurseMinAtkHero, "AuraAddAtkMinCurseToSelf_1"},
    {AuraType::AuraAddSelfCurseRandomHero, "AuraAddRandomCurseToSelf_1"},
    {AuraType::AuraAddRevenge, "AuraAddRevenge_1"},
};

bool HasEffect(TeamBuffType type, float value) {
  const bool isFactor = TeamBuffParseTool::GetCalculateValueType(type) == CalculateValueType::UseMulti;
  return isFactor ? std::abs(value - 1) >= kFactorTolerance : value > 0;
}

}  // namespace

std::vector<DetailLine> BuffDetailBuilder::GetDetails(PlayerType side) const {
  const std::vector<HeroSlot> hand = hand_->GetOnHandHeroes(side);
  std::vector<DetailLine> lines;
  for (const BuffType type : kLineOrder) {
    std::string text = Describe_(type, side, hand);
    if (!text.empty()) lines.push_back({icons_->GetIcon(type), std::move(text)});
  }
  return lines;
}

std::vector<SingleHeroBuffPreviewData> BuffDetailBuilder::GetOpponentHeroes() const {
  const PlayerInfoData& opponent = playerInfo_->GetOpponentInfo();
  const DeployingAtkBuffData& attack = attackBuffs_->GetBuffData(PlayerType::Opponent1);
  std::vector<SingleHeroBuffPreviewData> heroes;
  for (int index = 0; index < std::min(Count(opponent.HeroSlots), kHandHeroCount); ++index) {
    const HeroSlot& slot = opponent.HeroSlots[index];
    if (slot.Hero.HeroID == 0) continue;
    BuffStates marks = HeroSlotParseTool::GetBuffStates({&slot, 1});
    marks.IncAtk |= attack.CheckHasIncBuff();
    marks.DecAtk |= attack.CheckHasDecBuff();
    heroes.push_back({index, playerInfo_->GetGameMode() == GameMode::GuildWarMode,
                      rarities_->GetHeroFrameRarityIcon(heroes_->GetHeroRarityById(slot.Hero.HeroID)),
                      skins_->GetHeroHeadIcon(slot.Hero.HeroID, opponent.HeroSkins), marks,
                      HeroSlotParseTool::GetHeroBuffValueByAddMethod(slot, SlotBuffType::BuffCurse),
                      HeroSlotParseTool::GetHeroBuffValueByAddMethod(slot, SlotBuffType::BuffLockSlot)});
  }
  return heroes;
}

std::string BuffDetailBuilder::Describe_(BuffType type, PlayerType side, Slots hand) const {
  const PlayerInfoData& player = playerInfo_->GetPlayerInfo(side);
  const DeployingAtkBuffData& attack = attackBuffs_->GetBuffData(side);
  const auto heroesWith = [&](SlotBuffType buff) {
    return HeroSlotParseTool::GetHasBuffHeroAmount(player.HeroSlots, buff);
  };
  const auto textIf = [&](bool isActive, const char* key, auto... values) {
    return isActive ? texts_->GetTextByKey(key, values...) : "";
  };
  const auto lasting = [&](TeamBuffType buff, const char* key) {
    return textIf(player.HasTeamBuff(buff), key, TeamBuffParseTool::GetRemainRound(player.TeamBuffs, buff));
  };
  const auto eachRound = [&](TeamBuffType buff, const char* titleKey, const char* key) {
    const bool givesAny = TeamBuffParseTool::GetTotalTeamBuffValue(player.TeamBuffs, buff) > 0;
    return givesAny ? DescribeRounds_(player, buff, titleKey, key) : "";
  };

  switch (type) {
    case IncAtk:
      return textIf(heroesWith(SlotBuffType::BuffIncAtk) > 0 || attack.CheckHasIncBuff() ||
                        AuraParseTool::HasAnyHeroGetAura(hand, AuraType::AuraRiseBattleHeroAtk),
                    "BuffIconIncreasesATK");
    case DecAtk:
      return textIf(heroesWith(SlotBuffType::BuffDecAtk) > 0 || attack.CheckHasDecBuff(),
                    "BuffIconDecreaseOpponentATK");
    case WeakenCurse:
      return DescribeWeakenCurse_(player, hand);
    case LockArcane:
      return DescribeCount_("BuffIconSealSkills_1", player.LockArcaneCount);
    case LockSwitchPoker:
      return DescribeCount_("BuffIconLockSwitchPoker", player.LockSwitchPoker);
    case CurseHero:
      return textIf(heroesWith(SlotBuffType::BuffCurse) > 0, "BuffIconCurseDamage_1",
                    ToInt(HeroSlotParseTool::GetTotalHeroCurseCount(player.HeroSlots)));
    case MadHero:
      return DescribeCount_("BuffIconEnchanted_1", heroesWith(SlotBuffType::BuffMad));
    case Paralysis:
      return DescribeCount_("BuffIconParalysis_1", heroesWith(SlotBuffType::BuffParalysis));
    case BlindedHero:
      return DescribeCount_("BuffIconBlind_1", heroesWith(SlotBuffType::BuffBlinded));
    case LockHero:
      return DescribeCount_("BuffIconLockHeroes_1", heroesWith(SlotBuffType::BuffLockSlot));
    case BlessHero:
      return eachRound(TeamBuffBless, "BuffIconBless_1", "BuffIconRecoversHP_1");
    case ProtectionShield:
      return eachRound(TeamBuffProtection, "BuffIconProtection_1", "BuffIconRecoversShield_1");
    case ConcentrationMana:
      return eachRound(TeamBuffConcentration, "BuffIconConcentration_1", "BuffIconRecoversMana_1");
    case ConfessionMana:
      return eachRound(TeamBuffConfession, "BuffIconConfession_1", "BuffIconDecMana_1");
    case BloodMutation:
      return lasting(TeamBuffBloodMutation, "BuffIconBloodMutation_1");
    case FortifiedShield:
      return lasting(TeamBuffFortifiedShield, "BuffIconFortifiedShield_1");
    case DeBuffWard:
      return lasting(TeamBuffDeBuffWard, "BuffIconDeBuffWard_1");
    case EnhanceCurse:
      if (!player.HasTeamBuff(TeamBuffEnhanceCurse)) return {};
      return DescribeRounds_(player, TeamBuffEnhanceCurse, "BuffIconEnhanceCurseTitle", "BuffIconEnhanceCurse_2");
    case LockPoker:
      return DescribeCount_("BuffIconLockPoker_1", player.LockPokerCount, "  ");
    case BlindPoker:
      return DescribeCount_("BuffIconBlindPoker_1", Count(player.BlindedCards), "  ");
    default:
      return DescribeAura_(type, hand);
  }
}

std::string BuffDetailBuilder::DescribeCount_(const char* key, int count, const char* suffix) const {
  return count > 0 ? texts_->GetTextByKey(key, count) + suffix : "";
}

std::string BuffDetailBuilder::DescribeRounds_(const PlayerInfoData& player, TeamBuffType type, const char* titleKey,
                                               const char* key) const {
  std::string parts;
  for (int rounds = 1; rounds <= kLongestBuffRounds; ++rounds) {
    const float value = TeamBuffParseTool::GetSpecificRoundTeamBuffValue(player.TeamBuffs, rounds, type);
    if (!HasEffect(type, value)) continue;
    if (!parts.empty()) parts += " / ";
    parts +=
        texts_->GetTextByKey(key, rounds, type == TeamBuffWeakenCurse ? ReductionPercentage(value) : ToText(value));
  }
  return texts_->GetTextByKey(titleKey) + "\n" + parts;
}

std::string BuffDetailBuilder::DescribeWeakenCurse_(const PlayerInfoData& player, Slots hand) const {
  constexpr const char* kTitle = "BuffIconWeakenCurseTitle";
  const std::string aura = DescribeAura_(AuraWeakenCurseDamage, hand);
  if (!player.HasTeamBuff(TeamBuffWeakenCurse)) return aura.empty() ? "" : texts_->GetTextByKey(kTitle) + "\n" + aura;
  return DescribeRounds_(player, TeamBuffWeakenCurse, kTitle, "BuffIconWeakenCurse_2") +
         (aura.empty() ? "" : "\n" + aura);
}

std::string BuffDetailBuilder::DescribeAura_(BuffType type, Slots hand) const {
  for (const AuraText& text : kAuraTexts) {
    if (AuraParseTool::AuraParseToBuffType(text.Aura) != type || !AuraParseTool::HasAnyHeroGetAura(hand, text.Aura))
      continue;
    const float value = AuraParseTool::CalculateAllHeroesAuraValue(hand, text.Aura);
    return texts_->GetTextByKey(text.Key, text.IsReduction ? ReductionPercentage(value) : ToText(value));
  }
  return {};
}

}  // namespace zandrel
