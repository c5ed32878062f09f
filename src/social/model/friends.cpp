/*
 * Looks codes up in the stored friend list, and sifts a link's codes against it.
 */
#include "social/model/friends.h"

#include <algorithm>

#include "engine/base/checked.h"
#include "engine/text/unicode.h"

namespace zandrel {

bool GetFriendListProtocolModel::IsFriend(std::string_view friendCode) const {
  return std::ranges::any_of(friendList_, [&](const FriendInfo& info) { return info.FriendCode == friendCode; });
}

std::vector<std::string> FilterLinkFriendCodes(const std::vector<std::string>& codes, std::string_view ownCode,
                                               const GetFriendListProtocolModel& friends) {
  std::vector<std::string> kept;
  for (const std::string& code : codes) {
    const bool isWorthIt = Utf16Length(code) == kFriendCodeLength && code != ownCode && !friends.IsFriend(code);
    // The first of two equal codes stays and the link's order is kept: of three valid codes A, B,
    // A, the result is A, B.
    if (isWorthIt && !Contains(kept, code)) kept.push_back(code);
  }
  return kept;
}

}  // namespace zandrel
