// Gains that fly across the screen to where they are counted: coins, stars, trophies and the like.
#pragma once

#include <map>
#include <string>

#include "framework/inject/inject.h"
#include "framework/view/view.h"
#include "rewards/model/award_types.h"

namespace zandrel {

struct FlyingResourceData {
  bool NeedAppearSlotAnim = false;  // The flight brings a counter of its own, which the three numbers are for.
  FlyingResourceType ResourceType = FlyingResourceType::Credit;
  int StartNumber = 0;
  int TargetNumber = 0;
  int FlyItemAmount = 0;  // No more fly than the template holds.
  int LimitNumber = 0;
  // The counter's own place is under a screen's header, which keeps its title: the flight ends below the header.
  bool BelowHeader = false;
};

struct FlyingResourceSetting {
  std::string Icon;
  Vec2 Target;  // from the middle of the stage
  float Duration = 0;
  float FirstItemArriveTargetDuration = 0;
  float CloseBarDuration = 0;  // at the end of the flight

  float AddingDuration() const { return Duration - FirstItemArriveTargetDuration - CloseBarDuration; }
};

// content/data/lobby/flying_resources.xml
class PerformFlyingResourceTable {
 public:
  static constexpr bool kAutoBind = true;

  PerformFlyingResourceTable();
  // A type without a row gets a blank, whose flight takes no time.
  FlyingResourceSetting GetSetting(FlyingResourceType type) const;
  // How far a flight that ends below a screen's header lands from its setting's target.
  Vec2 BelowHeaderShift() const { return belowHeaderShift_; }

 private:
  std::map<FlyingResourceType, FlyingResourceSetting> settings_;
  Vec2 belowHeaderShift_;
};

// `Inject<ILazyViewFactory<PerformFlyingResourceView>>`. Any number of flights may play at once. Times are in seconds
// from a flight's start.
class PerformFlyingResourceView : public UIViewBase {
 public:
  void PlayFlyingResource(const FlyingResourceData& data);

  float GetArriveTargetPassingTime(FlyingResourceType type) const;
  // How long the count runs, from the first arrival on.
  float GetAddingPerformDuration(FlyingResourceType type) const;
  float GetResourceFlyEndPassingTime(FlyingResourceType type) const;

 private:
  Inject<PerformFlyingResourceTable> table_;
};

}  // namespace zandrel
