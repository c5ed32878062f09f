/*
 * Polls for guild messages and sends the player's own, both with the time from
 * GetStringLastMsgTime. Neither step adds the answer to the chat stream: the poll leaves it in
 * UpdateGuildMessageProtocolModel and the send hands it to its callback, from where it has to
 * reach GuildChatMsgParser.
 */
#include "social/guild/model/guild_chat_steps.h"

#include "app/model/account_info.h"

namespace zandrel {

UpdateGuildMessageQueueCommand::Request UpdateGuildMessageQueueCommand::BuildRequest_() {
  const GuildIdentity& own = guilds_->GetSelfGuild().Identity;
  return {accountInfo_->PlayerId(), own.GuildTag, own.GuildID, chat_->GetStringLastMsgTime()};
}

void UpdateGuildMessageQueueCommand::Store_(const Result& result) { model_->SetPackage(result); }

void SendGuildMessageQueueCommand::Send_(int type, const std::string& content) {
  const GuildIdentity& own = guilds_->GetSelfGuild().Identity;
  command_->Send({accountInfo_->PlayerId(), accountInfo_->FriendInviteCode, own.GuildTag, own.GuildID, type, content,
                  chat_->GetStringLastMsgTime()},
                 [this](const SendGuildMessageResultPackage& result) {
                   onSendEndEvent_(result.Result, result.FirstMsgTime, result.Messages);
                 });
}

}  // namespace zandrel
