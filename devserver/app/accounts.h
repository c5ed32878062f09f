// What the server knows of a player before any feature adds to it.
#pragma once

#include <string>

#include "devserver/core/realm.h"

namespace zandrel::devserver {

struct Profile {
  static constexpr int kTutorialDone = 7;

  std::string Name;
  int AvatarID = 0;  // A hero id.
  int ModifyCount = 0;
  int Lv = 1;
  int Exp = 0;
  int FeedStep = 0;
  std::string Lang;
  DateTime CreatedAt;
  RECORD(Name, AvatarID, ModifyCount, Lv, Exp, FeedStep, Lang, CreatedAt)
};

}  // namespace zandrel::devserver
