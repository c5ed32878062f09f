// Three small views that many screens carry: a bar with milestones, a skip button and a spinning element.
#pragma once

#include <vector>

#include "engine/widgets/box.h"
#include "framework/view/view.h"
#include "ui/widgets/button_view.h"

namespace zandrel {

// Fills the box "fill" in straight lines from milestone to milestone. Both values rise from one to the next:
// <List name="datas"> <Item targetExp="0.25" targetDrawCount="10"/> ... </List>
class ExpBarView : public UIViewBase {
 public:
  // One count for each milestone; any other number of them changes nothing.
  void SetTargetDrawCount(const std::vector<int>& drawCountDatas);
  void UpdateExp(int drawCount);
  void UpdateInfo(float exp);

 private:
  struct ExpBarData {
    float TargetExp = 0;
    int TargetDrawCount = 0;
  };

  void SetUpHook_() override;
  void CheckMilestones_() const;
  void Report_(std::string_view problem) const;

  Child<Box> expBar_{this, "fill"};
  std::vector<ExpBarData> datas_;
};

// Hidden after set-up. Its button is the descendant "skip".
class SkipButtonView : public UIViewBase {
 public:
  void RegisterOnClickSkipButtonEvent(Callback<> action);

 protected:
  void SetUpHook_() override { Hide(); }

 private:
  Child<UIButtonView> skipButton_{this, "skip"};
};

// Turns its object anticlockwise by <Fields rotate="90"/> degrees a second.
class Rotate : public Component {
 private:
  void OnWake_() override;
  void OnUpdate_(float deltaTime) override;

  float rotate_ = 0;
};

}  // namespace zandrel
