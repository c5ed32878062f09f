// The phase that the battle room is in, who is in the room in which role, and what the sides are called.
#pragma once

#include <string>
#include <vector>

#include "battle/model/battle_entry.h"
#include "battle/model/battle_mode_hooks.h"
#include "battle/model/records/server_packets.h"
#include "framework/inject/inject.h"

namespace zandrel {

// Declarations are enough for the injected fields below; room_state.cpp includes the full types
// where it calls them.
class LocalizationTextDefineModel;
class PlayerInfoProtocolModel;

// The names are listed a second time in ENUM_NAMES, so a new state has to be added to both lists.
enum class BattleState { None, Matching, IntroPlayers, DeployCard, RoundBattleResult, EndBattleGame };
ENUM_NAMES(BattleState, None, Matching, IntroPlayers, DeployCard, RoundBattleResult, EndBattleGame)

class BattleMainStateModel {
 public:
  // Takes any state from any other; the order of the phases is up to the callers.
  void SetState(BattleState state) { currentState_ = state; }
  BattleState GetCurrentState() const { return currentState_; }

 private:
  BattleState currentState_ = BattleState::None;
};

// Where the server last said that the battle stands.
class ReconnectGameLocalModel {
 public:
  // Assigns a fresh object, so each field returns to the default written at its declaration. A new
  // field needs a default there too.
  void Initialize() { *this = {}; }
  void RecordFromServer(const ReconnectGameResultPacket& packet);

  bool IsInBattle() const { return inBattle_; }
  bool IsWaitingForMatch() const { return waitingForMatch_; }
  GameMode GetGameMode() const { return gameMode_; }
  BattleState GetBattleState() const { return battleState_; }
  RoomRoleType GetRoomRoleType() const { return roomRoleType_; }

 private:
  bool inBattle_ = false;
  bool waitingForMatch_ = false;
  GameMode gameMode_ = GameMode::Undefined;
  BattleState battleState_ = BattleState::None;
  // Player by default, so that without a reconnect message the spectator check rests on the way of
  // entering alone.
  RoomRoleType roomRoleType_ = RoomRoleType::Player;
};

// Keeps no role of its own but asks both models at each call, so the answer follows the latest
// reconnect message.
class BattleRoleTypeParser {
 public:
  bool CheckSelfIsSpectate() const;

 private:
  Inject<EnterBattleDefineModel> entry_;
  Inject<ReconnectGameLocalModel> reconnect_;
};

class EnterSpectatingProtocolModel {
 public:
  // Replaces the whole list, so the caller must pass everyone who is watching, not just the
  // newcomers.
  void RecordSpectators(std::vector<SpectatorInfo> spectators) { spectators_ = std::move(spectators); }
  int GetSpectatorCount() const { return Count(spectators_); }
  bool CheckHasAnySpectator() const { return !spectators_.empty(); }
  std::vector<std::string> GetNames(int playerIndex) const;  // Of those who watch that player.

 private:
  std::vector<SpectatorInfo> spectators_;
};

// The watched player's arrangement so far.
class SetPickCardResultProtocolModel {
 public:
  void SetPacket(SetPickCardsPacket packet) { packet_ = std::move(packet); }
  // Refers into the stored packet, which the next SetPacket replaces; copy the cards to keep them
  // longer.
  const std::vector<PokerCard>& GetSpectateCards() const { return packet_.SelectedCards; }
  const std::vector<int>& GetSpectateHero() const { return packet_.SelectedHeroHandIndexes; }

 private:
  SetPickCardsPacket packet_;
};

struct BattleChatData {
  // The field has the same name as its type, so the type needs its namespace in front.
  zandrel::PlayerType PlayerType{};
  BattleChatType Type{};
  int ChatContentID = 0;
  bool IsSendBySpectator = false;
};

// Picks the name to display, which may differ from the one the server recorded: tutorials,
// training, strongholds and some challenges put their own in its place.
class PlayerNameParser {
 public:
  std::string GetPlayerName(PlayerType side) const;

 private:
  Inject<PlayerInfoProtocolModel> playerInfo_;
  Inject<EnterBattleDefineModel> entry_;
  Inject<LocalizationTextDefineModel> texts_;
  Inject<BattleModeHooks> modes_;
};

}  // namespace zandrel
