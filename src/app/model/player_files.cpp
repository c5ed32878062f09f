#include "app/model/player_files.h"

#include <exception>

#include "app/model/purchase_records.h"
#include "engine/base/log.h"
#include "framework/files/files.h"
#include "framework/files/txt_model.h"

namespace zandrel {

namespace {

// What the features keep of a player under AccountData/. What they hold in memory goes with the scene.
constexpr const char* kPlayerFiles[] = {
    "ArcaneTips.txt",
    "PokerSkinTips.txt",
    "SkillBoardSkinTips.txt",
    "BattleGameResult.txt",
    "EmoticonHintNew.txt",
    "HeroHintNew.txt",
    "LastEnterBattleRoom.txt",
    "LastTimeUploadDeployingCards.txt",
    "Mail.txt",
    "Challenge.txt",
    "GuildWar/GuildWarHaveSeenAnim.txt",
    "GuildWar/GuildWarHaveSeenOpening.txt",
    "GuildWar/GuildWarHaveSeenComplete.txt",
    "GuildWar/InfiniteStrongHoldRedDot.txt",
    "SeenCountryEventSeasonEnd.txt",
    "NewSeasonDialog.txt",
    "ServerLastUpdateVersion.txt",
    "WebAnnouncementAlreadySeen.txt",
    "GuildChatMsg.txt",
    "GuildApplyJoinInfo.txt",
    "SelfGuildInfo.txt",
    "BuffDetailTutorialSeen.txt",
    "SeenGuildWarHeroBagTutorial.txt",
    "GuildWarTeamCoolingTime.txt",
    "GuildBulletin.txt",
    "GetMilestoneStoreState.txt",
    "LastGetMilestoneStoreStatePlayerInfo.txt",
    "GetPokingAwardDefineRecord.txt",
    "GuildWar/NeedGetGuildWarDefine.txt",
    "GuildWar/GetGuildWarState.txt",
    "LastSeenChatRoomMsg.txt",
    "ContestBattle/ContestBattleState.txt",
    "ContestBattle/ContestBattleLocalData.txt",
    "LobbyBattleButtonMode.txt",
    "FCMToken.txt",
    "ClaimRewardPerformanceData.txt",
    "StoreMsg.txt",
    "AIDrawEventGift.txt",
    "AIDrawEventTutorial.txt",
    "AIDrawEventCanClaimGift.txt",
    "Protocol/GetCountryEventDefine.txt",
    "Protocol/GetCountryEventRankingResult.txt",
    "Protocol/GetPlayerLastSeasonRankingResult.txt",
    "CoolingStore/GetGuildStoreDefine.txt",
    "CoolingStore/GetContestBattleStoreDefine.txt",
    "CoolingStore/GetEventStoreDefine.txt",
    "CoolingStore/GetCountryEventStoreDefine.txt",
};

}  // namespace

bool DeletePlayerFiles(const RecordPurchaseHistoryTxtModel& purchases) {
  // Every name is looked at before any file goes: another user's file at one of them is told, and the logout removes
  // nothing until it is the game's user's, rather than leaving the player's files half removed.
  try {
    for (const char* name : kPlayerFiles) KeepAnotherUsers(LocalFile(name).GetFilePath(), SaveError::Change::Remove);
  } catch (const SaveError&) {
    return false;
  }
  bool isAnyLeft = false;
  bool isOthers = false;
  const auto remove = [&](const auto& deletion) {
    try {
      deletion();
    } catch (const SaveError& failure) {
      isAnyLeft = true;
      isOthers = failure.Fault() == SaveFault::OthersFile;
    } catch (const std::exception& error) {
      LogError(error.what());
    }
  };
  // The purchase history's file is looked at as its records move: another user's keeps the rest too.
  remove([&purchases] { purchases.DeleteFile(); });
  if (isOthers) return false;
  for (const char* name : kPlayerFiles) remove([name] { LocalFile(name).DeleteFile(); });
  return !isAnyLeft;
}

}  // namespace zandrel
