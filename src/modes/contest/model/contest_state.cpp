/*
 * Keeps the last contest state answer and the player's seen marks in two text files, and works out
 * from them and the server clock which season part runs, whether battles are open and what the
 * next request must ask for. A request starts in the state command's `Send`, which lets the
 * builder choose the records to fetch, and ends in `OnAnswer_`, which updates the local data
 * before the state. Both file models hold defaults until `WriteDefaultData` has read their files.
 * The parsers at the end read the same stored state, and change nothing.
 */
#include "modes/contest/model/contest_state.h"

#include <algorithm>

#include "app/model/account_info.h"
#include "app/model/arena_standing.h"
#include "app/model/game_clock.h"
#include "app/model/time_unit_parser.h"
#include "engine/base/log.h"
#include "framework/localization/localization.h"
#include "framework/text/format.h"
#include "net/protocols/common/call_result.h"
#include "ui/dialogs/dialog_observer.h"

namespace zandrel {
namespace {

// Defaults are written in the server's own text format, so the getters parse them the same way as
// times from an answer.
std::string TextOf(DateTime time) { return DateTimeConverter::ConvertDateTimeToServerFormat(time); }

// 0.3 s as the single-precision number that it was first written as.
constexpr double kLoopGuardSeconds = static_cast<double>(0.3f);

}  // namespace

// A start at the maximum and an end at the minimum can never enclose the present, so
// `IsInRecordedSeason_` is false and both season and registration are asked for. This matters
// beyond `hasData_`: once these defaults are saved, a later start loads them as an existing file
// and sets `hasData_` to true.
ContestBattleStateTxtModel::StateTxtData ContestBattleStateTxtModel::DefaultData() {
  StateTxtData data;
  data.SeasonInfo = {.SeasonID = ContestBattleLocalDataTxtModel::kNoSeason,
                     .State = ContestBattleSeasonState::None,
                     .StartTime = TextOf(DateTime::MaxValue()),
                     .BattleTime = TextOf(DateTime::MaxValue()),
                     .CheckPoints = {TextOf(DateTime::MinValue())},
                     .EndTime = TextOf(DateTime::MinValue())};
  return data;
}

void ContestBattleStateTxtModel::WriteDefaultData() {
  if (std::optional<StateTxtData> stored = file_.TryLoad()) {
    stateData_ = std::move(*stored);
    hasData_ = true;
    return;
  }
  stateData_ = DefaultData();
  hasData_ = false;
  Save_();
}

// Clears the file and the flag but leaves the records in memory, so the getters keep giving the
// old season until `WriteDefaultData` runs.
void ContestBattleStateTxtModel::DeleteFile() {
  file_.DeleteFile();
  hasData_ = false;
}

// The file must go first, or `WriteDefaultData` would load the old records again. Rank, boards,
// deck setting and checkpoint info are not part of the file and keep their values until the next
// answer.
void ContestBattleStateTxtModel::ForceUpdate() {
  DeleteFile();
  WriteDefaultData();
}

// The two flags must be those the request was sent with. A record that was not asked for keeps its
// stored value; the other parts are replaced by each answer.
void ContestBattleStateTxtModel::RecordPackage(const GetPlayerContestBattleStateResultPackage& answer,
                                               bool getSeasonInfo, bool getRegisterInfo) {
  if (getSeasonInfo) stateData_.SeasonInfo = answer.SeasonInfo;
  if (getRegisterInfo) stateData_.RegisterInfo = answer.RegisterInfo;
  selfRank_ = answer.SelfRank;
  rankingBoards_ = answer.RankingBoard;
  deckSetting_ = answer.DeckSetting;
  lastCheckPointInfo_ = answer.LastCheckPointInfo;
  Save_();
  hasData_ = true;
}

void ContestBattleStateTxtModel::RecordRegisterState(ContestBattleRegisterState state) {
  stateData_.RegisterInfo.RegisterState = state;
  Save_();
}

DateTime ContestBattleStateTxtModel::GetSeasonStartTime() const {
  return DateTimeConverter::ConvertTextToDateTime(stateData_.SeasonInfo.StartTime);
}

DateTime ContestBattleStateTxtModel::GetSeasonBattleTime() const {
  return DateTimeConverter::ConvertTextToDateTime(stateData_.SeasonInfo.BattleTime);
}

DateTime ContestBattleStateTxtModel::GetSeasonEndTime() const {
  return DateTimeConverter::ConvertTextToDateTime(stateData_.SeasonInfo.EndTime);
}

std::vector<DateTime> ContestBattleStateTxtModel::GetCheckPointTimes() const {
  std::vector<DateTime> times;
  for (const std::string& text : stateData_.SeasonInfo.CheckPoints)
    times.push_back(DateTimeConverter::ConvertTextToDateTime(text));
  // `GetCurrentCheckPointTime` and `GetNextFightRewardCheckPointTime` walk this list in order and
  // rely on it ascending.
  std::ranges::stable_sort(times);
  return times;
}

ContestBattleLocalDataTxtModel::LocalTxtData ContestBattleLocalDataTxtModel::DefaultData() {
  LocalTxtData data;
  data.LastTimeSeenFightRewardCheckPointTime = TextOf(DateTime::MinValue());
  return data;
}

void ContestBattleLocalDataTxtModel::RecordSeasonID(int seasonId) {
  Record_([&](LocalTxtData& data) { data.CurrentSeasonID = seasonId; });
}

void ContestBattleLocalDataTxtModel::RecordPreviousSeasonRegisterInfo(const ContestBattleRegisterInfo& info) {
  Record_([&](LocalTxtData& data) { data.PreviousSeasonRegisterInfo = info; });
}

// Marks by season ID rather than by a flag, so a new ID from `RecordSeasonID` makes both
// animations unseen again with no reset. While no season is known, all three IDs are `kNoSeason`
// and both count as seen.
void ContestBattleLocalDataTxtModel::RecordSeenSeasonEndAnim() {
  Record_([](LocalTxtData& data) { data.LastTimeSeenSeasonEndAnimSeasonID = data.CurrentSeasonID; });
}

void ContestBattleLocalDataTxtModel::RecordSeenSeasonStartAnim() {
  Record_([](LocalTxtData& data) { data.LastTimeSeenSeasonStartAnimSeasonID = data.CurrentSeasonID; });
}

void ContestBattleLocalDataTxtModel::RecordSeenFightRewardCheckPoint(DateTime time) {
  Record_([&](LocalTxtData& data) { data.LastTimeSeenFightRewardCheckPointTime = TextOf(time); });
}

DateTime ContestBattleLocalDataTxtModel::GetLastTimeSeenFightRewardCheckPointTime() const {
  return DateTimeConverter::ConvertTextToDateTime(data_.LastTimeSeenFightRewardCheckPointTime);
}

// Positive while `time` is ahead, zero or negative once it is reached.
double ContestBattleStateBuilder::RemainSecondsTo_(DateTime time) const {
  return (time - clock_->GetAccuracyServerTime()).TotalSeconds();
}

bool ContestBattleStateBuilder::IsInRecordedSeason_() const {
  return RemainSecondsTo_(state_->GetSeasonStartTime()) < 0 && RemainSecondsTo_(state_->GetSeasonEndTime()) > 0;
}

// Being inside the season is not enough: when sign-up ends at `BattleTime`, the season still runs
// but the stored `Rest` is out of date, so the ended part also calls for a new answer.
bool ContestBattleStateBuilder::IsNeedGetSeasonInfo() const {
  return !(state_->HasData() && IsInRecordedSeason_()) || IsCurrentSeasonStateEnded();
}

// Registration is asked for again until the player is registered and joined in a season that is
// still running; from then on the stored record is used.
bool ContestBattleStateBuilder::IsNeedGetRegisterInfo() const {
  return !(state_->GetRegisterInfo().RegisterState == ContestBattleRegisterState::RegisteredAndJoined &&
           state_->HasData() && IsInRecordedSeason_());
}

// Any state but `Rest`, `None` included, counts to `EndTime`. With the defaults that is the
// minimum time, so the part reads as ended.
double ContestBattleStateBuilder::GetCurrentSeasonStateRemainSeconds_() const {
  const bool isSigningUp = state_->GetSeasonInfo().State == ContestBattleSeasonState::Rest;
  return RemainSecondsTo_(isSigningUp ? state_->GetSeasonBattleTime() : state_->GetSeasonEndTime());
}

std::string ContestBattleStateBuilder::GetCurrentSeasonStateRemainTime() const {
  // Converting a double outside the range of int is undefined, and a time near the minimum or
  // maximum can lie that far off, so the value is clamped before the cast. The cast drops the
  // fraction: 59.9 becomes 59.
  const double seconds = std::clamp(GetCurrentSeasonStateRemainSeconds_(), -2147483648.0, 2147483647.0);
  return timeUnits_->ParseDefaultTime(static_cast<int>(seconds));
}

bool ContestBattleStateBuilder::IsBattleOpening() const {
  if (state_->GetSeasonInfo().State == ContestBattleSeasonState::Rest) return false;
  const int hour = clock_->GetAccuracyServerTime().Hour();
  return std::ranges::any_of(openings_->GetDurations(), [&](const ContestBattleOpeningDuration& duration) {
    // The end hour is excluded: a window of 10 to 12 is open from 10:00 to 11:59 and closed at
    // 12:00. With no windows loaded, battles are closed.
    return duration.Start <= hour && hour < duration.End;
  });
}

bool ContestBattleStateBuilder::IsNeedRefreshBattleOpeningState() const {
  if (state_->GetSeasonInfo().State == ContestBattleSeasonState::Rest) return false;
  return shown_->IsCurrentBattleOpening() != IsBattleOpening();
}

void GetPlayerContestBattleStateQueueCommand::Send() {
  const DateTime now = clock_->GetAccuracyServerTime();
  // A gap of more than 0.3 s starts a new run at 1. Refused calls count and move
  // `lastCountedCall_` too, so quick calls stay refused until such a gap occurs.
  keepSendingCount_ = (now - lastCountedCall_).TotalSeconds() > kLoopGuardSeconds ? 1 : keepSendingCount_ + 1;
  lastCountedCall_ = now;
  isKeepSendingCountOverLimit_ = keepSendingCount_ > maxKeepSendingCount_;
  if (isKeepSendingCountOverLimit_) {
    LogError("GetPlayerContestBattleStateQueueCommand : KeepSendingCountOverLimit");
    dialogs_->ShowSimpleDialog({.UseMsgKey = true, .Content = "UnknownFailed"});
    onOverLimit_();
    return;
  }
  // Both flags are fixed now and travel with the request, because the clock or another answer may
  // change what the builder says before this answer arrives.
  const bool getSeasonInfo = builder_->IsNeedGetSeasonInfo();
  const bool getRegisterInfo = builder_->IsNeedGetRegisterInfo();
  command_->Send({.PlayerID = account_->PlayerId(), .GetRegisterInfo = getRegisterInfo, .GetSeasonInfo = getSeasonInfo},
                 [this, getSeasonInfo, getRegisterInfo](const GetPlayerContestBattleStateResultPackage& answer) {
                   OnAnswer_(answer, getSeasonInfo, getRegisterInfo);
                 });
}

void GetPlayerContestBattleStateQueueCommand::OnAnswer_(const GetPlayerContestBattleStateResultPackage& answer,
                                                        bool getSeasonInfo, bool getRegisterInfo) {
  if (getSeasonInfo) {
    // Must run before `RecordPackage`, which overwrites the old season ID and registration. If
    // season 7 is stored and 8 arrives, the registration of 7 is kept for the season-end view; if
    // 7 arrives again, the kept one stays as it is.
    if (state_->GetSeasonInfo().SeasonID != answer.SeasonInfo.SeasonID)
      localData_->RecordPreviousSeasonRegisterInfo(state_->GetRegisterInfo());
    localData_->RecordSeasonID(answer.SeasonInfo.SeasonID);
  }
  state_->RecordPackage(answer, getSeasonInfo, getRegisterInfo);
  // The builder reads the stored state, so this has to follow `RecordPackage` to judge the new
  // season part and not the old one.
  if (getSeasonInfo) endedPart_.Record(builder_->IsCurrentSeasonStateEnded());
  // Answers still on their way when the limit was hit are recorded, but no longer reported to the
  // caller.
  if (!isKeepSendingCountOverLimit_) onEnd_();
}

void RegisterContestBattleQueueCommand::Send() {
  command_->Send({}, [this](const RegisterContestBattleResultPackage& answer) {
    // A failed registration leaves the stored state alone; the caller gets the result code either
    // way.
    if (answer.Result == CallResult::kSuccess) state_->RecordRegisterState(answer.RegisterState);
    onEnd_(answer.Result);
  });
}

std::string ContestBattleLvParser::GetContestLvText(int contestLv) const {
  if (contestLv < 0 || contestLv > maxContestLv_) {
    LogError(Format("GetContestLv_ Failed, contestLv: {0} Not Defined", contestLv));
    return {};
  }
  return texts_->GetTextByKey(Format("RankedMatchTiers{0}", contestLv));
}

ContestBattleLvViewData ContestBattleLvParser::GetContestLvData(int contestLv) const {
  return {.Icon = icons_->GetIcon(contestLv), .ContestLv = GetContestLvText(contestLv)};
}

// Unregistered players in battle and resting players with no ranking board are ruled out first.
// Then both ends of each window count: with 600 seconds and an end at 12:00:00, it is true from
// 12:00:00 through 12:10:00. The start is tested as well because a new answer may already have
// replaced the ended season with the next one.
bool ContestBattleCalculatingResultParser::IsCalculating() const {
  const ContestBattleSeasonState state = state_->GetSeasonInfo().State;
  const bool isRegistered = state_->GetRegisterInfo().RegisterState == ContestBattleRegisterState::RegisteredAndJoined;
  if (state == ContestBattleSeasonState::InBattle && !isRegistered) return false;
  if (state == ContestBattleSeasonState::Rest && state_->GetRankingBoards().empty()) return false;
  const double window = systemDefine_->GetPackage().Defines.ContestBattleDefine.SeasonEndCalculateResultSeconds;
  const DateTime now = clock_->GetAccuracyServerTime();
  const auto isWithin = [&](DateTime from) {
    return from <= now && now <= from.AddClamped(TimeSpan::FromSeconds(window));
  };
  return isWithin(state_->GetSeasonEndTime()) || isWithin(state_->GetSeasonStartTime());
}

bool ContestBattleArenaRankLimitParser::IsArenaRankNotEnoughToRegister() const {
  // Rank 5 itself is enough; 4 is not.
  return arenaRank_->GetRank() < minCanRegisterRank_;
}

}  // namespace zandrel
