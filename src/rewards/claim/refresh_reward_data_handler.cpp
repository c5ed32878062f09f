/*
 * Collects which data the granted rewards made stale and reads it again in one chain.
 * SetNeedRefresh adds steps while rewards are handed out, and StartFlow runs them, followed by the
 * currency and quest steps that belong to each flow.
 */
#include "rewards/claim/refresh_reward_data_handler.h"

#include <utility>

#include "app/model/currencies.h"
#include "boosts/model/player_arcanes.h"
#include "chat/model/emoticons.h"
#include "engine/base/checked.h"
#include "heroes/model/hero_skins.h"
#include "heroes/model/player_heroes.h"
#include "rewards/model/chest_slots.h"
#include "rewards/model/quests.h"
#include "skins/model/skin_steps.h"

namespace zandrel {
namespace {

using enum CommonAwardType;

// Null for currencies among others, whose display StartFlow updates anyway.
BaseContinuouslySendQueuedCommand* RefreshStepOf(CommonAwardType type) {
  if (HeroAwardTypeChecker::IsHero(type)) return Inject<GetPlayerAllHeroesInfoQueueCommand>().Get();
  switch (type) {
    case Emoticon:
      return Inject<GetEmoticonInfoQueueCommand>().Get();
    case ChestAccelerator:
      return Inject<GetChestAcceleratorDateQueueCommand>().Get();
    case Arcane:
      return Inject<GetPlayerAllArcanesInfoQueueCommand>().Get();
    case PokerSkin:
      return Inject<GetPokerSkinInfoQueueCommand>().Get();
    case SkillBoardSkin:
      return Inject<GetSkillBoardSkinInfoQueueCommand>().Get();
    case HeroSkin:
      return Inject<GetPlayerHeroSkinQueueCommand>().Get();
    default:
      return nullptr;
  }
}

}  // namespace

void RefreshRewardDataHandler::SetNeedRefresh(CommonAwardType type) {
  BaseContinuouslySendQueuedCommand* step = RefreshStepOf(type);
  // Two heroes and a skill board skin make two steps, not three.
  if (step && !Contains(steps_, step)) steps_.push_back(step);
  isLobbyHeroStale_ |= type == HeroSkin;
}

void RefreshRewardDataHandler::StartFlow(Callback<> onEnd) {
  std::vector<QueuedCommandSequenceTrigger::Step> steps(steps_.begin(), steps_.end());
  // Emptied before the chain runs, so a type marked meanwhile waits for the next flow.
  steps_.clear();
  steps.emplace_back(Inject<UpdateCurrencyDisplayQueueCommand>());
  steps.emplace_back(Inject<GetQuestInfoQueueCommand>());
  chain_.Run(steps, [this, onEnd] {
    // The flag is cleared before the hook is called, and onEnd comes after the lobby hero.
    if (std::exchange(isLobbyHeroStale_, false)) onNeedRefreshLobbyHero_();
    onEnd();
  });
}

}  // namespace zandrel
