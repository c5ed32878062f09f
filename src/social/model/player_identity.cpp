/*
 * Keeps the cards in a vector searched by friend code; adding one first drops the entry with the
 * same code, so a lookup finds the newest.
 */
#include "social/model/player_identity.h"

#include "engine/base/checked.h"

namespace zandrel {

// Points into the vector, so adding a card may invalidate it; null when the code has no entry.
const PlayerIdentityData* PlayerIdentityLocalModel::FindIdentityData(std::string_view friendCode) const {
  return FindBy(identities_, &PlayerIdentityData::FriendCode, friendCode);
}

PlayerIdentityData PlayerIdentityLocalModel::GetIdentityDataByFriendCode(std::string_view friendCode) const {
  const PlayerIdentityData* data = FindIdentityData(friendCode);
  return data ? *data : PlayerIdentityData{};
}

void PlayerIdentityLocalModel::AddIdentityDataFromProtocol(PlayerIdentityData data) {
  std::erase_if(identities_, [&](const PlayerIdentityData& old) { return old.FriendCode == data.FriendCode; });
  identities_.push_back(std::move(data));
}

}  // namespace zandrel
