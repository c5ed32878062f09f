// The player's way through the tutorials, and its awards.
#pragma once

#include <string>

#include "framework/records/record.h"
#include "net/command.h"
#include "net/protocols/common/shapes.h"

namespace zandrel {

enum class TutorialAwardType { HeroLevelUp = 1, CompleteTutorial = 2, WinChest = 3, WinBattle1 = 4, WinBattle2 = 5 };
ENUM_NAMES(TutorialAwardType, HeroLevelUp, CompleteTutorial, WinChest, WinBattle1, WinBattle2)

// Advances the player by one step.
using SetTutorialProgressPackage = PlayerRequest;
struct SetTutorialProgressResultPackage {
  std::string PlayerID;
  int FeedStep = 0;  // 0 the card tutorial, 1 to 6 the battle tutorial, anything else done
  RECORD(PlayerID, FeedStep)
};
using SetTutorialProgressCommand =
    Command<"SetTutorialProgress", Server::App, SetTutorialProgressPackage, SetTutorialProgressResultPackage>;

// For statistics only.
struct RecordTutorialStepPackage {
  std::string PlayerID;
  int Step = 0;
  RECORD(PlayerID, Step)
};
struct RecordTutorialStepResultPackage {
  RECORD()
};
using RecordTutorialStepCommand =
    Command<"RecordTutorialStep", Server::App, RecordTutorialStepPackage, RecordTutorialStepResultPackage>;

using GetTutorialProgressPackage = PlayerRequest;
using GetTutorialProgressResultPackage = SetTutorialProgressResultPackage;
using GetTutorialProgressCommand =
    Command<"GetTutorialProgress", Server::App, GetTutorialProgressPackage, GetTutorialProgressResultPackage>;

struct ApplyTutorialAwardPackage {
  std::string PlayerID;
  int ApplyID = 0;  // a TutorialAwardType
  RECORD(PlayerID, ApplyID)
};
using ApplyTutorialAwardResultPackage = AppliedAwardsAnswer;
using ApplyTutorialAwardCommand =
    Command<"ApplyTutorialAward", Server::App, ApplyTutorialAwardPackage, ApplyTutorialAwardResultPackage>;

}  // namespace zandrel
