// The rating, from E to SS, of the damage done to a stronghold in one battle.
#pragma once

#include <vector>

#include "framework/files/sprite_table.h"
#include "framework/inject/inject.h"
#include "framework/records/enum_names.h"
#include "net/protocols/guild/war_defines.h"
#include "net/steps.h"

namespace zandrel {

enum class DamageRank { E, D, C, B, A, S, SS };
ENUM_NAMES(DamageRank, E, D, C, B, A, S, SS)

struct DamageRankData {
  DamageRank Rank{};
  int Bottom = 0;
  int Ceiling = 0;  // Included.
};

class GetStrongholdDamageRankDefineLocalModel {
 public:
  static constexpr bool kAutoBind = true;

  void SetRankDefines(std::vector<DamageRankDefine> defines);
  const std::vector<DamageRankData>& GetSortedRankDefine() const { return ranks_; }

 private:
  std::vector<DamageRankData> ranks_;
};

class GetStrongholdDamageRankDefineQueueCommand : public RequestStep<GetStrongholdDamageRankDefineCommand> {
  void Store_(const Result& result) override { model_->SetRankDefines(result.Defines); }

  Inject<GetStrongholdDamageRankDefineLocalModel> model_;
};

// A damage that no band holds is logged, and rated E.
class DamageRankParser {
 public:
  static constexpr bool kAutoBind = true;

  DamageRank GetRankByScore(int damage) const { return Band_(damage).Rank; }
  // How far the damage has come through its band.
  float GetPercentageValue(int damage) const;
  Sprite GetRankSprite(DamageRank rank) const { return sprites_.Get(rank); }
  Sprite GetRankSprite(int damage) const { return GetRankSprite(GetRankByScore(damage)); }

 private:
  DamageRankData Band_(int damage) const;

  Inject<GetStrongholdDamageRankDefineLocalModel> defines_;
  SpriteTable sprites_{"social/damage_ranks", "Can not find the sprite of damage rank {0}", LogLevelEnum::Fatal};
};

}  // namespace zandrel
