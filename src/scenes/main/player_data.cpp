/*
 * Loads what the lobby needs before play, one step after another. SendProtocol starts a chain that
 * reads the account, prepares the persistent data, fetches the player's data, refreshes the coin
 * event, loads the evo intro flag and signs up for the period quests, then calls FinishLoading.
 * The player's data is itself a list of queued commands, run by a second runner whose end callback
 * lets the outer chain go on. Features add their own commands to that list through LobbyParts, at
 * two fixed places.
 */
#include "app/lifecycle/application_focus_facade.h"
#include "app/model/account_handover.h"
#include "app/model/ads_state.h"
#include "app/model/game_system_define.h"
#include "app/model/lobby_parts.h"
#include "app/model/notifications.h"
#include "app/model/server_time.h"
#include "battle/model/damage_rank.h"
#include "battle/model/state/in_battle_check.h"
#include "boosts/model/player_arcanes.h"
#include "chat/model/emoticons.h"
#include "decks/model/deck_states.h"
#include "decks/model/deck_steps.h"
#include "heroes/evo_intro_facade.h"
#include "heroes/model/hero_achievements.h"
#include "heroes/model/hero_skins.h"
#include "heroes/model/player_heroes.h"
#include "lobby/model/login_data.h"
#include "lobby/notices/web_announcement_facade.h"
#include "lobby/settings/player_game_setting_facade.h"
#include "modes/coin_event/model/coin_event.h"
#include "offers/model/milestones.h"
#include "offers/model/monthly_cards.h"
#include "offers/model/top_ups.h"
#include "rewards/model/chest_slots.h"
#include "rewards/model/event_quests.h"
#include "rewards/model/gift_box.h"
#include "rewards/model/holiday_doubles.h"
#include "rewards/model/novice_login.h"
#include "rewards/model/quests.h"
#include "rewards/model/season_pass.h"
#include "scenes/main/loading.h"
#include "scenes/scene_services.h"
#include "skins/model/skin_steps.h"
#include "social/guild/model/guild_steps.h"
#include "social/model/friend_steps.h"
#include "social/model/invite_player_steps.h"
#include "social/model/mail_steps.h"
#include "store/cash/purchase_by_cash_facade.h"
#include "store/model/store_goods_steps.h"

