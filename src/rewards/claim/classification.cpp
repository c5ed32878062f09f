/*
 * Keeps the single mapping from an award type to the handler that performs it. CheckCanPerform and
 * GetSkippablePerformanceHandler both ask Find_, and the latter also marks the type's data as
 * stale in refresh_ before it hands the handler out. Experience and frame updates concern just the
 * hero and arcane handlers, so those calls are passed straight to them.
 */
#include "rewards/claim/classification.h"

#include "app/model/currencies.h"
#include "boosts/model/player_arcanes.h"
#include "chat/model/emoticons.h"
#include "engine/base/checked.h"
#include "engine/base/log.h"
#include "framework/text/format.h"
#include "heroes/model/hero_skins.h"
#include "heroes/model/player_heroes.h"
#include "rewards/claim/refresh_reward_data_handler.h"
#include "rewards/model/award_types.h"
#include "rewards/model/chest_slots.h"
#include "rewards/model/quests.h"
#include "skins/model/skin_steps.h"

namespace zandrel {
namespace {

using enum CommonAwardType;

}  // namespace

bool ClaimRewardPerformanceClassificateFacade::CheckCanPerform(const PurchasePackDefine& group) const {
  // An unknown type and a known type with an empty award list fail alike, and the log names the
  // type in both cases.
  if (Find_(group.AwardType) && !group.Awards.empty()) return true;
  LogError(Format("GetPerformanceHandler_ Failed,  CommonAwardType: {0} ", group.AwardType));
  return false;
}

ClaimSkippableRewardPerformanceHandlerBase* ClaimRewardPerformanceClassificateFacade::GetSkippablePerformanceHandler(
    const PurchasePackDefine& group) {
  // The chest test comes first, so a chest gets null without an error in the log.
  if (IsChestAward(group.AwardType) || !CheckCanPerform(group)) return nullptr;
  // Marked on hand-out, not at the end of the performance, so a reward whose performance is cut
  // short is still read again.
  refresh_->SetNeedRefresh(group.AwardType);
  return Find_(group.AwardType);
}

void ClaimRewardPerformanceClassificateFacade::ClearCachedData() {
  hero_->ClearCachedData();
  arcane_->ClearCachedData();
}

void ClaimRewardPerformanceClassificateFacade::TakeBackExp(const AwardDefine& card) {
  if (card.Type() == Hero || card.Type() == DrawHero) {
    hero_->TakeBackExp(card);
  } else if (card.Type() == Arcane) {
    arcane_->TakeBackExp(card);
  } else {
    LogError(Format("Cannot revert exp of reward type: {0}", card.Type()));
  }
}

void ClaimRewardPerformanceClassificateFacade::OnUpdate(float deltaTime) {
  hero_->OnUpdate(deltaTime);
  arcane_->OnUpdate(deltaTime);
}

ClaimSkippableRewardPerformanceHandlerBase* ClaimRewardPerformanceClassificateFacade::Find_(
    CommonAwardType type) const {
  // The two checkers decide for groups of types before the switch names single ones, and a type
  // without a case ends as null.
  if (CurrencyRewardTypeChecker::IsCurrencyReward(type)) return currency_.Get();
  if (HeroAwardTypeChecker::IsHero(type)) return hero_.Get();
  switch (type) {
    case Emoticon:
      return emoticon_.Get();
    case ChestAccelerator:
      return accelerator_.Get();
    case Arcane:
      return arcane_.Get();
    case PokerSkin:
    case SkillBoardSkin:
      return battleSkin_.Get();
    case HeroSkin:
      return heroSkin_.Get();
    default:
      return nullptr;
  }
}

}  // namespace zandrel
