/*
 * Replaces three of the battle's send commands with mocks, so that the replay runs its usual code
 * without a server.
 */
#include "battle/scripted_round_module.h"

#include "battle/link/send_commands.h"
#include "battle/scripted_round_facade.h"
#include "framework/inject/kernel.h"

namespace zandrel {
namespace {

// Unbinds first, because the battle's own modules have already bound the command.
template <class Packet>
void Silence(Kernel& kernel) {
  kernel.Unbind<ISendCmd<Packet>>();
  kernel.BindTo<ISendCmd<Packet>, MockSendCmd<Packet>>();
}

}  // namespace

void ScriptedRoundModule(Kernel& kernel) {
  kernel.Bind<ScriptedRoundFacade>();
  Silence<RowBattleAnimStatePacket>(kernel);
  Silence<StrikeTriggeredPacket>(kernel);
  Silence<BattleAnimEndSendPacket>(kernel);
}

}  // namespace zandrel
