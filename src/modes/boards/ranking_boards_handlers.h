// The ranking boards' single steps: the player's own entry ranked among the stored board, the refresh of a board with
// its cool-down, and the bodies of this season's boards and of last season's.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "modes/boards/board_views.h"
#include "modes/boards/model/ranking_steps.h"
#include "modes/boards/ranking_boards_presenters.h"
#include "modes/season/model/season_steps.h"

namespace zandrel {

class AccountInfo;
class DialogObserver;
class GetArenaRankProtocolModel;
class GetLobbyHeroProtocolModel;
class GameDateTimeRegulator;
class LocalizationTextDefineModel;

struct SortedRankingBoardsData {
  std::vector<TopPlayers> Players;
  int SelfRank = -1;
};

// Between two answers the player's own entry follows the present trophies: it is put in its place on a copy of the
// stored board, which is ranked again.
class RealTimeSortRankingBuilder {
 public:
  static constexpr bool kAutoBind = true;
  static constexpr int kBoardSize = 100;

  SortedRankingBoardsData BuildData(BoardType type) const;
  bool NeedAppendSelf(BoardType type, const std::vector<TopPlayers>& players) const;

 private:
  Inject<RankingBoardsProtocolModel> boards_;
  Inject<GetArenaRankProtocolModel> arenaRank_;
  Inject<GetLobbyHeroProtocolModel> lobbyHero_;
  Inject<IsNovicePlayerProtocolModel> novice_;
  Inject<AccountInfo> account_;
};

// One cool-down for each board type. Only OnUpdate advances them.
class RefreshRankingBoardsCooldownTool {
 public:
  void SetCoolDownDuration(float seconds) { cooldownTime_ = seconds; }
  void StartCoolDown(BoardType type) { remainSeconds_[type] = cooldownTime_; }
  bool IsCoolDowning(BoardType type) const;
  void StopAllTimers() { remainSeconds_.clear(); }
  void OnUpdate(float deltaTime);

 private:
  float cooldownTime_ = 0;
  std::map<BoardType, float> remainSeconds_;
};

// Asks for a board, last season's board of the same type and whether the player is a novice, then calls back.
class RefreshRankingBoardsHandler {
 public:
  static constexpr bool kAutoBind = true;

  void RegisterOnEndOfRefreshFlow(Callback<> action) { onEndOfRefreshFlow_ = std::move(action); }
  // Within the type's cool-down it calls back at once, and the stored boards are shown.
  void RefreshWithCoolDown(BoardType type);
  // Starts the type's cool-down as it sends.
  void Refresh(BoardType type);
  void StopCoolDown() { cooldownTool_.StopAllTimers(); }
  void OnUpdate(float deltaTime) { cooldownTool_.OnUpdate(deltaTime); }

 private:
  Inject<RankingBoardCoolDownDefine> coolDowns_;
  Inject<GetArenaRankingBoardQueueCommand> getBoard_;
  Inject<GetLastSeasonArenaRankingBoardQueueCommand> getLastSeasonBoard_;
  Inject<IsNovicePlayerQueueCommand> isNovice_;
  RefreshRankingBoardsCooldownTool cooldownTool_;
  Callback<> onEndOfRefreshFlow_;
};

// The body of the global, rookie and local boards.
class CurrentSeasonRankingHandler {
 public:
  static constexpr bool kAutoBind = true;
  static constexpr int kLowestShownRank = 1000;

  void SetUp();
  void OpenRankingBoard(BoardType type);
  void CloseRankingBoard();
  bool CheckRankingBoardIsActive() const { return view_->IsActive(); }
  // For the board last opened: the local board's before any.
  void DirectToRankingAwardPanel() { OpenRewards_(false); }
  void RegisterOnClickIdentityEvent(Callback<const std::string&> action) {
    view_->TopList().RegisterOnClickContentEvent(std::move(action));
  }
  void OnUpdate(float deltaTime) { rewardList_->OnUpdate(deltaTime); }

 private:
  // A refetch whose season has ended already is shown without its expiry check, so as not to ask without end.
  void OpenRewards_(bool isRefetch);
  void BuildSelfField_(BoardType type, int ranking);

  Inject<RankingBoardsView> view_;
  Inject<RealTimeSortRankingBuilder> sortedBoards_;
  Inject<RankingBoardsContentBuilder> rows_;
  Inject<IsNovicePlayerProtocolModel> novice_;
  Inject<RankingRewardListPresenter> rewardList_;
  Inject<GetAllRankingAwardDefineQueueCommand> getRewards_;
  Inject<GetAllRankingAwardDefineProtocolModel> rewards_;
  Inject<GameDateTimeRegulator> clock_;
  Inject<DialogObserver> dialogs_;
  Inject<LocalizationTextDefineModel> texts_;
  BoardType currentBoardType_ = BoardType::Local;
};

// Last season's top three beside the board, and its whole board behind a button.
class LastSeasonRankingHandler {
 public:
  static constexpr bool kAutoBind = true;
  static constexpr int kTopPlaces = 3;

  void SetUp();
  void ShowLastSeasonTop3(BoardType type);
  void RegisterOnClickIdentityEvent(Callback<const std::string&> action) {
    list_->List().RegisterOnClickContentEvent(std::move(action));
  }

 private:
  void OpenPanel_(BoardType type);

  Inject<RankingBoardsView> boardsView_;
  Inject<LastRankingBoardsView> list_;
  Inject<RankingBoardsProtocolModel> boards_;
  Inject<RankingBoardsContentBuilder> rows_;
  BoardType currentType_ = BoardType::Global;
};

}  // namespace zandrel
