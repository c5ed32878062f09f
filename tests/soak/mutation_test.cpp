// Damaged battle frames, server answers and templates, from seeds: whatever they hold, nothing reads out of bounds.
// The sanitizers are the check; what the game logs of them is expected.
#include <time.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <thread>

#include "app/model/downloaded_sprites.h"
#include "devserver/core/mutator.h"
#include "driver/lockstep_server.h"
#include "engine/assets/templates.h"
#include "engine/base/paths.h"
#include "engine/render/atlas.h"
#include "engine/render/bitmap.h"
#include "engine/scene/canvas.h"
#include "engine/scene/object.h"
#include "engine/sprites/picture.h"
#include "framework/files/files.h"
#include "framework/text/format.h"
#include "framework/text/strings.h"
#include "net/host.h"
#include "net/protocols/account/ads.h"
#include "net/protocols/account/balances.h"
#include "net/protocols/account/defines.h"
#include "net/protocols/account/login.h"
#include "net/protocols/account/profile.h"
#include "net/protocols/account/status.h"
#include "net/protocols/account/tutorial.h"
#include "net/protocols/decks/arcanes.h"
#include "net/protocols/decks/battle_skins.h"
#include "net/protocols/decks/cooling_decks.h"
#include "net/protocols/decks/deck_states.h"
#include "net/protocols/decks/decks.h"
#include "net/protocols/decks/runes.h"
#include "net/protocols/guild/benefits.h"
#include "net/protocols/guild/chat.h"
#include "net/protocols/guild/lookup.h"
#include "net/protocols/guild/management.h"
#include "net/protocols/guild/war.h"
#include "net/protocols/guild/war_defines.h"
#include "net/protocols/guild/war_rankings.h"
#include "net/protocols/heroes/achievements.h"
#include "net/protocols/heroes/drawing_packets.h"
#include "net/protocols/heroes/hero_skins.h"
#include "net/protocols/heroes/heroes.h"
#include "net/protocols/heroes/skills.h"
#include "net/protocols/lobby/lobby.h"
#include "net/protocols/lobby/login_data.h"
#include "net/protocols/lobby/notifications.h"
#include "net/protocols/modes/arena.h"
#include "net/protocols/modes/battle_records.h"
#include "net/protocols/modes/challenges.h"
#include "net/protocols/modes/coin_event.h"
#include "net/protocols/modes/contest.h"
#include "net/protocols/modes/country_event.h"
#include "net/protocols/modes/live_event.h"
#include "net/protocols/modes/lotteries.h"
#include "net/protocols/modes/ranking_boards.h"
#include "net/protocols/offers/gift_packs.h"
#include "net/protocols/offers/milestones.h"
#include "net/protocols/offers/monthly_cards.h"
#include "net/protocols/offers/piggy_bank.h"
#include "net/protocols/offers/top_up.h"
#include "net/protocols/rewards/battle_award.h"
#include "net/protocols/rewards/daily_quests.h"
#include "net/protocols/rewards/event_quests.h"
#include "net/protocols/rewards/fire_chests.h"
#include "net/protocols/rewards/gifts.h"
#include "net/protocols/rewards/holiday_doubles.h"
#include "net/protocols/rewards/novice_login.h"
#include "net/protocols/rewards/season_pass.h"
#include "net/protocols/social/emoticons.h"
#include "net/protocols/social/friends.h"
#include "net/protocols/social/invitations.h"
#include "net/protocols/social/mail.h"
#include "net/protocols/store/cash.h"
#include "net/protocols/store/chest_slots.h"
#include "net/protocols/store/chest_store.h"
#include "net/protocols/store/daily_store.h"
#include "net/protocols/store/emoticon_store.h"
#include "net/protocols/store/evolve_store.h"
#include "net/protocols/store/skin_store.h"
#include "tests/battle/link_test.h"
#include "tests/soak/corpus.h"
#include "tests/soak/soak.h"
#include "tests/support/lobby_test.h"
#include "tests/support/log_capture.h"
#include "tests/support/server_test.h"

