/*
 * Spreads one reply with the player's login data over the account and the models for arena, season
 * pass, quests, novice award and notifications, each of which keeps its own part.
 */
#include "lobby/model/login_data.h"

#include "app/model/account_info.h"
#include "app/model/arena_standing.h"

namespace zandrel {

void GetLoginDataQueueCommand::Store_(const Result& result) {
  account_->Name = result.NameInfo.Name;
  account_->AvatarId = result.NameInfo.AvatarID;
  // The tag becomes the code that InvitationLinks puts into a friend invitation.
  account_->FriendInviteCode = result.NameInfo.PlayerTag;
  account_->Area = result.ArenaInfo.Area;
  account_->PlayerLv = result.MasterInfo.Lv;
  account_->Exp = result.MasterInfo.Exp;
  arenaRank_->SetPackage(result.ArenaInfo);
  arenaAwards_->SetClaimIndex(result.ArenaInfo.ClaimIndex);
  seasonPass_->SetPackage(result.SeasonPassInfo);
  account_->SetCurrency(result.Currency);
  notifications_->SetNotifications(result.Notifications);
  eventQuests_->SetHasFixedEventQuest(result.IsNewPlayer, result.IsReturningPlayer);
  noviceAwards_->SetHasNoviceLoginAward(result.HasNoviceLoginAward);
}

}  // namespace zandrel
