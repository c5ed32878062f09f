#include "social/guild/model/guild_model_module.h"

#include "app/model/account_default_data.h"
#include "framework/inject/kernel.h"
#include "net/polling.h"
#include "social/guild/model/guild_chat_steps.h"
#include "social/guild/model/guild_life_files.h"
#include "social/guild/model/guild_steps.h"

namespace zandrel {

void GuildModelModule(Kernel& kernel) {
  kernel.Get<AccountDefaultDataCreator>().Register([&kernel] {
    kernel.Get<SelfGuildInfoTxtModel>().WriteDefaultData();
    kernel.Get<GuildChatMsgLocalTxtModel>().WriteDefaultData();
    kernel.Get<SeenPlayerTxtModel>().WriteDefaultData();
    kernel.Get<LastSeenChatRoomMsgTxtModel>().WriteDefaultData();
    kernel.Get<BulletinTxtModel>().WriteDefaultData();
  });
  PollingSender& pollers = kernel.Get<PollingSender>();
  using enum PollingSendType;
  pollers.SetStep(AtGuildLobbyUpdateChatRoomMsg, kernel.Get<UpdateGuildMessageQueueCommand>());
  pollers.SetStep(AtChatRoomUpdateChatRoomMsg, kernel.Get<UpdateGuildMessageQueueCommand>());
  pollers.SetStep(UpdateLoginTime, kernel.Get<UpdateLoginTimeQueueCommand>());
  pollers.SetStep(GuildEvent, kernel.Get<GetGuildEventQueueCommand>());
}

}  // namespace zandrel
