// The contest's standing on the client: the last state answer, what the player has already seen of it, the season
// part and the daily battle window that follow from it, and the two calls that ask for and change it.
//
// A season has a sign-up part (`Rest`, from `StartTime` to `BattleTime`) and a battle part (`InBattle`, to `EndTime`);
// within the battle part, battles are open only in the hour windows of the opening define.
#pragma once

#include <string>
#include <vector>

#include "app/model/game_system_define.h"
#include "engine/sprites/sprite.h"
#include "framework/files/txt_model.h"
#include "framework/time/date_time.h"
#include "modes/contest/model/contest_defines.h"
#include "modes/contest/model/contest_tables.h"
#include "net/cooldown.h"
#include "net/protocols/modes/contest.h"

namespace zandrel {

class AccountInfo;
class DialogObserver;
class GameDateTimeRegulator;
class GetArenaRankProtocolModel;
class LocalizationTextDefineModel;
class TimeUnitParser;

// The season and registration records of the last answer are kept in a file; the rest of the answer in memory only.
class ContestBattleStateTxtModel {
 public:
  static constexpr bool kAutoBind = true;

  struct StateTxtData {
    ContestBattleSeasonInfo SeasonInfo;
    ContestBattleRegisterInfo RegisterInfo;
    RECORD(SeasonInfo, RegisterInfo)
  };

  static StateTxtData DefaultData();

  // Reads the file, or writes the defaults where there is none or it can't be read.
  void WriteDefaultData();
  void DeleteFile();
  // Back to the defaults, so that the next request asks for everything.
  void ForceUpdate();
  bool HasData() const { return hasData_; }

  void RecordPackage(const GetPlayerContestBattleStateResultPackage& answer, bool getSeasonInfo, bool getRegisterInfo);
  void RecordRegisterState(ContestBattleRegisterState state);

  const ContestBattleSeasonInfo& GetSeasonInfo() const { return stateData_.SeasonInfo; }
  const ContestBattleRegisterInfo& GetRegisterInfo() const { return stateData_.RegisterInfo; }
  int GetSelfRank() const { return selfRank_; }
  const std::vector<ContestBattleRankingBoard>& GetRankingBoards() const { return rankingBoards_; }
  const DeckSetting& GetDeckSetting() const { return deckSetting_; }
  const ContestBattleLastCheckPointInfo& GetLastCheckPointInfo() const { return lastCheckPointInfo_; }

  DateTime GetSeasonStartTime() const;
  DateTime GetSeasonBattleTime() const;
  DateTime GetSeasonEndTime() const;
  // Ascending.
  std::vector<DateTime> GetCheckPointTimes() const;

 private:
  void Save_() const { file_.Save(stateData_); }

  TxtModel<StateTxtData> file_{"ContestBattle/ContestBattleState.txt", FileForm::Items, DefaultData()};
  StateTxtData stateData_ = DefaultData();
  bool hasData_ = false;
  int selfRank_ = 0;
  std::vector<ContestBattleRankingBoard> rankingBoards_;
  ContestBattleLastCheckPointInfo lastCheckPointInfo_;
  DeckSetting deckSetting_;
};

// What the player has seen: the season-end and season-start animations, and the last checkpoint's points. Never sent.
class ContestBattleLocalDataTxtModel {
 public:
  static constexpr bool kAutoBind = true;

  struct LocalTxtData {
    int CurrentSeasonID = kNoSeason;
    ContestBattleRegisterInfo PreviousSeasonRegisterInfo;
    int LastTimeSeenSeasonEndAnimSeasonID = kNoSeason;
    int LastTimeSeenSeasonStartAnimSeasonID = kNoSeason;
    std::string LastTimeSeenFightRewardCheckPointTime;
    RECORD(CurrentSeasonID, PreviousSeasonRegisterInfo, LastTimeSeenSeasonEndAnimSeasonID,
           LastTimeSeenSeasonStartAnimSeasonID, LastTimeSeenFightRewardCheckPointTime)
  };

  static constexpr int kNoSeason = -2147483648;
  static LocalTxtData DefaultData();

  void WriteDefaultData() { data_ = file_.Load(); }
  void DeleteFile() { file_.DeleteFile(); }

  void RecordSeasonID(int seasonId);
  void RecordPreviousSeasonRegisterInfo(const ContestBattleRegisterInfo& info);
  void RecordSeenSeasonEndAnim();
  void RecordSeenSeasonStartAnim();
  void RecordSeenFightRewardCheckPoint(DateTime time);

  int GetCurrentSeasonID() const { return data_.CurrentSeasonID; }
  DateTime GetLastTimeSeenFightRewardCheckPointTime() const;
  const ContestBattleRegisterInfo& GetPreviousSeasonRegisterInfo() const { return data_.PreviousSeasonRegisterInfo; }
  bool HasSeenSeasonEndAnim() const { return data_.LastTimeSeenSeasonEndAnimSeasonID == data_.CurrentSeasonID; }
  bool HasSeenSeasonStartAnim() const { return data_.LastTimeSeenSeasonStartAnimSeasonID == data_.CurrentSeasonID; }

 private:
  template <class Change>
  void Record_(Change change) {
    change(data_);
    file_.Save(data_);
  }

