// Keeps the panels of both players in step with their shown values, and closes them when a row or the round ends.
#pragma once

#include "battle/result/skill_handler_base.h"
#include "framework/inject/inject.h"

namespace zandrel {

class AllWinAttackPresenter;
class CompareCardPresenter;
class GeneralAttackGroup;
class PlayerInfoGroup;
class SkillPanelGroup;

class SkillEnableHandler : public SkillHandlerBase {
 public:
  void Initialize() override { HideAllPlayerHeroSkill(); }
  void ForceQuit() override;

  void HideAllPlayerHeroSkill();
  // Closes the skill panels, and hides a hero who makes way for its side's strike banner.
  void HidePlayerHeroSkillWhoHasNoStrike();
  void RefreshBattleInfo(PlayerType player);
  void RefreshBattleInfoAndCheckSkillEnable(PlayerType player);

 private:
  void ExtraInitializeRowData_() override;
  bool HasStrikeAttack_(PlayerType player) const;

  Inject<PlayerInfoGroup> playerPanels_;
  Inject<CompareCardPresenter> compareCards_;
  Inject<GeneralAttackGroup> heroes_;
  Inject<SkillPanelGroup> panels_;
  Inject<AllWinAttackPresenter> strikeBanner_;
};

}  // namespace zandrel
