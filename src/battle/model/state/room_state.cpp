/*
 * Turns the server's reconnect message into the state that the battle resumes in, and works out
 * the player's role and the names to show. The recorded role feeds the spectator check, next to
 * the way the battle was entered. Names depend on the battle's mode first and fall back on what
 * the start packet said.
 */
#include "battle/model/state/room_state.h"

#include "app/model/tutorial_name.h"
#include "battle/model/state/player_info.h"
#include "framework/localization/localization.h"

namespace zandrel {
namespace {

BattleState BattleStateOf(const ConnectionState& connection) {
  switch (static_cast<GameState>(connection.GameState)) {
    case GameState::None:
      // Without a game yet, the waiting flag alone tells a player in the queue from one who is
      // doing nothing.
      return connection.WaitingForMatch ? BattleState::Matching : BattleState::None;
    case GameState::WaitingForStart:
      return BattleState::Matching;
    case GameState::IntroPlayers:  // Whoever comes back skips the intro.
    case GameState::WaitingForPlayerPickCards:
      return BattleState::DeployCard;
    case GameState::PlayRoundBattleResult:
      return BattleState::RoundBattleResult;
    case GameState::GameOver:
      return BattleState::EndBattleGame;
  }
  // The state arrives as a plain number, so one that matches no case ends here as None.
  return BattleState::None;
}

}  // namespace

void ReconnectGameLocalModel::RecordFromServer(const ReconnectGameResultPacket& packet) {
  inBattle_ = packet.ConnectionState.InBattle;
  waitingForMatch_ = packet.ConnectionState.WaitingForMatch;
  gameMode_ = static_cast<GameMode>(packet.ConnectionState.GameMode);
  battleState_ = BattleStateOf(packet.ConnectionState);
  roomRoleType_ = packet.Role;
}

bool BattleRoleTypeParser::CheckSelfIsSpectate() const {
  // Either source is enough: a spectator may have chosen to watch on entering or have come back
  // into that role.
  return entry_->GetOpponentType() == BattleOpponentType::Spectate ||
         reconnect_->GetRoomRoleType() == RoomRoleType::Spectate;
}

std::vector<std::string> EnterSpectatingProtocolModel::GetNames(int playerIndex) const {
  std::vector<std::string> names;
  for (const SpectatorInfo& spectator : spectators_) {
    if (spectator.WatchIndex == playerIndex) names.push_back(spectator.Name);
  }
  return names;
}

std::string PlayerNameParser::GetPlayerName(PlayerType side) const {
  const std::string& recorded = playerInfo_->GetPlayerInfo(side).PlayerName;
  if (side == PlayerType::Self) return entry_->CheckIsTutorialMode() ? TutorialName::GetName() : recorded;
  if (entry_->CheckIsTrainingMode() || entry_->CheckIsTutorialMode()) {
    return texts_->GetTextByKey("TrainingModeOpponentName");
  }
  // Whether the name hook is set is tested before it is called. An empty name falls through to the
  // checks below, and in the end to the recorded name.
  if (playerInfo_->CheckPlayerIsMonster(side) && modes_->StrongholdName) {
    std::string name = modes_->StrongholdName(playerInfo_->StrongholdState().StrongholdID);
    if (!name.empty()) return name;
  }
  if (entry_->CheckIsChallengeMode() && modes_->IsChallengeAgainstAI(entry_->GetChallengeId())) {
    return texts_->GetTextByKey("HeroCountryDemon");
  }
  return recorded;
}

}  // namespace zandrel
