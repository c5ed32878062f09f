/*
 * Requests the guild board at most once a cool-down, and supplies the request and the expiry test
 * for the filed reward definitions.
 */
#include "modes/boards/model/ranking_steps.h"

#include "app/model/account_info.h"
#include "app/model/game_clock.h"

namespace zandrel {

GetGuildRankingBoardQueueCommand::GetGuildRankingBoardQueueCommand() {
  cooldown_.SetCooldownDuration(coolDowns_->Guild);
}

void GetGuildRankingBoardQueueCommand::Execute() {
  // This path calls back before Execute returns, so the end callback must be registered first.
  if (!cooldown_.IsEnableSendProtocol()) return onEnd_();
  command_->Send({.PlayerTag = account_->FriendInviteCode}, [this](const GetGuildRankingBoardResultPackage& answer) {
    board_->SetRankingBoard(answer.Board);
    std::vector<GuildSummary> summaries;
    for (const GuildRankingData& guild : answer.Board) {
      summaries.push_back(
          {.Name = guild.Name, .BadgeID = guild.BadgeID, .GuildTrophies = guild.Score, .GuildTag = guild.GuildTag});
    }
    guilds_->RecordRankingGuildSummaryFromServer(summaries);
    // The cool-down counts from the answer, so a request that gets none does not block the next.
    cooldown_.RecordSendProtocolTime();
    onEnd_();
  });
}

GetAllRankingAwardDefineQueueCommand::Request GetAllRankingAwardDefineQueueCommand::BuildRequest_() {
  return {.Area = account_->Area};
}

bool GetAllRankingAwardDefineQueueCommand::IsUsable_(const std::vector<Result>& items) {
  // Less than one full second left counts as ended; the list must hold at least one item.
  return clock_->GetRemainSecondWithServerTime(items.front().EndTime) >= 1;
}

}  // namespace zandrel
