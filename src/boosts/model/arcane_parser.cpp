/*
 * Turns an arcane's definition and the player's state into what the panels show. `GetArcaneInfo`
 * joins the definition, the effect at the current level and the price of the next one, and
 * `FillProgress` derives the flags and texts from these. Descriptions are built from the values of
 * the current and the next level, in a style that depends on where they appear. Boosts lent by a
 * mode lie over the player's own level and count only when they are higher. The methods keep no
 * results, so each call reads the models again.
 */
#include "boosts/model/arcane_parser.h"

#include <algorithm>

namespace zandrel {
namespace {

constexpr const char* kMaxText = "Max";

std::string LevelText(int level) { return Format("Lv{0}", level); }

// Stops at the top level: with a top of 10, level 3 gives 4, while 10 gives 10. A negative level
// gives 0, so the result can still be looked up as a level.
int NextLevel(const ArcaneDefine& define, int level) {
  return level < define.MaxLevel ? std::max(level + 1, 0) : define.MaxLevel;
}

// Asks for a single format, as an arcane's description is filled with one effect.
SkillDesFormatType FormatOf(const std::string& description) {
  return At(DescriptionBase::ParseDesFormat(description, 1), 0);
}

// Only in the main bag can the player raise an arcane, so only there does the next level matter.
SkillDesType DetailStyle(ArcaneOpenMode openMode) {
  return openMode == ArcaneOpenMode::MainBag ? SkillDesType::Detail : SkillDesType::Battle;
}

// The boost must be strictly higher: one of level 5 counts for an own level of 4, but not for 5.
bool IsBoosted(const std::vector<BoostedArcane>& boosts, ArcaneIDType arcaneId, int ownLevel) {
  return std::ranges::any_of(boosts,
                             [&](const BoostedArcane& boost) { return boost.ID == arcaneId && boost.Lv > ownLevel; });
}

// Needs the level, the top level, the experience, the cost and the award to be set already, so
// `GetArcaneInfo` calls it last.
void FillProgress(ArcaneInfo& info) {
  info.IsMaxLevel = info.Level >= info.MaxLevel;
  info.CanLevelUp = !info.IsMaxLevel && info.CostExp <= info.CurrentExp;
  // True when the coming rise is the last one: at level 9 of 10 with enough experience.
  info.CanLevelUpToMax = info.CanLevelUp && info.Level + 1 == info.MaxLevel;
  // A cost of 0 counts as full and is caught before the division. Both values are floats, so 5 of
  // 20 gives 0.25. The result isn't capped: 30 of 20 gives 1.5, and the slot view clamps it.
  info.ExpAmount = info.IsMaxLevel || info.CostExp == 0 ? 1 : info.CurrentExp / info.CostExp;
  info.ExpMsg = info.IsMaxLevel ? kMaxText : Format("{0}/{1}", info.CurrentExp, info.CostExp);
  info.LevelMsg = LevelText(info.Level);
  info.AwardExpMsg = Format("+{0}", info.AwardExp);
  info.MaxExpMsg = kMaxText;
  info.MaxLevelMsg = LevelText(info.MaxLevel);
}

}  // namespace

std::string ArcaneEnCoder::BuildUnMaximumDescription(const std::string& description, float current, float next,
                                                     SkillDesType style) {
  return BuildCompleteSkillDes(description, {BuildSkillEffect(current, next, style, FormatOf(description))});
}

bool ArcaneParser::CheckArcaneIdMatchSkillType(ArcaneIDType arcaneId, ArcaneSkillType skillType) const {
  // The type is read at level 1, whatever level the player has. `NoSkill` is ruled out first, or
  // two things without a skill would count as a match.
  return skillType != ArcaneSkillType::NoSkill && skillType == GetEffectDefine(arcaneId, 1).SkillType;
}

ArcaneInfo ArcaneParser::GetArcaneInfo(const ArcaneState& state) const {
  const ArcaneDefine& define = GetArcaneDefine(state.ArcaneID);
  const ArcaneEffectDefine effect = GetEffectDefine(state.ArcaneID, state.Lv);
  // A price is stored with the level that it leads to. At the top level `NextLevel` stays put, so
  // the price found is the one of that level itself; check `IsMaxLevel` before using it.
  const ArcaneExpDefine next = GetExpDefine(define.Rare, NextLevel(define, state.Lv));
  ArcaneInfo info;
  info.ArcaneID = state.ArcaneID;
  info.Level = state.Lv;
  info.CurrentExp = static_cast<float>(state.CurrentExp);
  info.Owned = state.Owned;
  info.MaxLevel = define.MaxLevel;
  info.Rare = define.Rare;
  info.StartLevel = define.StartLevel;
  info.IsDefault = define.IsDefault;
  info.Name = define.Name;
  info.Description = define.Description;
  info.Icon = define.Icon;
  info.CostPower = effect.CostPower;
  info.EffectType = effect.SkillType;
  info.EffectValue = effect.EffectValue;
  info.CostExp = static_cast<float>(next.CostExp);
  info.CostCoin = next.CostCoin;
  info.AwardExp = next.AwardExp;
  FillProgress(info);
  return info;
}

ArcaneInfo ArcaneParser::GetCurrentArcaneInfo(ArcaneIDType arcaneId) const {
  return GetArcaneInfo(arcanes_->GetArcaneStatesByID(arcaneId));
}

BasicArcaneInfo ArcaneParser::GetBasicArcaneInfoFromAward(ArcaneIDType arcaneId, int awardAmount) const {
  BasicArcaneInfo info = GetBasicArcaneInfo(arcaneId);
  info.CurrentExp += static_cast<float>(awardAmount);
  // Worked out again because the award may close the gap: 15 of 20 with an award of 5 is enough.
  // Only the returned copy changes, not the player's state.
  info.CanLevelUp = !info.IsMaxLevel && info.CurrentExp >= info.CostExp;
  return info;
}

std::string ArcaneParser::GetOwnedArcaneAmountDescription() const {
  return Format("{0}/{1}", arcanes_->GetOwnedArcaneAmount(), arcanes_->GetMaxArcaneAmount());
}

bool ArcaneParser::IsAnyArcaneNeedToTip() const {
  // A locked arcane asks for no tip, whatever the tips model says of it.
  return std::ranges::any_of(table_->GetAllIDs(),
                             [&](ArcaneIDType id) { return CheckHaveTargetArcane(id) && tips_->IsNeedToTip(id); });
}

ArcaneIDType ArcaneParser::GetCurrentDeckUseArcaneID() const { return decks_->DeckArcane(decks_->CurrentDeckId()); }

std::string ArcaneParser::GetChallengeOwnedArcaneAmountDescription() const {
  return ToText(challenge_->GetOwnedArcaneAmount());
}

std::string ArcaneParser::GetDetailDescription(ArcaneIDType arcaneId, int level, ArcaneOpenMode openMode) const {
  return Describe_(arcaneId, level, DetailStyle(openMode));
}

std::string ArcaneParser::GetLevelUpDescription(ArcaneIDType arcaneId, int level) const {
  return Describe_(arcaneId, level, SkillDesType::LevelUp);
}

std::string ArcaneParser::GetBattleDescription(ArcaneIDType arcaneId, int level) const {
  return Describe_(arcaneId, level, SkillDesType::Battle);
}

std::string ArcaneParser::GetDetailCostPowerDescription(ArcaneIDType arcaneId, int level,
                                                        ArcaneOpenMode openMode) const {
  return DescribeCost_(arcaneId, level, DetailStyle(openMode));
}

std::string ArcaneParser::GetLevelUpCostPowerDescription(ArcaneIDType arcaneId, int level) const {
  return DescribeCost_(arcaneId, level, SkillDesType::LevelUp);
}

std::vector<BoostedArcane> ArcaneParser::GetBoostArcanes(CoolingDeckType deckType) const {
  // The contest's boosts come through a hook that yields an empty list until it is filled. The
  // other types take theirs from the decks.
  if (deckType == CoolingDeckType::ContestBattle) return modes_->ContestBoostArcanes();
  return decks_->CoolingBoostArcanes(deckType);
}

ArcaneInfo ArcaneParser::GetBoostArcaneInfo(CoolingDeckType deckType, ArcaneIDType arcaneId) const {
  ArcaneInfo info = GetCurrentArcaneInfo(arcaneId);
  // A borrowed arcane is shown as owned even if the player doesn't have it.
  info.Owned = true;
  const std::vector<BoostedArcane> boosts = GetBoostArcanes(deckType);
  if (IsBoosted(boosts, info.ArcaneID, info.Level)) {
    // `IsBoosted` has just found an entry with this id, so there is a result to dereference. Only
    // the level and its text are taken from the boost; the other fields stay as they were read.
    info.Level = FindBy(boosts, &BoostedArcane::ID, info.ArcaneID)->Lv;
    info.LevelMsg = LevelText(info.Level);
  }
  return info;
}

bool ArcaneParser::CheckIsBoostArcane(CoolingDeckType deckType, ArcaneIDType arcaneId, int level) const {
  const ArcaneState own = arcanes_->GetArcaneStatesByID(arcaneId);
  const std::vector<BoostedArcane> boosts = GetBoostArcanes(deckType);
  // Two conditions: the boost beats the player's own level, and `level` is exactly the boosted
  // one. With an own level of 3 and a boost of 6, level 6 passes while 3 and 5 don't.
  return IsBoosted(boosts, own.ArcaneID, own.Lv) && std::ranges::any_of(boosts, [&](const BoostedArcane& boost) {
           return boost.ID == arcaneId && boost.Lv == level;
         });
}

bool ArcaneParser::CheckIsBoostArcane(ArcaneOpenMode openMode, ArcaneIDType arcaneId, int level) const {
  // Only the guild's and the contest's bags have boosts here; any other mode gives false.
  if (openMode == ArcaneOpenMode::GuildBag) return CheckIsBoostArcane(CoolingDeckType::Guild, arcaneId, level);
  return openMode == ArcaneOpenMode::ContestBattleBag &&
         CheckIsBoostArcane(CoolingDeckType::ContestBattle, arcaneId, level);
}

std::string ArcaneParser::Describe_(ArcaneIDType arcaneId, int level, SkillDesType style) const {
  const ArcaneDefine& define = GetArcaneDefine(arcaneId);
  const float current = GetEffectDefine(arcaneId, level).EffectValue;
  // At the top level this is the same value as `current`, since there is no further level to
  // compare with.
  const float next = GetEffectDefine(arcaneId, NextLevel(define, level)).EffectValue;
  return ArcaneEnCoder::BuildUnMaximumDescription(define.Description, current, next, style);
}

std::string ArcaneParser::DescribeCost_(ArcaneIDType arcaneId, int level, SkillDesType style) const {
  const int current = GetEffectDefine(arcaneId, level).CostPower;
  const int next = GetEffectDefine(arcaneId, NextLevel(GetArcaneDefine(arcaneId), level)).CostPower;
  // The power cost isn't part of the description, so it takes the normal format instead of one
  // parsed from that text.
  return ArcaneEnCoder::BuildSkillEffect(static_cast<float>(current), static_cast<float>(next), style,
                                         SkillDesFormatType::Normal);
}

}  // namespace zandrel
