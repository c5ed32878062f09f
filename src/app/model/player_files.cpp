#include "app/model/player_files.h"

#include <exception>

#include "app/model/purchase_records.h"
#include "engine/base/log.h"
#include "framework/files/files.h"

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
  bool isAnyLeft = false;
  const auto remove = [&isAnyLeft](const auto& deletion) {
    try {
      deletion();
    } catch (const SaveError&) {
      isAnyLeft = true;
    } catch (const std::exception& error) {
      LogError(error.what());
    }
  };
  remove([&purchases] { purchases.DeleteFile(); });
  for (const char* name : kPlayerFiles) remove([name] { LocalFile(name).DeleteFile(); });
  return !isAnyLeft;
}

}  // namespace zandrel
