// The cover that lies over a "watch an advert" button while it cools down.
#pragma once

#include <string>

#include "engine/widgets/box.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

// None: an advert may be watched. Minute: the pause after one. Hour: the hourly limit is reached.
enum class AdsButtonState { None, Minute, Hour };

struct AdsButtonStateData {
  AdsButtonState WatchType = AdsButtonState::None;
  std::string Time;
  float MaskPercentage = 0;
};

struct AdsButtonViewData {
  AdsButtonStateData InCDStateData;
  bool NoAD = false;  // The player holds the card that spares adverts.
};

// Template: ui/ads_cool_down. It swallows the button's taps.
class AdsInCDButtonView : public UIViewBase {
 public:
  void SetData(const AdsButtonStateData& stateData);

 private:
  Child<Box> mask_{this, "mask"};
  Child<UITextView> time_{this, "time"};
};

}  // namespace zandrel
