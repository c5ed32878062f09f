/*
 * Answers lookups in the gift packs' stored server data and applies the rules built on it.
 * Purchases and swaps are written into the stored answers directly, so counts and flags change
 * without another request. An answer with recommended offers goes to two models: one keeps the
 * offers, the other decides which of them pops up. GiftPackEventRules joins the schedules, the
 * purchase counts, the tapped packs and the game clock to tell what is shown, buyable or new.
 */
#include "offers/model/gift_packs.h"

#include <algorithm>

#include "app/model/game_clock.h"
#include "app/model/notifications.h"
#include "engine/base/checked.h"
#include "engine/base/log.h"
#include "framework/text/format.h"

namespace zandrel {
namespace {

// Keeps the id that was asked for, so that the caller's pack can still be matched, and leaves the
// awards empty.
PackDefine Placeholder(int giftPackId) {
  return {.ID = giftPackId, .Payment = {CurrencyType::Diamond, GiftPackDefineParser::kPlaceholderPrice}};
}

}  // namespace

GiftPackDefine GetAllGiftPackDefineProtocolModel::GetData(int giftPackId) const {
  if (const GiftPackDefine* define = FindBy(defines_, &GiftPackDefine::GiftPackID, giftPackId)) return *define;
  LogError(Format("There is no text of gift pack {0}", giftPackId));
  return {.GiftPackID = giftPackId};
}

PackDefine GiftPackDefineParser::GetDailyPack(int giftPackId) const {
  if (const PackDefine* pack = FindBy(daily_->GetPackage().DailyPackDefines, &PackDefine::ID, giftPackId)) return *pack;
  LogError(Format("There is no daily gift pack {0}", giftPackId));
  return Placeholder(giftPackId);
}

PackDefine GiftPackDefineParser::GetRecommendPack(int giftPackId) const {
  for (const RecommendGiftPackDefine& define : recommended_->GetPackage().RecommendPack) {
    if (define.PackDefine.ID == giftPackId) return define.PackDefine;
  }
  LogError("Cannot find RecommendGiftPackDefine with GetDefine in GetRecommendPackDefineProtocolModel.");
  return Placeholder(giftPackId);
}

// The whole record is replaced, which also clears the purchase of the pack that was swapped away.
void GetDailyGiftPackInfoProtocolModel::SetPackageFromRefresh(const RefreshDailyGiftResultPackage& answer) {
  package_ = {.GiftPackID = answer.GiftPackID, .Purchased = false, .RefreshCount = answer.RefreshCount};
}

int GetEventGiftPackPurchaseInfoProtocolModel::GetPurchaseCount(int scheduleId, int giftPackId) const {
  for (const EventPurchaseInfo& info : package_.PurchaseInfo) {
    if (info.ScheduleID == scheduleId && info.GiftPackID == giftPackId) return info.PurchaseCount;
  }
  return 0;
}

// Counts one purchase locally. The key is the pair of schedule and pack, so the same pack bought
// in two schedules has two records. The first purchase finds no record and adds one that starts at
// 1.
void GetEventGiftPackPurchaseInfoProtocolModel::SetPackageFromPurchaseProtocol(int scheduleId, int giftPackId) {
  for (EventPurchaseInfo& info : package_.PurchaseInfo) {
    if (info.ScheduleID == scheduleId && info.GiftPackID == giftPackId) {
      ++info.PurchaseCount;
      return;
    }
  }
  package_.PurchaseInfo.push_back({.ScheduleID = scheduleId, .GiftPackID = giftPackId, .PurchaseCount = 1});
}

RecommendPackInfo GetRecommendPackInfoProtocolModel::GetPackDataById(int giftPackId) const {
  if (const RecommendPackInfo* info = FindBy(package_.PackInfos, &RecommendPackInfo::GiftPackID, giftPackId))
    return *info;
  LogError("Cannot find RecommendPackData with GetPackDataById in GetRecommendPackInfoProtocolModel.");
  return {};
}

void GetRecommendPackInfoProtocolModel::SetPurchased(int giftPackId) {
  for (RecommendPackInfo& info : package_.PackInfos) {
    if (info.GiftPackID == giftPackId) info.Purchased = true;
  }
}

// Decides afresh at each answer, so a pop-up still waiting from the last one is dropped. Say
// another caller gets packs 7 and 8 with a notice for 8: both are barred from popping after a
// battle, and 8 pops now if its type isn't None. If a battle's end then brings 7, 8 and 9, the
// loop passes over 7 and 8 and takes 9, provided it has a pop type and isn't bought.
void GiftPackRecommendAppearAfterBattleLocalModel::SetPackage(const std::vector<RecommendPackInfo>& infos,
                                                              const std::vector<int>& needPopPackIds,
                                                              RecommendPackCaller caller) {
  needAppearPack_ = {};
  needAppear_ = false;
  if (infos.empty()) {
    doNotAppear_.clear();
    return;
  }
  // Only the first pack that qualifies is taken. It isn't barred yet: that happens in
  // AlreadyAppearCurrentPack, so a pack that was chosen but not reported as shown can be chosen
  // again.
  if (caller == RecommendPackCaller::BattleEnd) {
    for (const RecommendPackInfo& info : infos) {
      if (info.PackType == RecommendPackPopType::None || info.Purchased || IsDoNotAppear_(info.GiftPackID)) continue;
      needAppearPack_ = info;
      needAppear_ = true;
      return;
    }
    return;
  }
  // Ids may be added more than once; the list is only searched and cleared, so repeats change no
  // answer.
  for (const RecommendPackInfo& info : infos) doNotAppear_.push_back(info.GiftPackID);
  if (needPopPackIds.empty()) return;
  // Only the first id of the notices counts. If the answer lacks it, the blank record set above
  // stays, and the next line judges by that.
  if (const RecommendPackInfo* info = FindBy(infos, &RecommendPackInfo::GiftPackID, needPopPackIds.front()))
    needAppearPack_ = *info;
  needAppear_ = needAppearPack_.PackType != RecommendPackPopType::None;
}

void GiftPackRecommendAppearAfterBattleLocalModel::AlreadyAppearCurrentPack() {
  needAppear_ = false;
  // The id has to be noted before the record is blanked on the next line, or the wrong pack would
  // be barred.
  doNotAppear_.push_back(needAppearPack_.GiftPackID);
  needAppearPack_ = {};
}

bool GiftPackRecommendAppearAfterBattleLocalModel::IsDoNotAppear_(int giftPackId) const {
  return std::ranges::find(doNotAppear_, giftPackId) != doNotAppear_.end();
}

void GetRecommendPackInfoQueueCommand::Store_(const Result& result) {
  const std::vector<int> needPop = notices_->GetAllNeedPopRecommendPackIDs();
  model_->SetPackage(result);
  appear_->SetPackage(result.PackInfos, needPop, caller_);
}

bool SeenGiftPackTxtModel::HasSeen(IAPProductType type, int id) const {
  const std::vector<SeenGiftPack> seen = file_.Load();
  return std::ranges::any_of(seen, [&](const SeenGiftPack& pack) { return pack.Type == type && pack.Id == id; });
}

void SeenGiftPackTxtModel::RecordSeenGiftPack(IAPProductType type, int id) const {
  // Keeps one record for each pair and spares a write of the file when the pack is already known.
  if (HasSeen(type, id)) return;
  file_.Update([&](std::vector<SeenGiftPack>& seen) { seen.push_back({type, id}); });
}

std::vector<EventGiftPackSchedule> GiftPackEventRules::GetAllShouldDisplaySchedules() const {
  // One reading of the clock serves the whole pass, so all schedules are judged at the same
  // moment.
  const DateTime now = clock_->GetAccuracyServerTime();
  std::vector<EventGiftPackSchedule> shown;
  for (const EventGiftPackSchedule& schedule : defines_->GetPackage().EventSchedule) {
    if (now < clock_->ConvertTextToDateTime(schedule.Schedule.StartDate) ||
        now > clock_->ConvertTextToDateTime(schedule.Schedule.EndDate))
      continue;
    // A schedule stays while one of its packs has purchases left; one that is sold out, or has no
    // packs, drops out.
    const bool anyLeft = std::ranges::any_of(
        schedule.EventPackDefines, [&](const EventPackDefine& pack) { return GetRemainCount(schedule, pack) > 0; });
    if (anyLeft) shown.push_back(schedule);
  }
  return shown;
}

int GiftPackEventRules::GetRemainCount(const EventGiftPackSchedule& schedule, const EventPackDefine& pack) const {
  // The floor keeps a count above the limit from going negative: 5 purchases against a limit of 3
  // give 0, not -2.
  return std::max(0,
                  pack.PurchaseCount - purchases_->GetPurchaseCount(schedule.Schedule.ScheduleID, pack.PackDefine.ID));
}

// Both ends are excluded here, while GetAllShouldDisplaySchedules includes them: at the exact
// EndDate a schedule is still listed but can't be bought from.
bool GiftPackEventRules::CanPurchase(const EventGiftPackSchedule& schedule, const EventPackDefine& pack) const {
  const DateTime now = clock_->GetAccuracyServerTime();
  return now > clock_->ConvertTextToDateTime(schedule.Schedule.StartDate) &&
         clock_->ConvertTextToDateTime(schedule.Schedule.EndDate) > now && GetRemainCount(schedule, pack) > 0;
}

// A tap is remembered by pack id alone, so a pack tapped in one schedule isn't new in the next
// either, whereas purchases count within the given schedule.
bool GiftPackEventRules::IsNewPack(const EventGiftPackSchedule& schedule, const EventPackDefine& pack) const {
  return !seen_->HasSeen(IAPProductType::GiftPack, pack.PackDefine.ID) &&
         purchases_->GetPurchaseCount(schedule.Schedule.ScheduleID, pack.PackDefine.ID) == 0;
}

}  // namespace zandrel
