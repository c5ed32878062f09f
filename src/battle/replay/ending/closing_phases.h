// The last phases of a round: what decides a battle that nobody has won, and the end of the round or of the game.
#pragma once

#include "battle/model/time_scale.h"
#include "battle/result/skill_handler_base.h"
#include "framework/inject/inject.h"
#include "framework/time/event_invoker.h"

namespace zandrel {

class BattleBackgroundPresenter;
class GeneralAttackGroup;
class DamageRankAnimPlayingLocalModel;
class PlayerBattleInfoParser;
class PlayerBattleResultInfoTweenGroup;
class PlayerInfoGroup;
class RoundBattleMonsterEscapeView;
class RoundBattleResultFinishView;
class SurrenderButtonPresenter;
class UseEmoticonButtonPresenter;
class WhoIsWinnerView;

// After the last round both players lose life at the same pace, until one of them has none.
class WhoIsWinnerHandler : public SkillHandlerBase {
 public:
  void Initialize() override;
  void ForceQuit() override;
  void StartDecreaseAllLife();

 private:
  float WeakerLife_() const;
  void DecreaseOnce_();
  void Finish_();

  Inject<WhoIsWinnerView> view_;
  Inject<GeneralAttackGroup> heroes_;
  Inject<PlayerBattleInfoParser> parser_;
  Inject<PlayerBattleResultInfoTweenGroup> tweens_;
  float fullStep_ = 0;
};

// An immortal monster that outlives the last round retreats instead.
class MonsterEscapeHandler : public SkillHandlerBase {
 public:
  void Initialize() override { ForceQuit(); }
  void ForceQuit() override;
  void OnUpdate(float deltaTime) { eventInvoker_.OnUpdate(deltaTime); }
  void MonsterEscape();

 private:
  void Finish_();

  Inject<RoundBattleMonsterEscapeView> view_;
  Inject<PlayerBattleInfoParser> parser_;
  EventInvoker eventInvoker_;
};

class RoundBattleResultEndProcessHandler : public SkillHandlerBase {
 public:
  void Initialize() override { ForceQuit(); }
  void ForceQuit() override;
  void OnUpdate(float deltaTime) { eventInvoker_.OnUpdate(deltaTime); }

  void StartOneRoundBattleEndProcess();
  void StartGameOverProcess();
  // Takes the panels and buttons off the table.
  void EndProcess();

 private:
  void ShowGameOver_();
  void FinishGame_();

  Inject<RoundBattleResultFinishView> finishView_;
  Inject<BattleBackgroundPresenter> background_;
  Inject<PlayerInfoGroup> panels_;
  Inject<DamageRankAnimPlayingLocalModel> damageRank_;
  Inject<SurrenderButtonPresenter> surrenderButtons_;
  Inject<TimeScaleModel> timeScale_;
  Inject<UseEmoticonButtonPresenter> chatButton_;
  EventInvoker eventInvoker_;
};

}  // namespace zandrel
