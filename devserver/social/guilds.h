// What other features of the local server may ask of the guilds.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "devserver/core/realm.h"
#include "net/protocols/account/profile.h"

namespace zandrel::devserver {

struct GuildSketch {
  std::string Tag;
  std::string Name;
  int BadgeID = 0;
  std::vector<std::string> MemberIds;  // Oldest first.
};

// None when the account is in no guild.
std::optional<GuildSketch> GuildOfAccount(Account& account);
std::optional<GuildSketch> GuildByTag(Realm& realm, std::string_view tag);
// The guild on the account's identity card: an empty tag when he is in none.
IdentityGuildInfo IdentityGuildOf(Account& account);
// A guild open to all that `leader` founds, paying its price; its tag.
std::string FoundGuild(Account& leader, const std::string& name);
// The account joins the guild as a member.
void JoinGuild(Account& account, std::string_view tag);
// A notification in the guild's chat.
void NotifyGuild(Realm& realm, std::string_view tag, std::string content);

}  // namespace zandrel::devserver
