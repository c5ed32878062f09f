#include "app/model/account_steps.h"
#include "app/model/downloaded_sprites.h"
#include "app/model/purchase_records.h"
#include "app/naming/modify_name_facade.h"
#include "boosts/model/arcane_tables.h"
#include "decks/model/deck_states.h"
#include "heroes/model/hero_achievements.h"
#include "heroes/model/hero_skills.h"
#include "heroes/model/hero_skins.h"
#include "lobby/model/links.h"
#include "rewards/model/fire_chests.h"
#include "rewards/model/novice_login.h"
#include "scenes/main/loading.h"
#include "scenes/scene_services.h"

namespace zandrel {
namespace {

std::vector<BasePersistentQueueCommand*> CachedDefines() {
  // clang-format off
  return {
      &Get<GetHeroAchievementDefinePersistentQueueCommand>(),
      &Get<GetHeroAchievementActiveDefinePersistentQueueCommand>(),
      // TODO(social): GetGuildWarStrongholdDefine
      // TODO(social): GetGuildWarMonsterDefine
      // TODO(social): GetGuildWarAreaMsgDefine
      // TODO(social): GetGuildWarStrongholdMsgDefine
      // TODO(social): GetGuildWarRuleMsgDefine
      // TODO(social): GetStrongholdMaxBattleDamageDefine
      &Get<GetModifierNameDefineQueueCommand>(),
      &Get<GetDrawingPacketDefineQueueCommand>(),
      // TODO(social): GetGuildLoginAwardDefine
      // TODO(offers): GetMilestoneStoreDefine
      &Get<GetNoviceLoginAwardDefineQueueCommand>(),
      // TODO(social): GetInvitePlayerAwardDefine
      // TODO(offers): GetChargeCashDefine
      // TODO(offers): GetMonthlyCardDefine
      // TODO(offers): GetMonthlyCardAwardDefine
      &Get<GetCurrencyDefineQueueCommand>(),
      // TODO(store): GetDailyStoreDefine
      // TODO(store): GetDailySlotDefine
      // TODO(store): GetEmoticonStoreDefine
      // TODO(store): GetPersistentStore
      // TODO(store): GetHeroPoolChestStore
      // TODO(offers): GetDailyGiftPackDefine
      // TODO(offers): GetRecommendPackDefine
      // TODO(modes): GetSeasonRankingAwardDefine
      // TODO(modes): GetAllRankingAwardDefine
      // TODO(skins): GetSkinStoreDefine
      &Get<GetHeroSkinDefineQueueCommand>(),
      &Get<GetCommunityButtonDefineQueueCommand>(),
      // TODO(modes): GetContestBattleRankingAwardDefine
      // TODO(modes): GetContestBattleGroupRankPointDefine
      // TODO(modes): GetContestBattleBetDefine
      // TODO(modes): GetContestBattleOpeningDefine
      // TODO(rewards): event quests: GetFixedEventQuestDefine
      // TODO(rewards): event quests: GetPeriodEventQuestDefine
      &Get<GetHeroSkillDefineQueueCommand>(),
      &Get<GetHeroSkillEffectDefineQueueCommand>(),
      &Get<GetArcaneEffectDefineQueueCommand>(),
      &Get<GetCashProductIDDefineQueueCommand>(),
      // TODO(offers): GetAllGiftPackDefine
      &Get<GetFireChestProbDefineQueueCommand>(),
      &Get<GetUnlockDeckPriceDefineQueueCommand>(),
  };
  // clang-format on
}

}  // namespace

void ForceUpdateHandler::ForceUpdate() {
  // TODO(modes): ContestBattleStateTxtModel
  // TODO(offers): RecordGetMilestoneStoreStateTxtModel
  // TODO(social): GuildWarStateTxtModel
  // TODO(social): NeedGetGuildWarDefineTxtModel
  // TODO(modes): GetPokingAwardDefineTxtModel
  // TODO(social): GetGuildStoreDefineQueueCommand
  // TODO(modes): GetContestBattleStoreDefineQueueCommand
  // TODO(modes): GetEventStoreDefineQueueCommand
  // TODO(offers): RecordTieredTopUpEventDefineTxtModel
  Get<GetSpriteProtocolModel>().ForceUpdate();
  Get<GetHeroSkillDefineQueueCommand>().ForceUpdate();
  Get<GetHeroSkillEffectDefineQueueCommand>().ForceUpdate();
  // TODO(offers): GetAllGiftPackDefineQueueCommand
  // TODO(rewards): event quests: GetPeriodEventQuestDefineQueueCommand
  // TODO(store): GetEvolveStoreDefineQueueCommand
  // TODO(rewards): season pass: GetSeasonPassDefineQueueCommand
  // TODO(rewards): season pass: GetSeasonPassPremiumDefineQueueCommand
  Get<GetFireChestProbDefineQueueCommand>().ForceUpdate();
  // TODO(modes): AIDrawEventCanClaimGiftLocalTxtModel
  // TODO(modes): AIDrawEventGiftLocalTxtModel
  // TODO(modes): GetCountryEventDefineQueueCommand
  // TODO(modes): GetCountryEventRankingResultQueueCommand
  // TODO(modes): GetPlayerLastSeasonRankingResultQueueCommand
  // TODO(modes): GetCountryEventStoreDefineQueueCommand
}

void PreparePlayerPersistentProtocolHandler::ExecuteProtocol(Callback<> onEnd) {
  checker_.RegisterOnForceUpdateStateChecked([this](bool isForced) {
    runner_.SetCommands(isForced ? CachedDefines() : checker_.GetNeedUpdateCommands(CachedDefines()));
    runner_.Execute();
  });
  runner_.RegisterOnEndEvent([this] { checker_.EndCheck(); });
  checker_.RegisterOnForceUpdateStateUpdated(std::move(onEnd));
  checker_.StartCheckFlow();
}

}  // namespace zandrel
