// The battle's tuning values. Inject them; a scene that wants others binds its own constants.
#pragma once

#include "engine/base/math.h"

namespace zandrel {

struct LimitValueDefine {
  static constexpr bool kAutoBind = true;

  float IncAtkMultiLimit = 10;
  int SwitchPokerLimit = 50;
  int ManaLimit = 1000;
  int RevengeLimit = 100000;
  int WinStarLimit = 30;
};

struct HeroAttackTextColorDefine {
  static constexpr bool kAutoBind = true;

  Color NormalColor{0.96f, 0.95f, 0.89f, 1};
  Color BuffColor{0.53f, 0.93f, 0.57f, 1};
  Color NerfColor{1, 0.42f, 0.39f, 1};
};

struct SurrenderDefine {
  static constexpr bool kAutoBind = true;

  int CanSurrenderRound = 2;  // Rounds count from 1.
};

struct TeamBuffTimingDefine {
  static constexpr bool kAutoBind = true;

  float DelayDuration = 0.5f;
};

}  // namespace zandrel
