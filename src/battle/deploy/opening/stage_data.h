// The server sends only the values that hold after a round's opening. This works out the steps that led to them.
#pragma once

#include "battle/model/values/deploy_values.h"
#include "framework/inject/inject.h"

namespace zandrel {

class DrawEffectParser;
class HitEffectParser;
class PlayerInfoProtocolModel;
class RoundBattleResultProtocolModel;
class RoundCountsParser;

using OpeningData = PerPlayer<StartNewRoundTweeningData>;

class StartNewRoundTweeningDataBuilder {
 public:
  OpeningData BuildData() const;

 private:
  using Data = StartNewRoundTweeningData;

  Data Build_(PlayerType side) const;
  // Every stage starts and ends on the server's values.
  Data AtRest_(PlayerType side) const;
  void SetStart_(Data& data) const;
  void SetAmounts_(Data& data) const;
  void SetStages_(Data& data) const;

  Inject<PlayerInfoProtocolModel> playerInfo_;
  Inject<RoundBattleResultProtocolModel> lastResult_;
  Inject<DrawEffectParser> drawEffects_;
  Inject<HitEffectParser> hitEffects_;
  Inject<RoundCountsParser> rounds_;
};

}  // namespace zandrel
