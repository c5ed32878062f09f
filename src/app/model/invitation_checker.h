// The invitations of links that open the game, or reach it while it runs: friend codes ("player_tag") and a guild's
// tag ("guild_tag"), kept until the lobby takes them. They last for the process, not across a logout.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zandrel {

// The query of a link, as the invitations are read: between the first "?" and the next, pairs split at "&" and at
// their first "=", each decoded. Names compare without case; a name given twice reads as its values joined by commas.
class URLParser {
 public:
  using Pairs = std::vector<std::pair<std::string, std::string>>;  // A pair without "=" has no name.

  static Pairs ParseQueryString(std::string_view url);
  static std::string Get(const Pairs& pairs, std::string_view name);
};

class InvitationChecker {
 public:
  // So many codes wait at most; the links after them are dropped.
  static constexpr int kMaxFriendCodes = 10;

  static InvitationChecker& Instance() {
    static InvitationChecker checker;
    return checker;
  }

  void OnDeepLinkActivated(std::string_view url);
  // Each hands over what waits and forgets it.
  std::vector<std::string> TakeFriendCodes() { return std::exchange(friendCodes_, {}); }
  std::string TakeGuildTag() { return std::exchange(guildTag_, {}); }
  // A logout forgets the invitations that the player who leaves received.
  void Clear();

  const std::vector<std::string>& FriendCodes() const { return friendCodes_; }
  const std::string& GuildTag() const { return guildTag_; }

 private:
  std::vector<std::string> friendCodes_;
  std::string guildTag_;
};

}  // namespace zandrel
