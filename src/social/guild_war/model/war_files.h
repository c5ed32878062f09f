// What the guild war keeps under AccountData/GuildWar/: the last season state, the flag that sends the define tables
// to the server again, and what the player has already seen (cues, clear animations, red dots).
#pragma once

#include <string>
#include <vector>

#include "framework/files/txt_model.h"
#include "framework/records/record.h"
#include "net/protocols/guild/war.h"

namespace zandrel {

// One season's state, as "GetGuildWarState" tells it. The current phase ends at `BattleStartTime` in the truce and at
// `SeasonEndTime` in the war.
struct GuildWarInfo {
  int SeasonID = -1;
  int CurrentAreaID = -1;
  int LastAreaID = -1;  // -1: there is no last season.
  WarStateType WarState = WarStateType::Rest;
  std::string SeasonStartTime;
  std::string BattleStartTime;
  std::string SeasonEndTime;
  RECORD(SeasonID, CurrentAreaID, LastAreaID, WarState, SeasonStartTime, BattleStartTime, SeasonEndTime)

  const std::string& CurrentPhaseEnd() const {
    return WarState == WarStateType::InBattle ? SeasonEndTime : BattleStartTime;
  }
  friend bool operator==(const GuildWarInfo&, const GuildWarInfo&) = default;
};

GuildWarInfo ToWarInfo(const GetGuildWarStateResultPackage& answer);

class GuildWarStateTxtModel {
 public:
  static constexpr bool kAutoBind = true;

  void WriteWarInfoToFile(const GuildWarInfo& info);
  // False when the file is missing, unreadable or empty; else the record is kept.
  bool TryLoadWarInfoFromFileSuccess();
  const GuildWarInfo& GetWarInfo() const { return warInfo_; }
  bool GetAlreadyRecordFile() const { return alreadyRecordFile_; }
  void DeleteFile() const { file_.DeleteFile(); }
  void ForceUpdate() const { DeleteFile(); }

 private:
  TxtModel<std::vector<GuildWarInfo>> file_{"GuildWar/GetGuildWarState.txt"};
  GuildWarInfo warInfo_;
  bool alreadyRecordFile_ = false;
};

// "True": the next opening of the war asks the server for every define table instead of the files.
class NeedGetGuildWarDefineTxtModel {
 public:
  static constexpr bool kAutoBind = true;

  // A line that is neither "True" nor "False" (in any case) is logged, rewritten "True" and answers true.
  bool CheckNeedReloadDefine() const;
  void SetNeedReloadDefine() const { file_.Save("True"); }
  void SetAlreadyReloadDefine() const { file_.Save("False"); }
  void WriteDefaultData() const { file_.WriteDefaultData(); }
  void DeleteFile() const { file_.DeleteFile(); }
  void ForceUpdate() const {
    DeleteFile();
    WriteDefaultData();
  }

 private:
  TxtModel<std::string> file_{"GuildWar/NeedGetGuildWarDefine.txt", FileForm::Bare, "True"};
};

// A list kept in memory and written whole after each change. A missing or damaged file is logged and replaced by an
// empty list when it is read.
template <class Info>
class SeenListFile {
 public:
  explicit SeenListFile(std::string name) : name_(name), file_(std::move(name)) {}

  void ReadInfoFromFile();
  void WriteDefaultData() const { file_.WriteDefaultData(); }
  void DeleteFile() const { file_.DeleteFile(); }
  void ClearInfo() {
    infos_.clear();
    Save_();
  }

 protected:
  void Save_() const { file_.Save(infos_); }
  std::vector<Info> infos_;

 private:
  std::string name_;
  TxtModel<std::vector<Info>> file_;
};

struct HaveSeenAnimInfo {
  int AreaID = 0;
  int StrongholdID = 0;
  RECORD(AreaID, StrongholdID)
  friend bool operator==(const HaveSeenAnimInfo&, const HaveSeenAnimInfo&) = default;
};

// The strongholds whose clear animation has been played.
class GuildWarHaveSeenAnimTxtModel : public SeenListFile<HaveSeenAnimInfo> {
 public:
  static constexpr bool kAutoBind = true;
  GuildWarHaveSeenAnimTxtModel() : SeenListFile("GuildWar/GuildWarHaveSeenAnim.txt") {}

  bool IsEverSeenInfo(int areaId, int strongholdId) const { return GetInfoIndex_(areaId, strongholdId) >= 0; }
  bool IsInfoExist(int areaId, int strongholdId) const { return IsEverSeenInfo(areaId, strongholdId); }
  void RecordInfo(int areaId, int strongholdId);
  void RemoveInfo(int areaId, int strongholdId);

 private:
  int GetInfoIndex_(int areaId, int strongholdId) const;
};

struct HaveSeenCompleteInfo {
  int SeasonID = 0;
  bool HaveSeen = false;
  RECORD(SeasonID, HaveSeen)
};

// Whether the area-cleared cue of the season has been seen. One season at a time.
class GuildWarHaveSeenCompleteTextModel : public SeenListFile<HaveSeenCompleteInfo> {
 public:
  static constexpr bool kAutoBind = true;
  GuildWarHaveSeenCompleteTextModel() : SeenListFile("GuildWar/GuildWarHaveSeenComplete.txt") {}

  // A season that has no entry replaces the one held by an unseen one.
  void BuildInfo(int seasonId);
  void SetAlreadySeen(int seasonId);
  bool IsEverSeenInfo(int seasonId) const;
};

struct HaveSeenOpeningInfo {
  int SeasonID = -1;
  bool InBattle = false;
  bool InReset = false;  // the truce
  RECORD(SeasonID, InBattle, InReset)
};

// Which phase cues of the season have been seen.
class GuildWarHaveSeenOpeningTxtModel : public SeenListFile<HaveSeenOpeningInfo> {
 public:
  static constexpr bool kAutoBind = true;
  GuildWarHaveSeenOpeningTxtModel() : SeenListFile("GuildWar/GuildWarHaveSeenOpening.txt") {}

  bool IsDifferentSeason(int seasonId) const { return infos_.empty() || infos_.front().SeasonID != seasonId; }
  bool IsEverSeenInfo(int seasonId, bool isRest) const;
  void RecordInfo(int seasonId, bool isRest);
  void RemoveInfo(int seasonId);
  bool IsInfoExist(int seasonId) const { return Find_(seasonId) != nullptr; }

 private:
  const HaveSeenOpeningInfo* Find_(int seasonId) const;
};

struct InfiniteStrongHoldRedDotInfo {
  int SeasonID = 0;
  RECORD(SeasonID)
};

// The seasons whose infinite-stronghold red dot has been dismissed.
class InfiniteStrongHoldRedDotTxtModel : public SeenListFile<InfiniteStrongHoldRedDotInfo> {
 public:
  static constexpr bool kAutoBind = true;
  InfiniteStrongHoldRedDotTxtModel() : SeenListFile("GuildWar/InfiniteStrongHoldRedDot.txt") {}

  bool IsEverSeen(int seasonId) const { return GetInfoIndex_(seasonId) >= 0; }
  void RecordSeen(int seasonId);

 private:
  int GetInfoIndex_(int seasonId) const;
};

}  // namespace zandrel
