// The one way to the two sides' panels. A boss's panel answers for the opponent when that is an immortal monster.
#pragma once

#include "battle/hud/panels/player_info_presenters.h"

namespace zandrel {

class AppendHitTweeningInfoLocalModel;
class DeployingLifeTweeningInfoLocalModel;
class PlayerNameParser;
class StartNewRoundTweeningInfoLocalModel;

class PlayerInfoGroup {
 public:
  PlayerInfoGroup();

  void Show(PlayerType side);
  void Hide(PlayerType side);
  void GetHurt(PlayerType side);
  void PlayDieAnim(PlayerType side);
  void PlayDieOverAnim(PlayerType side);
  void ForceQuit();
  void OnUpdate(float deltaTime) { boss_->OnUpdate(deltaTime); }

  // From the server's state.
  void SetGameStartPlayerInfo(PlayerType side);
  void RefreshPlayerInfoFromServer(PlayerType side);
  void RefreshArcaneManaFromServer(PlayerType side) { Presenter_(side).RefreshArcaneManaFromServer(); }
  void RefreshSwitchPokerFromServer(PlayerType side) { Presenter_(side).RefreshSwitchPokerFromServer(); }
  void RefreshTeamBuffStateFromServer(PlayerType side) { Presenter_(side).RefreshTeamBuffStateFromServer(); }
  void ForceSetManaValue(PlayerType side, int mana) { Presenter_(side).ForceSetManaValue(mana); }

  // From the animations before the replay.
  void RefreshDeployingLifeInfo(PlayerType side);
  void RefreshAppendHitInfo(PlayerType side);
  void RefreshStartNewRoundInfo(PlayerType side);
  void RefreshDrawEffectInfo(PlayerType side, const LifeTweeningInfoData& values);
  void RefreshTeamBuffInfo(PlayerType side, const LifeTweeningInfoData& values);

  // The replay's values: where they start, and where they stand.
  void RecordPlayerInfoToBattleResultInfoData(PlayerType side);
  void RefreshBattleResultAllInfo(PlayerType side);

  // A tap on a leader's portrait.
  void RegisterOnClickStrengthenDetailBtn(const Callback<PlayerType>& action);

 private:
  PlayerInfoPresenter& Presenter_(PlayerType side);

  Inject<PlayerInfoProtocolModel> playerInfo_;
  Inject<PlayerNameParser> names_;
  Inject<DeployingLifeTweeningInfoLocalModel> deployingLife_;
  Inject<AppendHitTweeningInfoLocalModel> appendHit_;
  Inject<StartNewRoundTweeningInfoLocalModel> startNewRound_;
  Inject<BossInfoPresenter> boss_;
  Inject<PlayerTotalDamagePresenter> totalDamage_;
  PlayerInfoPresenter self_;
  PlayerInfoPresenter opponent_;
};

}  // namespace zandrel
