// What surrounds the phases of a replay: its screen, the panels after a resume, and its music.
#pragma once

#include "battle/model/battle_mode_hooks.h"
#include "framework/inject/inject.h"

namespace zandrel {

class BattleBackgroundPresenter;
class EnterBattleDefineModel;
class GameBGMPlayer;
class PlayerBuffGroup;
class PlayerInfoGroup;
class PlayerInfoProtocolModel;
class RoundCountsParser;
class SurrenderButtonPresenter;
class UseEmoticonButtonPresenter;

class RoundBattleResultStartProcessHandler {
 public:
  void Initialize();
  void StartProcess();
  void ForceQuit();

 private:
  Inject<BattleBackgroundPresenter> background_;
  Inject<SurrenderButtonPresenter> surrenderButtons_;
  Inject<PlayerInfoGroup> panels_;
  Inject<PlayerBuffGroup> buffs_;
  Inject<UseEmoticonButtonPresenter> chatButton_;
};

class RoundBattleNetworkRecoveryHandler {
 public:
  // Both panels go back to the server's values at the start of the round.
  void StartNetworkRecovery();

 private:
  Inject<PlayerInfoGroup> panels_;
};

class RoundBattleResultBGMHandler {
 public:
  void PlayRoundBattleResultBGM();

 private:
  Inject<GameBGMPlayer> music_;
  Inject<RoundCountsParser> rounds_;
  Inject<EnterBattleDefineModel> battle_;
  Inject<PlayerInfoProtocolModel> playerInfo_;
  Inject<BattleModeHooks> modes_;
};

}  // namespace zandrel
