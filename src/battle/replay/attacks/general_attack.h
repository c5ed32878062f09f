// The two heroes who face each other in a row, and the phase in which the winner's strikes.
#pragma once

#include "battle/hud/buffs/pos_buff_observer.h"
#include "battle/model/attack_colors.h"
#include "battle/replay/attacks/attack_views.h"
#include "battle/replay/services/buff_observer.h"
#include "battle/result/skill_handler_base.h"
#include "framework/inject/inject.h"
#include "framework/time/event_invoker.h"

namespace zandrel {

class GameSoundPlayer;
class HeroParser;
class HeroSkinParser;
class HitEffectRecorder;
class HurtEffectFactory;
class LocalizationTextDefineModel;
class PlayerBattleInfoParser;
class PlayerBattleResultInfoTweenGroup;
class PlayerInfoProtocolModel;
class SkillEffectViewPoolFactory;
class SkillPanelGroup;
enum class AppendSkillEffectType;

// How a fighting hero looks, alone or in a strike.
class FightingHeroParser {
 public:
  Sprite GetImage(PlayerType player, const HeroCard& hero) const;
  Sprite GetFrame(const HeroCard& hero) const;
  Sprite GetTransStateFrame(const HeroCard& hero) const;
  Color GetAttackColor(const HeroSlot& slot, int attack) const;

 private:
  Inject<HeroParser> heroes_;
  Inject<HeroSkinParser> skins_;
  Inject<PlayerInfoProtocolModel> playerInfo_;
  Inject<HeroAttackTextColorParser> colors_;
};

// It also closes the player's skill panels: the passive ones when it attacks, the proactive ones when it is hurt.
class GeneralAttackPresenter {
 public:
  GeneralAttackPresenter(PlayerType player, GeneralAttackView& view);

  void SetRoundBattleResultData(const RoundResult& result) { roundResult_ = result; }
  void InitializeRowData(RowType rowType, const RowResult& row);
  void ShowGeneralAttack();
  void Hide();
  void ForceQuit();
  void OnUpdate(float deltaTime) { eventInvoker_.OnUpdate(deltaTime); }
  void RefreshBattleResultInfo();

  // The first reports the hand's multiplier, the second the attack as it lands.
  void StartGeneralAtkMultiplyRankClass(Callback<float> onPlayIncreaseAtkAnim);
  void StartGeneralAtk(Callback<float> onGeneralAtkOver);
  void PlayParalysisAnim() { view_.Play("Paralysis"); }
  void PlayHurtAnim(bool isDead, HurtEffectType hurtEffectType);

  // Each shows or removes its marker by a flag that the value engine set, and clears the flag.
  void PlayIncAtkEffect();
  void PlayDecAtkEffect();
  void PlayRevengeEffect();
  void PlayAppendEffect(AppendSkillEffectType type);
  void PlayPopCurseAnim() { view_.PlayPopCurseAnim(); }

 private:
  int GeneralAtk_() const { return ToInt(data_.GeneralAtk.GetCurrent()); }
  void HideEffects_();
  void SetHeroDetail_(RowType rowType);
  void SetBuffMarkers_(RowType rowType);
  void PlayVoice_(HeroVoiceType voice);
  void PlayInjuredVoice_() { PlayVoice_(HeroVoiceType::Injuried); }

  const PlayerType player_;
  GeneralAttackView& view_;
  PlayerBattleResultInfoData& data_;
  RoundResult roundResult_;
  RowResult row_;
  EventInvoker eventInvoker_;
  Inject<FightingHeroParser> looks_;
  Inject<GameSoundPlayer> sounds_;
  Inject<LocalizationTextDefineModel> texts_;
  Inject<SkillEffectViewPoolFactory> effects_;
  Inject<HurtEffectFactory> hurtEffects_;
  Inject<SkillPanelGroup> panels_;
};

class GeneralAttackGroup {
 public:
  GeneralAttackGroup();

  GeneralAttackPresenter& Of(PlayerType player) { return player == PlayerType::Self ? self_ : opponent_; }
  void ForceQuit();
  void OnUpdate(float deltaTime);

 private:
  GeneralAttackPresenter self_;
  GeneralAttackPresenter opponent_;
};

class GeneralAttackHandler : public SkillHandlerBase {
 public:
  void Initialize() override { eventInvoker_.CancelAllInvoke(); }
  void ForceQuit() override { eventInvoker_.CancelAllInvoke(); }
  void OnUpdate(float deltaTime) { eventInvoker_.OnUpdate(deltaTime); }

  void ShowGeneralAttack();
  void RefreshActiveSkillEffect();
  // Raises the winner's attack by its shield bash, then by its hand. A draw ends the row.
  void WinnerStartShieldBash();
  void WinnerStartGeneralAttack();

 private:
  void ExtraSetRoundResultData_() override;
  void ExtraInitializeRowData_() override;
  void MultiplyRankClass_();
  void ShowParalysis_();
  void LoserGetHurt_(float attack);
  HurtEffectType HandleHitEffect_();

  Inject<PlayerBattleInfoParser> parser_;
  Inject<PlayerBattleResultInfoTweenGroup> tweens_;
  Inject<GeneralAttackGroup> heroes_;
  Inject<SkillPanelGroup> panels_;
  Inject<BuffObserver> buffs_;
  Inject<HitEffectRecorder> hitEffects_;
  Inject<PosBuffObserver> posBuffEffects_;
  EventInvoker eventInvoker_;
};

}  // namespace zandrel
