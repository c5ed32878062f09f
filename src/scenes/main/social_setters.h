// Connects the identity card, the emoticon bag, the mailbox, the guild page and the friend panel to the main scene's
// other features.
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

// The guild page of the Community page and its panels, and what a change of membership refreshes.
struct GuildLobbySetter {
  static void SetUp();
  static void OnUpdate(float deltaTime);
  static void RefreshGuildHint();
};

struct FriendPanelSetter {
  static void SetUp();
  static void OnUpdate(float deltaTime);
};

}  // namespace zandrel
