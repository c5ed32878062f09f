// What the guild war keeps under AccountData/GuildWar/ of the season: its last state, and the flag that sends the
// define tables to the server again.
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
  TxtModel<std::vector<GuildWarInfo>> file_{"GuildWar/GetGuildWarState.txt", FileForm::Items, {}, kMostKeptAnswerBytes};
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

}  // namespace zandrel
