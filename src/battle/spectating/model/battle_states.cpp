/*
 * Turns the server's state texts into player states and looks them up by tag. A text holds a
 * prefix and the tag, then '#', then game mode, room and player index parted by ':'. Texts of that
 * shape go through FromValues and the others through Fallback, so that each text yields a state.
 * Lookups read the last answer recorded in the model.
 */
#include "battle/spectating/model/battle_states.h"

#include <algorithm>

#include "app/model/account_info.h"
#include "framework/text/strings.h"

namespace zandrel {
namespace {

// Bit n stands for the game mode n - 1: none, tutorials, training and debugging are never shown to others.
constexpr unsigned kUnwatchableModes = 0x829;
// The mask's highest set bit is 11, so modes above 10 pass it unhindered.
constexpr int kModeBits = 12;

bool IsGameModeNotValid(bool canJoinGuildWar, GameMode gameMode) {
  const int bit = static_cast<int>(gameMode) + 1;
  // The range is checked first, since shifting by a negative or too large a count is undefined.
  // Mode 2 gives bit 3, and 0x829 >> 3 is 0x105, which is odd, so it can't be watched. Mode 1
  // gives bit 2 and 0x20A, which is even, so it passes.
  if (bit >= 0 && bit < kModeBits && (kUnwatchableModes >> bit & 1U) != 0) return true;
  return gameMode == GameMode::GuildWarMode && !canJoinGuildWar;
}

// Mode, room and index keep their defaults, so such a player can't be watched.
PlayerBattleStateInfo Fallback(const std::string& playerTag, BattleStateType state) {
  return {.PlayerTag = playerTag, .StateType = state, .IsOnline = state != BattleStateType::Offline};
}

PlayerBattleStateInfo FromValues(const SerachBattleStateData& searchData, const std::string& playerTag,
                                 const std::vector<std::string>& values) {
  // The caller has made sure that there are three values. One that doesn't read as a number
  // becomes -1.
  PlayerBattleStateInfo info{.PlayerTag = playerTag,
                             .GameMode = static_cast<GameMode>(TryParseInt(values[0]).value_or(-1)),
                             .RoomID = TryParseLong(values[1]).value_or(-1),
                             .PlayerIndex = TryParseInt(values[2]).value_or(-1)};
  // A known mode means a battle, whatever the room says. Without one, room and index must both be
  // -1 for the player to count as online; a leftover room 7 leaves the state at its default,
  // offline.
  if (info.GameMode != GameMode::Undefined) {
    info.StateType = BattleStateType::InBattle;
  } else if (info.RoomID == -1 && info.PlayerIndex == -1) {
    info.StateType = BattleStateType::Online;
  }
  info.IsOnline = info.StateType != BattleStateType::Offline;
  info.IsInBattle = info.StateType == BattleStateType::InBattle;
  info.CanSpectate = info.IsInBattle && !IsGameModeNotValid(searchData.CanJoinGuild, info.GameMode);
  return info;
}

}  // namespace

PlayerBattleStateInfo GetPlayerBattleStatesParser::GetPlayerBattleStateInfo(const std::string& playerTag) const {
  const auto& infos = model_->GetPlayerBattleStateInfos();
  const auto found = std::ranges::find(infos, playerTag, &PlayerBattleStateInfo::PlayerTag);
  if (found != infos.end()) return *found;
  const bool isSelf = playerTag == account_->FriendInviteCode;
  return Fallback(playerTag, isSelf ? BattleStateType::Online : BattleStateType::Offline);
}

std::vector<PlayerBattleStateInfo> GetPlayerBattleStatesParser::ParsePlayerBattleStateInfoFromServer(
    const SerachBattleStateData& searchData, const GetPlayerBattleStatesResultPackage& package) {
  std::vector<PlayerBattleStateInfo> infos;
  infos.reserve(package.States.size());
  for (const std::string& state : package.States) infos.push_back(ParsePlayerBattleStateInfo(searchData, state));
  return infos;
}

PlayerBattleStateInfo GetPlayerBattleStatesParser::ParsePlayerBattleStateInfo(const SerachBattleStateData& searchData,
                                                                              const std::string& battleStateText) {
  // Without the prefix there is no telling where a tag starts, so the state carries an empty one.
  if (!battleStateText.starts_with(kOnlineStatePrefix)) return Fallback("", BattleStateType::Offline);
  const std::vector<std::string> pieces = Split(battleStateText, '#');
  const std::string playerTag = pieces[0].substr(kOnlineStatePrefix.size());
  // A missing or a second '#' makes the count differ from two, and the player is offline under the
  // tag that was read.
  if (pieces.size() == 2) {
    const std::vector<std::string> values = Split(pieces[1], ':');
    if (values.size() == 3) return FromValues(searchData, playerTag, values);
  }
  return Fallback(playerTag, BattleStateType::Offline);
}

}  // namespace zandrel
