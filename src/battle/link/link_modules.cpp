/*
 * Tells the kernel how to build the battle link: the socket with its helpers in one module, the
 * messages and their log in the other. The modules depend on each other, since activating the
 * socket fetches receivers that the second one binds.
 */
#include "battle/link/link_modules.h"

#include "battle/link/heartbeat_facade.h"
#include "battle/link/network_recovery_facade.h"
#include "battle/link/network_ui.h"
#include "battle/link/packet_receivers.h"
#include "framework/view/view_bindings.h"

namespace zandrel {

void NetworkModule(Kernel& kernel) {
  BindToTemplate<NetworkUnstableView>(kernel, "battle/network_unstable");
  kernel.BindEach<NetworkUIHandler, WebSocketStateModel, HeartbeatFacade, NetworkRecoveryFacade>();
  // The receivers register their commands when the socket is activated, so they are known before
  // it is used. The kernel is captured by reference and must still exist then.
  kernel.Bind<SocketFacade>().OnActivation<SocketFacade>([&kernel](SocketFacade&) {
    kernel.Get<RoomPacketReceiver>().RegisterCommands();
    kernel.Get<SkillPacketReceiver>().RegisterCommands();
  });
}

void ProtocolModule(Kernel& kernel) {
  kernel.BindEach<CommandInvoker, RoomPacketReceiver, SkillPacketReceiver, PacketSender, BattleCmdTxtLogger>();
  kernel.BindTo<IBattleLogTxtReader, BattleLogTempReader>();
  // These three messages are bound through interfaces, so their users don't depend on the concrete
  // send command.
  kernel.BindTo<IRowBattleAnimStateSendCmd, SendCmd<RowBattleAnimStatePacket>>();
  kernel.BindTo<IStrikeTriggeredPacketSendCmd, SendCmd<StrikeTriggeredPacket>>();
  kernel.BindTo<IBattleAnimEndSendCmd, SendCmd<BattleAnimEndSendPacket>>();
}

}  // namespace zandrel
