// An account's card skins and skill boards.
#pragma once

#include "devserver/core/realm.h"

namespace zandrel::devserver {

// For good, or for some days more. False if the account already has it for good.
bool GrantPokerSkin(Account& account, int skinId, int days = 0);
bool GrantSkillBoardSkin(Account& account, int skinId, int days = 0);

// For good, not lent.
bool OwnsPokerSkin(Account& account, int skinId);
bool OwnsSkillBoardSkin(Account& account, int skinId);

// The default skin takes over from one that has expired.
int CurrentPokerSkin(Account& account);
int CurrentSkillBoardSkin(Account& account);

}  // namespace zandrel::devserver
