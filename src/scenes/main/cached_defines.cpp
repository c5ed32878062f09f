/*
 * Gathers the commands that fetch cached definitions and runs those that are needed before the
 * caller goes on. ExecuteProtocol starts the checker, which reports whether the update is forced;
 * the runner then executes the whole list from CachedDefines or the part the checker picks, and
 * its end lets the checker finish and call back. ForceUpdate works apart from that run, on a set
 * of models and commands that partly overlaps the list.
 */
#include "app/model/account_steps.h"
#include "app/model/downloaded_sprites.h"
#include "app/model/lobby_parts.h"
#include "app/model/purchase_records.h"
#include "app/naming/modify_name_facade.h"
#include "boosts/model/arcane_tables.h"
#include "decks/model/deck_states.h"
#include "heroes/model/hero_achievements.h"
#include "heroes/model/hero_skills.h"
#include "heroes/model/hero_skins.h"
#include "lobby/model/links.h"
#include "offers/model/gift_packs.h"
#include "offers/model/milestones.h"
#include "offers/model/monthly_cards.h"
#include "offers/model/tiered_top_up.h"
#include "offers/model/top_ups.h"
#include "rewards/model/event_quests.h"
#include "rewards/model/fire_chests.h"
#include "rewards/model/novice_login.h"
#include "rewards/model/season_pass.h"
#include "scenes/main/loading.h"
#include "scenes/scene_services.h"
#include "skins/model/skin_store.h"
#include "social/guild/model/guild_login_award_steps.h"
#include "social/model/invite_player_steps.h"
#include "store/model/cooling_store_steps.h"
#include "store/model/evolve_store_model.h"
#include "store/model/store_goods_steps.h"

namespace zandrel {
namespace {

// Builds a new list on each call, holding plain pointers to shared commands that it does not own.
// The runner gets them in this order, and the lobby's parts join in at three fixed points.
std::vector<BasePersistentQueueCommand*> CachedDefines() {
  const auto& parts = Get<LobbyParts>().defines;
  std::vector<BasePersistentQueueCommand*> defines = {
      &Get<GetHeroAchievementDefinePersistentQueueCommand>(),
      &Get<GetHeroAchievementActiveDefinePersistentQueueCommand>(),
  };
  // The parts receive the list itself, so what they append here follows the two achievement
  // commands and precedes the modifier names.
  parts.Run(DefinesPlace::AfterHeroAchievements, defines);
  // clang-format off
  defines.insert(defines.end(), {
      &Get<GetModifierNameDefineQueueCommand>(),
      &Get<GetDrawingPacketDefineQueueCommand>(),
      &Get<GetGuildLoginAwardDefineQueueCommand>(),
      &Get<GetMilestoneStoreDefineQueueCommand>(),
      &Get<GetNoviceLoginAwardDefineQueueCommand>(),
      &Get<GetInvitePlayerAwardDefineQueueCommand>(),
      &Get<GetChargeCashDefineQueueCommand>(),
      &Get<GetMonthlyCardDefineQueueCommand>(),
      &Get<GetMonthlyCardAwardDefineQueueCommand>(),
      &Get<GetCurrencyDefineQueueCommand>(),
      &Get<GetDailyStoreDefineQueueCommand>(),
      &Get<GetDailySlotDefineQueueCommand>(),
      &Get<GetEmoticonStoreDefineQueueCommand>(),
      &Get<GetPersistentStoreQueueCommand>(),
      &Get<GetHeroPoolChestStoreQueueCommand>(),
      &Get<GetDailyGiftPackDefineQueueCommand>(),
      &Get<GetRecommendPackDefineQueueCommand>(),
  });
  parts.Run(DefinesPlace::AfterRecommendedPacks, defines);
  defines.insert(defines.end(), {
      &Get<GetSkinStoreDefineQueueCommand>(),
      &Get<GetHeroSkinDefineQueueCommand>(),
      &Get<GetCommunityButtonDefineQueueCommand>(),
  });
  parts.Run(DefinesPlace::AfterLinks, defines);
  defines.insert(defines.end(), {
      &Get<GetFixedEventQuestDefineQueueCommand>(),
      &Get<GetPeriodEventQuestDefineQueueCommand>(),
      &Get<GetHeroSkillDefineQueueCommand>(),
      &Get<GetHeroSkillEffectDefineQueueCommand>(),
      &Get<GetArcaneEffectDefineQueueCommand>(),
      &Get<GetCashProductIDDefineQueueCommand>(),
      &Get<GetAllGiftPackDefineQueueCommand>(),
      &Get<GetFireChestProbDefineQueueCommand>(),
      &Get<GetUnlockDeckPriceDefineQueueCommand>(),
  });
  // clang-format on
  return defines;
}

}  // namespace

// Kept by hand, apart from CachedDefines: GetCurrencyDefineQueueCommand is named only there,
// GetGuildStoreDefineQueueCommand only here.
void ForceUpdateHandler::ForceUpdate() {
  Get<RecordGetMilestoneStoreStateTxtModel>().ForceUpdate();
  Get<GetGuildStoreDefineQueueCommand>().ForceUpdate();
  Get<GetContestBattleStoreDefineQueueCommand>().ForceUpdate();
  Get<GetEventStoreDefineQueueCommand>().ForceUpdate();
  Get<RecordTieredTopUpEventDefineTxtModel>().ForceUpdate();
  Get<GetSpriteProtocolModel>().ForceUpdate();
  Get<GetHeroSkillDefineQueueCommand>().ForceUpdate();
  Get<GetHeroSkillEffectDefineQueueCommand>().ForceUpdate();
  Get<GetAllGiftPackDefineQueueCommand>().ForceUpdate();
  Get<GetPeriodEventQuestDefineQueueCommand>().ForceUpdate();
  Get<GetEvolveStoreDefineQueueCommand>().ForceUpdate();
  Get<GetSeasonPassDefineQueueCommand>().ForceUpdate();
  Get<GetSeasonPassPremiumDefineQueueCommand>().ForceUpdate();
  Get<GetFireChestProbDefineQueueCommand>().ForceUpdate();
  Get<LobbyParts>().forceUpdate.Run();
}

// The callbacks are registered before StartCheckFlow, since the checker may answer during that
// call. Two of them keep a plain this, so the handler must live until the run has ended.
void PreparePlayerPersistentProtocolHandler::ExecuteProtocol(Callback<> onEnd) {
  checker_.RegisterOnForceUpdateStateChecked([this](bool isForced) {
    // A forced update runs the full list. Otherwise the checker filters the same list: if it picks
    // 3 commands, only those 3 run.
    runner_.SetCommands(isForced ? CachedDefines() : checker_.GetNeedUpdateCommands(CachedDefines()));
    runner_.Execute();
  });
  // EndCheck waits for the runner's end, so onEnd follows the fetching and not just the check.
  runner_.RegisterOnEndEvent([this] { checker_.EndCheck(); });
  checker_.RegisterOnForceUpdateStateUpdated(std::move(onEnd));
  checker_.StartCheckFlow();
}

}  // namespace zandrel
