/*
 * Sends the own guild's bulletin to the server and reads it back, each answer ending in the
 * registered callback. A read stores the text before calling back, so the listener finds the new
 * one in BulletinLocalModel.
 */
#include "social/guild/model/guild_bulletin_steps.h"

#include "app/model/account_info.h"
#include "social/guild/model/guild_steps.h"

namespace zandrel {

void SetGuildBulletinQueueCommand::Send(const std::string& bulletin) {
  command_->Send({accountInfo_->PlayerId(), accountInfo_->FriendInviteCode, guilds_->SelfGuildTag(), bulletin},
                 [this](const SetGuildBulletinResultPackage& result) { onEndOfExecutionEvent_(result.Result); });
}

void GetGuildBulletinQueueCommand::Execute() {
  command_->Send({.PlayerID = accountInfo_->PlayerId(), .GuildTag = guilds_->SelfGuildTag()},
                 [this](const GetGuildBulletinResultPackage& result) {
                   hasRecord_ = true;
                   recordTime_ = SystemClock::Monotonic();
                   bulletin_->RecordBulletinFromProtocol(result.Bulletin);
                   onEndOfExecutionEvent_();
                 });
}

void GetGuildBulletinQueueCommand::ExecuteWithCooling() {
  // hasRecord_ keeps the first call from relying on an unset recordTime_. An answer at 100 s
  // serves a call at 130 s; at 170 s the server is asked again.
  if (hasRecord_ && IsCooling(recordTime_, kCoolDownProtocolSeconds)) {
    onEndOfExecutionEvent_();
    return;
  }
  Execute();
}

}  // namespace zandrel
