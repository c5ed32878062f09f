// The mailbox, into which other features of the server send awards.
#pragma once

#include <string_view>

#include "devserver/core/realm.h"
#include "net/protocols/common/awards.h"

namespace zandrel::devserver {

// A mail of one award, of a kind whose words the mailbox knows, that expires in a week.
void PutMail(Account& account, std::string_view kind, AwardDefine award);

// How many mails of that kind wait in the box, unclaimed and unexpired.
int CountMails(Account& account, std::string_view kind);

}  // namespace zandrel::devserver
