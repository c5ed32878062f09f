// The player's name, level and experience at the top of the lobby.
#pragma once

#include <string>

#include "framework/view/view_factory.h"
#include "lobby/model/player_levels.h"
#include "ui/tweens/number_tweens.h"

namespace zandrel {

class DelayQueueEventTrigger;
class GameSoundPlayer;
class PerformFlyingResourceView;
class PlayerInfoBarView;
class PlayerLevelUpPagePresenter;

class PlayerInfoBarFacade {
 public:
  void Show();
  void Hide();
  void OnUpdate(float deltaTime) { counter_.OnUpdate(deltaTime); }

  // The next two together.
  void RefreshInfo();
  void UpdatePlayerInfoDirectly();
  void UpdatePlayerName();
  // For the tutorials, which script what the bar says.
  void SetScriptedInfo(int level, int exp, std::string_view name);
  // Stars fly in and the experience counts up from what is shown. A new level ends in the level-up page.
  void UpdatePlayerInfoWithAnim();

  // The action hears the player's own friend code.
  void RegisterOnPlayerIdentityButtonClickEvent(Callback<const std::string&> action);

 private:
  void StartCount_(int pastLevel, int pastExp, int targetExp);
  void ShowExp_(int level, int exp);
  void EndCount_();

  Inject<PlayerInfoBarView> view_;
  Inject<PlayerLevelUpPagePresenter> levelUpPage_;
  Inject<ILazyViewFactory<PerformFlyingResourceView>> flights_;
  Inject<AccountInfo> account_;
  Inject<PlayerInfoParser> parser_;
  Inject<PlayerLvlInformationTable> levels_;
  Inject<GameSoundPlayer> sounds_;
  Inject<DelayQueueEventTrigger> delays_;
  SlowlyChangingNumberTool counter_;
  int currentDisplayLv_ = 0;
  int currentDisplayExp_ = 0;
};

}  // namespace zandrel
