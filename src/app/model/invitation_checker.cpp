/*
 * Takes invitations out of a link: the query is split into decoded pairs, the two invitation names
 * are looked up among them, and what is found is stored until it is taken or cleared. Friend codes
 * queue up to their bound, while a guild tag replaces the one before it.
 */
#include "app/model/invitation_checker.h"

#include <algorithm>
#include <cctype>

#include "app/model/web_addresses.h"
#include "engine/base/checked.h"
#include "engine/base/log.h"

namespace zandrel {
namespace {

bool SameName(std::string_view one, std::string_view other) {
  return std::ranges::equal(one, other, [](char a, char b) {
    // The casts matter for bytes above 127: a negative char is outside what std::tolower accepts.
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
  });
}

}  // namespace

URLParser::Pairs URLParser::ParseQueryString(std::string_view url) {
  Pairs pairs;
  const size_t start = url.find('?');
  if (start == std::string_view::npos) return pairs;
  std::string_view query = url.substr(start + 1);
  query = query.substr(0, query.find('?'));
  if (query.empty()) return pairs;
  size_t position = 0;
  while (true) {
    // With no further "&", find gives npos and the minimum turns it into the query's end, which is
    // also what ends the loop. A trailing "&", as in "a=1&", yields one more pair, empty on both
    // sides.
    const size_t end = std::min(query.find('&', position), query.size());
    const std::string_view stretch = query.substr(position, end - position);
    const size_t equals = stretch.find('=');
    if (equals == std::string_view::npos) {
      pairs.emplace_back("", UnescapeUrlValue(stretch));
    } else {
      // Splitting comes before decoding, so an escaped "&" or "=" inside a value stays part of
      // that value.
      pairs.emplace_back(UnescapeUrlValue(stretch.substr(0, equals)), UnescapeUrlValue(stretch.substr(equals + 1)));
    }
    if (end == query.size()) break;
    position = end + 1;
  }
  return pairs;
}

std::string URLParser::Get(const Pairs& pairs, std::string_view name) {
  std::string value;
  bool isFound = false;
  for (const auto& [pairName, pairValue] : pairs) {
    if (pairName.empty() || !SameName(pairName, name)) continue;
    // "player_tag=A&PLAYER_TAG=B" gives "A,B". The flag, not the value's emptiness, decides on the
    // comma, so an empty first value still counts: "x=&x=B" gives ",B".
    value += (isFound ? "," : "") + pairValue;
    isFound = true;
  }
  return value;
}

void InvitationChecker::OnDeepLinkActivated(std::string_view url) {
  Log(LogLevelEnum::Debug, "===================DeepLink===================");
  Log(LogLevelEnum::Debug, url);
  Log(LogLevelEnum::Debug, "==============================================");
  const URLParser::Pairs pairs = URLParser::ParseQueryString(url);
  const std::string friendCode = URLParser::Get(pairs, "player_tag");
  if (!friendCode.empty()) {
    if (Count(friendCodes_) < kMaxFriendCodes) {
      friendCodes_.push_back(friendCode);
    } else {
      LogWarn("Too many invitation links wait; this one is dropped");
    }
  }
  // A link without a guild tag leaves the one that waits.
  if (const std::string guildTag = URLParser::Get(pairs, "guild_tag"); !guildTag.empty()) guildTag_ = guildTag;
}

void InvitationChecker::Clear() {
  friendCodes_.clear();
  guildTag_.clear();
}

}  // namespace zandrel
