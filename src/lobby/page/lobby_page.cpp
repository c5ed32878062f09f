/*
 * Joins the parts of the lobby page: it wires clicks to battles, dialogs, the menu and the forum
 * panel, and passes the frame time to the parts that keep timers. SetUp comes first, since it
 * connects the battle button, two menu entries and the forum; the other entries get their actions
 * from outside through the RegisterOnClick methods. The refresh methods read the models at the
 * moment they are called, so a change in quests, mail or hero needs a new call to show.
 */
#include "lobby/page/lobby_page.h"

#include "framework/audio/game_audio.h"
#include "lobby/page/lobby_presenters.h"
#include "lobby/page/lobby_views.h"
#include "rewards/model/quests.h"
#include "ui/dialogs/dialog_observer.h"

namespace zandrel {

void LobbyFacade::SetUp() {
  background_->SetUp();
  battleButton_->SetUp();
  battleButton_->RegisterOnNeedStartNormalBattle([this] { OnNeedStartNormalBattle_(GameMode::NormalGame); });
  menu_->RegisterOnClick(LobbyMenuEntry::TrainingBattle, {this, &LobbyFacade::OnDoubleCheckTrainingBattleRequest_});
  menu_->RegisterOnClick(LobbyMenuEntry::Forum, {this, &LobbyFacade::OpenForum_});
  forum_->SetUp();
  forum_->RegisterOnClose({this, &LobbyFacade::RefreshHint});
}

void LobbyFacade::OnUpdate(float deltaTime) {
  // These three hold timers that move only by this call; without it the hero's voice cool-down,
  // the mode switch and the badge's countdown would stand still.
  holidayDouble_->OnUpdate(deltaTime);
  battleButton_->OnUpdate(deltaTime);
  background_->OnUpdate(deltaTime);
}

void LobbyFacade::UpdateLobbyInfo() {
  music_->PlayBGM(BGMClip::Lobby);
  RefreshInfo();
  holidayDouble_->SetHolidayDoubleView();
}

void LobbyFacade::RefreshInfo() {
  UpdateQuestInfo();
  battleButton_->RefreshBattleButton();
}

void LobbyFacade::UpdateQuestInfo() {
  questButton_->SetNotification(quests_->HasUnclaimedAward() || quests_->IsDailyGiftOpen());
}

void LobbyFacade::RefreshHint() { menu_->EnableMailHint(hasMail_()); }

void LobbyFacade::RefreshPortrait() { background_->RefreshPortrait(); }

void LobbyFacade::RefreshPortraitFromProtocol() {
  // RefreshPortrait reads the hero and avatar ids as it runs, so it waits for the command to end.
  // It is registered before Execute so that a quick end isn't missed.
  getLobbyHero_->RegisterOnEndOfExecuted({this, &LobbyFacade::RefreshPortrait});
  getLobbyHero_->Execute();
}

void LobbyFacade::RegisterOnClickQuest(Callback<> action) { questButton_->RegisterOnClick(std::move(action)); }

void LobbyFacade::RegisterOnClickRankingBoard(Callback<> action) { rankingButton_->RegisterOnClick(std::move(action)); }

void LobbyFacade::RegisterOnClickBattleHistory(Callback<> action) {
  menu_->RegisterOnClick(LobbyMenuEntry::BattleHistory, std::move(action));
}

void LobbyFacade::RegisterOnClickOpenWebAWebAnnouncement(Callback<> action) {
  menu_->RegisterOnClick(LobbyMenuEntry::WebAnnouncement, std::move(action));
}

void LobbyFacade::RegisterOnClickSettingButtonEvent(Callback<> action) {
  menu_->RegisterOnClick(LobbyMenuEntry::Setting, std::move(action));
}

void LobbyFacade::RegisterOnClickMailButtonEvent(Callback<> action) {
  menu_->RegisterOnClick(LobbyMenuEntry::Mail, std::move(action));
}

void LobbyFacade::RegisterOnClickGameManual(Callback<> action) {
  menu_->RegisterOnClick(LobbyMenuEntry::GameManual, std::move(action));
}

void LobbyFacade::RegisterOnNeedStartPlayground(Callback<> action) {
  battleButton_->RegisterOnNeedStartPlayground(std::move(action));
}

void LobbyFacade::OnNeedStartNormalBattle_(GameMode gameMode) {
  // A deck that isn't ready ends the request here. Training comes this way too, so its deck is
  // checked after the player has confirmed, and against NormalMode.
  if (!deckCheck_->CheckDeckIsReady(BattleRoomMode::NormalMode)) return;
  battles_->StartStrangerBattle(gameMode, BattleRoomMode::NormalMode);
}

void LobbyFacade::OnDoubleCheckTrainingBattleRequest_() {
  dialogs_->ShowDoubleCheckDialog({.UseMsgKey = true,
                                   .Content = "LobbyTrainingCampDoubleCheck",
                                   .OnClickConfirm = [this] { OnNeedStartNormalBattle_(GameMode::Training); }});
}

void LobbyFacade::OpenForum_() {
  // The panel opens when the command ends, not at the click.
  getNotification_->RegisterOnEndOfExecuted([this] { forum_->OpenPanel(); });
  getNotification_->Execute();
}

}  // namespace zandrel
