// What a new day, a change of focus and a web page's links mean to the main scene's features.
#pragma once

namespace zandrel {

class Kernel;

// Sign-in, purchases, ads, the web view and the language panel.
void AppServicesModule(Kernel& kernel);

struct StartTheDaySetter {
  static void SetUp();
  static void OnUpdate(float deltaTime);
};

struct ApplicationFocusSetter {
  static void SetUp();
};

// A write whose answer went unheard, read again before the server had done it, is read again as the player goes to
// another page, as the game comes back from the background and as the lobby comes back after a battle.
struct UnsettledWritesSetter {
  static void SetUp();
};

struct WebSetter {
  static void SetUp();
};

}  // namespace zandrel
