// The phases that run once a round: the curses and auras of the heroes left in the hand before the first row, and the
// arcanes that curse the enemy after the last.
#pragma once

#include <vector>

#include "battle/model/arcane_launch_observer.h"
#include "battle/model/values/replay_values.h"
#include "battle/replay/both_players.h"

namespace zandrel {

class AuraRecorder;
class BuffObserver;
class PlayerInfoProtocolModel;

class RoundBattleResultCurseSkillHandler : public TweeningPhaseHandler {
 public:
  void StartCurseSkill();

 private:
  void ShowCurses_(PlayerType player, float curseCount);

  Inject<PlayerInfoProtocolModel> playerInfo_;
  Inject<BuffObserver> buffs_;
};

class AuraAddValueHandler : public TweeningPhaseHandler {
 public:
  void StartFlow();

 private:
  void AddValues_();
  void TweenValues_();

  Inject<AuraRecorder> auras_;
  Inject<BuffObserver> buffs_;
  PerPlayer<std::vector<AuraDetail>> needCheckAuraDetails_;
};

class ArcaneBuffSkillHandler : public TweeningPhaseHandler {
 public:
  void StartActiveCurseEnemySkill();

 private:
  bool CursesByArcane_(PlayerType player) const;
  // Runs `cast` for the last row's winner, then its loser, if they curse; each ends by calling what it is given.
  void ForEachCaster_(const Callback<PlayerType, const Callback<>&>& cast, Callback<> next) const;
  void SpendMana_(PlayerType caster, const Callback<>& done);
  void CurseEnemy_(PlayerType caster, const Callback<>& done);

  Inject<ArcaneLaunchObserver> launches_;
};

}  // namespace zandrel
