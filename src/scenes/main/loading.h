// The main scene's start: its tables and canvases, the chain of requests, and where the player lands after it.
#pragma once

#include "net/define_checker.h"
#include "net/resumable_chain.h"
#include "net/steps.h"

namespace zandrel {

struct TransitToBattleRoomData;
struct TransitToLobbyRoomData;

struct GameDefineSetter {
  // Loads the features' tables, in the current language. Throws if one is damaged.
  static void SetUp();
};

struct LoadLobbySceneSetter {
  // Writes the missing local files, puts the views on their canvases and shows the loading page.
  static void SetUp();
};

struct ForceUpdateHandler {
  // Clears whatever was derived from defines that are now out of date.
  static void ForceUpdate();
};

class PreparePlayerPersistentProtocolHandler {
 public:
  // Reads the defines from their files, and requests those that are missing or out of date.
  void ExecuteProtocol(Callback<> onEnd);

 private:
  NeedUpdatePersistentDataChecker checker_;
  QueuePersistentCommandSequenceTrigger runner_;
};

class PreparePlayerDataProtocolHandler {
 public:
  void ExecuteProtocol(Callback<> onEnd);

 private:
  QueuedCommandSequenceTrigger runner_;
};

class PrepareStartSetter {
 public:
  // Sends the first request and returns.
  void SendProtocol();

 private:
  ResumableChain chain_;
};

// Takes the player to a result not yet seen, back into a running battle, or else into the lobby.
class NetworkRecoveryBattleSetter {
 public:
  void CheckRecoveryBattle();

 private:
  void EnterBattle_(const TransitToBattleRoomData& data);
  void ReturnToLobby_(const TransitToLobbyRoomData& data);

  ResumableChain chain_;
};

class FirstTimeEnterLobbySetter {
 public:
  // Refreshes every feature, then shows the pop-ups one after another. Swiping starts after the last.
  void EnterLobbyRoomInFirstTime();

 private:
  ResumableChain popUps_;
};

}  // namespace zandrel
