// What the battle room hands back to the lobby, and the record by which a running battle is entered again.
#pragma once

#include <vector>

#include "battle/model/battle_entry.h"
#include "framework/files/txt_model.h"
#include "net/protocols/rewards/battle_award.h"

namespace zandrel {

struct EnterStrongholdData {
  bool ReadyToFight = false;
  int AreaID = 0;
  int StrongholdID = 0;
  bool IsRest = false;
  bool IsOpenFromCurrentSeason = false;
};

struct TransitToLobbyRoomData {
  bool IsNetworkRecovery = false;
  zandrel::GameMode GameMode = zandrel::GameMode::NormalGame;
  zandrel::BattleResultType BattleResultType = zandrel::BattleResultType::Lose;
  bool IsSpectateMode = false;
  int Trophy = 0;  // gained or lost
  int SeasonPassExp = 0;
  int BeforeBattleArenaLevel = 0;
  bool IsPlayerRankHighestBeforeBattle = false;
  std::vector<BattleAwardDefine> AwardDefines;
  zandrel::EnterGuildWarData EnterGuildWarData;
};

// The battle room saves each entry here, so that a battle can be re-entered after a restart.
class LastEnterBattleRoomTxtModel : public TxtModel<TransitToBattleRoomData> {
 public:
  LastEnterBattleRoomTxtModel()
      : TxtModel("LastEnterBattleRoom.txt", FileForm::Items, {.BattleRoomMode = BattleRoomMode::NormalMode}) {}
};

struct BattleRoomModeCheckTool {
  // False for the rooms that don't play with the whole of the player's deck.
  static constexpr bool NeedCheckHeroIsEmpty(BattleRoomMode mode) {
    return mode != BattleRoomMode::DefaultTeamMode && mode != BattleRoomMode::TowHeroesMode;
  }
};

}  // namespace zandrel