namespace zandrel {
namespace {

using devserver::Mutator;

// "<first>\t<rest>"
std::pair<std::string, std::string> SplitAtTab(const std::string& line) {
  // The line is cut at its first tab, so "12\t{}" gives "12" and "{}". Without a tab, find returns
  // npos; npos + 1 wraps to 0, and both halves hold the whole line.
  const std::size_t tab = line.find('\t');
  return {line.substr(0, tab), line.substr(tab + 1)};
}

// The frames of recorded battles, each cut into its number and its JSON. One in three goes in whole, so that the
// battle's models move on between the damaged ones.
class BattleFrameMutation : public LinkTest {};

// No expectation stands in the loop: a frame may be taken or refused, and the test fails only if
// handling one crashes, throws or trips a sanitizer. All the cases go to the one invoker of this
// fixture, so what an earlier frame changed is what a later one meets.
TEST_F(BattleFrameMutation, NeverReadsOutOfBounds) {
  // The corpus must hold at least one line, as the choice of a whole frame below takes a remainder
  // by its size.
  std::vector<std::string> frames = CorpusLines("battle_frames.txt");
  // The seed is fixed, and the test's own choices draw from the mutator's generator through
  // Random(). A draw added to or taken from the loop therefore changes the cases that come after
  // it.
  Mutator mutator(15, frames);
  // It has a name so that it lives until the test ends; an unnamed temporary would be destroyed at
  // the end of this statement.
  const LogCapture quiet(LogLevelEnum::Error);
  const int cases = SoakSize(2000, 100000);
  for (int count = 0; count < cases; ++count) {
    auto& random = mutator.Random();
    const bool isWhole = random() % 3 == 0;
    const auto [header, json] = SplitAtTab(isWhole ? frames[random() % frames.size()] : mutator.Next());
    // A number that no longer parses, as when the damage hit the header or the tab, becomes 0
    // rather than ending the case. The cast keeps the low eight bits: 300 becomes 44.
    RawPacket packet{static_cast<uint8_t>(TryParseInt(header).value_or(0)), json};
    // One damaged frame in ten gets a number of its own, so that a body meets the handler of
    // another kind of frame. A whole frame keeps its number, since it is there to move the battle
    // on.
    if (!isWhole && random() % 10 == 0) packet.Header = static_cast<uint8_t>(random());
    Get<CommandInvoker>().RecvPacket(packet);
  }
  std::printf("%d battle frames\n", cases);
}

using Decode = void (*)(const std::string& json);

// Each instantiation has the same signature whatever the command's result type is, which is what
// lets the table below hold them all as one kind of function pointer.
template <class Command>
void DecodeAnswer(const std::string& json) {
  // Refusing the text with a JsonError is a good outcome and is swallowed. Any other exception
  // leaves the function and fails the test that called it, so the catch must not be widened. The
  // decoded value is dropped: only the reading of it matters here.
  try {
    FromJson<typename Command::Result>(json);
  } catch (const JsonError&) {
  }
}

// The key is the call's path as the corpus records it, and it can't be worked out from the
// command's type: "AddSpecialComment" is read by AddDonateCommentCommand, "GetPlayerOptions" by
// PlayerOptionsCommand, and some paths start with "Player/". A path written twice would keep just
// one of its entries without a warning, so check for the key before adding one.
const std::map<std::string, Decode> kAnswers = {
    {"AcceptFriendAllowRequest", DecodeAnswer<AcceptFriendAllowRequestCommand>},
    {"AcceptJoinGuildApplication", DecodeAnswer<AcceptJoinGuildApplicationCommand>},
    {"AddNormalComment", DecodeAnswer<AddNormalCommentCommand>},
    {"AddSpecialComment", DecodeAnswer<AddDonateCommentCommand>},
    {"ApplyForJoinGuild", DecodeAnswer<ApplyForJoinGuildCommand>},
    {"ClaimAllMailAward", DecodeAnswer<ClaimAllMailAwardCommand>},
    {"ClaimBattleAward", DecodeAnswer<ClaimBattleAwardCommand>},
    {"ClaimChallengeAward", DecodeAnswer<ClaimChallengeAwardCommand>},
    {"ClaimChargeCashMail", DecodeAnswer<ClaimChargeCashMailCommand>},
    {"ClaimChest", DecodeAnswer<ClaimChestCommand>},
    {"ClaimContestBattlePendingReward", DecodeAnswer<ClaimContestBattlePendingRewardCommand>},
    {"ClaimCountryEventPendingReward", DecodeAnswer<ClaimCountryEventPendingRewardCommand>},
    {"ClaimDailyGiftByOrder", DecodeAnswer<ClaimDailyGiftByOrderCommand>},
    {"ClaimEventQuestAward", DecodeAnswer<ClaimEventQuestAwardCommand>},
    {"ClaimEventQuestProgressAward", DecodeAnswer<ClaimEventQuestProgressAwardCommand>},
    {"ClaimFirstPurchaseReward", DecodeAnswer<ClaimFirstPurchaseRewardCommand>},
    {"ClaimFreeGift", DecodeAnswer<ClaimFreeGiftCommand>},
    {"ClaimGuildConsecutiveLoginAward", DecodeAnswer<ClaimGuildConsecutiveLoginAwardCommand>},
    {"ClaimGuildDailyLoginAward", DecodeAnswer<ClaimGuildDailyLoginAwardCommand>},
    {"ClaimInvitePlayerArenaAward", DecodeAnswer<ClaimInvitePlayerArenaAwardCommand>},
    {"ClaimInvitePlayerCountAward", DecodeAnswer<ClaimInvitePlayerCountAwardCommand>},
    {"ClaimInvitePlayerDailyAward", DecodeAnswer<ClaimInvitePlayerDailyAwardCommand>},
    {"ClaimLittleMaryDrawCountAward", DecodeAnswer<ClaimLittleMaryDrawCountAwardCommand>},
    {"ClaimMailAward", DecodeAnswer<ClaimMailAwardCommand>},
    {"ClaimMilestoneAward", DecodeAnswer<ClaimMilestoneAwardCommand>},
    {"ClaimPokingDrawCountAward", DecodeAnswer<ClaimPokingDrawCountAwardCommand>},
    {"ClaimQuestChest", DecodeAnswer<ClaimQuestChestCommand>},
    {"ClaimQuestTask", DecodeAnswer<ClaimQuestTaskCommand>},
    {"ClearChallengeDeck", DecodeAnswer<ClearChallengeDeckCommand>},
    {"ClearCoolingDeck", DecodeAnswer<ClearCoolingDeckCommand>},
    {"ClearDeckHero", DecodeAnswer<ClearDeckHeroCommand>},
    {"CreateAccount", DecodeAnswer<CreateAccountCommand>},
    {"CreateGuild", DecodeAnswer<CreateGuildCommand>},
    {"DeleteFriend", DecodeAnswer<DeleteFriendCommand>},
    {"DismissNotification", DecodeAnswer<DismissNotificationCommand>},
    {"DrawBetWheelAward", DecodeAnswer<DrawBetWheelAwardCommand>},
    {"DrawEventCoinAward", DecodeAnswer<DrawEventCoinAwardCommand>},
    {"DrawLittleMaryAward", DecodeAnswer<DrawLittleMaryAwardCommand>},
    {"DrawPokingLotteryAward", DecodeAnswer<DrawPokingLotteryAwardCommand>},
    {"GetAdsEnableDownload", DecodeAnswer<GetAdsEnableDownloadCommand>},
    {"GetAllGiftPackDefine", DecodeAnswer<GetAllGiftPackDefineCommand>},
    {"GetAllJoinApplications", DecodeAnswer<GetAllJoinApplicationsCommand>},
    {"GetAllRankingAwardDefine", DecodeAnswer<GetAllRankingAwardDefineCommand>},
    {"GetArcaneEffectDefine", DecodeAnswer<GetArcaneEffectDefineCommand>},
    {"GetArenaRankingBoard", DecodeAnswer<GetArenaRankingBoardCommand>},
    {"GetArenaRankingRecord", DecodeAnswer<GetArenaRankingRecordCommand>},
    {"GetAvailableNoviceEventQuestState", DecodeAnswer<GetAvailableNoviceEventQuestStateCommand>},
    {"GetBattleSkinInfo", DecodeAnswer<GetBattleSkinInfoCommand>},
    {"GetBetWheelDefine", DecodeAnswer<GetBetWheelDefineCommand>},
    {"GetCashProductIDDefine", DecodeAnswer<GetCashProductIDDefineCommand>},
    {"GetChallengeDeckDefine", DecodeAnswer<GetChallengeDeckDefineCommand>},
    {"GetChallengeDefine", DecodeAnswer<GetChallengeDefineCommand>},
    {"GetChallengeResult", DecodeAnswer<GetChallengeResultCommand>},
    {"GetChargeCashDefine", DecodeAnswer<GetChargeCashDefineCommand>},
    {"GetChargeCashInfo", DecodeAnswer<GetChargeCashInfoCommand>},
    {"GetChestAcceleratorDate", DecodeAnswer<GetChestAcceleratorDateCommand>},
    {"GetChestSlotInfo", DecodeAnswer<GetChestSlotInfoCommand>},
    {"GetChestStore", DecodeAnswer<GetChestStoreCommand>},
    {"GetClientDefineState", DecodeAnswer<GetClientDefineStateCommand>},
    {"GetCoinDrawInfo", DecodeAnswer<GetCoinDrawInfoCommand>},
    {"GetCoinEventInfo", DecodeAnswer<GetCoinEventInfoCommand>},
    {"GetCommunityButtonDefine", DecodeAnswer<GetCommunityButtonDefineCommand>},
    {"GetContestBattleBetDefine", DecodeAnswer<GetContestBattleBetDefineCommand>},
    {"GetContestBattleGroupRankPointDefine", DecodeAnswer<GetContestBattleGroupRankPointDefineCommand>},
    {"GetContestBattleOpeningDefine", DecodeAnswer<GetContestBattleOpeningDefineCommand>},
    {"GetContestBattleRankingAwardDefine", DecodeAnswer<GetContestBattleRankingAwardDefineCommand>},
    {"GetContestBattleStoreDefine", DecodeAnswer<GetContestBattleStoreDefineCommand>},
    {"GetContestBattleStoreState", DecodeAnswer<GetContestBattleStoreStateCommand>},
    {"GetCoolingDeckInfo", DecodeAnswer<GetCoolingDeckInfoCommand>},
    {"GetCountryEventDefine", DecodeAnswer<GetCountryEventDefineCommand>},
    {"GetCountryEventRankingResult", DecodeAnswer<GetCountryEventRankingResultCommand>},
    {"GetCountryEventState", DecodeAnswer<GetCountryEventStateCommand>},
    {"GetCountryEventStoreDefine", DecodeAnswer<GetCountryEventStoreDefineCommand>},
    {"GetCountryEventStoreState", DecodeAnswer<GetCountryEventStoreStateCommand>},
    {"GetCurrencyDefine", DecodeAnswer<GetCurrencyDefineCommand>},
    {"GetCurrentDeckInfo", DecodeAnswer<GetCurrentDeckInfoCommand>},
    {"GetCurrentSeasonAreaState", DecodeAnswer<GetCurrentSeasonAreaStateCommand>},
    {"GetCurrentSeasonPassInfo", DecodeAnswer<GetCurrentSeasonPassInfoCommand>},
    {"GetDailyGiftInfo", DecodeAnswer<GetDailyGiftInfoCommand>},
    {"GetDailyGiftPackDefine", DecodeAnswer<GetDailyGiftPackDefineCommand>},
    {"GetDailyGiftPackInfo", DecodeAnswer<GetDailyGiftPackInfoCommand>},
    {"GetDailySlotDefine", DecodeAnswer<GetDailySlotDefineCommand>},
    {"GetDailyStoreDefine", DecodeAnswer<GetDailyStoreDefineCommand>},
    {"GetDailyStoreInfo", DecodeAnswer<GetDailyStoreInfoCommand>},
    {"GetDeck", DecodeAnswer<GetDeckCommand>},
    {"GetDrawingPacketDefine", DecodeAnswer<GetDrawingPacketDefineCommand>},
    {"GetEmoticonInfo", DecodeAnswer<GetEmoticonInfoCommand>},
    {"GetEmoticonStore", DecodeAnswer<GetEmoticonStoreCommand>},
    {"GetEmoticonStoreDefine", DecodeAnswer<GetEmoticonStoreDefineCommand>},
    {"GetEventButtonDefine", DecodeAnswer<GetEventButtonDefineCommand>},
    {"GetEventGiftPackDefine", DecodeAnswer<GetEventGiftPackDefineCommand>},
    {"GetEventGiftPackPurchaseInfo", DecodeAnswer<GetEventGiftPackPurchaseInfoCommand>},
    {"GetEventInfo", DecodeAnswer<GetEventInfoCommand>},
    {"GetEventStoreDefine", DecodeAnswer<GetEventStoreDefineCommand>},
    {"GetEventStoreState", DecodeAnswer<GetEventStoreStateCommand>},
    {"GetEvolveStoreDefine", DecodeAnswer<GetEvolveStoreDefineCommand>},
    {"GetEvolveStoreState", DecodeAnswer<GetEvolveStoreStateCommand>},
    {"GetFireChestProbDefine", DecodeAnswer<GetFireChestProbDefineCommand>},
    {"GetFireChestState", DecodeAnswer<GetFireChestStateCommand>},
    {"GetFirstPurchaseRewardDefine", DecodeAnswer<GetFirstPurchaseRewardDefineCommand>},
    {"GetFirstPurchaseState", DecodeAnswer<GetFirstPurchaseStateCommand>},
    {"GetFixedEventQuestDefine", DecodeAnswer<GetFixedEventQuestDefineCommand>},
    {"GetFriendAllowRequestList", DecodeAnswer<GetFriendAllowRequestListCommand>},
    {"GetFriendBattleInvitation", DecodeAnswer<GetFriendBattleInvitationCommand>},
    {"GetFriendList", DecodeAnswer<GetFriendListCommand>},
    {"GetFriendSetting", DecodeAnswer<GetFriendSettingCommand>},
    {"GetGameSystemDefine", DecodeAnswer<GetGameSystemDefineCommand>},
    {"GetGiftBoxInfo", DecodeAnswer<GetGiftBoxInfoCommand>},
    {"GetGuildBulletin", DecodeAnswer<GetGuildBulletinCommand>},
    {"GetGuildEvent", DecodeAnswer<GetGuildEventCommand>},
    {"GetGuildIdentity", DecodeAnswer<GetGuildIdentityCommand>},
    {"GetGuildLoginAwardDefine", DecodeAnswer<GetGuildLoginAwardDefineCommand>},
    {"GetGuildLoginAwardState", DecodeAnswer<GetGuildLoginAwardStateCommand>},
    {"GetGuildMembership", DecodeAnswer<GetGuildMembershipCommand>},
    {"GetGuildRankingBoard", DecodeAnswer<GetGuildRankingBoardCommand>},
    {"GetGuildSetting", DecodeAnswer<GetGuildSettingCommand>},
    {"GetGuildStoreDefine", DecodeAnswer<GetGuildStoreDefineCommand>},
    {"GetGuildStoreState", DecodeAnswer<GetGuildStoreStateCommand>},
    {"GetGuildWarAreaMsgDefine", DecodeAnswer<GetGuildWarAreaMsgDefineCommand>},
    {"GetGuildWarGroupRanking", DecodeAnswer<GetGuildWarGroupRankingCommand>},
    {"GetGuildWarGroupRankingAwardDefine", DecodeAnswer<GetGuildWarGroupRankingAwardDefineCommand>},
    {"GetGuildWarMonsterDefine", DecodeAnswer<GetGuildWarMonsterDefineCommand>},
    {"GetGuildWarRuleMsgDefine", DecodeAnswer<GetGuildWarRuleMsgDefineCommand>},
    {"GetGuildWarState", DecodeAnswer<GetGuildWarStateCommand>},
    {"GetGuildWarStrongholdDefine", DecodeAnswer<GetGuildWarStrongholdDefineCommand>},
    {"GetGuildWarStrongholdMsgDefine", DecodeAnswer<GetGuildWarStrongholdMsgDefineCommand>},
    {"GetGuildWarTotalRanking", DecodeAnswer<GetGuildWarTotalRankingCommand>},
    {"GetHeroAchievementActiveDefine", DecodeAnswer<GetHeroAchievementActiveDefineCommand>},
    {"GetHeroAchievementDefine", DecodeAnswer<GetHeroAchievementDefineCommand>},
    {"GetHeroAchievementInfo", DecodeAnswer<GetHeroAchievementInfoCommand>},
    {"GetHeroPoolChestStore", DecodeAnswer<GetHeroPoolChestStoreCommand>},
    {"GetHeroSkillDefine", DecodeAnswer<GetHeroSkillDefineCommand>},
    {"GetHeroSkillEffectDefine", DecodeAnswer<GetHeroSkillEffectDefineCommand>},
    {"GetHeroSkinDefine", DecodeAnswer<GetHeroSkinDefineCommand>},
    {"GetHolidayDoubleDefine", DecodeAnswer<GetHolidayDoubleDefineCommand>},
    {"GetHolidayDoubleInfo", DecodeAnswer<GetHolidayDoubleInfoCommand>},
    {"GetHolidayDoubleSchedule", DecodeAnswer<GetHolidayDoubleScheduleCommand>},
    {"GetInvitePlayerAwardDefine", DecodeAnswer<GetInvitePlayerAwardDefineCommand>},
    {"GetInvitePlayerInfo", DecodeAnswer<GetInvitePlayerInfoCommand>},
    {"GetLastSeasonAreaState", DecodeAnswer<GetLastSeasonAreaStateCommand>},
    {"GetLastSeasonArenaRankingBoard", DecodeAnswer<GetLastSeasonArenaRankingBoardCommand>},
    {"GetLastSeasonGuildWarGroupRanking", DecodeAnswer<GetLastSeasonGuildWarGroupRankingCommand>},
    {"GetLittleMaryAwardDefine", DecodeAnswer<GetLittleMaryAwardDefineCommand>},
    {"GetLittleMaryDrawState", DecodeAnswer<GetLittleMaryDrawStateCommand>},
    {"GetLobbyHero", DecodeAnswer<GetLobbyHeroCommand>},
    {"GetLoginData", DecodeAnswer<GetLoginDataCommand>},
    {"GetMailContent", DecodeAnswer<GetMailContentCommand>},
    {"GetMailState", DecodeAnswer<GetMailStateCommand>},
    {"GetMaintenanceStatus", DecodeAnswer<GetMaintenanceStatusCommand>},
    {"GetMasterInfo", DecodeAnswer<GetMasterInfoCommand>},
    {"GetMilestoneStoreDefine", DecodeAnswer<GetMilestoneStoreDefineCommand>},
    {"GetMilestoneStoreState", DecodeAnswer<GetMilestoneStoreStateCommand>},
    {"GetModifierNameDefine", DecodeAnswer<GetModifierNameDefineCommand>},
    {"GetMonthlyCardAwardDefine", DecodeAnswer<GetMonthlyCardAwardDefineCommand>},
    {"GetMonthlyCardDefine", DecodeAnswer<GetMonthlyCardDefineCommand>},
    {"GetMonthlyCardStates", DecodeAnswer<GetMonthlyCardStatesCommand>},
    {"GetNewsSetting", DecodeAnswer<GetNewsSettingCommand>},
    {"GetNotification", DecodeAnswer<GetNotificationCommand>},
    {"GetNoviceLoginAwardDefine", DecodeAnswer<GetNoviceLoginAwardDefineCommand>},
    {"GetNoviceLoginAwardState", DecodeAnswer<GetNoviceLoginAwardStateCommand>},
    {"GetPeriodEventQuestDefine", DecodeAnswer<GetPeriodEventQuestDefineCommand>},
    {"GetPersistentStore", DecodeAnswer<GetPersistentStoreCommand>},
    {"GetPiggyBankState", DecodeAnswer<GetPiggyBankStateCommand>},
    {"GetPlayerAdsInfo", DecodeAnswer<GetPlayerAdsInfoCommand>},
    {"GetPlayerAllArcaneInfo", DecodeAnswer<GetPlayerAllArcaneInfoCommand>},
    {"GetPlayerAllHeroesInfo", DecodeAnswer<GetPlayerAllHeroesInfoCommand>},
    {"GetPlayerBattleStates", DecodeAnswer<GetPlayerBattleStatesCommand>},
    {"GetPlayerContestBattleState", DecodeAnswer<GetPlayerContestBattleStateCommand>},
    {"GetPlayerCurrency", DecodeAnswer<GetPlayerCurrencyCommand>},
    {"GetPlayerDeckStates", DecodeAnswer<GetPlayerDeckStatesCommand>},
    {"GetPlayerGuildInfo", DecodeAnswer<GetPlayerGuildInfoCommand>},
    {"GetPlayerHeroSkin", DecodeAnswer<GetPlayerHeroSkinCommand>},
    {"GetPlayerID", DecodeAnswer<GetPlayerIDCommand>},
    {"GetPlayerIdentityInfo", DecodeAnswer<GetPlayerIdentityInfoCommand>},
    {"GetPlayerLastSeasonRankingResult", DecodeAnswer<GetPlayerLastSeasonRankingResultCommand>},
    {"GetPlayerOptions", DecodeAnswer<PlayerOptionsCommand>},
    {"GetPlayerTieredTopUpState", DecodeAnswer<GetPlayerTieredTopUpStateCommand>},
    {"GetPokerSkinInfo", DecodeAnswer<GetPokerSkinInfoCommand>},
    {"GetPokerSkinObtainWayDefine", DecodeAnswer<GetPokerSkinObtainWayDefineCommand>},
    {"GetPokingAwardDefine", DecodeAnswer<GetPokingAwardDefineCommand>},
    {"GetPokingLotteryDrawInfo", DecodeAnswer<GetPokingLotteryDrawInfoCommand>},
    {"GetQuestInfo", DecodeAnswer<GetQuestInfoCommand>},
    {"GetReChallengeCount", DecodeAnswer<GetReChallengeCountCommand>},
    {"GetRecommendPackDefine", DecodeAnswer<GetRecommendPackDefineCommand>},
    {"GetRecommendPackInfo", DecodeAnswer<GetRecommendPackInfoCommand>},
    {"GetRecommendedGuild", DecodeAnswer<GetRecommendedGuildCommand>},
    {"GetSeasonInfo", DecodeAnswer<GetSeasonInfoCommand>},
    {"GetSeasonPassDefine", DecodeAnswer<GetSeasonPassDefineCommand>},
    {"GetSeasonPassPremiumDefine", DecodeAnswer<GetSeasonPassPremiumDefineCommand>},
    {"GetSeasonRankingAwardDefine", DecodeAnswer<GetSeasonRankingAwardDefineCommand>},
    {"GetServerStatus", DecodeAnswer<GetServerStatusCommand>},
    {"GetServerTime", DecodeAnswer<GetServerTimeCommand>},
    {"GetSkillBoardSkinInfo", DecodeAnswer<GetSkillBoardSkinInfoCommand>},
    {"GetSkillBoardSkinObtainWayDefine", DecodeAnswer<GetSkillBoardSkinObtainWayDefineCommand>},
    {"GetSkinStoreDefine", DecodeAnswer<GetSkinStoreDefineCommand>},
    {"GetSpecificEventQuestState", DecodeAnswer<GetSpecificEventQuestStateCommand>},
    {"GetSpecificHeroChestStore", DecodeAnswer<GetSpecificHeroChestStoreCommand>},
    {"GetStrongholdBattleResult", DecodeAnswer<GetStrongholdBattleResultCommand>},
    {"GetStrongholdDamageRankDefine", DecodeAnswer<GetStrongholdDamageRankDefineCommand>},
    {"GetStrongholdDeckRunes", DecodeAnswer<GetStrongholdDeckRunesCommand>},
    {"GetStrongholdDeckRunesPayment", DecodeAnswer<GetStrongholdDeckRunesPaymentCommand>},
    {"GetStrongholdMaxBattleDamageDefine", DecodeAnswer<GetStrongholdMaxBattleDamageDefineCommand>},
    {"GetStrongholdState", DecodeAnswer<GetStrongholdStateCommand>},
    {"GetTieredTopUpEventDefine", DecodeAnswer<GetTieredTopUpEventDefineCommand>},
    {"GetTutorialProgress", DecodeAnswer<GetTutorialProgressCommand>},
    {"GetUnlockDeckPriceDefine", DecodeAnswer<GetUnlockDeckPriceDefineCommand>},
    {"GetWarPlayerRanking", DecodeAnswer<GetWarPlayerRankingCommand>},
    {"HasContestBattlePendingReward", DecodeAnswer<HasContestBattlePendingRewardCommand>},
    {"HasCountryEventPendingReward", DecodeAnswer<HasCountryEventPendingRewardCommand>},
    {"HasRegisteredCountryEvent", DecodeAnswer<HasRegisteredCountryEventCommand>},
    {"IsDeckCooling", DecodeAnswer<IsDeckCoolingCommand>},
    {"IsEnableChallenge", DecodeAnswer<IsEnableChallengeCommand>},
    {"IsInBattle", DecodeAnswer<IsInBattleCommand>},
    {"IsNovicePlayer", DecodeAnswer<IsNovicePlayerCommand>},
    {"IsPlayerInGuild", DecodeAnswer<IsPlayerInGuildCommand>},
    {"JoinChallenge", DecodeAnswer<JoinChallengeCommand>},
    {"KickGuildMember", DecodeAnswer<KickGuildMemberCommand>},
    {"LeaveGuild", DecodeAnswer<LeaveGuildCommand>},
    {"LevelUpArcane", DecodeAnswer<LevelUpArcaneCommand>},
    {"LevelUpHero", DecodeAnswer<LevelUpHeroCommand>},
    {"ModifyGuildIdentity", DecodeAnswer<ModifyGuildIdentityCommand>},
    {"OpenChest", DecodeAnswer<OpenChestCommand>},
    {"Player/ClaimPassAward", DecodeAnswer<ClaimPassAwardCommand>},
    {"Player/ClaimPremiumPassAward", DecodeAnswer<ClaimPremiumPassAwardCommand>},
    {"Player/ClaimSeasonPassOverflowCurrency", DecodeAnswer<ClaimSeasonPassOverflowCurrencyCommand>},
    {"Player/GetArenaRank", DecodeAnswer<GetArenaRankCommand>},
    {"Player/GetSeasonPassInfo", DecodeAnswer<GetSeasonPassInfoCommand>},
    {"Player/PurchasePassLevel", DecodeAnswer<PurchasePassLevelCommand>},
    {"Player/PurchasePassTicket", DecodeAnswer<PurchasePassTicketCommand>},
    {"PurchaseChallengeTimes", DecodeAnswer<PurchaseChallengeTimesCommand>},
    {"PurchaseChestGoods", DecodeAnswer<PurchaseChestGoodsCommand>},
    {"PurchaseDailyGiftPack", DecodeAnswer<PurchaseDailyGiftPackCommand>},
    {"PurchaseDailyStoreGoods", DecodeAnswer<PurchaseDailyStoreGoodsCommand>},
    {"PurchaseEmoticonGoods", DecodeAnswer<PurchaseEmoticonGoodsCommand>},
    {"PurchaseEventGiftPack", DecodeAnswer<PurchaseEventGiftPackCommand>},
    {"PurchaseEventStoreItem", DecodeAnswer<PurchaseEventStoreItemCommand>},
    {"PurchaseEvolveStoreItem", DecodeAnswer<PurchaseEvolveStoreItemCommand>},
    {"PurchaseGuildStoreItem", DecodeAnswer<PurchaseGuildStoreItemCommand>},
    {"PurchaseMilestonePackage", DecodeAnswer<PurchaseMilestonePackageCommand>},
    {"PurchaseMonthlyCard", DecodeAnswer<PurchaseMonthlyCardCommand>},
    {"PurchasePersistentGoods", DecodeAnswer<PurchasePersistentGoodsCommand>},
    {"PurchasePiggyBankItem", DecodeAnswer<PurchasePiggyBankItemCommand>},
    {"PurchaseRecommendPack", DecodeAnswer<PurchaseRecommendPackCommand>},
    {"PurchaseSkin", DecodeAnswer<PurchaseSkinCommand>},
    {"PurchaseSpecificHeroChest", DecodeAnswer<PurchaseSpecificHeroChestCommand>},
    {"PurchaseTieredTopUpGiftPack", DecodeAnswer<PurchaseTieredTopUpGiftPackCommand>},
    {"PutHeroToCoolingDeck", DecodeAnswer<PutHeroToCoolingDeckCommand>},
    {"PutHeroToDeck", DecodeAnswer<PutHeroToDeckCommand>},
    {"ReJoinStrongholdBattle", DecodeAnswer<ReJoinStrongholdBattleCommand>},
    {"RefreshDailyGift", DecodeAnswer<RefreshDailyGiftCommand>},
    {"RefreshDailyStore", DecodeAnswer<RefreshDailyStoreCommand>},
    {"RefreshStrongholdDeckRunes", DecodeAnswer<RefreshStrongholdDeckRunesCommand>},
    {"RegisterContestBattle", DecodeAnswer<RegisterContestBattleCommand>},
    {"RejectAllFriendAllowRequest", DecodeAnswer<RejectAllFriendAllowRequestCommand>},
    {"RejectJoinGuildApplication", DecodeAnswer<RejectJoinGuildApplicationCommand>},
    {"RemoveCoolingDeckHero", DecodeAnswer<RemoveCoolingDeckHeroCommand>},
    {"ReplaceQuest", DecodeAnswer<ReplaceQuestCommand>},
    {"ReserveChest", DecodeAnswer<ReserveChestCommand>},
    {"ResumePurchase", DecodeAnswer<ResumePurchaseCommand>},
    {"SearchGuild", DecodeAnswer<SearchGuildCommand>},
    {"SelectCountry", DecodeAnswer<SelectCountryCommand>},
    {"SelectStrongholdDeckRune", DecodeAnswer<SelectStrongholdDeckRuneCommand>},
    {"SendFriendAllowRequest", DecodeAnswer<SendFriendAllowRequestCommand>},
    {"SendGuildMessage", DecodeAnswer<SendGuildMessageCommand>},
    {"SetClientDefineState", DecodeAnswer<SetClientDefineStateCommand>},
    {"SetCoolingDeckSet", DecodeAnswer<SetCoolingDeckSetCommand>},
    {"SetCoolingDeckSingleHeroEvoState", DecodeAnswer<SetCoolingDeckSingleHeroEvoStateCommand>},
    {"SetDeckSet", DecodeAnswer<SetDeckSetCommand>},
    {"SetGuildBulletin", DecodeAnswer<SetGuildBulletinCommand>},
    {"SetMasterySet", DecodeAnswer<SetMasterySetCommand>},
    {"SignUpPeriodEventQuest", DecodeAnswer<SignUpPeriodEventQuestCommand>},
    {"SwapCoolingDeckHero", DecodeAnswer<SwapCoolingDeckHeroCommand>},
    {"SwitchCoolingArcane", DecodeAnswer<SwitchCoolingArcaneCommand>},
    {"SwitchCoolingMastery", DecodeAnswer<SwitchCoolingMasteryCommand>},
    {"SwitchHeroSkin", DecodeAnswer<SwitchHeroSkinCommand>},
    {"SwitchPokerSkin", DecodeAnswer<SwitchPokerSkinCommand>},
    {"SwitchSkillBoardSkin", DecodeAnswer<SwitchSkillBoardSkinCommand>},
    {"UnlockEvoHero", DecodeAnswer<UnlockEvoHeroCommand>},
    {"UpdateGuildMessage", DecodeAnswer<UpdateGuildMessageCommand>},
    {"UpdateLoginTime", DecodeAnswer<UpdateLoginTimeCommand>},
    {"UpdatePlayerClientVersion", DecodeAnswer<UpdatePlayerClientVersionProtocolCommand>},
    {"UpdatePlayerLang", DecodeAnswer<UpdatePlayerLangCommand>},
    {"UpdateState", DecodeAnswer<UpdateStateCommand>},
    {"UploadStrongholdBattleResult", DecodeAnswer<UploadStrongholdBattleResultCommand>},
};

// The answers of the main road and of the lobby's features that the server's log recorded, each read as its own
// call's result.
TEST(AnswerMutation, NeverReadsOutOfBounds) {
  // Each pair is a call's path and the JSON that answered it. The list must not be empty, as the
  // loop below takes a remainder by its size.
  std::vector<std::pair<std::string, std::string>> answers;
  for (const std::string& line : CorpusLines("answers.txt")) answers.push_back(SplitAtTab(line));
  const int cases = SoakSize(3000, 100000);
  // The whole corpus is checked before the first case, so a newly recorded call without an entry
  // in kAnswers fails at once and by name, instead of as an exception from at() somewhere in the
  // run.
  for (const auto& [path, json] : answers) ASSERT_TRUE(kAnswers.contains(path)) << path;
  for (int count = 0; count < cases; ++count) {
    // Each sample keeps to its own call, so that the damage meets the records that it was written for.
    const auto& [path, json] = answers[count % answers.size()];
    // A new mutator for each case, seeded with the case's number and given this one answer alone,
    // lets a failing case be repeated without those before it. With 250 answers, cases 7 and 257
    // damage the same answer, but from different seeds.
    Mutator mutator(static_cast<unsigned>(count), {json});
    kAnswers.at(path)(mutator.Next());
  }
  std::printf("%d answers\n", cases);
}

// The answers of a returning player's start, damaged by the server as they go out, a third of them each time: they
// reach the steps and the views that read them.
class AnswerThroughStepsMutation : public DriverTest, public ::testing::WithParamInterface<unsigned> {
 protected:
  // The parameter seeds the driver here and the test's own choice of calls below, so one number
  // repeats both.
  AnswerThroughStepsMutation() : DriverTest({.Seed = GetParam()}) {}
};

// An undamaged restart first shows which calls a returning player makes. Each round then damages
// some of those, restarts, waits for the start to end one way or the other, and heals the server.
// The count of damaged answers that were really asked for is printed, not checked.
TEST_P(AnswerThroughStepsMutation, NeverReadsOutOfBounds) {
  // The player has to have reached the lobby once before the restart below, or that would be the
  // start of a new player, with other calls.
  driver_.RunFile(JourneyPath("parts/reach-lobby.drive"));
  LockstepServer& server = driver_.Service<LockstepServer>();
  // A position is kept rather than an iterator, since the server's list grows between the mark and
  // the reading, and growth can invalidate iterators. The set makes a call that was asked for
  // three times count once.
  const auto requestedSince = [&](std::size_t start) {
    return std::set<std::string>(server.RequestedPaths().begin() + static_cast<std::ptrdiff_t>(start),
                                 server.RequestedPaths().end());
  };
  // The mark is taken before the restart, so that the first requests of the new start fall within
  // it.
  std::size_t start = server.RequestedPaths().size();
  driver_.Restart();
  driver_.RunFile(JourneyPath("parts/settle-in-lobby.drive"));
  // A set also gives the calls a fixed order. The loop below draws one number for each of them, so
  // the same calls and the same seed pick the same damage however the requests were interleaved.
  const std::set<std::string> calls = requestedSince(start);
  // The allowance comes only after the undamaged start, so an error there isn't excused by it.
  driver_.AllowError("");
  std::mt19937 random(GetParam());
  int answers = 0;
  for (int round = 0; round < SoakSize(3, 50); ++round) {
    std::vector<std::string> damaged;
    for (const std::string& call : calls) {
      // Each call is drawn for itself, so the share varies: of 90 calls about 30 are damaged,
      // sometimes more and sometimes fewer.
      if (random() % 3 == 0) damaged.push_back(call);
    }
    // The damage is ordered before the restart, as the start's first requests would otherwise get
    // whole answers.
    for (const std::string& call : damaged) driver_.RunStep("server damage " + call);
    start = server.RequestedPaths().size();
    driver_.Restart();
    // Both ends are right: a start may survive its damaged answers and show the lobby, or give up
    // and say that the connection failed. Waiting for the lobby alone would turn a proper refusal
    // into a failure.
    driver_.WaitUntil([] { return !FindWidgets("lobby_hero").empty() || !FindWidgets("connection_failed").empty(); });
    // The wait goes on a little past the first sight of either, so that requests and views that
    // come just after it are part of the round too.
    driver_.Wait(1);
    const std::set<std::string> reached = requestedSince(start);
    // Only calls that this start really made are counted. A start that gives up early never asks
    // for the later ones, and their damage tested nothing.
    answers +=
        static_cast<int>(std::ranges::count_if(damaged, [&](const auto& call) { return reached.contains(call); }));
    // Without this the damage would pile up from round to round, until starts failed at the same
    // early call and the later answers were no longer reached.
    driver_.RunStep("server heal");
  }
  std::printf("%d answers damaged of %zu calls\n", answers, calls.size());
}

// The name generator puts the seed itself at the end of a test's name, so a failure ending in /7
// is repeated by running that one test.
INSTANTIATE_TEST_SUITE_P(Seeds, AnswerThroughStepsMutation, SoakSeeds(1, 20), ::testing::PrintToStringParamName());

// Every shipped template, damaged, built where the lobby's views can find what they need.
class TemplateMutation : public LobbyTest {};

TEST_F(TemplateMutation, NeverReadsOutOfBounds) {
  // Keys without a file among the shipped data are passed over, so this may hold fewer templates
  // than there are keys; the number used is printed at the end.
  std::vector<std::string> sources;
  for (const std::string& key : TemplateKeys()) {
    const std::string path = ShippedDataPath("templates/" + key + ".xml");
    if (FileExists(path)) sources.push_back(ReadWholeFile(path));
  }
  Mutator mutator(15, sources);
  driver_.AllowError("");
  // One canvas serves every case as the parent. Only its children are destroyed in the loop, so
  // the reference stays good until the test ends.
  Object& canvas = Object::Create("mutated");
  canvas.Add<Canvas>();
  const LogCapture quiet(LogLevelEnum::Error);
  const int cases = SoakSize(500, 100000);
  for (int count = 0; count < cases; ++count) {
    Guarded([&] { InstantiateXml(mutator.Next(), &canvas); });
    // A damaged template may have been built in part before it was given up, so the children go
    // after every case, whatever became of it. Otherwise later cases would be built beside the
    // remains of earlier ones.
    canvas.DestroyChildren();
    // A frame passes only after every hundredth case, at counts 99, 199 and so on, and after the
    // children have been told to go.
    if (count % 100 == 99) driver_.Frame();
  }
  std::printf("%d templates from %zu\n", cases, sources.size());
}

// Every file that a player's folder holds once in the lobby, damaged all at once, or a folder in its place, and read by
// a new start.
class LocalFileMutation : public DriverTest, public ::testing::WithParamInterface<unsigned> {
 protected:
  // As above, one number seeds both the driver and the test's own choices.
  LocalFileMutation() : DriverTest({.Seed = GetParam()}) {}
};

// The journey makes the game write its files, and their undamaged text is kept in memory. Each
// start then puts a damaged copy of each in place and lets the game read them. A start need not
// reach the lobby: nothing is expected of it but to survive the wait.
TEST_P(LocalFileMutation, NeverReadsOutOfBounds) {
  driver_.RunFile(JourneyPath("parts/reach-lobby.drive"));
  // The store and a store of the events write files of their own, and the pictures that they download.
  driver_.Run(R"(server state rich
server chest Gold Silver
restart
include parts/settle-in-lobby.drive
tap @LobbyMenuStore
wait store_page
wait 2
tap @LobbyMenuLobby
include parts/settle-in-lobby.drive
cooling-store Event
wait cooling_store/goods/cooling_store_goods[0]
tap cooling_store/close
wait no cooling_store)",
              JourneyPath("files"));
  // The damage is made from this copy at each start, not from what the last one left. So it
  // doesn't add up, and a file that the game mended or removed in between is damaged and put back
  // again. The map orders the files by path, where a folder's own order is unspecified, so a seed
  // meets them in the same order.
  std::map<std::string, std::string> originals;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(AccountDataPath(""))) {
    if (entry.is_regular_file()) originals[entry.path()] = ReadWholeFile(entry.path());
  }
  // A guard on the test itself: if the journey above stopped writing files, the loop would have
  // little to damage and would pass without testing anything.
  ASSERT_GE(originals.size(), 20u);
  driver_.AllowError("");
  int files = 0;
  std::mt19937 random(GetParam());
  for (int start = 0; start < SoakSize(3, 75); ++start) {
    for (const auto& [path, text] : originals) {
      // Now and then a folder stands in the file's place, as a file that can't be read does: tests run as root.
      std::filesystem::remove_all(path);
      // Whatever stood at the path is gone by now, file or folder. This matters for both branches:
      // a stream can't open a path where a folder stands, and a folder can't be made where a file
      // does.
      if (random() % 20 == 0) {
        // The inner folder keeps the outer one from being empty, so a plain remove of the path
        // fails as well as a read of it.
        std::filesystem::create_directories(path + "/kept");
      } else {
        // The stream is a temporary: it is flushed and closed at the end of this statement, before
        // the restart reads the file. The file's mutator is seeded by one draw from the test's
        // generator, so the damage follows from the seed and the file's place in the order.
        std::ofstream(path, std::ios::binary) << Mutator(random(), {text}).Next();
      }
      // Folders count too, so the total is the starts times the files: 3 starts over 24 files
      // print 72.
      ++files;
    }
    driver_.Restart();
    // The restart only begins the reading; the wait lets the start go on through the files and
    // whatever it does with them.
    driver_.Wait(4);
  }
  std::printf("%d files, %zu kinds\n", files, originals.size());
}

