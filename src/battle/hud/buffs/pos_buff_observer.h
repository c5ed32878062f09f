// Through this the replay's phases ask for the effects of the buffs that lie on the rows.
#pragma once

#include <vector>

#include "battle/model/records/round_result.h"
#include "engine/base/callback.h"

namespace zandrel {

// Holds one callback for each kind of event and calls it directly, so the handler has run by the
// time the On... method returns.
class PosBuffObserver {
 public:
  static constexpr bool kAutoBind = true;
  using Types = std::vector<PosBuffType>;

  // The handler gets the caller's own list by reference; a handler that plays it later must keep a
  // copy.
  void OnPlayMultiPosBuffEffect(PlayerType side, const Types& types) const { onPlayMulti_(side, types); }
  void OnPlaySinglePosBuffEffect(PlayerType side, PosBuffType type, RowType row, int shiftPosUnit) const {
    onPlaySingle_(side, type, row, shiftPosUnit);
  }
  void OnGetPosBuff(PlayerType side, const SkillEffect& effect, PosBuffType type) const { onGet_(side, effect, type); }

  // Assignment replaces the earlier callback, so the last one registered is the one that hears the
  // event. The same holds for the two below.
  void RegisterOnPlayMultiPosBuffEffect(Callback<PlayerType, const Types&> action) { onPlayMulti_ = std::move(action); }
  void RegisterOnPlaySinglePosBuffEffect(Callback<PlayerType, PosBuffType, RowType, int> action) {
    onPlaySingle_ = std::move(action);
  }
  void RegisterOnGetPosBuff(Callback<PlayerType, const SkillEffect&, PosBuffType> action) {
    onGet_ = std::move(action);
  }

 private:
  Callback<PlayerType, const Types&> onPlayMulti_;
  Callback<PlayerType, PosBuffType, RowType, int> onPlaySingle_;
  Callback<PlayerType, const SkillEffect&, PosBuffType> onGet_;
};

}  // namespace zandrel
