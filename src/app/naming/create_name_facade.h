// The dialog in which a new player chooses a name. It stays up until the server has accepted one.
#pragma once

#include <string>

#include "engine/base/callback.h"
#include "framework/inject/inject.h"
#include "framework/view/view_factory.h"
#include "net/protocols/account/profile.h"

namespace zandrel {

class AccountInfo;
class DialogObserver;
class GameSoundPlayer;
class PlayerCreateNameDialogView;

class PlayerCreateNameFacade {
 public:
  void StartCreateNameFlow();
  // Runs just before the dialog closes.
  void RegisterOnCreateNameFlowEndEvent(Callback<> onEnd) { onEnd_ = std::move(onEnd); }
  void CloseDialog();

 private:
  void Submit_(const std::string& name);
  void OnAnswer_(const NameAnswer& answer);

  Inject<ILazyViewFactory<PlayerCreateNameDialogView>> view_;
  Inject<CreatePlayerNameCommand> createName_;
  Inject<AccountInfo> account_;
  Inject<DialogObserver> dialogs_;
  Inject<GameSoundPlayer> sounds_;
  Callback<> onEnd_;
};

}  // namespace zandrel
