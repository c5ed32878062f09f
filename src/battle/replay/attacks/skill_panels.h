// The presenters of the skill panels, one for each side and kind, and the group that addresses them together.
#pragma once

#include <memory>
#include <vector>

#include "battle/hud/buffs/pos_buff_observer.h"
#include "battle/replay/attacks/attack_kinds.h"
#include "framework/inject/inject.h"
#include "framework/time/event_invoker.h"

namespace zandrel {

class GameSoundPlayer;
class LocalizationTextDefineModel;
class SkillEffectViewPoolFactory;
class SkillPanelView;
class SkillPanelsView;

class SkillPanelPresenter {
 public:
  SkillPanelPresenter(SkillPanelKind kind, PlayerType player, const char* titleKey);
  virtual ~SkillPanelPresenter() = default;

  SkillPanelKind Kind() const { return kind_; }
  // Drops what is pending, but leaves the panel as it is.
  void InitializeRowData(const SkillEnhance& enhance);
  // Shows the panel once the row has its skill.
  virtual void CheckCanEnableSkill() = 0;
  virtual void RefreshBattleResultInfo() = 0;
  void SkillDisappear();
  void Hide();
  void ForceQuit();
  void OnUpdate(float deltaTime) { eventInvoker_.OnUpdate(deltaTime); }

 protected:
  SkillPanelView& View_() const;
  // Announces the total, by way of its formula if that is worth showing.
  void Display_(const std::string& formula, bool needDisplayFormula, Callback<> next);
  void After_(float delay, Callback<> next);

  const SkillPanelKind kind_;
  const PlayerType player_;
  PlayerBattleResultInfoData& data_;
  SkillEnhance enhance_;
  Inject<GameSoundPlayer> sounds_;
  Inject<LocalizationTextDefineModel> texts_;

 private:
  const char* titleKey_;
  SkillPanelsView& views_;
  EventInvoker eventInvoker_;
};

// Shield breaking, a secondary attack or a reflection.
class SkillAttackPresenter : public SkillPanelPresenter {
 public:
  SkillAttackPresenter(const SkillAttackDefine& define, PlayerType player);

  void CheckCanEnableSkill() override;
  void RefreshBattleResultInfo() override;
  bool CanUseSkill() const;

  // Reports the total when the attack lands, or 0 at once if it can't be made.
  void StartAttack(bool canEnhance, Callback<float> onHit);
  // These two end with the panel hidden.
  void StartDelayToNextSkill(Callback<> onOver);
  void StartLifeSteal(Callback<> onOver);

 private:
  TweeningFloat& Total_() const { return data_.RowTweenInfo.*define_.Total; }
  SkillDetail& Detail_() const { return data_.RowSkillDetailInfo.*define_.Detail; }
  int WholeTotal_() const { return ToInt(Total_().GetCurrent()); }
  void DisplayEnhance_();
  void Launch_();
  void Hit_();
  void HideAfter_(float delay, Callback<> onOver);

  const SkillAttackDefine& define_;
  Inject<SkillEffectViewPoolFactory> effects_;
  Inject<PosBuffObserver> posBuffEffects_;
  Callback<float> onHit_;
};

// Swallows the general attack, and turns a share of it into life, shield or both.
class AbsorbAttackPresenter : public SkillPanelPresenter {
 public:
  explicit AbsorbAttackPresenter(PlayerType player);

  void CheckCanEnableSkill() override;
  void RefreshBattleResultInfo() override;
  void StartAbsorb(Callback<> onOver);
  void AbsorbBroken(Callback<> onOver);

 private:
  const SkillDetail& ToHp_() const { return data_.RowSkillDetailInfo.AbsorbToHpDetail; }
  const SkillDetail& ToShield_() const { return data_.RowSkillDetailInfo.AbsorbToShieldDetail; }
  std::string JoinShownParts_(const std::string& toHp, const std::string& toShield) const;
  void DisplayParts_();
  void StartGet_();
  void AbsorbOver_();

  Callback<> onAbsorbOver_;
};

// The damage reduction of the player who is attacked.
class WeakenAttackPresenter : public SkillPanelPresenter {
 public:
  explicit WeakenAttackPresenter(PlayerType player);

  void CheckCanEnableSkill() override;
  void RefreshBattleResultInfo() override {}
  // Returns what is left of the attack, and announces what was held back.
  float CalculateFinalAtk(float totalAtk);
};

class SkillPanelGroup {
 public:
  SkillPanelGroup();

  SkillAttackPresenter& Attack(SkillPanelKind kind, PlayerType player) const;
  AbsorbAttackPresenter& Absorb(PlayerType player) const;
  WeakenAttackPresenter& Weaken(PlayerType player) const;

  // These go to each panel of the player.
  void InitializeRowData(PlayerType player, const RowResult& row) const;
  void CheckCanEnableSkill(PlayerType player) const;
  void RefreshBattleResultInfo(PlayerType player) const;
  void ProactiveSkillDisappear(PlayerType player) const;
  void PassiveSkillDisappear(PlayerType player) const;
  void Hide(PlayerType player) const;

  void ForceQuit() const;
  void OnUpdate(float deltaTime);

 private:
  PerPlayer<std::vector<std::unique_ptr<SkillPanelPresenter>>> presenters_;  // By kind.
};

}  // namespace zandrel
