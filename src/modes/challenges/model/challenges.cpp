/*
 * Keeps the known challenges in memory and, in a file, the list of those to be pointed out to the
 * player. The define request merges each answer into the first and then brings the second in line
 * with what is in progress. The join and result steps change only the current challenge, and only
 * after a success. The Record methods look an id up before adding it, which avoids a second entry
 * for it.
 */
#include "modes/challenges/model/challenges.h"

#include <algorithm>

#include "app/model/game_clock.h"
#include "engine/base/log.h"
#include "framework/localization/language.h"
#include "net/protocols/common/call_result.h"

namespace zandrel {

// The pointer goes into challengeDefines_ and holds only until that vector grows or is cleared.
const ChallengeDefine* ChallengeLocalModel::Find_(int challengeID) const {
  const auto found = std::ranges::find(challengeDefines_, challengeID, &ChallengeDefine::ChallengeID);
  return found == challengeDefines_.end() ? nullptr : &*found;
}

ChallengeDefine* ChallengeLocalModel::Find_(int challengeID) {
  // as_const picks the const overload; without it this would call itself without end. Casting
  // const away is allowed, as *this is not const here.
  return const_cast<ChallengeDefine*>(std::as_const(*this).Find_(challengeID));
}

void ChallengeLocalModel::RecordChallengeDefine(const ChallengeDefine& define) {
  // Keeps kNoChallenge (-1) out of the list, so a lookup with no current challenge finds nothing.
  if (define.ChallengeID < 0) {
    LogWarn("Record Challenge Define Fail ,challenge ID is wrong : " + std::to_string(define.ChallengeID));
    return;
  }
  if (ChallengeDefine* stored = Find_(define.ChallengeID)) {
    *stored = define;
  } else {
    challengeDefines_.push_back(define);
  }
}

ChallengeDefine ChallengeLocalModel::GetChallengeDefine(int challengeID) const {
  if (const ChallengeDefine* stored = Find_(challengeID)) return *stored;
  LogError("Get GetChallengeDefine Fail , have no challengeID : " + std::to_string(challengeID));
  return {.ChallengeID = kNoChallenge, .AreaID = -1};
}

void ChallengeLocalModel::SetAlreadyJoinChallenge(int challengeID) {
  if (ChallengeDefine* stored = Find_(challengeID)) {
    stored->ChallengeInfo.FirstJoin = false;
  } else {
    LogWarn("SetAlreadyJoinChallenge Fail , have no challengeID : " + std::to_string(challengeID));
  }
}

void ChallengeLocalModel::RecordChallengeInfo(int challengeID, const ChallengeInfo& info) {
  if (ChallengeDefine* stored = Find_(challengeID)) {
    // Replaces the whole progress, FirstJoin included.
    stored->ChallengeInfo = info;
  } else {
    LogWarn("RecordChallengeInfo Fail , have no challengeID : " + std::to_string(challengeID));
  }
}

bool ChallengeLocalModel::IsCurrencyNotEnough(int challengeID, float currency) const {
  // Having exactly the price is enough: at a price of 100, 99 gives true and 100 gives false.
  return currency < static_cast<float>(GetChallengeDefine(challengeID).GoodsPayment.Price);
}

void ChallengeLocalModel::Clear() {
  challengeDefines_.clear();
  currentChallengeID_ = kNoChallenge;
}

void ChallengeLocalTxtModel::ReadChallengeFromFile() {
  // Asked before loading, because a damaged file is set aside by then and would look like one that
  // never existed. With no file, the list in memory stays as it is.
  const bool isKept = file_.CheckFileIsExist();
  if (std::optional<std::vector<ChallengeTipInfo>> stored = file_.TryLoad()) {
    tipInfos_ = std::move(*stored);
  } else if (isKept) {
    tipInfos_.clear();  // Set aside by the reader; rewritten empty.
    SaveFile_();
  }
}

void ChallengeLocalTxtModel::WriteDefaultData() {
  if (file_.CheckFileIsExist()) return;
  tipInfos_.clear();
  SaveFile_();
}

ChallengeTipInfo* ChallengeLocalTxtModel::Find_(int challengeID) {
  const auto found = std::ranges::find(tipInfos_, challengeID, &ChallengeTipInfo::ChallengeID);
  return found == tipInfos_.end() ? nullptr : &*found;
}

void ChallengeLocalTxtModel::RecordNeedTipsChallenge(int challengeID) {
  // A known id keeps its entry, so a challenge whose tip is over is not marked again by a later
  // answer.
  if (Find_(challengeID)) return;
  tipInfos_.push_back({.NeedTips = true, .ChallengeID = challengeID});
  SaveFile_();
}

void ChallengeLocalTxtModel::RemoveChallenge(int challengeID) {
  std::erase_if(tipInfos_, [&](const ChallengeTipInfo& info) { return info.ChallengeID == challengeID; });
  SaveFile_();
}

void ChallengeLocalTxtModel::SetChallengeTipOver(int challengeID) {
  if (ChallengeTipInfo* info = Find_(challengeID)) info->NeedTips = false;
  SaveFile_();
}

bool ChallengeLocalTxtModel::IsChallengeNeedTips(int challengeID) const {
  // An unknown id gives a default entry, hence false.
  return GetChallengeTipInfo(challengeID).NeedTips;
}

bool ChallengeLocalTxtModel::IsNeedToTip() const { return std::ranges::any_of(tipInfos_, &ChallengeTipInfo::NeedTips); }

bool ChallengeLocalTxtModel::IsChallengeExist(int challengeID) const {
  return std::ranges::find(tipInfos_, challengeID, &ChallengeTipInfo::ChallengeID) != tipInfos_.end();
}

ChallengeTipInfo ChallengeLocalTxtModel::GetChallengeTipInfo(int challengeID) const {
  const auto found = std::ranges::find(tipInfos_, challengeID, &ChallengeTipInfo::ChallengeID);
  return found == tipInfos_.end() ? ChallengeTipInfo{} : *found;
}

GetChallengeDefineQueueCommand::Request GetChallengeDefineQueueCommand::BuildRequest_() {
  return {.Language = LanguageSetting::GetLanguageAbbreviation()};
}

void GetChallengeDefineQueueCommand::Store_(const Result& result) {
  for (const ChallengeDefine& define : result.ChallengeDefines) challenges_->RecordChallengeDefine(define);
  RecordNeedTipsChallenge_(result);
}

void GetChallengeDefineQueueCommand::RecordNeedTipsChallenge_(const Result& result) {
  // Read first, or the loop could save over tips already marked as over.
  tips_->ReadChallengeFromFile();
  for (const ChallengeDefine& define : result.ChallengeDefines) {
    if (clock_->GetEventDurationType(define.StartDate, define.EndDate) == EventDurationType::InProgress) {
      tips_->RecordNeedTipsChallenge(define.ChallengeID);
    } else {
      // Dropping the entry also forgets that its tip was over, so it is marked anew if the
      // challenge comes back in progress.
      tips_->RemoveChallenge(define.ChallengeID);
    }
  }
}

void JoinChallengeQueueCommand::Store_(const Result& result) {
  // A failed or undelivered join leaves FirstJoin as it was.
  if (result.Result == CallResult::kSuccess) challenges_->SetAlreadyJoinChallenge(challenges_->GetCurrentChallengeID());
}

void GetChallengeResultQueueCommand::Store_(const Result& result) {
  if (result.Result == CallResult::kSuccess)
    challenges_->RecordChallengeInfo(challenges_->GetCurrentChallengeID(), result.ChallengeInfo);
}

}  // namespace zandrel
