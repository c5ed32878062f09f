// A side's three heroes strike together: after a row that earns it, and after winning all three.
#pragma once

#include <string>
#include <vector>

#include "battle/link/send_commands.h"
#include "battle/model/arcane_launch_observer.h"
#include "battle/model/values/tweening_float.h"
#include "battle/model/view_tags.h"
#include "battle/result/skill_handler_base.h"
#include "framework/inject/inject.h"
#include "framework/time/event_invoker.h"

namespace zandrel {

class FightingHeroParser;
class GameSoundPlayer;
class LocalizationTextDefineModel;
class PlayerBattleInfoParser;
class PlayerBattleResultInfoTweenGroup;
class RoundBattleResultAllWinAttackView;
class SkillPanelGroup;

struct AllWinAttackData {
  const char* TitleKey = "";
  zandrel::PlayerType PlayerType{};
  std::vector<HeroSlot> HeroSlots;  // By row.
  float StrikeValue = 0;
  float EnhanceFactor = 1;
};

// The banner of both kinds of strike.
class AllWinAttackPresenter {
 public:
  // A strike of no value shows nothing, and is over at once.
  void StartAllWinAttackProcess(AllWinAttackData data, Callback<> onShowOver, Callback<float> onStrikeAttackOver);
  // Runs the heroes' attacks up or down by the factor.
  void StartAtkUp(Callback<> onAtkUpOver);
  void StartStrikeAttack();

  void PlayHurtAnim(PlayerType player);
  void Hide();
  void ForceQuit();
  void OnUpdate(float deltaTime);

 private:
  RoundBattleResultAllWinAttackView& View_(PlayerType player) const;
  void ShowHeroes_();
  void RefreshHeroAtks_();

  Inject<RoundBattleResultAllWinAttackView, SelfView_Tag> selfView_;
  Inject<RoundBattleResultAllWinAttackView, OpponentView_Tag> opponentView_;
  Inject<FightingHeroParser> looks_;
  Inject<GameSoundPlayer> sounds_;
  Inject<LocalizationTextDefineModel> texts_;
  Inject<IStrikeTriggeredPacketSendCmd> strikeTriggered_;
  AllWinAttackData data_;
  std::vector<TweeningFloat> heroAtks_;
  bool isRising_ = false;
  Callback<float> onStrikeAttackOver_;
  EventInvoker eventInvoker_;
};

class StrikeHandlerBase : public SkillHandlerBase {
 public:
  void Initialize() override {}
  void ForceQuit() override { banner_->ForceQuit(); }

 protected:
  // Shows the banner; once its blow has been struck and the loser hurt, `onSurvived` gets the strike's value.
  void Strike_(AllWinAttackData data, Callback<> onShowOver, Callback<float> onSurvived);
  void RaiseAndStrike_();
  void Finish_();

  Inject<PlayerBattleInfoParser> parser_;
  Inject<PlayerBattleResultInfoTweenGroup> tweens_;
  Inject<AllWinAttackPresenter> banner_;
};

class RowStrikeAttackHandler : public StrikeHandlerBase {
 public:
  void StartStrikeAttack();
};

// The strike arcane raises its owner's strike, or reflects a share of the other's.
class AllWinAttackHandler : public StrikeHandlerBase {
 public:
  void StartStrikeAttack();

 private:
  bool HasStrikeArcane_(PlayerType player) const;
  void ActivateArcane_(PlayerType player, Callback<> next);
  void PrepareReflection_();
  void ShowStrike_();
  void ShowOver_();
  void Reflect_(float strikeValue);
  void WinnerGetHurt_(float reflected);

  Inject<SkillPanelGroup> panels_;
  Inject<ArcaneLaunchObserver> launches_;
};

}  // namespace zandrel
