/*
 * Keeps short lists of what the player has already seen, each held in memory and mirrored to its
 * own file. ReadInfoFromFile fills the list; the queries then look only at memory, and a change is
 * saved as the whole list at once. Reading must therefore come before any query or change, or a
 * change would write a list lacking the file's earlier entries. Most changes that would alter
 * nothing skip the save.
 */
#include "social/guild_war/model/war_seen_files.h"

#include <algorithm>

#include "engine/base/log.h"
#include "framework/files/files.h"

namespace zandrel {

// Ends with a usable list in either case: the file's content, or an empty list that is also
// written back where possible.
template <class Info>
void SeenListFile<Info>::ReadInfoFromFile() {
  // Asked first: a damaged file is set aside as it is read.
  const bool isKept = file_.CheckFileIsExist();
  if (std::optional<std::vector<Info>> infos = file_.TryLoad()) {
    infos_ = std::move(*infos);
    return;
  }
  // Logs only for a file that was absent before the read. Testing after TryLoad would mistake a
  // damaged file, by then set aside, for a missing one.
  if (!isKept) {
    // A damaged file has been logged by the reading already.
    LogError("Cannot analyze " + name_ + " file.");
    LogError("The file is missing.");
  }
  // Drops what an earlier read or change left in memory, so that a failed read can't leave old
  // entries behind.
  infos_.clear();
  // Where it can't be made anew, as another user's damaged file, which is left as it is, Can't Save tells it, and the
  // empty list is read all the same.
  try {
    // Only SaveError is swallowed; another exception still reaches the caller.
    Save_();
  } catch (const SaveError&) {
  }
}

// The body of ReadInfoFromFile is visible only in this source, so each record type needs its
// instantiation here. A new list type without one fails at link time.
template class SeenListFile<HaveSeenAnimInfo>;
template class SeenListFile<HaveSeenCompleteInfo>;
template class SeenListFile<HaveSeenOpeningInfo>;
template class SeenListFile<InfiniteStrongHoldRedDotInfo>;

// Both IDs must match. With {3,1} and {3,2} held, (3,2) gives 1 and (2,3) gives -1.
int GuildWarHaveSeenAnimTxtModel::GetInfoIndex_(int areaId, int strongholdId) const {
  const auto found = std::ranges::find(infos_, HaveSeenAnimInfo{areaId, strongholdId});
  return found == infos_.end() ? -1 : static_cast<int>(found - infos_.begin());
}

// The check keeps each pair at most once in the list and spares a file write on repeats.
void GuildWarHaveSeenAnimTxtModel::RecordInfo(int areaId, int strongholdId) {
  if (IsEverSeenInfo(areaId, strongholdId)) return;
  infos_.push_back({areaId, strongholdId});
  Save_();
}

void GuildWarHaveSeenAnimTxtModel::RemoveInfo(int areaId, int strongholdId) {
  if (std::erase(infos_, HaveSeenAnimInfo{areaId, strongholdId}) > 0) Save_();
}

// Keeps the seen flag when the season is already held, so it can run on every state answer. With
// {7,true} held, BuildInfo(7) changes nothing, while BuildInfo(8) leaves just {8,false}.
void GuildWarHaveSeenCompleteTextModel::BuildInfo(int seasonId) {
  if (std::ranges::any_of(infos_, [&](const HaveSeenCompleteInfo& info) { return info.SeasonID == seasonId; })) return;
  infos_ = {{seasonId, false}};
  Save_();
}

// Marks an existing entry only. A season that BuildInfo has not entered is ignored, and nothing is
// saved.
void GuildWarHaveSeenCompleteTextModel::SetAlreadySeen(int seasonId) {
  for (HaveSeenCompleteInfo& info : infos_) {
    if (info.SeasonID != seasonId) continue;
    info.HaveSeen = true;
    Save_();
    return;
  }
}

bool GuildWarHaveSeenCompleteTextModel::IsEverSeenInfo(int seasonId) const {
  return std::ranges::any_of(
      infos_, [&](const HaveSeenCompleteInfo& info) { return info.SeasonID == seasonId && info.HaveSeen; });
}

// The pointer leads into infos_, so it must not be kept across an insertion or removal.
const HaveSeenOpeningInfo* GuildWarHaveSeenOpeningTxtModel::Find_(int seasonId) const {
  const auto found = std::ranges::find(infos_, seasonId, &HaveSeenOpeningInfo::SeasonID);
  return found == infos_.end() ? nullptr : &*found;
}

bool GuildWarHaveSeenOpeningTxtModel::IsEverSeenInfo(int seasonId, bool isRest) const {
  const HaveSeenOpeningInfo* info = Find_(seasonId);
  return info && (isRest ? info->InReset : info->InBattle);
}

// One entry per season carries both flags. From an empty list, (5,true) adds {5,false,true}; a
// later (5,false) turns it into {5,true,true}. The const_cast only undoes the const that Find_
// adds, as infos_ itself is not const here.
void GuildWarHaveSeenOpeningTxtModel::RecordInfo(int seasonId, bool isRest) {
  if (HaveSeenOpeningInfo* info = const_cast<HaveSeenOpeningInfo*>(Find_(seasonId))) {
    (isRest ? info->InReset : info->InBattle) = true;
  } else {
    infos_.push_back({seasonId, !isRest, isRest});
  }
  Save_();
}

void GuildWarHaveSeenOpeningTxtModel::RemoveInfo(int seasonId) {
  if (std::erase_if(infos_, [&](const HaveSeenOpeningInfo& info) { return info.SeasonID == seasonId; }) > 0) Save_();
}

int InfiniteStrongHoldRedDotTxtModel::GetInfoIndex_(int seasonId) const {
  const auto found = std::ranges::find(infos_, seasonId, &InfiniteStrongHoldRedDotInfo::SeasonID);
  return found == infos_.end() ? -1 : static_cast<int>(found - infos_.begin());
}

// A season is entered once; its mere presence means seen, so the record needs no flag.
void InfiniteStrongHoldRedDotTxtModel::RecordSeen(int seasonId) {
  if (IsEverSeen(seasonId)) return;
  infos_.push_back({seasonId});
  Save_();
}

}  // namespace zandrel