namespace zandrel {
namespace {

// The features' parts come at their places, as their pointers.
void AddParts(PlayerDataPlace place, std::vector<QueuedCommandSequenceTrigger::Step>& steps) {
  // LobbyParts fills a vector of base pointers, while the list holds Steps, so the parts are
  // gathered here first and converted on insertion. A place with no parts leaves the list as it
  // was.
  std::vector<BaseContinuouslySendQueuedCommand*> parts;
  Get<LobbyParts>().playerData.Run(place, parts);
  steps.insert(steps.end(), parts.begin(), parts.end());
}

// Builds the list anew on each call, in sending order. The first block has 33 commands, so if
// features add two parts after the battle check, those stand 34th and 35th and the stronghold
// ranks come 36th.
std::vector<QueuedCommandSequenceTrigger::Step> PlayerDataSteps() {
  // clang-format off
  std::vector<QueuedCommandSequenceTrigger::Step> steps = {
      &Get<GetServerTimeQueueCommand>(),
      &Get<GetGameSystemDefineQueueCommand>(),
      &Get<GetLoginDataQueueCommand>(),
      &Get<GetChestSlotInfoQueueCommand>(),
      &Get<GetChestAcceleratorDateQueueCommand>(),
      &Get<GetNoviceLoginAwardStateQueueCommand>(),
      &Get<GetPlayerCurrencyQueueCommand>(),
      &Get<GetPlayerAllHeroesInfoQueueCommand>(),
      &Get<GetCurrentSeasonPassInfoQueueCommand>(),
      &Get<DefineStep<GetSeasonPassDefineQueueCommand>>(),
      &Get<DefineStep<GetSeasonPassPremiumDefineQueueCommand>>(),
      &Get<GetQuestInfoQueueCommand>(),
      &Get<GetDailyStoreInfoQueueCommand>(),
      &Get<GetDailyGiftInfoQueueCommand>(),
      &Get<GetMonthlyCardStatesQueueCommand>(),
      &Get<GetEmoticonInfoQueueCommand>(),
      &Get<GetChargeCashInfoQueueCommand>(),
      &Get<GetLobbyHeroQueueCommand>(),
      &Get<GetCurrentDeckInfoQueueCommand>(),
      &Get<GetDeckQueueCommand>(),
      &Get<GetPlayerAllArcanesInfoQueueCommand>(),
      &Get<GetHolidayDoubleInfoQueueCommand>(),
      &Get<GetHolidayDoubleDefineQueueCommand>(),
      &Get<GetHolidayDoubleScheduleQueueCommand>(),
      &Get<GetNewsSettingQueueCommand>(),
      &Get<GetMailStateQueueCommand>(),
      &Get<GetInvitePlayerInfoQueueCommand>(),
      &Get<GetHeroAchievementInfoQueueCommand>(),
      &Get<GetBattleSkinInfoQueueCommand>(),
      &Get<GetPlayerAdsInfoQueueCommand>(),
      &Get<GetGiftBoxInfoQueueCommand>(),
      &Get<GetGuildSettingQueueCommand>(),
      &Get<IsInBattleQueueCommand>(),
  };
  // The parts of this place come right behind the battle check, the last command of the block
  // above. A command appended to that block after the check would come between the two.
  AddParts(PlayerDataPlace::AfterBattleCheck, steps);
  steps.insert(steps.end(), {
      &Get<GetStrongholdDamageRankDefineQueueCommand>(),
      &Get<GetMilestoneStoreStateQueueCommand>(),
      &Get<GetPlayerHeroSkinQueueCommand>(),
      &Get<GetNotificationQueueCommand>(),
      &Get<GetFriendSettingQueueCommand>(),
      &Get<GetPlayerOptionsQueueCommand>(),
      &Get<GetPlayerDeckStatesQueueCommand>(),
  });
  // clang-format on
  AddParts(PlayerDataPlace::End, steps);
  return steps;
}

// The callback is registered before the request goes out, so that an answer finds it waiting. The
// chain moves on when the handler calls it.
void LoadAccount(Callback<> next) {
  Get<AccountInfoCommandHandler>().RegisterOnReceivedAccount(std::move(next));
  Get<AccountInfoCommandHandler>().CheckSendProtocol();
}

// The ids are read when this step runs, not when the steps are listed, so they reflect whatever
// the earlier steps have loaded.
void SignUpPeriodEventQuests(Callback<> next) {
  auto& signUp = Get<SignUpPeriodEventQuestQueueCommand>();
  signUp.RegisterOnEnd(std::move(next));
  signUp.Execute(Get<GetEventQuestDefineProtocolModel>().GetPeriodEventIds());
}

// Reading the file has no end callback to pass on, so the step calls next itself; without that
// call the chain would stop here.
void LoadEvoIntroFlag(Callback<> next) {
  Get<EvoIntroLocalTxtModel>().LoadFile();
  next();
}

// The order is the loading order. Each step receives next and must see to it that it is called,
// either directly or by handing it to a protocol as its end callback.
std::vector<ResumableChain::Step> LoadingSteps() {
  // clang-format off
  return {
      ResumableChain::Read(LoadAccount),
      ResumableChain::Read([](auto next) { Get<PreparePlayerPersistentProtocolHandler>().ExecuteProtocol(next); }),
      ResumableChain::Read([](auto next) { Get<PreparePlayerDataProtocolHandler>().ExecuteProtocol(next); }),
      ResumableChain::Read([](auto next) { Get<RefreshCoinEventInfoFacade>().Refresh(next); }),
      ResumableChain::Read(LoadEvoIntroFlag),
      ResumableChain::Read(SignUpPeriodEventQuests),
  };
  // clang-format on
}

// Runs after the last loading step. The check for a battle to recover comes last, once the login
// is marked as finished and the purchases are initialised.
void FinishLoading() {
  Get<ApplicationFocusFacade>().LoginFinish();
  Get<PurchaseByCashFacade>().InitIAP();
  Get<NetworkRecoveryBattleSetter>().CheckRecoveryBattle();
}

}  // namespace

// The list is put together at this moment, so a part counts only if its feature has added it to
// LobbyParts before the chain gets here.
void PreparePlayerDataProtocolHandler::ExecuteProtocol(Callback<> onEnd) {
  runner_.Run(PlayerDataSteps(), std::move(onEnd));
}

void PrepareStartSetter::SendProtocol() { chain_.Run(LoadingSteps(), FinishLoading); }

}  // namespace zandrel
