// The ranking board panel, as the lobby's ranking button opens it: the season's arena boards (global, rookie, and the
// local one that a new season shows), refreshed at most once a cool-down for each; the guild board; last season's
// board; and the reward bands of the board on show.
#pragma once

#include <string>

#include "app/model/season_info.h"
#include "battle/model/guild_badges.h"
#include "framework/time/event_invoker.h"
#include "modes/boards/model/ranking_boards.h"
#include "modes/boards/model/ranking_steps.h"
#include "modes/season/model/season_steps.h"
#include "social/guild/model/guild_builder.h"

namespace zandrel {

class CurrentSeasonRankingHandler;
class GameDateTimeRegulator;
class GuildRankingBoardView;
class LastSeasonRankingHandler;
class LocalizationTextDefineModel;
class RankingBoardTagView;
class RefreshRankingBoardsHandler;
class TimeUnitParser;

class GuildRankingBoardFacade {
 public:
  static constexpr bool kAutoBind = true;

  // Within the cool-down the board shows the last answer.
  void Open();
  void Close();
  void RegisterOnClickGuildEvent(Callback<const std::string&> action);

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
  void RegisterOnClickExitButtonEvent(Callback<> action);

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

  // Built where its handlers' classes are known.
  PersonalRankingBoardsFacade();

  void SetUp();
  void Open(BoardType type);
  void Close();
  // Every board refreshes at its next opening; one on screen shows the local board at once.
  void OnStartNewSeasonEvent();
  void DirectToRankingAwardPanel();
  void RegisterOnClickOpenIdentityEvent(const Callback<const std::string&>& action);
  void OnUpdate(float deltaTime);

 private:
  void OpenAfterRefresh_(BoardType type);

  Inject<RefreshRankingBoardsHandler> refresh_;
  Inject<CurrentSeasonRankingHandler> currentSeason_;
  Inject<LastSeasonRankingHandler> lastSeason_;
};

}  // namespace zandrel
