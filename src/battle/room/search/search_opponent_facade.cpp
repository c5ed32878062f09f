/*
 * Opens the search with one of two handlers, friend or stranger, and watches over it with a time
 * limit. The handler gets two reports, matched and cancelled, which come back here; each one
 * closes everything through ForceQuit before it is passed on to the registered listener. OnUpdate
 * has to be called for the time limit and the handlers' timers to run.
 */
#include "battle/room/search/search_opponent_facade.h"

#include "app/widgets/loading_page.h"
#include "battle/room/search/search_opponent_handlers.h"
#include "framework/audio/game_audio.h"
#include "framework/tools/device_tools.h"

namespace zandrel {
namespace {

constexpr float kStrangerTimeLimit = 30;
// Five seconds longer than the friend handler's own wait of 60, so that wait normally ends first.
constexpr float kFriendTimeLimit = 65;
constexpr float kContestTimeLimit = 130;

// These modes join in a way of their own, whoever the opponent is said to be.
bool HasOwnJoin(GameMode mode) {
  // The same modes have their own case in BattleWithStrangerHandler::SendJoinPacket, so a change
  // to one list concerns the other.
  switch (mode) {
    case GameMode::Tutorial:
    case GameMode::Training:
    case GameMode::Challenge:
    case GameMode::GuildWarMode:
    case GameMode::ContestMode:
    case GameMode::EventBattleMode:
    case GameMode::DebugMode:
      return true;
    default:
      return false;
  }
}

bool IsFriend(BattleOpponentType opponent) {
  return opponent == BattleOpponentType::Friend_Inviter || opponent == BattleOpponentType::Friend_Invitee;
}

}  // namespace

void SearchOpponentFacade::StartMatching() {
  Open_([this] {
    IsFriendBattle_() ? friend_->SendJoinPacket() : stranger_->SendJoinPacket();
    // Comes after the join has been handed over, so it does not hold the join up.
    MemoryTool::ReleaseUnusedMemoryIfNecessary();
  });
}

void SearchOpponentFacade::ForceQuit() {
  stranger_->ForceQuit();
  friend_->ForceQuit();
  loadingPage_->Hide();
  watchdog_->StopChecking();
}

void SearchOpponentFacade::OnUpdate(float deltaTime) {
  watchdog_->OnUpdate(deltaTime);
  stranger_->OnUpdate(deltaTime);
  friend_->OnUpdate(deltaTime);
}

void SearchOpponentFacade::Open_(Callback<> onOpened) {
  PlaySearchOpponentBGM_();
  // Made anew for each search, because ForceQuit empties the handlers' reports.
  const SearchReports reports{{this, &SearchOpponentFacade::OnMatched_}, {this, &SearchOpponentFacade::OnCancelled_}};
  IsFriendBattle_() ? friend_->Open(reports, onOpened) : stranger_->Open(reports, onOpened);
  watchdog_->StartChecking(GetTimeLimit_());
}

void SearchOpponentFacade::PlaySearchOpponentBGM_() {
  if (!entry_->CheckIsGuildWarMode()) return music_->PlayBGM(BGMClip::SearchPlayers);
  const EnterGuildWarData& war = entry_->GetGuildWarData();
  const bool isBoss = modes_->IsLegendaryStronghold(war.AreaID, war.StrongholdID);
  music_->PlayBGM(isBoss ? BGMClip::GuildWarBossBattle : BGMClip::GuildWarNormalBattle);
}

bool SearchOpponentFacade::IsFriendBattle_() const {
  // A Friend_Inviter in Playground goes to the friend handler, but in ContestMode to the stranger
  // handler.
  return IsFriend(entry_->GetOpponentType()) && !HasOwnJoin(entry_->GetGameMode());
}

float SearchOpponentFacade::GetTimeLimit_() const {
  const BattleOpponentType opponent = entry_->GetOpponentType();
  // Looks at the opponent alone, so a friend gets 65 seconds in any mode. A stranger gets 130 in a
  // contest and 30 elsewhere.
  if (IsFriend(opponent)) return kFriendTimeLimit;
  return opponent == BattleOpponentType::Stranger && entry_->CheckIsContestMode() ? kContestTimeLimit
                                                                                  : kStrangerTimeLimit;
}

void SearchOpponentFacade::OnMatched_() {
  // Closes the search first, so that the listener starts from a clear state.
  ForceQuit();
  onMatched_();
}

void SearchOpponentFacade::OnCancelled_() {
  ForceQuit();
  // Has to follow ForceQuit, which hides this page.
  loadingPage_->Show();
  onCancelled_();
}

}  // namespace zandrel