INSTANTIATE_TEST_SUITE_P(Seeds, LocalFileMutation, SoakSeeds(1, 40), ::testing::PrintToStringParamName());

// A progressive JPEG of a grey 4096×4096 picture whose first scan of the higher frequencies comes `scans` times: each
// takes 44 bytes and a pass over all 262,144 blocks, so a file under every size limit keeps a decoder busy for long.
std::string ProgressiveJpegOfManyScans(int scans) {
  // The length field is big-endian and counts its own two bytes but not the marker's: a body of 65
  // bytes gives 67, written as 00 43.
  const auto segment = [](int marker, const std::string& body) {
    const std::size_t length = body.size() + 2;
    return std::string{'\xff', static_cast<char>(marker), static_cast<char>(length >> 8), static_cast<char>(length)} +
           body;
  };
  std::string jpeg = "\xff\xd8";
  // The leading zero byte picks table 0 with entries of one byte; the 64 ones are the entries.
  jpeg += segment(0xdb, std::string(1, '\0') + std::string(64, '\1'));            // All quantised by 1.
  // The bytes are the depth of 8, the height and the width, each 0x1000, one component, and that
  // component's number, sampling and table. The length of 9 has to be given: the literal holds
  // zero bytes, and without it the string would end at the first of them.
  jpeg += segment(0xc2, std::string("\x08\x10\x00\x10\x00\x01\x01\x11\x00", 9));  // 4096×4096, grey.
  // The table's class and number, then how many codes there are of each length from 1 to 16 bits,
  // then the symbols. There is one code, of one bit, and it stands for 0.
  jpeg += segment(0xc4, std::string("\x00\x01", 2) + std::string(15, '\0') + std::string(1, '\0'));  // DC: 0 alone.
  // The upper half of 0xe0 is 14: a run of 2^14 blocks without coefficients, plus a number read
  // from the next 14 bits. The code itself is the single bit 0, so the scans' data is nothing but
  // zero bits and no 0xff byte in it needs escaping.
  jpeg += segment(0xc4, std::string("\x10\x01", 2) + std::string(15, '\0') + "\xe0");  // AC: runs of 16,384 blocks.
  // Each block's difference is of size 0: one bit.
  jpeg += segment(0xda, std::string("\x01\x01\x00\x00\x00\x00", 6)) + std::string(262144 / 8, '\0');
  // Sixteen runs of 16,384 empty blocks, each its code and fourteen bits of zero.
  const std::string scan = segment(0xda, std::string("\x01\x01\x00\x01\x3f\x00", 6)) + std::string(30, '\0');
  // A scan adds 40 bytes, ten of segment and thirty of data, since sixteen runs of 15 bits are 240
  // bits. With 4000 scans that is 160,000 bytes, against 4000 passes over 262,144 blocks, about a
  // billion visits.
  for (int i = 0; i < scans; ++i) jpeg += scan;
  return jpeg + "\xff\xd9";
}

