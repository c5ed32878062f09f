// Connects the identity card, and later the friend panel and the mailbox, to the main scene's other features.
#pragma once

namespace zandrel {

struct PlayerIdentitySetter {
  static void SetUp();
};

struct EmoticonBagSetter {
  static void SetUp();
};

struct MailSetter {
  static void SetUp();
};

struct FriendPanelSetter {
  static void SetUp();
  static void OnUpdate(float deltaTime);
};

}  // namespace zandrel
