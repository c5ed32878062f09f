/*
 * Feeds ready-made server packets into the battle's models and lets the ordinary replay act them
 * out. SetUp has to come before Play, which records the packets, refreshes the player panels and
 * then starts the replay. From there OnUpdate drives it, and ContinueCompare releases it from each
 * pause.
 */
#include "battle/scripted_round_facade.h"

#include "battle/deploy/arcanes/arcane_button.h"
#include "battle/deploy/opening/round_titles.h"
#include "battle/deploy/rules/rule_panel.h"
#include "battle/hud/chat/battle_chat.h"
#include "battle/hud/panels/player_info_group.h"
#include "battle/link/send_commands.h"
#include "battle/model/battle_entry.h"
#include "battle/model/state/player_info.h"
#include "battle/model/state/rounds.h"
#include "battle/model/view_tags.h"
#include "battle/result/round_battle_result_facade.h"
#include "battle/room/stage/load_battle_scene_facade.h"
#include "battle/room/surrender/surrender_button.h"
#include "framework/view/game_canvas.h"

namespace zandrel {

void ScriptedRoundFacade::SetUp() {
  // The mode is set before BuildObject, so that it is already in place while the scene is built.
  entry_->SetData({.GameMode = GameMode::Tutorial});
  Inject<LoadBattleSceneFacade>()->BuildObject();
  replay_->SetUp();
  rules_->SetUp();
  surrenderButton_->HideOutsideButton();
}

void ScriptedRoundFacade::OnUpdate(float deltaTime) { replay_->OnUpdate(deltaTime); }

void ScriptedRoundFacade::Play(const StartBattlePacket& start, const NewBattleRoundPacket& round,
                               const RoundBattleResultPacket& result, Callback<> onPause, Callback<> onEnd) {
  // Recorded before the loop below, because the panels refresh from the server's data.
  playerInfo_->RecordStartBattlePacket(start);
  playerInfo_->RecordNewBattleRoundPacket(round);
  recorder_->RecordRoundBattleResultPacket(result);
  for (const PlayerType side : kPlayerTypes) {
    panels_->SetGameStartPlayerInfo(side);
    panels_->RefreshPlayerInfoFromServer(side);
  }
  replay_->Initialize();
  replay_->RegisterOnPauseCompare(std::move(onPause));
  // The replay's flag is dropped: onEnd runs whichever way it is set.
  replay_->RegisterOnRoundBattleResultProcessOver([onEnd](bool) { onEnd(); });
  replay_->StartRoundBattleResultProcess();
  arcaneButton_->CloseButton();
  chatButton_->Hide();
}

void ScriptedRoundFacade::ContinueCompare() { replay_->ContinueCompare(); }

// Hides the whole battle canvas, and nothing in this class shows it again.
void ScriptedRoundFacade::LeaveRoom() { Inject<GameCanvas, BattleCanvasTag>()->Hide(); }

void ScriptedRoundFacade::ShowRoundTitle(int round) { roundTitle_->PlayNewRoundAnim(round); }

void ScriptedRoundFacade::CloseRoundTitle() { roundTitle_->Close(); }

void ScriptedRoundFacade::OpenRulePage(RulePageType page, Callback<> onClosed) {
  // Registered before the panel opens, so that this page's onClosed is in place for the first
  // click. The panel closes before onClosed runs.
  rules_->RegisterOnClickCloseButton([this, onClosed] {
    rules_->ClosePanel();
    onClosed();
  });
  rules_->OpenPanel(page);
}

}  // namespace zandrel