// A valid PNG of 16×16 clear pixels whose compressed stream goes on, within the download's bound of bytes, with eight
// gigabytes of zeros past them: one block whose codes are a zero and copies of 258 bytes a distance of one back, two
// bits each, as a compressor makes them. Its chunks' checksums are left to be made.
std::string PixelsFollowedByALongStream() {
  // These two bytes are the zlib header. They are whole bytes, so the bits that follow start on a
  // fresh one.
  std::string stream = "\x78\x01";
  // Counts the bits written after the header; when it is a multiple of eight, the next bit needs a
  // new byte.
  int bitCount = 0;
  // A code's bits go first to last; a number's, from its lowest.
  const auto put = [&](std::uint32_t value, int bits, bool isCode = false) {
    for (int i = 0; i < bits; ++i) {
      // The two orders differ in which end of the value goes first: put(2, 2) writes 0 and then 1
      // as a number, but 1 and then 0 as a code. Leaving isCode out for a code would write another
      // code.
      const std::uint32_t bit = isCode ? value >> (bits - 1 - i) & 1 : value >> i & 1;
      if (bitCount++ % 8 == 0) stream += '\0';
      // The count has already moved on in the line before, hence the 1 taken off. Bits fill a byte
      // from its lowest up: the first bit of a byte lands at place 0, the ninth bit of the stream
      // at place 0 of the second byte.
      stream.back() = static_cast<char>(stream.back() | bit << ((bitCount - 1) % 8));
    }
  };
  put(1, 1);   // The last block,
  put(2, 2);   // of codes of its own:
  // This and the next two numbers are stored less their smallest value: 29 + 257 is 286, 0 + 1 is
  // 1, and 14 + 4 is 18.
  put(29, 5);  // 286 of lengths,
  put(0, 5);   // one of distances,
  put(14, 4);  // and the lengths of 18 codes of lengths, in their order, 18 of one bit and 1 and 2 of two bits.
  // The format's order starts 16, 17, 18 and here ends with 2, 14, 1, so the entries that aren't
  // zero belong to 18, 2 and 1. Codes are given out by length and then by symbol: 18 gets 0, 1
  // gets 10 and 2 gets 11, which are the 0, 2 and 3 put below.
  for (const int length : {0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 2}) put(length, 3);
  // Symbol 18 repeats a length of zero 11 to 138 times, with the count less 11 in seven bits. So
  // zeros(138) sends 127, the most there is, and a longer gap has to be split in two as below.
  const auto zeros = [&](int count) {
    put(0, 1, true);
    put(count - 11, 7);
  };
  put(3, 2, true);  // The zero byte, of two bits,
  // The two runs give 255 lengths of zero, for the symbols 1 to 255, so that the next length falls
  // on 256, the block's end. The 28 zeros after it cover 257 to 284 and leave 285, the copy of
  // 258. With the one distance that makes the 286 + 1 lengths announced above.
  zeros(138);
  zeros(117);
  put(3, 2, true);  // the block's end, of two,
  zeros(28);
  put(2, 2, true);  // the copy of 258, of one,
  put(2, 2, true);  // and the distance of one, of one.
  // From here on the codes are those of the block's own table: the copy of 258 has 0, the zero
  // byte has 10 and the end has 11. A first byte has to be written before the copies, since they
  // copy from one back.
  put(2, 2, true);  // The zero,
  // Starts at 1 for the byte just written. It has 64 bits because the count passes what 32 can
  // hold.
  std::uint64_t unpacked = 1;
  // Each turn writes two bits, 0 for the copy and 0 for its distance. Four turns fill a byte,
  // which unpacks to 1032 zeros, so eight million bytes grow to over eight thousand million. The
  // order of the loop's parts matters little, but the bound is on the packed size, not the
  // unpacked.
  for (; stream.size() < 8'000'000; unpacked += 258) put(0, 2, true);  // and copies of it.
  put(3, 2, true);
  // With zero bytes the low sum stays at its starting 1, and the high one grows by 1 for each
  // byte: the count modulo 65521. A single zero would give 0x00010001.
  const std::uint32_t check = static_cast<std::uint32_t>(unpacked % 65521) << 16 | 1;  // Adler-32 of zeros.
  const auto word = [](std::uint32_t value) {
    return std::string{static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
                       static_cast<char>(value)};
  };
  // The bits left over in the last byte stay zero, so the checksum starts on a whole byte, as the
  // format wants it.
  stream += word(check);
  // The length counts the data alone, without the kind and the checksum. The checksum is four zero
  // bytes that hold the place for MendChecksums to fill.
  const auto chunk = [&word](const std::string& kind, const std::string& data) {
    return word(static_cast<std::uint32_t>(data.size())) + kind + data + std::string(4, '\0');
  };
  // The header says depth 8 and colour with alpha, so the picture needs 16 rows of 1 + 64 bytes,
  // 1040 in all. They are all zeros: filter 0 in each row and clear pixels. A decoder that stops
  // there never unpacks the rest.
  return std::string("\x89PNG\r\n\x1a\n") + chunk("IHDR", word(16) + word(16) + std::string("\x08\x06\0\0\0", 5)) +
         chunk("IDAT", stream) + chunk("IEND", "");
}

