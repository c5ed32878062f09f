/*
 * Loads the spin shapes, draws one to suit the slot that the server drew, and turns slots and
 * turns into angles. Loading throws on an unknown ease or an empty list, so a loaded table has a
 * shape to draw for either kind of slot. The angle helpers keep no state.
 */
#include "modes/coin_event/model/wheel_spin.h"

#include <cmath>
#include <numeric>
#include <stdexcept>

#include "engine/assets/fields.h"
#include "framework/random/random.h"

namespace zandrel {
namespace {

Ease EaseOf(const Fields& item, std::string_view name) {
  const std::optional<Ease> ease = ParseEase(item.String(name));
  if (!ease) throw std::invalid_argument("Unknown ease " + item.String(name));
  return *ease;
}

std::vector<WheelEasingData> ShapesOf(const Fields& asset, std::string_view list) {
  std::vector<WheelEasingData> shapes;
  for (const Fields& item : asset.List(list)) {
    shapes.push_back({.Weight = item.Int("weight"),
                      .ChargeUpAngle = item.Float("chargeUpAngle"),
                      .ChargeUpDuration = item.Float("chargeUpDuration"),
                      .ChargeUpEase = EaseOf(item, "chargeUpEase"),
                      .TurnRounds = item.Int("turnRounds"),
                      .TurnDuration = item.Float("turnDuration"),
                      .TurnEase = EaseOf(item, "turnEase"),
                      .WheelSoundType = ParseEnum<WheelSoundType>(item.String("sound"))});
  }
  if (shapes.empty()) throw std::invalid_argument(std::string("The wheel needs a shape in ") + std::string(list));
  return shapes;
}

}  // namespace

WheelEasingDataTable WheelEasingDataTable::Load() {
  const Fields asset = DataAsset("modes/wheel_easing");
  return {ShapesOf(asset, "GoodAwards"), ShapesOf(asset, "BadAwards")};
}

WheelEasingData WheelEasingDataBuilder::DrawData(int resultSlotId) const {
  if (!table_) throw std::logic_error("The wheel has no easing table");
  const std::vector<WheelEasingData>& shapes = CheckIsGoodAward_(resultSlotId) ? table_->GoodAwards : table_->BadAwards;
  int sum = 0;
  // Negative weights count as 0 here and in Pick alike, or the rolls would not fit the list.
  for (const WheelEasingData& shape : shapes) sum += std::max(shape.Weight, 0);
  return Pick(shapes, Random::Range(1, sum + 1));
}

WheelEasingData WheelEasingDataBuilder::Pick(const std::vector<WheelEasingData>& shapes, int roll) {
  if (shapes.empty()) throw std::invalid_argument("The wheel has no shape to draw");
  for (const WheelEasingData& shape : shapes) {
    // With weights 3, 0 and 2, rolls 1 to 3 take the first shape and 4 and 5 the third; weight 0
    // is passed over.
    roll -= std::max(shape.Weight, 0);
    if (roll < 1) return shape;
  }
  return shapes.front();
}

float WheelStop::TargetAngle(int slotId, int turnRounds, float offset) const {
  // Slot 3 of ten after 5 turns gives 108 - 1800 = -1692 before the offset, which NormalisedAngle
  // brings back to 108.
  return static_cast<float>(slotId) * SlotAngle - static_cast<float>(turnRounds) * 360.f + offset;
}

WheelStop BetWheelStop(int slotCount) {
  // Eight slots are 45 degrees wide with an offset up to 15.75, under half a slot; a count of 0
  // avoids the division.
  return {.SlotAngle = slotCount > 0 ? 360.f / static_cast<float>(slotCount) : 0.f, .OffsetShare = 0.35f};
}

float NormalisedAngle(float degrees) {
  const float angle = std::fmod(degrees, 360.f);
  const float positive = angle < 0 ? angle + 360.f : angle;
  // A tiny negative angle plus 360 can round to 360 itself in a float, which the range leaves out.
  return positive >= 360.f ? 0.f : positive;
}

}  // namespace zandrel
