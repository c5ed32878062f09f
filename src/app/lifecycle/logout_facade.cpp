#include "app/lifecycle/logout_facade.h"

#include "app/logout_observer.h"
#include "app/model/analytics.h"
#include "app/model/invitation_checker.h"
#include "app/model/login_state.h"
#include "engine/base/log.h"
#include "framework/files/files.h"
#include "net/connection/network_procedure.h"
#include "ui/dialogs/dialog_observer.h"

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

void AccountLogoutFacade::SetUp() {
  observer_->RegisterCheckReLoginEvent([this] { return CheckReLogin_(); });
}

// One file that can't be deleted must not keep the others. One that stays, such as another user's at one of the
// player's names, is told as a save that failed, naming it, and the logout goes on once the player has put it right and
// tried again: the next account finds none of this player's files.
void AccountLogoutFacade::Logout() {
  LoginStateTxtModel().SwitchPlayerLoginState(true);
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
  remove([this] { purchases_->DeleteFile(); });
  for (const char* name : kPlayerFiles) remove([name] { LocalFile(name).DeleteFile(); });
  if (isAnyLeft) return connection_->RunOnceSaving({this, &AccountLogoutFacade::Logout});
  InvitationChecker::Instance().Clear();
  FirebaseManager::GetInstance().DeleteMessagingToken([this] { scenes_->SwitchScene(SceneType::Login); });
}

bool AccountLogoutFacade::CheckReLogin_() {
  if (!serverTime_->IsReLoginNeeded()) return false;
  dialogs_->ShowSimpleDialog({.UseMsgKey = true, .Content = "RefreshTheGame", .OnClickConfirm = [this] {
                                scenes_->SwitchScene(SceneType::Login);
                              }});
  return true;
}

}  // namespace zandrel
