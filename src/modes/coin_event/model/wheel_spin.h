// How both wheels of the coin event spin onto the slot that the server drew: a short charge-up swing, then whole turns
// that come to rest inside the slot. The shapes are drawn by weight from a designers' table, good slots (even ids) from
// one list and bad ones (odd ids) from the other.
#pragma once

#include <vector>

#include "engine/animation/easing.h"
#include "framework/records/enum_names.h"

namespace zandrel {

enum class WheelSoundType { ActivitySlot_06 = 0, ActivitySlot_09 = 1 };
ENUM_NAMES(WheelSoundType, ActivitySlot_06, ActivitySlot_09)

struct WheelEasingData {
  int Weight = 0;
  float ChargeUpAngle = 0;
  float ChargeUpDuration = 0;
  Ease ChargeUpEase = Ease::Linear;
  int TurnRounds = 0;
  float TurnDuration = 0;
  Ease TurnEase = Ease::Linear;
  zandrel::WheelSoundType WheelSoundType = WheelSoundType::ActivitySlot_06;
};

// Data asset "modes/wheel_easing": lists GoodAwards and BadAwards, each shape an item of the fields above.
struct WheelEasingDataTable {
  std::vector<WheelEasingData> GoodAwards;
  std::vector<WheelEasingData> BadAwards;

  static WheelEasingDataTable Load();
};

class WheelEasingDataBuilder {
 public:
  void SetEasingTable(const WheelEasingDataTable* table) { table_ = table; }
  // By weight, with `roll` from 1 to the sum of the list's weights; the first shape when all weigh 0.
  WheelEasingData DrawData(int resultSlotId) const;
  static WheelEasingData Pick(const std::vector<WheelEasingData>& shapes, int roll);

 private:
  static bool CheckIsGoodAward_(int resultSlotId) { return resultSlotId % 2 == 0; }

  const WheelEasingDataTable* table_ = nullptr;
};

// Where a spin stops, in degrees anticlockwise: clockwise turns, then the slot's place give or take `OffsetShare` of a
// slot's width. `SlotAngle` 0 leaves only the turns.
struct WheelStop {
  float SlotAngle = 0;
  float OffsetShare = 0;  // Of the slot's width, each way.

  float MaxOffset() const { return SlotAngle * OffsetShare; }
  float TargetAngle(int slotId, int turnRounds, float offset) const;
};

// The lucky wheel's ten slots, and a bet wheel's as many as it has: the slices share the circle evenly, and a spin
// stops on the slice as it is drawn, however many there are.
constexpr WheelStop kLuckyWheelStop{36, 13.f / 36};
WheelStop BetWheelStop(int slotCount);

// A rotation between 0 (included) and 360.
float NormalisedAngle(float degrees);

}  // namespace zandrel
