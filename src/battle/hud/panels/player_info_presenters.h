// What a side's panel shows: the server's state, the values of the round's opening, or those of the replay.
#pragma once

#include <string>

#include "app/model/sides_and_rows.h"
#include "battle/model/battle_settings.h"
#include "battle/model/damage_rank.h"
#include "engine/base/callback.h"
#include "framework/inject/inject.h"
#include "framework/time/event_invoker.h"

namespace zandrel {

class ArcaneDefineTable;
class ArcaneSettingTable;
class BossInfoView;
class GameSoundPlayer;
class HeroSkinParser;
class LifeTweeningInfoData;
class PlayerBattleResultInfoData;
class PlayerBattleResultInfoModel;
class PlayerInfoProtocolModel;
class PlayerInfoViewBase;
class PlayerTotalDamageView;
struct PlayerInfoData;

// The animations that move life, shield and mana before the replay.
enum class LifeStage { Deploying, AppendHit, DrawEffect, StartNewRound, TeamBuff };

class PlayerInfoPresenter {
 public:
  PlayerInfoPresenter(PlayerType side, PlayerInfoViewBase& view);
  virtual ~PlayerInfoPresenter() = default;

  void Show();
  void Hide();
  PlayerInfoViewBase& View() const;

  void SetGameStartPlayerInfo(const std::string& playerName);
  void RefreshDisplayValuesFromServerData();
  void RefreshBattleResultAllInfo();
  virtual void RefreshLifeStage(LifeStage stage, const LifeTweeningInfoData& values);
  void RefreshArcaneManaFromServer();
  void RefreshSwitchPokerFromServer();
  void RefreshTeamBuffStateFromServer();
  void ForceSetManaValue(int mana);

  // Where the replay's values start.
  void RecordPlayerInfoToBattleResultInfoData();

 protected:
  // A boss differs in its life alone.
  virtual void ShowStartLife_();
  virtual void ShowServerLife_();
  virtual void ShowReplayLife_();
  virtual int MinimumReplayHp_() const { return 0; }

  const PlayerInfoData& Server_() const;
  PlayerBattleResultInfoData& Replay_() const;

  Inject<PlayerInfoProtocolModel> playerInfo_;

 private:
  void SwitchDyingEffect_(float current, float max);

  Inject<PlayerBattleResultInfoModel> replayValues_;
  Inject<ArcaneDefineTable> arcanes_;
  Inject<ArcaneSettingTable> arcaneIcons_;
  Inject<HeroSkinParser> skins_;
  Inject<LimitValueDefine> limits_;
  PlayerType side_;
  Handle<PlayerInfoViewBase> view_;
  bool isAlmostDead_ = false;
};

// The end of a round waits for a new damage rank to be shown.
class DamageRankAnimPlayingLocalModel {
 public:
  void StartPlaying() { isPlaying_ = true; }
  void PlayEnd() { isPlaying_ = false; }
  void ForceQuit() { PlayEnd(); }
  bool IsDamageRankAnimPlaying() const { return isPlaying_; }

 private:
  bool isPlaying_ = false;
};

// An immortal monster's life bar shows what is left of its stronghold.
class BossInfoPresenter : public PlayerInfoPresenter {
 public:
  BossInfoPresenter();

  void RefreshLifeStage(LifeStage stage, const LifeTweeningInfoData& values) override;
  void RegisterOnClickHandHeroButton(Callback<> action);
  void OnUpdate(float deltaTime) { eventInvoker_.OnUpdate(deltaTime); }
  void ForceQuit();

 private:
  void ShowStartLife_() override;
  void ShowServerLife_() override;
  void ShowReplayLife_() override;
  int MinimumReplayHp_() const override;
  void ShowDamage_(int damage);
  void StartPlayingRankDamageChangeAnim_();

  Inject<BossInfoView> bossView_;
  Inject<DamageRankParser> ranks_;
  Inject<DamageRankAnimPlayingLocalModel> rankAnim_;
  Inject<GameSoundPlayer> sounds_;
  EventInvoker eventInvoker_;
};

// The damage done to the opponent, shown in event battles. Calls for the player's own side do nothing.
class PlayerTotalDamagePresenter {
 public:
  void OpanePanel(PlayerType side);
  void ClosePanel(PlayerType side);
  void RefreshFromStart(PlayerType side) { Refresh_(side, 0); }
  void RefreshFromServerData(PlayerType side);
  void RefreshFromBattleResultInfo(PlayerType side);

 private:
  void Refresh_(PlayerType side, int damage);

  Inject<PlayerInfoProtocolModel> playerInfo_;
  Inject<PlayerBattleResultInfoModel> replayValues_;
  Inject<PlayerTotalDamageView> view_;
};

}  // namespace zandrel
