/*
 * Sends the calls for finding and joining a guild. Recommended and searched guilds go into the
 * guild cache before a callback without data, so the listener reads them there; an application's
 * outcome goes straight to its callback.
 */
#include "social/guild/model/guild_search_steps.h"

#include "app/model/account_info.h"
#include "app/model/arena_standing.h"
#include "net/protocols/common/call_result.h"

namespace zandrel {

void ApplyForJoinGuildQueueCommand::Send(const std::string& guildTag) {
  command_->Send({accountInfo_->PlayerId(), accountInfo_->FriendInviteCode, guildTag},
                 [this](const ApplyForJoinGuildResultPackage& result) {
                   // The invite-only flag is passed on for failures too, beside the raw code that
                   // explains them.
                   onEndOfExecutionEvent_(result.Result == CallResult::kSuccess, result.Result,
                                          result.GuildIsInviteOnly);
                 });
}

void GetRecommendedGuildQueueCommand::Execute() {
  command_->Send({.PlayerID = accountInfo_->PlayerId()}, [this](const GetRecommendedGuildResultPackage& result) {
    guilds_->RecordRecommendGuildSummaryFromServer(result.Guilds);
    onEndOfExecutionEvent_();
  });
}

void SearchGuildQueueCommand::Send(const SearchCondition& condition) {
  // Level and trophies are read afresh for each search; the form's MeetPlayerLv and MeetTrophies
  // are not sent.
  command_->Send(
      {accountInfo_->PlayerId(), accountInfo_->PlayerLv, arena_->GetTrophies(), condition.KeyWord, condition.Policy,
       condition.InvitedOnlyRule, condition.RequiredMemberRule, condition.OnlyClansICanJoin, condition.LangRule},
      [this](const SearchGuildResultPackage& result) {
        guilds_->RecordSearchGuildSummaryFromServer(result.Guilds);
        onEndOfExecutionEvent_();
      });
}

}  // namespace zandrel
