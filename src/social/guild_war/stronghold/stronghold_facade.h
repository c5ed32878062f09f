// One stronghold of the guild war: its screen, its reward, the team that fights it and the start of that battle, the
// members fighting there and watching them, its monster army and runes, its member rankings, and the notice of the
// next team that has rested.
#pragma once

#include <string>

#include "battle/model/transit.h"
#include "engine/base/callback.h"
#include "framework/inject/inject.h"

namespace zandrel {

class CheckCoolingDeckStateBeforeStartBattleHandler;
class GuildWarCombatantsHandler;
class GuildWarSelectTeamHandler;
class GuildWarStrongholdHandler;
class GuildWarStrongholdPrepareOpenHandler;
class GuildWarStrongholdRankingHandler;
class GuildWarTeamCoolingAlertHandler;
class PrepareBattleObserver;
class RuneObserver;

class GuildWarStrongholdFacade {
 public:
  // Built where its steps' classes are known.
  GuildWarStrongholdFacade();

  void SetUp();
  void OpenPanel(const EnterStrongholdData& data, bool openFromBattleEnd);
  void ClosePanel();
  void BackFromHeroBag(int lastSeenTeam);
  void OnUpdate(float deltaTime);
  void StartOnPauseProcess();
  void RecordNextCoolingTeamAlertTime();

  void RegisterOnRuneButtonClick(Callback<int, int> action) { onRuneButton_ = std::move(action); }
  void RegisterOnMonsterArmyInfoButtonClick(Callback<int, int> action) { onMonsterButton_ = std::move(action); }
  void RegisterOnNeedOpenHeroBagEvent(Callback<int> action);
  void RegisterOnNeedOpenPlayerInfo(Callback<const std::string&> action);
  void RegisterOnOpenSuccess(Callback<> action) { onOpenSuccess_ = std::move(action); }
  void RegisterOnOpenFailed(Callback<> action) { onOpenFailed_ = std::move(action); }
  void RegisterOnNeedCloseAllGuildWarPanelEvent(Callback<> action) {
    onNeedCloseAllGuildWarPanelEvent_ = std::move(action);
  }
  void RegisterOnCloseStrongholdButtonClick(Callback<const EnterStrongholdData&> action) {
    onCloseButtonClick_ = std::move(action);
  }

 private:
  void OpenPanelDirectly_(const EnterStrongholdData& data, bool openFromBattleEnd);
  void OnClickStartBattleEvent_(const EnterGuildWarData& entry);

  Inject<GuildWarStrongholdPrepareOpenHandler> prepare_;
  Inject<GuildWarStrongholdHandler> stronghold_;
  Inject<GuildWarSelectTeamHandler> selectTeam_;
  Inject<GuildWarStrongholdRankingHandler> ranking_;
  Inject<GuildWarCombatantsHandler> combatants_;
  Inject<GuildWarTeamCoolingAlertHandler> coolingAlert_;
  Inject<CheckCoolingDeckStateBeforeStartBattleHandler> checkBeforeBattle_;
  Inject<RuneObserver> runes_;
  Inject<PrepareBattleObserver> prepareBattle_;
  Callback<> onNeedCloseAllGuildWarPanelEvent_;
  Callback<> onOpenSuccess_;
  Callback<> onOpenFailed_;
  Callback<const EnterStrongholdData&> onCloseButtonClick_;
  Callback<int, int> onRuneButton_;
  Callback<int, int> onMonsterButton_;
};

}  // namespace zandrel
