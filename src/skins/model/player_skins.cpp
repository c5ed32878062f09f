/*
 * Holds the owned skins, the periods in which skins are to be had, and the red dots, which are
 * also saved to a file.
 */
#include "skins/model/player_skins.h"

#include "app/model/game_clock.h"
#include "engine/base/checked.h"

namespace zandrel {

void BattleSkinLocalModel::RecordOwnedSkinInfo(int currentId, std::vector<SkinInfo> ownedSkins) {
  currentSkinId_ = currentId;
  ownedSkins_ = std::move(ownedSkins);
}

bool BattleSkinLocalModel::CheckAlreadyHadSkinID(int skinId) const {
  return FindBy(ownedSkins_, &SkinInfo::SkinID, skinId) != nullptr;
}

void BattleSkinLocalModel::ClassifyObtainWayDefines(const GameDateTimeRegulator& clock) {
  inProgressDefines_.clear();
  upcomingDefines_.clear();
  // A period that is over goes into neither list. The full set stays untouched, so this can be run
  // again as time passes.
  for (const SkinObtainWayDefine& define : skinObtainWayDefines_) {
    const EventDurationType duration = clock.GetEventDurationType(define.StartDate, define.EndDate);
    if (duration == EventDurationType::InProgress) inProgressDefines_.push_back(define);
    if (duration == EventDurationType::Upcoming) upcomingDefines_.push_back(define);
  }
}

void SkinTipsTxtModel::WriteDefaultData() {
  if (!file_.CheckFileIsExist()) infos_ = file_.Load();
}

void SkinTipsTxtModel::CheckHaveAnyRequiredTipFromFile(const std::vector<SkinInfo>& ownedSkins) {
  infos_ = file_.Load();
  std::erase_if(infos_, [&](int skinId) { return !FindBy(ownedSkins, &SkinInfo::SkinID, skinId); });
  file_.Save(infos_);
}

void SkinTipsTxtModel::RecordNeedTipSkinID(int skinId) {
  // Removing the ID first keeps it single and moves it to the end: with 4, 7 in the list,
  // recording 4 gives 7, 4.
  std::erase(infos_, skinId);
  infos_.push_back(skinId);
  file_.Save(infos_);
}

void SkinTipsTxtModel::RemoveSkinIDTip(int skinId) {
  // The file is written only when something was removed.
  if (std::erase(infos_, skinId) > 0) file_.Save(infos_);
}

}  // namespace zandrel
