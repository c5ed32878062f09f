/*
 * Answers questions about the arcanes from the last recorded list, and keeps a second list,
 * mirrored in a text file, of those that carry a red dot. Storing the server's answer fills the
 * first list and rereads the second from its file. Recording or removing a dot saves the file
 * after each change, so that the reread does not lose it.
 */
#include "boosts/model/player_arcanes.h"

#include <algorithm>

#include "app/model/auth_code_generator.h"
#include "engine/base/checked.h"
#include "engine/base/log.h"
#include "framework/text/format.h"

namespace zandrel {

int ArcaneStateList::GetOwnedArcaneAmount() const {
  return static_cast<int>(std::ranges::count_if(arcaneStates_, &ArcaneState::Owned));
}

int ArcaneStateList::GetMaxArcaneAmount() const { return Count(arcaneStates_); }

// The pointer leads into the list, so it holds only until the next RecordArcaneStatesFromProtocol;
// null means not listed.
const ArcaneState* ArcaneStateList::Find_(ArcaneIDType arcaneId) const {
  return FindBy(arcaneStates_, &ArcaneState::ArcaneID, arcaneId);
}

ArcaneState ArcaneLocalModel::GetArcaneState(ArcaneIDType arcaneId) const {
  const ArcaneState* state = Find_(arcaneId);
  return state ? *state : ArcaneState{.ArcaneID = arcaneId};
}

ArcaneState ArcaneLocalModel::GetArcaneStatesByID(ArcaneIDType arcaneId) const {
  const ArcaneState* state = Find_(arcaneId);
  // ArcaneID stays at its default here, so the answer need not carry the id asked for.
  return state ? *state : ArcaneState{.Lv = 1, .CurrentExp = 1, .Owned = true};
}

ArcaneState ArcaneChallengeLocalModel::GetArcaneState(ArcaneIDType arcaneId) const {
  if (const ArcaneState* state = Find_(arcaneId)) return *state;
  LogError(Format("Cannot Find ArcaneID : {0} ArcaneState", arcaneId));
  return {};
}

void ArcaneTipsLocalTxtModel::WriteDefaultData() {
  if (!file_.CheckFileIsExist()) basicArcaneInfos_ = file_.Load();
}

bool ArcaneTipsLocalTxtModel::CheckHaveAnyRequiredTipFromFile() {
  basicArcaneInfos_ = file_.Load();
  return CheckHaveAnyRequiredTip();
}

bool ArcaneTipsLocalTxtModel::IsNeedToTip(ArcaneIDType arcaneId) const {
  return FindBy(basicArcaneInfos_, &BasicArcaneInfo::ArcaneID, arcaneId) != nullptr;
}

void ArcaneTipsLocalTxtModel::RecordBasicArcaneInfo(const BasicArcaneInfo& info) {
  // Erasing first keeps one entry per arcane. One that was listed goes back in even without news,
  // so recording does not end its dot; an unlisted one enters when it is below the top level and
  // either unowned or ready to level up.
  const bool wasListed = Erase_(info.ArcaneID);
  const bool hasNews = !info.IsMaxLevel && (!info.Owned || info.CanLevelUp);
  if (!wasListed && !hasNews) return;
  basicArcaneInfos_.push_back(info);
  file_.Save(basicArcaneInfos_);
}

void ArcaneTipsLocalTxtModel::RemoveBasicArcaneInfo(const BasicArcaneInfo& info) {
  if (Erase_(info.ArcaneID)) file_.Save(basicArcaneInfos_);
}

bool ArcaneTipsLocalTxtModel::Erase_(ArcaneIDType arcaneId) {
  return std::erase_if(basicArcaneInfos_, [&](const BasicArcaneInfo& info) { return info.ArcaneID == arcaneId; }) > 0;
}

void GetPlayerAllArcanesInfoQueueCommand::Store_(const Result& result) {
  arcanes_->RecordArcaneStatesFromProtocol(result.ArcaneStates);
  tips_->CheckHaveAnyRequiredTipFromFile();
}

void LevelUpArcaneQueueCommand::SendLevelUpMasterSkillProtocol(ArcaneIDType arcaneId) {
  Send({.ArcaneID = static_cast<int>(arcaneId),
        .DK = authCodes_->Generate(AuthCodeSystemType::LvUpArcane, ToText(arcaneId))});
}

}  // namespace zandrel
