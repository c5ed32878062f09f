// The mailbox.
#pragma once

#include <string>
#include <vector>

#include "framework/records/record.h"
#include "net/command.h"
#include "net/protocols/common/awards.h"
#include "net/protocols/common/shapes.h"

namespace zandrel {

// The mailbox is read in two steps, joined by MailID. GetMailState lists the mails with their
// state and expiry, and GetMailContent takes a list of ids and a language and answers with the
// texts and attachments. Awards are then claimed for one mail or for a list of them, and both
// claims share one answer type.
struct MailStateInfo {
  int MailID = 0;
  int State = 0;  // 1: already read
  std::string ExpiredTime;
  RECORD(MailID, State, ExpiredTime)
};

using GetMailStatePackage = PlayerRequest;
struct GetMailStateResultPackage {
  std::vector<MailStateInfo> Mails;
  RECORD(Mails)
};
using GetMailStateCommand = Command<"GetMailState", Server::App, GetMailStatePackage, GetMailStateResultPackage>;

struct MailContent {
  int MailID = 0;
  std::string Title;
  std::string Content;
  // The type is written with its namespace because the member has the same name, which hides the
  // type inside this struct.
  zandrel::AwardDefine AwardDefine;  // the attachment
  RECORD(MailID, Title, Content, AwardDefine)
};

struct GetMailContentPackage {
  std::string PlayerID;
  std::string Lang;
  std::vector<int> MailIDList;
  RECORD(PlayerID, Lang, MailIDList)
};
// Each entry carries its own MailID, so it can be matched to the request by id and not by
// position.
struct GetMailContentResultPackage {
  std::vector<MailContent> MailContentList;
  RECORD(MailContentList)
};
using GetMailContentCommand =
    Command<"GetMailContent", Server::App, GetMailContentPackage, GetMailContentResultPackage>;

struct ClaimMailAwardPackage {
  std::string PlayerID;
  int MailID = 0;
  RECORD(PlayerID, MailID)
};
using ClaimMailAwardResultPackage = AppliedAwardsAnswer;
using ClaimMailAwardCommand =
    Command<"ClaimMailAward", Server::App, ClaimMailAwardPackage, ClaimMailAwardResultPackage>;

struct ClaimAllMailAwardPackage {
  std::string PlayerID;
  // The caller names the mails to claim, so "all" means the ids in this list.
  std::vector<int> MailIDList;
  RECORD(PlayerID, MailIDList)
};
using ClaimAllMailAwardCommand =
    Command<"ClaimAllMailAward", Server::App, ClaimAllMailAwardPackage, ClaimMailAwardResultPackage>;

}  // namespace zandrel
