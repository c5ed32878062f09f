// The ranking board panel, as the lobby's ranking button opens it: the season's arena boards (global, rookie, and the
// local one that a new season shows), refreshed at most once a cool-down for each; the guild board; last season's
// board; and the reward bands of the board on show.
#pragma once

#include <map>
#include <string>

#include "battle/model/guild_badges.h"
#include "framework/time/event_invoker.h"
#include "modes/boards/board_views.h"
#include "modes/boards/model/ranking_steps.h"
#include "modes/season/start_new_season_facade.h"
#include "social/guild/model/guild_builder.h"

namespace zandrel {

class AccountInfo;
class DialogObserver;
class GetArenaRankProtocolModel;
class GetLobbyHeroProtocolModel;
class GameDateTimeRegulator;
class Kernel;
class LocalizationTextDefineModel;
class TimeUnitParser;
class CommonAwardObserver;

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

// Shows a board's bands, and calls back once, when the definitions' season has ended while it is open.
class RankingRewardListPresenter {
 public:
  static constexpr bool kAutoBind = true;
  static constexpr float kCheckTime = 1;

  void RegisterOnDataIsExpired(Callback<> action) { onDataIsExpired_ = std::move(action); }
  void OpenPanel(BoardType type, bool checksExpiry = true);
  void OnUpdate(float deltaTime) { eventInvoker_.OnUpdate(deltaTime); }

 private:
  void CheckExpiry_();
  void Close_();

  Inject<RankingRewardListView> view_;
  Inject<GetAllRankingAwardDefineProtocolModel> defines_;
  Inject<RankingRewardListContentParser> parser_;
  Inject<CommonAwardObserver> awards_;
  Inject<GameDateTimeRegulator> clock_;
  EventInvoker eventInvoker_;
  Callback<> onDataIsExpired_;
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

class GuildRankingBoardFacade {
 public:
  static constexpr bool kAutoBind = true;

  // Within the cool-down the board shows the last answer.
  void Open();
  void Close();
  void RegisterOnClickGuildEvent(Callback<const std::string&> action) {
    view_->RegisterOnClickContentEvent(std::move(action));
  }

 private:
  void OpenBoard_();

  Inject<GuildRankingBoardView> view_;
  Inject<GetGuildRankingBoardQueueCommand> getBoard_;
  Inject<GetGuildRankingBoardProtocolModel> board_;
  Inject<RankingBoardCoolDownDefine> coolDowns_;
  Inject<GuildBadgeArtistSettingTable> badges_;
  Inject<GuildParser> guildParser_;
  Inject<LocalizationTextDefineModel> texts_;
};

// The frame: the season's name and countdown, and the tabs.
class RankingBoardBasePanelFacade {
 public:
  static constexpr bool kAutoBind = true;

  void SetUp();
  // Asks whether the player is a novice, who lands on the rookie board; anybody else on the global one.
  void OpenStartUpPage();
  void Close();
  void OnUpdate(float deltaTime) { eventInvoker_.OnUpdate(deltaTime); }
  void RegisterOnNeedOpenBoardEvent(Callback<SeasonRankingType> action) { onNeedOpenBoard_ = std::move(action); }
  void RegisterOnClickExitButtonEvent(Callback<> action) { view_->RegisterOnClickExitButtonEvent(std::move(action)); }

 private:
  void SwitchPage_(SeasonRankingType type);
  void UpdateRemainTime_();

  Inject<RankingBoardTagView> view_;
  Inject<GetSeasonInfoProtocolModel> season_;
  Inject<GameDateTimeRegulator> clock_;
  Inject<TimeUnitParser> timeUnits_;
  Inject<IsNovicePlayerQueueCommand> isNovice_;
  Inject<IsNovicePlayerProtocolModel> novice_;
  EventInvoker eventInvoker_;
  Callback<SeasonRankingType> onNeedOpenBoard_;
};

class PersonalRankingBoardsFacade {
 public:
  static constexpr bool kAutoBind = true;

  void SetUp();
  void Open(BoardType type);
  void Close() { currentSeason_->CloseRankingBoard(); }
  // Every board refreshes at its next opening; one on screen shows the local board at once.
  void OnStartNewSeasonEvent();
  void DirectToRankingAwardPanel() { currentSeason_->DirectToRankingAwardPanel(); }
  void RegisterOnClickOpenIdentityEvent(const Callback<const std::string&>& action);
  void OnUpdate(float deltaTime);

 private:
  void OpenAfterRefresh_(BoardType type);

  Inject<RefreshRankingBoardsHandler> refresh_;
  Inject<CurrentSeasonRankingHandler> currentSeason_;
  Inject<LastSeasonRankingHandler> lastSeason_;
};

// Binds the views, and the defaults of the cool-downs and of the reward bands' look.
void RankingBoardsModule(Kernel& kernel);

}  // namespace zandrel
