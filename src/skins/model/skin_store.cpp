/*
 * Keeps the store's goods as the server sent them, remembers in a text file which ones the player
 * has opened, and answers the store's questions from both. An answer enters through
 * `RecordDefines`, which sorts it once; the lookups and group lists below rely on that order. The
 * parser holds no data of its own: it joins the goods with the owned skins, the heroes' defines,
 * the seen file and the server's clock at each call, so its answers change as soon as one of those
 * does.
 */
#include "skins/model/skin_store.h"

#include <algorithm>

#include "app/model/game_clock.h"
#include "engine/base/checked.h"
#include "engine/base/log.h"
#include "framework/text/format.h"
#include "heroes/model/hero_skins.h"
#include "skins/model/player_skins.h"

namespace zandrel {

// Both lists are replaced whole, so goods missing from the new answer are gone, and pointers into
// the old list must not be kept.
void GetSkinStoreDefineProtocolModel::RecordDefines(const GetSkinStoreDefineResultPackage& answer) {
  defines_ = answer.Defines;
  timeLimitedGroups_ = answer.TimeLimitedGroups;
  // Goods at (2,1), (1,3), (1,2) become (1,2), (1,3), (2,1). The sort is stable, so goods that
  // share a group and slot stay in the server's order, which settles which one the first-match
  // lookups return.
  std::ranges::stable_sort(defines_, [](const SkinStoreDefine& a, const SkinStoreDefine& b) {
    return std::pair(a.GroupID, a.SlotID) < std::pair(b.GroupID, b.SlotID);
  });
}

std::vector<SkinStoreDefine> GetSkinStoreDefineProtocolModel::GetDefines(SkinStoreType skinType) const {
  std::vector<SkinStoreDefine> result;
  std::ranges::copy_if(defines_, std::back_inserter(result),
                       [&](const SkinStoreDefine& define) { return define.SkinType == skinType; });
  return result;
}

std::vector<SkinStoreDefine> GetSkinStoreDefineProtocolModel::GetDefines(SkinStoreType skinType, int groupId) const {
  std::vector<SkinStoreDefine> result;
  std::ranges::copy_if(defines_, std::back_inserter(result), [&](const SkinStoreDefine& define) {
    return define.SkinType == skinType && define.GroupID == groupId;
  });
  return result;
}

SkinStoreDefine GetSkinStoreDefineProtocolModel::GetDefine(int skinGoodsId) const {
  // The define is copied out, so the caller may keep it across a later `RecordDefines`.
  if (const SkinStoreDefine* define = FindBy(defines_, &SkinStoreDefine::SkinGoodsID, skinGoodsId)) return *define;
  LogError(Format("Not Found SkinStoreDefine By skinGoodsID: {0}", skinGoodsId));
  return {};
}

bool GetSkinStoreDefineProtocolModel::HasTimeLimit(int groupId) const {
  return FindBy(timeLimitedGroups_, &SkinStoreTimeLimitedGroup::GroupID, groupId) != nullptr;
}

SkinStoreTimeLimitedGroup GetSkinStoreDefineProtocolModel::GetTimeLimitedGroup(int groupId) const {
  if (const auto* group = FindBy(timeLimitedGroups_, &SkinStoreTimeLimitedGroup::GroupID, groupId)) return *group;
  LogError(Format("GetTimeLimitedGroup Failed, Not Found By groupID: {0}", groupId));
  // `IsSkinGroupExpired` asks `HasTimeLimit` first, so a group without a limit counts as running
  // there and does not fall to this earliest date.
  return {groupId, DateTimeConverter::ConvertDateTimeToServerFormat(DateTime::MinValue())};
}

void SeenSkinTxtModel::WriteDefaultData() {
  // An existing file is left alone, or the skins already seen would count as new again.
  if (!file_.CheckFileIsExist()) file_.Save({});
}

// The goods id takes no part in the match. The file is loaded at each call.
bool SeenSkinTxtModel::HasSeen(const SkinStoreDefine& define) const {
  return std::ranges::any_of(file_.Load(), [&](const SeenData& seen) {
    return seen.Type == define.SkinType && seen.ObjectID == define.ObjectID && seen.SkinID == define.SkinID;
  });
}

void SeenSkinTxtModel::RecordSeenSkin(const SkinStoreDefine& define) {
  // Keeps each skin in the file once and spares a write when goods are opened again.
  if (HasSeen(define)) return;
  file_.Update([&](std::vector<SeenData>& seen) { seen.push_back({define.SkinType, define.ObjectID, define.SkinID}); });
}

bool SkinStoreParser::HasPurchasedSkin(const SkinStoreDefine& define) const {
  switch (define.SkinType) {
    case SkinStoreType::HeroSkin:
      return heroSkins_->IsOwnedSkin(define.ObjectID, define.SkinID);
    case SkinStoreType::PokerSkin:
      return cards_->CheckAlreadyHadSkinID(define.SkinID);
    case SkinStoreType::SkillBoard:
      return boards_->CheckAlreadyHadSkinID(define.SkinID);
    // A kind without a case counts as purchased, so `IsNewSkin` is false for it.
    default:
      return true;
  }
}

// A goods that can't be sold is never listed, so it can never be seen: it lights no dot.
bool SkinStoreParser::IsNewSkin(const SkinStoreDefine& define) const {
  // `CanSellSkin_` stands last because it logs when a hero's define is missing; owned, seen or
  // expired goods stop before it.
  return !HasPurchasedSkin(define) && !seen_->HasSeen(define) && !IsSkinGroupExpired(define.GroupID) &&
         CanSellSkin_(define);
}

bool SkinStoreParser::HasNewSkin_(const std::vector<SkinStoreDefine>& defines) const {
  return std::ranges::any_of(defines, [this](const SkinStoreDefine& define) { return IsNewSkin(define); });
}

const SkinStoreDefine* SkinStoreParser::FindHeroSkinStoreDefine(int heroId, int skinId) const {
  // `GetDefines()` without arguments gives a reference to the model's own list. The iterator, the
  // end it is compared with and the returned pointer all depend on that; the overloads that return
  // copies would leave them dangling. The pointer holds until the next `RecordDefines`.
  const auto found = std::ranges::find_if(storeDefines_->GetDefines(), [&](const SkinStoreDefine& define) {
    return define.SkinType == SkinStoreType::HeroSkin && define.ObjectID == heroId && define.SkinID == skinId;
  });
  return found == storeDefines_->GetDefines().end() ? nullptr : &*found;
}

bool SkinStoreParser::IsHeroSkinExpired(int heroId, int skinId) const {
  const SkinStoreDefine* define = FindHeroSkinStoreDefine(heroId, skinId);
  return !define || IsSkinGroupExpired(define->GroupID);
}

// A group runs out at its time exactly.
bool SkinStoreParser::IsSkinGroupExpired(int groupId) const {
  if (!storeDefines_->HasTimeLimit(groupId)) return false;
  return clock_->GetAccuracyServerTime() >=
         DateTimeConverter::ConvertTextToDateTime(storeDefines_->GetTimeLimitedGroup(groupId).ExpiredTime);
}

// A hero's skin is sold only while the heroes' defines say it is to be had in the store.
bool SkinStoreParser::CanSellSkin_(const SkinStoreDefine& define) const {
  if (define.SkinType != SkinStoreType::HeroSkin) return true;
  // The list is held in a local because `skin` points into it.
  const std::vector<HeroSkinDefine> skins = heroSkinDefines_->GetDefines(define.ObjectID);
  const HeroSkinDefine* skin = FindBy(skins, &HeroSkinDefine::SkinID, define.SkinID);
  // Skin 0 is refused even when the heroes' defines contain it.
  if (!skin || define.SkinID == 0) {
    LogError(Format(
        "GetObtainWayType_ Failed, Not Found HeroSkinDefine By storeDefine.ObjectID: {0}, storeDefine.SkinID: {1}",
        define.ObjectID, define.SkinID));
    return false;
  }
  return skin->ObtainWay == ObtainWayType::ToStore;
}

std::vector<int> SkinStoreParser::GetCanSellGroupIDs_(SkinStoreType skinType) const {
  std::vector<int> groups;
  for (const SkinStoreDefine& define : storeDefines_->GetDefines(skinType)) {
    // Goods arrive sorted by group, so the first sighting of each group already gives ascending
    // ids: groups 1, 1, 2, 3 give 1, 2, 3. A group with nothing sellable is left out.
    if (CanSellSkin_(define) && std::ranges::find(groups, define.GroupID) == groups.end()) {
      groups.push_back(define.GroupID);
    }
  }
  return groups;
}

std::vector<int> SkinStoreParser::GetHasTimeLimitGroupIDs(SkinStoreType skinType) const {
  std::vector<int> groups = GetCanSellGroupIDs_(skinType);
  // Only limited groups still running stay. If 1 has no limit, 2 is running and 3 has expired,
  // this gives 2, `GetNoTimeLimitGroupIDs` gives 1, and 3 shows in neither.
  std::erase_if(groups, [this](int group) { return !storeDefines_->HasTimeLimit(group) || IsSkinGroupExpired(group); });
  return groups;
}

std::vector<int> SkinStoreParser::GetNoTimeLimitGroupIDs(SkinStoreType skinType) const {
  std::vector<int> groups = GetCanSellGroupIDs_(skinType);
  std::erase_if(groups, [this](int group) { return storeDefines_->HasTimeLimit(group); });
  return groups;
}

}  // namespace zandrel
