/*
 * Connects the guild's models and steps to the services that use them. It registers a callback
 * that writes the default data of five text models, assigns a step to each of four polling types,
 * and gives UnheardWrites a reason for two commands.
 */
#include "social/guild/model/guild_model_module.h"

#include "app/model/account_default_data.h"
#include "framework/inject/kernel.h"
#include "net/polling.h"
#include "net/protocols/guild/chat.h"
#include "net/unheard_writes.h"
#include "social/guild/model/guild_chat_steps.h"
#include "social/guild/model/guild_life_files.h"
#include "social/guild/model/guild_steps.h"

namespace zandrel {

void GuildModelModule(Kernel& kernel) {
  // The lambda holds the kernel by reference, so the kernel must outlive the registration.
  kernel.Get<AccountDefaultDataCreator>().Register([&kernel] {
    kernel.Get<SelfGuildInfoTxtModel>().WriteDefaultData();
    kernel.Get<GuildChatMsgLocalTxtModel>().WriteDefaultData();
    kernel.Get<SeenPlayerTxtModel>().WriteDefaultData();
    kernel.Get<LastSeenChatRoomMsgTxtModel>().WriteDefaultData();
    kernel.Get<BulletinTxtModel>().WriteDefaultData();
  });
  PollingSender& pollers = kernel.Get<PollingSender>();
  using enum PollingSendType;
  // Lobby and chat room share one step type, so a change to it reaches both polls.
  pollers.SetStep(AtGuildLobbyUpdateChatRoomMsg, kernel.Get<UpdateGuildMessageQueueCommand>());
  pollers.SetStep(AtChatRoomUpdateChatRoomMsg, kernel.Get<UpdateGuildMessageQueueCommand>());
  pollers.SetStep(UpdateLoginTime, kernel.Get<UpdateLoginTimeQueueCommand>());
  pollers.SetStep(GuildEvent, kernel.Get<GetGuildEventQueueCommand>());

  UnheardWrites& unheard = kernel.Get<UnheardWrites>();
  unheard.NameUnseen<UpdateGuildMessageCommand>(
      "a poll of the chat's new messages: the next poll brings what it missed");
  unheard.NameUnseen<UpdateLoginTimeCommand>("a poll that tells the guild that the player is online");
}

}  // namespace zandrel
