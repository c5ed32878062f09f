// What the guilds ask of the guild war about their members.
#pragma once

#include "devserver/core/realm.h"

namespace zandrel::devserver {

// A member's uploaded battles and damage in the running season of the war.
struct WarRecord {
  int Battles = 0;
  int Damage = 0;
};
WarRecord WarRecordOf(Account& account);

}  // namespace zandrel::devserver
