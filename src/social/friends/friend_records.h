// What the friend panel's callers and its screens pass: a row of the list, and the panel's pages.
#pragma once

#include <string>

#include "engine/sprites/sprite.h"

namespace zandrel {

// What a row shows.
struct FriendCardData {
  bool IsSelf = false;
  std::string FriendCode;
  std::string Name;
  Sprite Avatar;
  int Trophies = 0;
  std::string LoginTime;  // Online, or how long ago; nothing on the player's own row.
  bool IsOnline = false;
  bool CanSpectate = false;
};

enum class FriendPanelTag { InvitePage, FriendListPage };

}  // namespace zandrel