// Pictures that have harmed a decoder or a rasteriser as they stand: gradients of one stop or whose transform can't
// place their stops, a JPEG of many scans, and valid PNGs at today's bound of pixels, over it, and far over what any
// server's picture needs. The stream far longer than its pixels is added apart, as its checksums are made then.
std::vector<std::string> HostileSamples() {
  std::vector<std::string> samples;
  // The shapes take their fill from the id "g", so each gradient passed in has to carry it, or it
  // would not be used by what is drawn.
  const auto drawing = [](const std::string& gradient) {
    return R"~(<svg xmlns="http://www.w3.org/2000/svg" width="96" height="96">)~" + gradient +
           R"~(<rect fill="url(#g)" width="96" height="96"/><circle fill="url(#g)" cx="48" cy="48" r="30"/></svg>)~";
  };
  const std::string stops = R"~(<stop stop-color="#f80"/><stop offset="1" stop-color="#08f"/>)~";
  // Seven transforms and two kinds of gradient make 14 drawings. Some can't be inverted: matrix(1
  // 1 1 1 0 0) has the determinant 1·1 − 1·1 = 0. Others come near the largest float, and 1e400 is
  // beyond even a double.
  for (const char* transform : {"matrix(1e38 0 0 1e38 0 0)", "scale(0)", "matrix(1 1 1 1 0 0)", "skewX(89.99999)",
                                "scale(1e-7)", "matrix(3e38 3e38 3e38 3e38 0 0)", "rotate(1e400)"}) {
    for (const char* kind : {"radial", "linear"}) {
      samples.push_back(drawing(
          Format(R"~(<{0}Gradient id="g" gradientTransform="{1}">{2}</{0}Gradient>)~", kind, transform, stops)));
    }
  }
  samples.push_back(drawing(R"~(<linearGradient id="g"><stop stop-color="#f80"/></linearGradient>)~"));
  samples.push_back(drawing(R"~(<radialGradient id="g" r="0.7"><stop stop-color="#f80"/></radialGradient>)~"));
  samples.push_back(drawing(R"~(<linearGradient id="g">)~" + stops +
                            R"~(<radialGradient id="h"><stop/>)~"
                            R"~(</radialGradient></linearGradient>)~"));
  samples.push_back(ProgressiveJpegOfManyScans(4000));
  // These are 4,194,304, 16,777,216 and 16,781,312 pixels; the last is a single column wider than
  // the one before. At four bytes each, the larger two unpack to some 67 million bytes.
  for (const auto& [width, height] : {std::pair{2048, 2048}, {4096, 4096}, {4097, 4096}}) {
    Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        // The casts keep the low eight bits, so the colours repeat every 256 pixels either way:
        // the column 300 has the red of the column 44.
        bitmap.At(x, y) = {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 90, 255};
      }
    }
    samples.push_back(EncodePng(bitmap));
  }
  return samples;
}

// Pictures as a server or a player's folder may hold them: every shipped drawing but most icons, which are alike, and
// PNGs of every kind, damaged, and now and then one of the hostile pictures as it stands. Each case is decoded and, if
// taken, drawn at a size up to the largest; none may cost long on the processor, and none may hang.
class PictureMutation : public ServerTest {
 protected:
  // The two limits catch different things. This one is the processor's time of a case that did
  // end, and fails it; kHung is time on the clock, and ends the whole program when a case doesn't
  // come back.
  static constexpr double kSlowestMilliseconds = 5000;
  static constexpr auto kHung = std::chrono::seconds(60);

  // Members are initialised in the order of their declaration, not of this list. The samples have
  // to come before the PNGs and the mutator made from them, and the watchdog last, as its thread
  // starts at once and reads the atomics declared above it.
  PictureMutation()
      : ServerTest([this](devserver::Routes& routes) {
          // The route is handed to the base class before served_ exists. That is no harm, as the
          // handler reads the member only when a request comes, which is after the construction.
          routes.OnDownload("soak", [this](devserver::Realm&, const std::string&) { return served_; });
        }),
        samples_(Samples()),
        hostile_(Hostile()),
        pngs_(PngsOf(samples_)),
        mutator_(15, samples_),
        watchdog_([this] {
          // A hang would stall the soak rather than fail it.
          while (!isOver_) {
            // The polling makes a hang show up to 200 ms late, and makes the destructor's join
            // wait as long at most.
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            // Read once into a local: Draw may clear the start between the test for zero and the
            // subtraction, and a second read would then measure from the clock's origin and report
            // a hang.
            const auto since = caseStart_.load();
            if (since.time_since_epoch().count() != 0 && std::chrono::steady_clock::now() - since > kHung) {
              // cases_ counts the finished cases, so it is also the number of the one that is
              // stuck.
              std::fprintf(stderr, "Case %d hung\n", cases_.load());
              // The stuck thread can't be made to return from here, so a failed expectation would
              // never be reported; ending the process is what's left.
              std::abort();
            }
          }
        }) {}

  ~PictureMutation() override {
    // The flag has to be set before the join, or the loop would never end. The join itself can't
    // be left out: destroying a thread that is still joinable ends the program.
    isOver_ = true;
    watchdog_.join();
  }

  // The processor's time of the whole process, its decoding thread's and the server's included: what a case costs,
  // which the other programs of a busy machine don't lengthen as they do its time on the wall.
  static double ProcessorMilliseconds() {
    // Seconds and nanoseconds are joined into milliseconds: 2 s and 500,000,000 ns give 2500.
    timespec spent{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &spent);
    return static_cast<double>(spent.tv_sec) * 1e3 + static_cast<double>(spent.tv_nsec) / 1e6;
  }

  // Sets the watchdog going and returns the processor's time to be handed to Draw, which stops it
  // again. Every Begin needs its Draw, or the time between cases would count as part of one. What
  // comes before Begin, such as making the damaged bytes, isn't charged to the case.
  double Begin() {
    caseStart_ = std::chrono::steady_clock::now();
    return ProcessorMilliseconds();
  }

  static std::vector<std::string> Samples() {
    std::vector<std::string> samples;
    // Counts the entries of the icon folder, subfolders included; the entries 0, 20, 40 and so on
    // are taken if they are files. The counter stands behind the &&, so the other folders don't
    // move it.
    int icon = 0;
    for (const std::string folder : {"/art", "/icon", "/server", "/../test-pictures"}) {
      for (const auto& entry : std::filesystem::recursive_directory_iterator(ContentFolder() + folder)) {
        const bool isIcon = folder == "/icon" && icon++ % 20 != 0;
        if (entry.is_regular_file() && !isIcon) samples.push_back(ReadWholeFile(entry.path()));
      }
    }
    // A square, a plain rectangle and a strip one pixel wide. They also make sure that the list of
    // PNGs is never empty, whatever the folders hold, which the remainder in NextDamaged relies
    // on.
    for (const auto& [width, height] : {std::pair{64, 64}, {300, 200}, {1, 900}}) {
      Bitmap bitmap(width, height);
      for (std::size_t i = 0; i < bitmap.Pixels.size(); ++i) {
        // The pixels vary in red, green and alpha, so that the encoded data isn't one flat run.
        // Pixel 300 is {44, 42, 90, 255}, and the alpha goes round 255, 254 and 253.
        bitmap.Pixels[i] = {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i / 7), 90,
                            static_cast<std::uint8_t>(255 - i % 3)};
      }
      samples.push_back(EncodePng(bitmap));
    }
    return samples;
  }

  static std::vector<std::string> PngsOf(const std::vector<std::string>& samples) {
    std::vector<std::string> pngs;
    // The kind is told by the first bytes, not by a file's name, the same test that NextDamaged
    // uses on what it picks.
    std::ranges::copy_if(samples, std::back_inserter(pngs),
                         [](const std::string& bytes) { return bytes.starts_with("\x89PNG"); });
    return pngs;
  }

  // Made once: the PNGs take seconds to encode.
  static const std::vector<std::string>& Hostile() {
    // Each test has a fixture of its own, but this static is built by the first and shared by the
    // rest. It lives until the program ends, so the reference kept in hostile_ stays good.
    static const std::vector<std::string> samples = [] {
      std::vector<std::string> hostile = HostileSamples();
      hostile.push_back(PixelsFollowedByALongStream());
      // Only this last sample was put together with empty checksums. The mending reads its input
      // as a chain of PNG chunks, so it has no place among the drawings and the JPEG.
      MendChecksums(hostile.back());
      return hostile;
    }();
    return samples;
  }

  // The cases of a road: each hostile sample once as it stands, then `drawn` as NextDamaged draws them.
  int CasesOf(int drawn) const { return static_cast<int>(hostile_.size()) + drawn; }
  // The first counts walk through the hostile samples in their order and the later ones are drawn
  // at random. There are 22 samples, so 300 drawn cases make 322, and number 22 is the first drawn
  // one. isHostile_ is set here, or by NextDamaged, for the counts that Draw keeps.
  std::string CaseAt(int count) {
    isHostile_ = count < std::ssize(hostile_);
    return isHostile_ ? hostile_[count] : NextDamaged();
  }

  // One sample damaged as anything may be, or as only one who knows the format would; or, one time in eight, a hostile
  // one as it stands.
  std::string NextDamaged() {
    auto& random = mutator_.Random();
    // Set again on every draw, so that a damaged case after a hostile one isn't counted as
    // hostile.
    isHostile_ = random() % 8 == 0;
    if (isHostile_) return hostile_[random() % hostile_.size()];
    // Half of them PNGs, as a server's and the cache's pictures are taken only as PNG.
    std::string bytes = random() % 2 ? samples_[random() % samples_.size()] : pngs_[random() % pngs_.size()];
    // Asked before the damage, which may well hit the signature; the mending below still has to
    // treat the bytes as the PNG that they were.
    const bool isPng = bytes.starts_with("\x89PNG");
    switch (random() % 3) {
      case 0:
        bytes = mutator_.Damage(std::move(bytes));
        break;
      case 1:
        isPng ? DamagePngFields(bytes) : DamageNumbers(bytes);
        break;
      default:
        // A PNG has no attributes to add, so this case damages its bytes as the first does: two
        // PNGs in three are damaged that way and one by its fields. The cast to void gives both
        // arms the same type, as AddHostileAttributes returns nothing.
        isPng ? (void)(bytes = mutator_.Damage(std::move(bytes))) : AddHostileAttributes(bytes);
    }
    // Half of the damaged PNGs keep the wrong checksums, so that refusing them for that is tried
    // too.
    if (isPng && random() % 2 == 0) MendChecksums(bytes);
    return bytes;
  }

  // Decodes as the caller does, then draws what is taken; a case that costs long is printed and fails.
  void Draw(const Sprite& sprite, double start) {
    auto& random = mutator_.Random();
    // An empty sprite means that the picture was refused. It counts as a case but not as drawn.
    hostileDrawn_ += isHostile_ && sprite ? 1 : 0;
    hostileCases_ += isHostile_ ? 1 : 0;
    if (sprite) {
      ++drawn_;
      // The width is 1 to 512, or now and then up to 1536, which is the largest drawn.
      const float pixels = static_cast<float>(1 + random() % (random() % 20 == 0 ? 1536 : 512));
      // The height is half the width, the same, or half as much again: a width of 100 gives 50,
      // 100 or 150. The region itself isn't looked at, as making it is the test.
      sprite.GetPicture()->RegionFor({pixels, pixels * (0.5f + random() % 3 / 2.f)},
                                     static_cast<Picture::Look>(random() % 3));
    }
    // The difference covers decoding and drawing alike, since the caller took the start before it
    // handed the picture over.
    const double took = ProcessorMilliseconds() - start;
    // The zero time tells the watchdog that no case is running, so preparing the next one can't be
    // taken for a hang.
    caseStart_ = std::chrono::steady_clock::time_point();
    slowest_ = std::max(slowest_, took);
    // An expectation rather than an assertion, so that the cases after a slow one still run. It
    // comes before the counter moves on, so the number printed is this case's own.
    EXPECT_LT(took, kSlowestMilliseconds) << "case " << cases_;
    // The shared atlas is emptied after cases 200, 400 and so on, so that the regions drawn don't
    // pile up in it over a long run.
    if (++cases_ % 200 == 0) Atlas::Shared().Clear();
  }

  void Report(const char* road) const {
    std::printf(
        "%d pictures %s, %d drawn, %d refused, slowest %.1f ms on the processor; of them %d hostile as they stand, "
        "%d drawn\n",
        cases_.load(), road, drawn_, cases_.load() - drawn_, slowest_, hostileCases_, hostileDrawn_);
  }

  std::vector<std::string> samples_;
  const std::vector<std::string>& hostile_;
  std::vector<std::string> pngs_;
  Mutator mutator_;
  // What the "soak" route answers with. It has to be set before the request is made.
  std::string served_;
  // Atomic because the watchdog's thread reads it for its message; the plain counters below are
  // touched by the test's own thread alone.
  std::atomic<int> cases_ = 0;
  int drawn_ = 0;
  bool isHostile_ = false;
  int hostileCases_ = 0;
  int hostileDrawn_ = 0;
  double slowest_ = 0;
  // The zero time stands for no running case. Begin sets it, Draw clears it, and the watchdog only
  // reads it.
  std::atomic<std::chrono::steady_clock::time_point> caseStart_{};
  std::atomic<bool> isOver_ = false;
  // Declared last on purpose: the thread runs as soon as it is made and reads caseStart_, isOver_
  // and cases_, which must be initialised by then.
  std::thread watchdog_;

 private:
  // Numbers of a drawing made far, tiny, huge or no numbers at all.
  void DamageNumbers(std::string& svg) {
    static constexpr const char* kNumbers[] = {"1e26", "-1e26", "3e7", "-3e7", "2.7e6", "1e-30", "0",
                                               "-0",   "1e400", "1e9", "NaN",  "00",    ".",     "9e37"};
    auto& random = mutator_.Random();
    for (int count = 1 + static_cast<int>(random() % 4); count > 0; --count) {
      // The search starts at a random place, the end included; the + 1 also keeps the remainder
      // defined for an empty text. A start in the middle of a number changes only its tail: with
      // 12.5 met at the 2, the 1 stays in front of the new text.
      const std::size_t at = svg.find_first_of("0123456789", random() % (svg.size() + 1));
      // No digit from that place on: this turn is skipped, so there may be fewer changes than were
      // drawn.
      if (at == std::string::npos) continue;
      // The number is taken to run on over digits, points, exponents and minus signs, so in a path
      // "10-5" goes as one. A sign in front isn't part of it, as the search looks for a digit:
      // -12.5 may become --1e26.
      const std::size_t end = svg.find_first_not_of("0123456789.eE-", at);
      svg.replace(at, (end == std::string::npos ? svg.size() : end) - at, kNumbers[random() % std::size(kNumbers)]);
    }
  }

  // Scales, skews, fine dashes and gradients, on any element.
  void AddHostileAttributes(std::string& svg) {
    // Each attribute starts with a space, because it is put directly behind an element's name.
    // Those with url(#soak) count on the gradient added at the end of this method.
    static constexpr const char* kAttributes[] = {
        R"~( transform="scale(4000)")~",
        R"~( transform="rotate(90) skewX(89.99)")~",
        R"~( transform="matrix(0 0 0 0 1e6 1e6)")~",
        R"~( stroke="red" stroke-dasharray="0.05")~",
        R"~( stroke="red" stroke-dasharray="3 0 0")~",
        R"~( stroke="#0f0" stroke-width="1e6" stroke-linejoin="round")~",
        R"~( style="stroke:red;stroke-dasharray:0.5;stroke-width:40")~",
        R"~( fill="url(#soak)")~",
        R"~( fill="url(#soak)" stroke="url(#soak)" x="2e6" r="2e6")~",
    };
    // Every one has the id "soak", so whichever is drawn is found by the attributes above. The
    // last one also refers to itself.
    static constexpr const char* kGradients[] = {
        R"~(<radialGradient id="soak"><stop/><stop offset="1" stop-color="#fff"/></radialGradient>)~",
        R"~(<radialGradient id="soak" r="0" fx="1e5"><stop/><stop offset="1"/></radialGradient>)~",
        R"~(<linearGradient id="soak" x1="1" x2="1" gradientTransform="scale(0)"><stop/><stop/></linearGradient>)~",
        R"~(<linearGradient id="soak" xlink:href="#soak" gradientUnits="userSpaceOnUse" x2="3e5"><stop/></linearGradient>)~",
    };
    auto& random = mutator_.Random();
    for (int count = 1 + static_cast<int>(random() % 3); count > 0; --count) {
      const std::size_t open = svg.find('<', random() % (svg.size() + 1));
      if (open == std::string::npos) continue;
      // In <rect x="1"> the name ends at the space, and the attribute lands between the two. In
      // </g> the slash comes first, so the attribute lands before it and the text is no longer
      // well formed, which is damage as well.
      const std::size_t nameEnd = svg.find_first_of(" />", open + 1);
      if (nameEnd != std::string::npos) svg.insert(nameEnd, kAttributes[random() % std::size(kAttributes)]);
    }
    // A gradient goes in as the root's first child, whether or not an attribute above refers to
    // it. If there is no <svg, the inner search gives npos, the outer one finds nothing from
    // there, and the text is left as it is.
    if (const std::size_t rootEnd = svg.find('>', svg.find("<svg")); rootEnd != std::string::npos) {
      svg.insert(rootEnd + 1, kGradients[random() % std::size(kGradients)]);
    }
  }

  // The header's sizes, depth, kind and interlacing, or a chunk cut, repeated or made up.
  void DamagePngFields(std::string& png) {
    auto& random = mutator_.Random();
    const auto word = [&] {
      static constexpr std::uint32_t kWords[] = {0, 1, 2, 4096, 4097, 65535, 1u << 24, 0x7fffffff, 0xffffffff};
      // Half of the values lie on or next to limits and the other half may be anything, as a
      // purely random number would hardly ever hit a limit.
      return random() % 2 ? kWords[random() % std::size(kWords)] : static_cast<std::uint32_t>(random());
    };
    const auto put = [&](std::size_t at, std::uint32_t value) {
      // Writes the highest byte first, as PNG stores its numbers, and stops at the end of the
      // text, so a place near the end writes only the bytes that fit.
      for (int i = 0; i < 4 && at + i < png.size(); ++i) png[at + i] = static_cast<char>(value >> (24 - 8 * i));
    };
    switch (random() % 5) {
      case 0:
        // The signature takes 8 bytes and the first chunk's length and kind 8 more, so the width
        // is at 16 and the height at 20.
        put(16 + 4 * (random() % 2), word());
        break;
      case 1:
        // The bytes 24 to 28 are the depth, the kind of colour, the compression, the filter and
        // the interlacing. Half of the new values are 0 to 16, where the valid ones lie, so that
        // some get past the first checks.
        if (png.size() > 28) png[24 + random() % 5] = static_cast<char>(random() % 2 ? random() % 17 : random());
        break;
      case 2:  // Cut inside a chunk.
        // Leaves at least the signature and at most everything: 100 bytes become 8 to 100. It
        // needs a text of eight bytes or more, which the PNG samples are.
        png.resize(8 + random() % (png.size() - 7));
        break;
      case 3: {  // A chunk again, or one that says it is longer than the file.
        const std::size_t at = ChunkStart(png, random() % 4);
        // The whole chunk is its data and 12 bytes of length, kind and checksum. At the end of the
        // text, where no header fits, the length is 0 and nothing is repeated.
        const std::size_t length = at + 8 <= png.size() ? Length(png, at) + 12 : 0;
        if (at + length <= png.size()) png.insert(at, png.substr(at, length));
        // The place is the start of the first of the two copies, so this overwrites that one's
        // length and leaves the second as it was.
        if (random() % 2) put(at, word());
        break;
      }
      default: {
        static constexpr const char* kChunks[] = {"tRNS", "PLTE", "IDAT", "IEND", "gAMA", "iCCP", "zTXt", "IHDR"};
        std::string chunk(4, '\0');
        const std::uint32_t length = random() % 40;
        for (int i = 0; i < 4; ++i) chunk[i] = static_cast<char>(length >> (24 - 8 * i));
        chunk += kChunks[random() % std::size(kChunks)];
        // The four bytes more than the length are the checksum. It is random too, so a reader that
        // checks it gets no further, unless NextDamaged has the checksums mended.
        for (std::uint32_t i = 0; i < length + 4; ++i) chunk += static_cast<char>(random());
        // The index starts at 1, so the made-up chunk goes behind the header or later, never in
        // front of it.
        png.insert(ChunkStart(png, 1 + random() % 3), chunk);
      }
    }
  }

  static std::uint32_t Length(const std::string& png, std::size_t at) {
    std::uint32_t length = 0;
    // The highest byte comes first. The cast matters where char is signed: a byte of 0xff would
    // otherwise be widened to all ones and wipe out the bytes read before it. The caller has to
    // know that four bytes are there.
    for (int i = 0; i < 4; ++i) length = length << 8 | static_cast<unsigned char>(png[at + i]);
    return length;
  }

  // Where the chunk of this index starts, or the end.
  static std::size_t ChunkStart(const std::string& png, std::size_t index) {
    // The first chunk starts behind the signature of 8 bytes. A header's 13 bytes of data and 12
    // around them put the second chunk at 33.
    std::size_t at = 8;
    // The sum is made in std::size_t, so a length near the top of 32 bits doesn't wrap to a small
    // step. It may lead past the end, which stops the loop, and the min below brings it back to
    // the size.
    for (; index > 0 && at + 8 <= png.size(); --index) at += 12 + std::size_t{Length(png, at)};
    return std::min(at, png.size());
  }

  // So that the damage gets past the checksums to what reads the chunks.
  static void MendChecksums(std::string& png) {
    // A chunk takes at least 12 bytes; with fewer left there is nothing to mend, and an empty or
    // cut text ends the loop cleanly.
    for (std::size_t at = 8; at + 12 <= png.size();) {
      const std::size_t length = Length(png, at);
      // The loop's condition keeps this subtraction from going below zero. A length that points
      // past the end stops the mending, as the next chunk can't be found from there, and the rest
      // keeps its checksums.
      if (length > png.size() - at - 12) break;
      std::uint32_t crc = 0xffffffff;
      // The checksum covers the kind and the data but not the length, hence the start four bytes
      // in.
      for (std::size_t i = at + 4; i < at + 8 + length; ++i) {
        crc ^= static_cast<unsigned char>(png[i]);
        // CRC-32, a bit at a time from the lowest. 0u - (crc & 1) is all ones when that bit is set
        // and zero otherwise, so it turns the polynomial on or off without a branch.
        for (int bit = 0; bit < 8; ++bit) crc = crc >> 1 ^ (0xedb88320 & (0u - (crc & 1)));
      }
      crc ^= 0xffffffff;
      for (int i = 0; i < 4; ++i) png[at + 8 + length + i] = static_cast<char>(crc >> (24 - 8 * i));
      at += 12 + length;
    }
  }
};

// Through the picture cache, as a new start reads it (each hostile picture first): what is refused is removed.
TEST_F(PictureMutation, FromTheCacheNeverReadsOutOfBoundsOrHangs) {
  const LogCapture quiet(LogLevelEnum::Error);
  for (int count = 0, cases = CasesOf(SoakSize(300, 100000)); count < cases; ++count) {
    // Fifty names are used in turn, so case 50 writes over the file of case 0 and the folder stays
    // small however long the run is.
    const std::string name = "soak-" + std::to_string(count % 50) + ".png";
    WriteWholeFile(AccountDataPath("DownloadSprites/" + name), CaseAt(count));
    const auto start = Begin();
    // A new model for each case, so that it starts without what an earlier one loaded under the
    // same name.
    GetSpriteProtocolModel cache;
    Sprite sprite;
    cache.LoadAway(name, [&sprite](const Sprite& cached) { sprite = cached; });
    // The callback writes to a local of this turn, so the loading has to be finished before the
    // turn ends. A callback that never came would leave the sprite empty and count as a refusal.
    server_.Settle();
    Draw(sprite, start);
    // Holds both ways: a picture that was taken must still have its file, and a refused one must
    // have lost it, or each new start would read it again.
    ASSERT_EQ(FileExists(AccountDataPath("DownloadSprites/" + name)), static_cast<bool>(sprite)) << "case " << count;
  }
  Report("from the cache");
}

// Downloaded and kept, or refused, reported and not kept; each hostile picture first.
TEST_F(PictureMutation, DownloadedNeverReadOutOfBoundsOrHang) {
  const LogCapture quiet(LogLevelEnum::Error);
  auto& queue = kernel_->Get<GetSpriteQueueCommand>();
  for (int count = 0, cases = CasesOf(SoakSize(30, 3000)); count < cases; ++count) {
    // Set before the request, as the route answers with whatever is here when it is asked.
    served_ = CaseAt(count);
    // Each case has a name of its own, unlike in the cache's test, so no file kept from an earlier
    // case can answer for this one or spoil the check at the end.
    const std::string name = "soak-" + std::to_string(count) + ".png";
    Sprite downloaded;
    // Set by the success and the failure alike, as an empty sprite alone couldn't tell a refusal
    // from a request that was never answered.
    bool isAnswered = false;
    const auto start = Begin();
    queue.RegisterRequest(
        HostDefine::BaseUrl(Server::App) + "soak/" + name,
        [&](const Sprite& sprite) {
          downloaded = sprite;
          isAnswered = true;
        },
        [&](const std::exception&) { isAnswered = true; });
    queue.Execute();
    // The callbacks hold references to this turn's locals, so the request has to be answered
    // before the turn is over.
    server_.Settle();
    // Stops the test here, without the Draw that would clear the start; the fixture's destructor
    // then ends the watchdog.
    ASSERT_TRUE(isAnswered) << "case " << count;
    Draw(downloaded, start);
    ASSERT_EQ(FileExists(AccountDataPath("DownloadSprites/" + name)), static_cast<bool>(downloaded));
  }
  Report("downloaded");
}

}  // namespace
}  // namespace zandrel
