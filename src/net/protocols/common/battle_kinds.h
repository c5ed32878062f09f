// The kind of battle that the lobby asks for, how far it has come and how it ended.
#pragma once

#include "framework/records/record.h"

namespace zandrel {

enum class GameMode {
  Undefined = -1,
  NormalGame = 0,
  Playground = 1,
  Tutorial = 2,
  FriendInvitedGame = 3,
  Training = 4,
  Challenge = 5,
  GuildWarMode = 6,
  RougeliteMode = 7,
  ContestMode = 8,
  EventBattleMode = 9,
  DebugMode = 10,
};
ENUM_NAMES(GameMode, Undefined, NormalGame, Playground, Tutorial, FriendInvitedGame, Training, Challenge, GuildWarMode,
           RougeliteMode, ContestMode, EventBattleMode, DebugMode)

// The rules of a battle room.
enum class BattleRoomMode {
  Undefined = -1,
  NormalMode = 0,
  WithoutTrophyNormalMode = 1000,
  ArcaneEnergyFullMode = 1001,
  DefaultTeamMode = 1002,
  PokerThreeSuitsMode = 1003,
  PokerSmallCardMode = 1004,
  PokerBigCardMode = 1005,
  RemnantBloodMode = 1006,
  TowHeroesMode = 1007,
  CounterDamageMode = 1008,
  SameLevelMode = 1100,
};
ENUM_NAMES(BattleRoomMode, Undefined, NormalMode, WithoutTrophyNormalMode, ArcaneEnergyFullMode, DefaultTeamMode,
           PokerThreeSuitsMode, PokerSmallCardMode, PokerBigCardMode, RemnantBloodMode, TowHeroesMode,
           CounterDamageMode, SameLevelMode)

enum class BattleOpponentType { Stranger, Friend_Inviter, Friend_Invitee, Spectate };
ENUM_NAMES(BattleOpponentType, Stranger, Friend_Inviter, Friend_Invitee, Spectate)

enum class BattleResultType { NoResult = -1, Lose = 0, Win = 1, Draw = 2 };
ENUM_NAMES(BattleResultType, NoResult, Lose, Win, Draw)

// The server's phase of a battle.
enum class GameState {
  None = -1,
  WaitingForStart = 0,
  IntroPlayers = 1,
  WaitingForPlayerPickCards = 2,
  PlayRoundBattleResult = 3,
  GameOver = 4,
};
ENUM_NAMES(GameState, None, WaitingForStart, IntroPlayers, WaitingForPlayerPickCards, PlayRoundBattleResult, GameOver)

// Whether the match server has the player in its queue or in a battle.
struct ConnectionState {
  bool WaitingForMatch = false;
  bool InBattle = false;
  int GameMode = 0;   // a GameMode
  int GameState = 0;  // a GameState
  RECORD(WaitingForMatch, InBattle, GameMode, GameState)
};

}  // namespace zandrel
