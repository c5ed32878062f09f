// Sends a developer's choice of heroes for the server's computer opponent.
#pragma once

#include "battle/link/ai_setting_observer.h"
#include "battle/link/recv_commands.h"
#include "battle/link/send_commands.h"

namespace zandrel {

class WebSocketStateModel;

class AIFacade {
 public:
  static constexpr bool kAutoBind = true;

  ~AIFacade() { AISettingObserver::UnRegisterAll(); }
  void SetUp();

 private:
  void SetOneRow_(const AISetting& setting, RowType row);
  void Send_(const AISetting& setting);

  Inject<WebSocketStateModel> socket_;
  Inject<SetAIHandSendCmd> send_;
  Inject<SetAIHandRecvCmd> answer_;
};

}  // namespace zandrel
