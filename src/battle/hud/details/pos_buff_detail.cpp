#include "battle/hud/details/pos_buff_detail.h"

#include <algorithm>

#include "framework/localization/localization.h"
#include "framework/text/strings.h"

namespace zandrel {
namespace {

// How a text shows the buff's value, which comes before the rounds.
enum class Shown { Nothing, Value, Reduction, Hand };

struct Description {
  PosBuffType Type;
  const char* Key;
  Shown Value;
};

using enum PosBuffType;
constexpr Description kDescriptions[] = {
    {TriggerSkill, "PosBuffIconIgnoreCond_2", Shown::Nothing},
    {ImprisonSkill, "PosBuffIconImprisonSkill_1", Shown::Nothing},
    {IncAtk, "PosBuffIconIncreasesATK_2", Shown::Value},
    {DecAtk, "PosBuffIconDecreaseATK_2", Shown::Reduction},
    {Healing, "PosBuffIconHealing_2", Shown::Value},
    {Burn, "PosBuffIconBurn_2", Shown::Value},
    {MagicAttackEnhance, "PosBuffIconMagicEnhance_2", Shown::Value},
    {ReflectEnhance, "PosBuffIconCounterattackEnhance_2", Shown::Value},
    {LifeStealEnhance, "PosBuffIconDrainHPEnhance_2", Shown::Value},
    {PokerSumEnhance, "PosBuffIconPokerSumEnhance_2", Shown::Value},
    {HealEnhance, "PosBuffIconRestoreHPEnhance_2", Shown::Value},
    {ShieldEnhance, "PosBuffIconGainShieldEnhance_2", Shown::Value},
    {BurnEnhance, "PosBuffIconBurnEnhance_2", Shown::Value},
    {SearingEnhance, "PosBuffIconSearingEnhance_2", Shown::Value},
    {Paralysis, "PosBuffIconParalysis_1", Shown::Nothing},
    {Barrier, "PosBuffIconArcaneBarrier_1", Shown::Nothing},
    {WeakenMagicAttack, "PosBuffIconDecreaseMagic_2", Shown::Reduction},
    {ReduceMagicDamage, "PosBuffIconReduceMagicDamage_2", Shown::Reduction},
    {HealReduce, "PosBuffIconRestoreHPReduce_2", Shown::Reduction},
    {ShieldReduce, "PosBuffIconGainShieldReduce_2", Shown::Reduction},
    {ImprisonSkillWhenCardPointHigher, "PosBuffIconImprisonSkillWhenCardPointHigher_2", Shown::Value},
    {ImprisonSkillWhenRankClassHigher, "PosBuffImprisonSkillWhenRankClassHigher_2", Shown::Hand},
    {CleanseDeBuff, "RemovesNegativeTerritoryEffects", Shown::Nothing},
    {CleanseOppoBuff, "RemovesPositiveTerritoryEffects", Shown::Nothing},
    {AdditionalSuitCount, "PosBuffIconSuitCountEnhance_2", Shown::Value},
};

constexpr const char* kRowTitles[] = {"BattleVanguard", "BattleCentralGuard", "BattleRearguard"};

}  // namespace

REGISTER_VIEW(PosBuffDetailView)

std::vector<DetailLine> PosBuffDetailDataBuilder::Build(const PosBuffInfo& rows) const {
  std::vector<DetailLine> lines;
  for (const RowType row : kRowTypes) {
    std::vector<PositionBuff> buffs = rows.RowState(row);
    if (buffs.empty()) continue;
    std::ranges::stable_sort(buffs, {}, &PositionBuff::EffectType);
    // The rows' names end in a separator, for the hand that follows them on the table.
    lines.push_back({.Content = Replace(texts_->GetTextByKey(At(kRowTitles, row)), " · ", ""), .IsHeading = true});
    for (const PositionBuff& buff : buffs) lines.push_back({icons_->GetIcon(buff.EffectType), GetEffectContent_(buff)});
  }
  return lines;
}

std::string PosBuffDetailDataBuilder::GetEffectContent_(const PositionBuff& buff) const {
  const Description* text = FindBy(kDescriptions, &Description::Type, buff.EffectType);
  if (!text) return ToText(buff.EffectType);
  switch (text->Value) {
    case Shown::Value:
      return texts_->GetTextByKey(text->Key, buff.Value, buff.Round);
    case Shown::Reduction:
      return texts_->GetTextByKey(text->Key, Format("{0}%", RoundToInt((1 - buff.Value) * 100)), buff.Round);
    case Shown::Hand:
      return texts_->GetTextByKey(text->Key, texts_->GetTextByKey(ToText(static_cast<RankClass>(ToInt(buff.Value)))),
                                  buff.Round);
    default:
      return texts_->GetTextByKey(text->Key, buff.Round);
  }
}

void PosBuffDetailPresenter::OpenDetail_FromRoundBattleResult(PlayerType side, const PosBuffRecorder& recorder) {
  PosBuffInfo rows;
  for (const RowType row : kRowTypes) rows.RowState(row) = recorder.GetRowPositionBuffs(row);
  view_->Open(side, builder_.Build(rows));
}

}  // namespace zandrel
