/*
 * Opens and closes the battle room around GameLoop. A request from the transit observer shows the
 * room and reaches the loop as a search or a recovery; the loop's exit hides the room and takes
 * the outcome held in the models back to the lobby. The pause and focus handlers are set on the
 * way in and emptied on the way out.
 */
#include "battle/room/battle_room_facade.h"

#include "app/model/arena_standing.h"
#include "app/model/arena_tables.h"
#include "battle/room/game_loop.h"
#include "battle/room/stage/load_battle_scene_facade.h"
#include "framework/view/game_canvas.h"

namespace zandrel {

TransitToLobbyRoomData EnterLobbyDataBuilder::BuildBackToLobbyData(bool isCancelMatching) const {
  TransitToLobbyRoomData data{
      .GameMode = entry_->GetGameMode(),
      .BattleResultType = BattleResultType::NoResult,
      .BeforeBattleArenaLevel = arena_->GetRank(),
      .IsPlayerRankHighestBeforeBattle =
          arena_->GetRank() == ranks_->ConvertTrophiesToRank(arena_->GetHighestTrophies()),
      .EnterGuildWarData = entry_->GetGuildWarData(),
  };
  // A cancelled search leaves before the award is read, so the result stays NoResult. A recovered
  // battle takes this way too, since GameLoop reports its exit as cancelled.
  if (isCancelMatching) return data;

  const ClaimBattleAwardData& award = award_->GetClaimBattleAwardData();
  data.IsNetworkRecovery = entry_->IsNetworkRecovery();
  data.IsSpectateMode = entry_->GetOpponentType() == BattleOpponentType::Spectate;
  data.BattleResultType = award.ResultType;
  data.Trophy = award.TrophyAdded;
  data.SeasonPassExp = award.FlagAdded;
  data.AwardDefines = award.AwardDefines;
  return data;
}

void BattleRoomFacade::SetUp() {
  sceneBuilder_->BuildObject();
  loop_->SetUp();
  loop_->RegisterOnExitBattleRoomEvent({this, &BattleRoomFacade::OnExit_});
  SetRoomVisible_(false);
  // Registered last, so the observer can't ask for a battle before the loop is set up and its exit
  // is heard.
  transit_->RegisterOnEnterBattleRoom({this, &BattleRoomFacade::EnterBattleRoom});
}

void BattleRoomFacade::OnUpdate(float deltaTime) { loop_->OnUpdate(deltaTime); }

void BattleRoomFacade::EnterBattleRoom(const TransitToBattleRoomData& data) {
  transit_->RegisterOnPauseEvent([this] { loop_->OnPauseEvent(); });
  transit_->RegisterOnFocusEvent([this] { loop_->OnFocusEvent(); });
  // Shown before the loop starts, because the loop can exit within the call when the entry can't
  // be saved; showing the room afterwards would undo the hiding in OnExit_.
  SetRoomVisible_(true);
  // ForceMatch outweighs a recovery: with both flags set, a new search begins.
  if (data.IsNetworkRecovery && !data.ForceMatch) return loop_->StartNetworkRecovery(data);

  TransitToBattleRoomData entry = data;
  // The loop saves this entry to a file, so the flag is cleared first and holds for this request
  // alone.
  entry.ForceMatch = false;
  loop_->EnterBattleRoom(entry);
}

void BattleRoomFacade::OnExit_(bool isCancelMatching) {
  SetRoomVisible_(false);
  transit_->RegisterOnPauseEvent({});
  transit_->RegisterOnFocusEvent({});
  transit_->InvokeEnterLobbyRoom(lobbyData_->BuildBackToLobbyData(isCancelMatching));
}

void BattleRoomFacade::SetRoomVisible_(bool visible) {
  camera_->GetObject().SetActive(visible);
  canvas_->SetVisible(visible);
}

}  // namespace zandrel
