// The first of the replay's handlers: it gives the value engine each row, and shows what the engine reports.
#pragma once

#include "battle/hud/buffs/pos_buff_observer.h"
#include "battle/replay/services/buff_observer.h"
#include "battle/result/skill_handler_base.h"
#include "framework/inject/inject.h"
#include "framework/time/event_invoker.h"

namespace zandrel {

// Forward declarations are enough for the Inject members, so a file that includes this header
// doesn't pull in the headers of these classes. The .cpp needs the full types to call them.
class AllWinAttackPresenter;
class BattleUIShakerView;
class BuffNumberViewPoolFactory;
class GameSoundPlayer;
class GeneralAttackGroup;
class PlayerBattleInfoParser;
class PlayerBattleResultInfoTweenGroup;
class PlayerInfoGroup;
class PosBuffDetailPresenter;
class PosBuffGroup;
class RowBattleInfoBuilder;
class SkillPanelGroup;
class StrengthenDetailFacade;
class WeaponDetailPresenter;
class WeaponListButtonPresenter;

class RoundBattleResultTweenHandler : public SkillHandlerBase {
 public:
  // Once a scene.
  void SetCommonProcess();
  // Ends with EndProcess, so it also closes panels that an earlier replay left open.
  void Initialize() override;
  void ForceQuit() override;
  void StartProcess();
  void EndProcess();
  // Advances only this handler's own delays. The tween group has its own OnUpdate, which isn't
  // called from here.
  void OnUpdate(float deltaTime) { eventInvoker_.OnUpdate(deltaTime); }

  // Which of the two refresh callbacks a changed value runs.
  void ChangeToActiveSkillProcess();
  // Stays in force until the other switch or Initialize, which removes the callback.
  void ChangeToSkillAttackProcess();
  void ResetAllRowTempData();

  // The action runs at the fatal hit, ahead of the die animation.
  void RegisterOnPlayerWillBeDead(Callback<> action) { onPlayerWillBeDead_ = std::move(action); }
  void RegisterOnRefreshBattleInfoAndCheckSkillEnable(Callback<PlayerType> action) {
    onRefreshBattleInfoAndCheckSkillEnable_ = std::move(action);
  }
  void RegisterOnRefreshBattleInfo(Callback<PlayerType> action) { onRefreshBattleInfo_ = std::move(action); }

 private:
  // Fills the engine for the row in the base class's rowType_.
  void ExtraInitializeRowData_() override;
  void ConnectSinks_();
  void OnGetHurt_(PlayerType player, float value, HurtEffectType type);
  void OnDecreaseAllHp_(PlayerType player, float value);
  void OnCleanseBuff_(PlayerType player, bool isPositive);
  void OnNearDeath_(PlayerType player);
  // False spares the weapon list button panel; the buff and detail panels close either way.
  void CloseCommonPanels_(bool withWeaponList);

  Inject<RowBattleInfoBuilder> rowInfo_;
  Inject<PlayerBattleInfoParser> parser_;
  Inject<PlayerBattleResultInfoTweenGroup> tweens_;
  Inject<GeneralAttackGroup> heroes_;
  Inject<SkillPanelGroup> skillPanels_;
  Inject<AllWinAttackPresenter> strikeBanner_;
  Inject<BattleUIShakerView> shaker_;
  Inject<BuffNumberViewPoolFactory> numbers_;
  Inject<GameSoundPlayer> sounds_;
  Inject<PlayerInfoGroup> panels_;
  Inject<BuffObserver> buffs_;
  Inject<PosBuffGroup> posBuffs_;
  Inject<PosBuffObserver> posBuffEffects_;
  Inject<PosBuffDetailPresenter> posBuffDetail_;
  Inject<WeaponListButtonPresenter> weaponButtons_;
  Inject<WeaponDetailPresenter> weaponDetail_;
  Inject<StrengthenDetailFacade> strengthenDetail_;
  // Shared by the cleanse and the death delays, so cancelling drops both kinds for both players.
  EventInvoker eventInvoker_;
  Callback<> onPlayerWillBeDead_;
  Callback<PlayerType> onRefreshBattleInfoAndCheckSkillEnable_;
  Callback<PlayerType> onRefreshBattleInfo_;
};

}  // namespace zandrel
