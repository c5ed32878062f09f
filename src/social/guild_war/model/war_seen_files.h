// What the guild war keeps under AccountData/GuildWar/ of what the player has already seen: the cues, the clear
// animations and the infinite stronghold's red dots.
#pragma once

#include <string>
#include <vector>

#include "framework/files/txt_model.h"
#include "framework/records/record.h"

namespace zandrel {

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
