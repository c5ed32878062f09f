// Marks what stands over the screen below it and takes its taps, as a dialog's scrim does. Each one that shows counts
// as an opening, so that what was shown before it and floats over every screen, a toast, can give way to it.
#pragma once

#include <cstdint>

#include "engine/scene/component.h"

namespace zandrel {

class Modal : public Component {
 public:
  // Grows by one each time a modal shows, in any world.
  static std::uint64_t Openings() { return openings_; }
  // Which of them this one's latest showing was.
  std::uint64_t Opening() const { return opening_; }

 protected:
  void OnEnable_() override { opening_ = ++openings_; }

 private:
  static inline std::uint64_t openings_ = 0;
  std::uint64_t opening_ = 0;
};

}  // namespace zandrel
