// The settings panel that the lobby's menu opens.
#pragma once

#include "app/model/player_game_setting.h"
#include "app/model/web_addresses.h"
#include "framework/view/view_factory.h"
#include "net/protocols/account/profile.h"
#include "net/steps.h"

namespace zandrel {

class DialogObserver;
class GameBGMPlayer;
class GameSoundPlayer;
class LocalizationTextDefineModel;
class PlayerGameSettingAccountPresenter;
class PlayerGameSettingOptionView;
class PlayerGameSettingSelectLanguagePresenter;
class PlayerGameSettingServiceView;
struct PlayerGameSettingServiceViewData;
class PlayerGameSettingView;
class TouchScreenEFXTxtModel;
class WebPageFacade;

// Whether others may watch the player's battles.
class PlayerOptionsProtocolModel {
 public:
  static constexpr bool kAutoBind = true;

  void SetPackage(const GetPlayerOptionsResultPackage& options) { isAllowed_ = options.IsSpectateAllowed; }
  bool IsAllowed() const { return isAllowed_; }

 private:
  bool isAllowed_ = true;
};

class GetPlayerOptionsQueueCommand : public StoreStep<PlayerOptionsCommand, PlayerOptionsProtocolModel> {};
class SetAllowSpectateStateQueueCommand : public StoreStep<SetAllowSpectateStateCommand, PlayerOptionsProtocolModel> {};

class PlayerGameSettingFacade {
 public:
  void OpenPanel();
  // Its button shows once it has been given its action.
  void RegisterOnNeedResumePurchase(Callback<> action) { onNeedResumePurchase_ = std::move(action); }
  // An open panel shows the balances as they are now, such as after the restore's rewards.
  void RefreshBalances();
  // Once the options or the account are read again, as after a switch or a link whose answer went unheard: an open
  // panel shows them so.
  void ShowAsRead();

 private:
  void OpenOptions_(PlayerGameSettingOptionView& view);
  void RefreshOptionSetting_();
  void SwitchAllowSpectate_(bool isAllowed);
  void OpenService_(PlayerGameSettingServiceView& view);
  PlayerGameSettingServiceViewData ServiceData_() const;

  Inject<IAssetKeyViewFactory<PlayerGameSettingView>> view_;
  Inject<PlayerGameSettingAccountPresenter> accountSection_;
  Inject<PlayerGameSettingSelectLanguagePresenter> languagePanel_;
  Inject<PlayerOptionsProtocolModel> options_;
  Inject<SetAllowSpectateStateQueueCommand> setAllowSpectate_;
  Inject<TouchScreenEFXTxtModel> touchEffects_;
  Inject<GameBGMPlayer> music_;
  Inject<GameSoundPlayer> sounds_;
  Inject<AccountInfo> account_;
  Inject<WebPageFacade> pages_;
  Inject<DialogObserver> dialogs_;
  Inject<LocalizationTextDefineModel> texts_;
  PlayerGameSettingTxtModel settings_;
  Callback<> onNeedResumePurchase_;
};

}  // namespace zandrel
