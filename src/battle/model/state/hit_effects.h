// The lasting effects that a row's winner lays on the hero it strikes, and those that each side carries.
#pragma once

#include <span>
#include <vector>

#include "battle/model/records/round_result.h"
#include "engine/base/callback.h"
#include "framework/inject/inject.h"

namespace zandrel {

class PlayerInfoProtocolModel;

struct HitEffectTypeMappings {
  static bool IsAppendHitEffect(EffectType type) { return GetHitEffectType(type) != HitEffectType::NoHitEffect; }
  static bool IsAppendHitEffect(std::span<const SkillEffect> effects);  // Any of them.
  static HitEffectType GetHitEffectType(EffectType type);
};

struct HurtEffectTypeMappings {
  static HurtEffectType GetHurtEffectType(HitEffectType type);
};

struct HitEffectInfo {
  zandrel::HurtEffectType HurtEffectType{};
  zandrel::HitEffectSet HitEffectSet;
};

struct HitEffectInfoFactory {
  // Nothing sticks to a clone.
  static std::vector<HitEffectInfo> GetHitEffectInfos(const RowResult& winner, const RowResult& loser);
  static HitEffectInfo CreateInfo(int beHitHeroId, const SkillEffect& effect);
};

class HitEffectRecorder {
 public:
  // Replaces both lists by the server's.
  void RecordFromServer();
  // Adds what the replay has just applied.
  void RecordHitEffects(PlayerType side, std::span<const HitEffectSet> effects);
  bool HasHitEffects(PlayerType side) const { return !effects_[side].empty(); }
  const std::vector<HitEffectSet>& GetEffects(PlayerType side) const { return effects_[side]; }

  void RegisterOnNeedRefresh(Callback<PlayerType> onNeedRefresh) { onNeedRefresh_ = std::move(onNeedRefresh); }
  void UnRegisterOnNeedRefresh() { onNeedRefresh_ = nullptr; }

 private:
  Inject<PlayerInfoProtocolModel> playerInfo_;
  PerPlayer<std::vector<HitEffectSet>> effects_;
  Callback<PlayerType> onNeedRefresh_;
};

class HitEffectParser {
 public:
  bool CheckHasAnyHitEffect(PlayerType side) const { return recorder_->HasHitEffects(side); }
  float GetTotalHitEffectValue(PlayerType side, HitEffectType type) const;

 private:
  Inject<HitEffectRecorder> recorder_;
};

}  // namespace zandrel
