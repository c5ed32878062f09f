// Which face the lobby's battle button shows. It survives restarts.
#pragma once

#include "framework/files/txt_model.h"
#include "framework/records/record.h"

namespace zandrel {

enum class LobbyBattleButtonMode { Normal, Playground };
ENUM_NAMES(LobbyBattleButtonMode, Normal, Playground)

class LobbyBattleButtonModeTxtModel : public TxtModel<LobbyBattleButtonMode> {
 public:
  LobbyBattleButtonModeTxtModel() : TxtModel("LobbyBattleButtonMode.txt", FileForm::Bare) {}

  LobbyBattleButtonMode GetLobbyBattleButtonMode() const { return Load(); }
  void RecordLobbyBattleButtonMode(LobbyBattleButtonMode mode) const { Save(mode); }
};

}  // namespace zandrel
