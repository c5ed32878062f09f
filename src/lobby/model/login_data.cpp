#include "lobby/model/login_data.h"

#include "app/model/account_info.h"

namespace zandrel {

void GetLoginDataQueueCommand::Store_(const Result& result) {
  account_->Name = result.NameInfo.Name;
  account_->AvatarId = result.NameInfo.AvatarID;
  account_->FriendInviteCode = result.NameInfo.PlayerTag;
  account_->Area = result.ArenaInfo.Area;
  account_->PlayerLv = result.MasterInfo.Lv;
  account_->Exp = result.MasterInfo.Exp;
  // TODO(modes): ArenaInfo into GetArenaRankProtocolModel
  // TODO(modes): ArenaInfo.ClaimIndex into GetArenaAwardInfoProtocolModel
  // TODO(rewards): SeasonPassInfo into GetSeasonPassInfoProtocolModel
  account_->SetCurrency(result.Currency);
  // TODO(lobby): Notifications into NotifyModel
  // TODO(rewards): IsNewPlayer and IsReturningPlayer into GetEventQuestDefineProtocolModel
  // TODO(rewards): HasNoviceLoginAward into NoviceLoginAwardProtocolModel
}

}  // namespace zandrel