  TxtModel<LocalTxtData> file_{"ContestBattle/ContestBattleLocalData.txt", FileForm::Items, DefaultData()};
  LocalTxtData data_ = DefaultData();
};

// The opening state that the panel or the lobby button last drew.
class ContestBattleStateLocalModel {
 public:
  static constexpr bool kAutoBind = true;

  void RecordBattleOpeningState(bool isOpening) { isCurrentBattleOpening_ = isOpening; }
  bool IsCurrentBattleOpening() const { return isCurrentBattleOpening_; }

 private:
  bool isCurrentBattleOpening_ = false;
};

class ContestBattleStateBuilder {
 public:
  static constexpr bool kAutoBind = true;

  bool IsNeedGetSeasonInfo() const;
  bool IsNeedGetRegisterInfo() const;

  // Until the end of the current part: `BattleTime` while signing up, `EndTime` otherwise.
  double GetCurrentSeasonStateRemainSeconds_() const;
  bool IsCurrentSeasonStateEnded() const { return GetCurrentSeasonStateRemainSeconds_() <= 0; }
  std::string GetCurrentSeasonStateRemainTime() const;

  bool IsBattleOpening() const;
  bool IsNeedRefreshBattleOpeningState() const;

 private:
  double RemainSecondsTo_(DateTime time) const;
  bool IsInRecordedSeason_() const;

  Inject<ContestBattleStateTxtModel> state_;
  Inject<GameDateTimeRegulator> clock_;
  Inject<TimeUnitParser> timeUnits_;
  Inject<GetContestBattleOpeningDefineProtocolModel> openings_;
  Inject<ContestBattleStateLocalModel> shown_;
};

// Asks for the state, with a guard against a loop of requests: the sixth of a run of calls, each within 0.3 s of the
// one before, is refused and closes the contest.
class GetPlayerContestBattleStateQueueCommand {
 public:
  static constexpr bool kAutoBind = true;
  static constexpr int maxKeepSendingCount_ = 5;

  void Send();
  void RegisterOnReceiveProtocol(Callback<> onEnd) { onEnd_ = std::move(onEnd); }
  void RegisterOnKeepSendingCountOverLimit(Callback<> onOverLimit) { onOverLimit_ = std::move(onOverLimit); }
  // Whether a season part that has ended on the game clock is to be asked for: not again within the cool-down, once an
  // answer came whose part had ended already.
  bool MayAskForEndedPart() const { return endedPart_.MayAskAgain(); }

 private:
  // Each answer is recorded with the flags of its own request.
  void OnAnswer_(const GetPlayerContestBattleStateResultPackage& answer, bool getSeasonInfo, bool getRegisterInfo);

  Inject<GetPlayerContestBattleStateCommand> command_;
  Inject<AccountInfo> account_;
  Inject<GameDateTimeRegulator> clock_;
  Inject<DialogObserver> dialogs_;
  Inject<ContestBattleStateBuilder> builder_;
  Inject<ContestBattleStateTxtModel> state_;
  Inject<ContestBattleLocalDataTxtModel> localData_;
  int keepSendingCount_ = 0;
  DateTime lastCountedCall_;
  bool isKeepSendingCountOverLimit_ = false;
  StaleAnswerCooldown endedPart_;
  Callback<> onEnd_;
  Callback<> onOverLimit_;
};

class RegisterContestBattleQueueCommand {
 public:
  static constexpr bool kAutoBind = true;

  void Send();
  void RegisterOnReceiveProtocol(Callback<int> onEnd) { onEnd_ = std::move(onEnd); }

 private:
  Inject<RegisterContestBattleCommand> command_;
  Inject<ContestBattleStateTxtModel> state_;
  Callback<int> onEnd_;
};

struct ContestBattleLvViewData {
  Sprite Icon;
  std::string ContestLv;
};

class ContestBattleLvParser {
 public:
  static constexpr bool kAutoBind = true;
  static constexpr int maxContestLv_ = 4;

  ContestBattleLvViewData GetContestLvData(int contestLv) const;
  // "RankedMatchTiers0" to "RankedMatchTiers4"; empty, with an Error, for any other level.
  std::string GetContestLvText(int contestLv) const;

 private:
  Inject<LocalizationTextDefineModel> texts_;
  Inject<ContestBattleLvIconTable> icons_;
};

// Whether the season's results are being worked out: a while after its start or its end, for a player who has
// something in it.
class ContestBattleCalculatingResultParser {
 public:
  static constexpr bool kAutoBind = true;

  bool IsCalculating() const;

 private:
  Inject<ContestBattleStateTxtModel> state_;
  Inject<GetGameSystemDefineProtocolModel> systemDefine_;
  Inject<GameDateTimeRegulator> clock_;
};

class ContestBattleArenaRankLimitParser {
 public:
  static constexpr bool kAutoBind = true;
  static constexpr int minCanRegisterRank_ = 5;

  bool IsArenaRankNotEnoughToRegister() const;
  int GetMinCanRegisterArenaRank() const { return minCanRegisterRank_; }

 private:
  Inject<GetArenaRankProtocolModel> arenaRank_;
};

}  // namespace zandrel
