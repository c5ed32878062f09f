// The main scene's loop, and the orders in which it sets its features up and ticks them.
#pragma once

#include "framework/inject/composition_root.h"

namespace zandrel {

class MainSceneLoop : public ISceneLoop {
 public:
  void SetUp() override;
  void OnUpdate(float deltaTime) override;
};

// Tells the lobby page's buttons and menu entries which features they open.
struct LobbySetter {
  static void SetUp();
};

}  // namespace zandrel
