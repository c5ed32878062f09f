// The hooks through which the game tells the developer's harness what happens. Without a harness they do nothing.
#pragma once

#include <string>
#include <vector>

#include "engine/base/callback.h"
#include "framework/records/record.h"
#include "net/protocols/common/battle_kinds.h"

namespace zandrel {

enum class AutoBattleType { Normal, Training, Playground, Challenge, Event, Debug };
ENUM_NAMES(AutoBattleType, Normal, Training, Playground, Challenge, Event, Debug)

struct ChallengeSetting {
  int ChallengeID = 0;
  int BattleCount = 1;
  RECORD(ChallengeID, BattleCount)
};

struct ChallengeSchedule {
  std::vector<ChallengeSetting> Settings;
  RECORD(Settings)
};

struct AutoBattleSetting {
  bool StartAutoBattle = false;
  float DelayNextBattleTime = 5;
  AutoBattleType BattleType = AutoBattleType::Normal;
  BattleRoomMode PlaygroundBattleRoomMode{};
  zandrel::ChallengeSchedule ChallengeSchedule;
  int EventID = 160;
  RECORD(StartAutoBattle, DelayNextBattleTime, BattleType, PlaygroundBattleRoomMode, ChallengeSchedule, EventID)
};

struct ChallengeProgress {
  int TotalBattleCount = 0;
  int CurrentBattleCount = 0;
  int CurrentIndex = 0;
  int CurrentChallengeBattleCount = 0;
  int CurrentChallengeID = 0;
  float Progress = 0;
  bool RunnerOver = false;
};

// It outlives the scenes, so the harness unregisters when its own scene ends.
struct AutoBattleObserver {
  static inline Callback<> CheckBattleResultIsCorrect;
  static inline Callback<> GameResultDisplayOver;
  static inline Callback<const std::string&> SimpleDialogPopup;
  static inline Callback<const AutoBattleSetting&> StopAutoBattle;
  static inline Callback<const AutoBattleSetting&> StartAutoBattle;
  static inline Callback<> StartNextBattle;
  // From the harness to whoever watches it; this listener stays.
  static inline Callback<const ChallengeProgress&> UpdateChallengeProgress;

  static void UnRegisterAll() {
    CheckBattleResultIsCorrect = GameResultDisplayOver = StartNextBattle = nullptr;
    StopAutoBattle = StartAutoBattle = nullptr;
    SimpleDialogPopup = nullptr;
  }
};

}  // namespace zandrel
