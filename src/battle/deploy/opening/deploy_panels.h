// The parts of the HUD and of the room that come and go with the deploy phase.
#pragma once

#include "framework/inject/inject.h"

namespace zandrel {

class DeployOpponentPosBuffProxy;
class DeployWinStarPresenter;
class PlayerInfoGroup;
class StrengthenDetailFacade;
class SurrenderButtonPresenter;
class UseEmoticonButtonPresenter;
class WaitForReturnBattlePresenter;
class WeaponDetailPresenter;
class WeaponListButtonPresenter;

class DeployPanels {
 public:
  void Initialize();
  // The players' panels, and the chat and surrender buttons.
  void Show();
  // The same, with what the server last said.
  void Restore();
  // What the round has brought: the opponent's position buffs, weapons and win stars.
  void OpenRoundDisplays();
  void CloseWaitForReturn();
  void Close();

 private:
  Inject<PlayerInfoGroup> players_;
  Inject<SurrenderButtonPresenter> surrender_;
  Inject<DeployWinStarPresenter> winStars_;
  Inject<WaitForReturnBattlePresenter> waitForReturn_;
  Inject<DeployOpponentPosBuffProxy> opponentPosBuffs_;
  Inject<WeaponListButtonPresenter> weaponButtons_;
  Inject<WeaponDetailPresenter> weaponDetail_;
  Inject<StrengthenDetailFacade> strengthenDetail_;
  Inject<UseEmoticonButtonPresenter> chatButton_;
};

}  // namespace zandrel
