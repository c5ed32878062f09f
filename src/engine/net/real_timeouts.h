// Whether the network clients give up by the machine's own clock. Under a simulated clock they must not: a slow frame
// would look like a lost connection.
#pragma once

namespace zandrel {

class RealTimeouts {
 public:
  // On the main thread. Holds for the requests and connections that are started afterwards.
  static void SetEnabled(bool enabled) { enabled_ = enabled; }
  static bool AreEnabled() { return enabled_; }

 private:
  static inline bool enabled_ = true;
};

}  // namespace zandrel
