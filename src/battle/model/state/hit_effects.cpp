/*
 * Turns the skill effects of a row's winner into lasting effects on the struck hero, and keeps and
 * totals those that each side carries. One table serves both mappings, from skill effect to hit
 * effect and on to hurt effect. The factory only builds its results and stores nothing; the
 * recorder holds a list for each side and calls its listener after changing one, and the parser
 * reads totals from it.
 */
#include "battle/model/state/hit_effects.h"

#include <algorithm>

#include "battle/model/rules/buff_rules.h"
#include "battle/model/state/player_info.h"

namespace zandrel {
namespace {

// Skill and Hit both serve as lookup keys, so a value should appear only once in its column.
struct HitKind {
  EffectType Skill;
  HitEffectType Hit;
  HurtEffectType Hurt;
};

using enum HitEffectType;
using enum HurtEffectType;

constexpr HitKind kHitKinds[] = {
    {EffectType::AppendHitEffectEachRoundBleeding, HitEffectEachRoundBleeding, EachRoundBleeding},
    {EffectType::AppendHitEffectEachRoundReduceShield, HitEffectEachRoundReduceShield, EachRoundReduceShield},
    {EffectType::AppendHitEffectEachRoundReduceMana, HitEffectEachRoundReduceMana, EachRoundReduceMana},
    {EffectType::AppendHitEffectEachRoundAddCurse, HitEffectEachRoundAddCurse, EachRoundAddCurse},
    {EffectType::AppendHitEffectEnterHandAddParalysis, HitEffectEnterHandAddParalysis, EnterHandAddParalysis},
    {EffectType::AppendHitEffectEnterHandAddDecAtk, HitEffectEnterHandAddDecAtk, EnterHandAddDecAtk},
    {EffectType::AppendHitEffectAddToDeckBackWhenShuffleDeck, HitEffectAddToDeckBackWhenShuffleDeck,
     NextRoundCanNotComeBack},
};

}  // namespace

bool HitEffectTypeMappings::IsAppendHitEffect(std::span<const SkillEffect> effects) {
  return std::ranges::any_of(effects, [](auto& effect) { return IsAppendHitEffect(effect.EffectType); });
}

// NoHitEffect is also how IsAppendHitEffect recognises other effects, so a skill effect without a
// row in the table never sticks to a hero.
HitEffectType HitEffectTypeMappings::GetHitEffectType(EffectType type) {
  const HitKind* kind = FindBy(kHitKinds, &HitKind::Skill, type);
  return kind ? kind->Hit : NoHitEffect;
}

HurtEffectType HurtEffectTypeMappings::GetHurtEffectType(HitEffectType type) {
  const HitKind* kind = FindBy(kHitKinds, &HitKind::Hit, type);
  return kind ? kind->Hurt : Basic;
}

std::vector<HitEffectInfo> HitEffectInfoFactory::GetHitEffectInfos(const RowResult& winner, const RowResult& loser) {
  const HeroCard& struck = loser.HeroSlot.Hero;
  if (struck.Clone == CloneState::Clone) return {};
  std::vector<HitEffectInfo> infos;
  for (const SkillEffect& effect : winner.HitEffects) {
    if (HitEffectTypeMappings::IsAppendHitEffect(effect.EffectType)) infos.push_back(CreateInfo(struck.HeroID, effect));
  }
  return infos;
}

// Chains the two lookups. An effect that isn't in the table yields NoHitEffect and Basic, so
// callers filter first, as GetHitEffectInfos does.
HitEffectInfo HitEffectInfoFactory::CreateInfo(int beHitHeroId, const SkillEffect& effect) {
  const HitEffectType type = HitEffectTypeMappings::GetHitEffectType(effect.EffectType);
  return {HurtEffectTypeMappings::GetHurtEffectType(type), {beHitHeroId, type, effect.EffectValue}};
}

void HitEffectRecorder::RecordFromServer() {
  for (PlayerType side : kPlayerTypes) {
    effects_[side] = playerInfo_->GetPlayerInfo(side).HitEffects;
    // Fires once for each side, right after that side's list is replaced. During the first call
    // the other side still has its old list.
    onNeedRefresh_(side);
  }
}

// Effects are appended without merging, so equal ones both count in the total. `effects` must not
// view this side's own list, which may move as it grows.
void HitEffectRecorder::RecordHitEffects(PlayerType side, std::span<const HitEffectSet> effects) {
  effects_[side].insert(effects_[side].end(), effects.begin(), effects.end());
  onNeedRefresh_(side);
}

// The attack reduction is a factor and gives 1 when the side has none; the other types are added
// up and give 0.
float HitEffectParser::GetTotalHitEffectValue(PlayerType side, HitEffectType type) const {
  const auto combinedBy =
      type == HitEffectEnterHandAddDecAtk ? CalculateValueType::UseMulti : CalculateValueType::UseAdd;
  return BasicCalculateTool::GetTotalValueOfKind(combinedBy, recorder_->GetEffects(side), &HitEffectSet::EffectType,
                                                 type);
}

}  // namespace zandrel
