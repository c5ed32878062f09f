// Whether a purchase's rewards are still playing on the store page, which holds its news back meanwhile.
#pragma once

namespace zandrel {

class StorePageStayLocalModel {
 public:
  static constexpr bool kAutoBind = true;

  void StartPerform() { isPerforming_ = true; }
  void EndPerform() { isPerforming_ = false; }
  bool IsPerforming() const { return isPerforming_; }

 private:
  bool isPerforming_ = false;
};

}  // namespace zandrel
