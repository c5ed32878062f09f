/*
 * Works out what a hero's next step costs, what blocks it and how far its experience bar has come.
 * Levels and experience come from the player's hero state, limits from the game's system define,
 * and costs from the step table by rarity, form and level. Each query reads these anew and stores
 * nothing. Where a finished normal form should give way to evolution, `GrowingForm_` makes the
 * switch; the obstacle check skips it and judges exactly the form that it is given.
 */
#include "heroes/model/hero_levels.h"

#include <algorithm>

#include "app/model/account_info.h"
#include "heroes/model/player_heroes.h"

namespace zandrel {
namespace {

using enum HeroTransState;

const char* ClipOf(ProgressState state) {
  switch (state) {
    case ProgressState::Full:
      return "Full";
    case ProgressState::EvoFull:
      return "EvoFull";
    case ProgressState::EvoIdle:
    case ProgressState::EvoMax:
      return "EvoIdle";
    // `NormalMax` has no case of its own and lands here, so a hero that ends with its normal
    // levels plays "Idle".
    default:
      return "Idle";
  }
}

// A step that needs no experience has a full bar.
ProgressData BarOf(const HeroLevelUpInformation& step, int exp) {
  // A missing step counts as the end of growth. Its full bar also makes `isFull` true in
  // `GetProgressData`.
  if (!step.Exists()) return {.Message = "Max", .Progress = 1};
  const float share = step.RequiresExp > 0 ? static_cast<float>(exp) / static_cast<float>(step.RequiresExp) : 1;
  // With 200 required, 150 gives "150/200" and 0.75. With 250 the share of 1.25 is cut to 1, but
  // the text still says "250/200".
  return {.Message = Format("{0}/{1}", exp, step.RequiresExp), .Progress = std::min(share, 1.f)};
}

}  // namespace

std::optional<int> RequiredNormalLevel(const GameHeroDefine& limits, int evoLevel) {
  const auto& rules = limits.EvoUnlockLevelDefines;
  // This has to come before the fallback below, because `std::ranges::min` must not be given an
  // empty range.
  if (rules.empty()) {
    LogWarn("EvoUnlockLevelDefines is Null or length is 0");
    return std::nullopt;
  }
  // An exact rule wins; otherwise the rule with the lowest `EvoLevel` applies. With rules 1 -> 10
  // and 3 -> 13, asking for evolve level 2 gives 10.
  if (const auto* rule = FindBy(rules, &GameEvoUnlockLevelDefine::EvoLevel, evoLevel)) return rule->UnlockNormalLevel;
  return std::ranges::min(rules, {}, &GameEvoUnlockLevelDefine::EvoLevel).UnlockNormalLevel;
}

HeroLevelUpInformation HeroLevelUpRegulator::GetCurrentLevelUpInfo(HeroTransState transState, int heroId) const {
  // When the form switches to `Evolve`, `GetNextStep` reads the level again for that form, so the
  // step starts from `EvoLv` and not from the normal level.
  return GetNextStep(GrowingForm_(transState, heroId, GetCurrentTransLevel(Normal, heroId)), heroId);
}

HeroLevelUpInformation HeroLevelUpRegulator::GetNextStep(HeroTransState transState, int heroId) const {
  return StepFrom_(transState, heroId, GetCurrentTransLevel(transState, heroId));
}

int HeroLevelUpRegulator::GetMaxTransLevel(HeroTransState transState) const {
  return MaxLevelOf(systemDefine_->GetHeroDefine(), transState);
}

int HeroLevelUpRegulator::GetCurrentTransLevel(HeroTransState transState, int heroId) const {
  const HeroState hero = heroes_->GetHeroStateById(heroId);
  return transState == Normal ? hero.Lv : hero.EvoLv;
}

bool HeroLevelUpRegulator::IsCurrentMaxLevel(HeroTransState transState, int heroId) const {
  return GetCurrentTransLevel(transState, heroId) >= GetMaxTransLevel(transState);
}

std::string HeroLevelUpRegulator::GetCannotLevelUpReasonKey(HeroTransState transState, int heroId) const {
  const char* obstacle = FindObstacle_(transState, heroId);
  // The fallback covers a null result, from which no `std::string` may be built. It shows up when
  // a caller asks for a reason although nothing blocks the step.
  return obstacle ? obstacle : "UnknownFailed";
}

std::string HeroLevelUpRegulator::GetLvUpRewardTextKey(HeroTransState transState) const {
  return transState == Normal ? "UpgradeReward" : "UnlockHeroEvolutionUpgradeStarReward";
}

int HeroLevelUpRegulator::GetStartPreviewLevel(HeroTransState transState, int heroId) const {
  return std::max(GetCurrentTransLevel(transState, heroId), 1);
}

bool HeroLevelUpRegulator::CanPreview(HeroTransState transState, int heroId) const {
  return GetStartPreviewLevel(transState, heroId) < GetMaxTransLevel(transState);
}

int HeroLevelUpRegulator::GetClampPrevieLevel(HeroTransState transState, int heroId, int currentPreviewLevel) const {
  const int start = GetStartPreviewLevel(transState, heroId);
  // An outside value goes back to the start, not to the nearer end. With start 5 and maximum 13,
  // 14 and 4 both become 5, while 9 stays.
  return currentPreviewLevel < start || currentPreviewLevel > GetMaxTransLevel(transState) ? start
                                                                                           : currentPreviewLevel;
}

ProgressData HeroLevelUpRegulator::GetProgressData(const ProgressSearchData& data) const {
  const HeroState hero = heroes_->GetHeroStateById(data.HeroID);
  const int normalLevel = data.InputNormalLevel.value_or(hero.Lv);
  const int evolveLevel = data.InputEvolveLevel.value_or(hero.EvoLv);
  // The form follows the level passed in, not the stored one, so a preview at the normal maximum
  // already shows the evolution's bar.
  const HeroTransState form = GrowingForm_(data.TransState, data.HeroID, normalLevel);
  const HeroLevelUpInformation step = StepFrom_(form, data.HeroID, form == Normal ? normalLevel : evolveLevel);

  ProgressData bar = BarOf(step, data.InputExp.value_or(hero.CurrentExp));
  const bool isFull = bar.Progress >= 1;
  const bool canEvolve = CanEvolve_(data.HeroID);
  const bool isNormalMax = normalLevel >= GetMaxTransLevel(Normal);
  // The order of the cases matters. Past this branch, a hero at its normal maximum is known to
  // have an evolution. `EvoMax` must then be tested before `EvoFull`, since a missing step has a
  // full bar and would otherwise pass for one that is ready.
  if (isNormalMax && !canEvolve) {
    bar.ProgressState = ProgressState::NormalMax;
  } else if (isNormalMax && evolveLevel >= GetMaxTransLevel(Evolve)) {
    bar.ProgressState = ProgressState::EvoMax;
  } else if (canEvolve && form == Evolve) {
    bar.ProgressState = isFull ? ProgressState::EvoFull : ProgressState::EvoIdle;
  } else {
    bar.ProgressState = isFull ? ProgressState::Full : ProgressState::Idle;
  }
  bar.AnimClipName = ClipOf(bar.ProgressState);
  return bar;
}

HeroExpState HeroLevelUpRegulator::GetHeroExpState(int heroId) const {
  return GetHeroExpState(heroId, heroes_->GetHeroStateById(heroId).CurrentExp);
}

HeroExpState HeroLevelUpRegulator::GetHeroExpState(int heroId, int currentExp) const {
  const bool canEvolve = CanEvolve_(heroId);
  if (IsCurrentMaxLevel(canEvolve ? Evolve : Normal, heroId)) return HeroExpState::MaxLevel;
  // One stock of experience has to pay for all remaining steps of both forms. If the normal steps
  // still need 300 and the evolve steps 500, 800 is enough and 799 is not.
  const int needed = ExpToMaxLevel_(Normal, heroId) + (canEvolve ? ExpToMaxLevel_(Evolve, heroId) : 0);
  return currentExp >= needed ? HeroExpState::EnoughExpToMaxLevel : HeroExpState::NotEnoughExpToMaxLevel;
}

// The text key of the first thing that blocks the next step, or null.
const char* HeroLevelUpRegulator::FindObstacle_(HeroTransState form, int heroId) const {
  const HeroState hero = heroes_->GetHeroStateById(heroId);
  if (form == Evolve) {
    // The rule is looked up for the level to be reached: a hero at evolve level 0 is checked
    // against the rule for 1. Without any rules the evolution stays blocked.
    const std::optional<int> required = RequiredNormalLevel(systemDefine_->GetHeroDefine(), hero.EvoLv + 1);
    if (!required || hero.Lv < *required) return "HeroLevelNotEnough";
  }
  const HeroLevelUpInformation step = GetNextStep(form, heroId);
  if (hero.CurrentExp < step.RequiresExp) return "HeroExpNotEnoughInfo";
  // A fractional price is rounded up before the comparison, so 99.5 needs a balance of 100.
  if (account_->GetCurrentCurrency(step.Payment.PaymentType) < CeilToInt(step.Payment.Price)) {
    return form == Evolve ? "EvolutionStoneNotEnough" : "CreditNotEnoughInfo";
  }
  return nullptr;
}

// `level` is the level that the step leaves, not the one it reaches.
HeroLevelUpInformation HeroLevelUpRegulator::StepFrom_(HeroTransState form, int heroId, int level) const {
  return steps_->GetCurrentHeroInformation({table_->GetHeroRarityById(heroId), form, level},
                                           systemDefine_->GetHeroDefine());
}

HeroTransState HeroLevelUpRegulator::GrowingForm_(HeroTransState form, int heroId, int normalLevel) const {
  return form == Normal && normalLevel >= GetMaxTransLevel(Normal) && CanEvolve_(heroId) ? Evolve : form;
}

int HeroLevelUpRegulator::ExpToMaxLevel_(HeroTransState form, int heroId) const {
  int exp = 0;
  // Going from 3 to a maximum of 5 adds the steps that leave 3 and 4. At or above the maximum the
  // loop does not run and the sum is 0.
  for (int level = GetCurrentTransLevel(form, heroId); level < GetMaxTransLevel(form); ++level) {
    exp += StepFrom_(form, heroId, level).RequiresExp;
  }
  return exp;
}

bool HeroLevelUpRegulator::CanEvolve_(int heroId) const {
  return table_->GetInformationDataByHeroId(heroId).CanEvolve();
}

}  // namespace zandrel
