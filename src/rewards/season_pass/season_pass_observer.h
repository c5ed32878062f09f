// How the new-season flow asks the season pass to fetch the new season's road.
#pragma once

#include "engine/base/callback.h"

namespace zandrel {

class SeasonPassObserver {
 public:
  static constexpr bool kAutoBind = true;

  void RegisterUpdateSeasonPassDefine(Callback<Callback<>> action) { updateSeasonPassDefine_ = std::move(action); }
  // Without the season pass, `onEnd` never runs.
  void UpdateSeasonPassDefine(Callback<> onEnd) { updateSeasonPassDefine_(std::move(onEnd)); }

 private:
  Callback<Callback<>> updateSeasonPassDefine_;
};

}  // namespace zandrel
