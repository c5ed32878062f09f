// The team slots of a stronghold: each team's state, its cooling, and the choice of one.
#pragma once

#include <array>

#include "battle/model/transit.h"
#include "decks/model/cooling_decks.h"
#include "engine/base/callback.h"
#include "framework/inject/inject.h"
#include "framework/time/event_invoker.h"
#include "social/guild_war/model/war_map_builder.h"

namespace zandrel {

class DialogObserver;
class GuildWarSelectTeamView;
class MasteryParser;

// Counts teams from 0 throughout; the view adds 1 for the number the player sees.
class GuildWarSelectTeamPresenter {
 public:
  static constexpr int kTeamAmount = 4;

  void SetUp();
  void Open(const EnterStrongholdData& data);
  void SelectTeam(int team);
  void RefreshTeamSlots();
  // Stops the cooling step only. The chosen team and the shown states are kept.
  void Close() { eventInvoker_.CancelAllInvoke(); }
  void OnUpdate(float deltaTime) { eventInvoker_.OnUpdate(deltaTime); }
  int SelectingTeam() const { return selectingTeam_; }
  void RegisterOnClickBattleButton(Callback<TeamSlotState, int> action) { onClickBattleButton_ = std::move(action); }

 private:
  void UpdateCooling_();

  Inject<GuildWarSelectTeamView> view_;
  Inject<LocalizationTextDefineModel> texts_;
  Inject<HeroParser> heroes_;
  Inject<MasteryParser> mastery_;
  Inject<CoolingDeckParser> parser_;
  Inject<GuildWarMapBuilder> builder_;
  Inject<HeroSkinParser> skins_;
  Inject<DialogObserver> dialogs_;
  EventInvoker eventInvoker_;
  // What each slot shows, which may lag behind the parser's answer. RefreshTeamSlots writes every
  // entry, and UpdateCooling_ changes an entry when its team stops cooling.
  std::array<TeamSlotState, kTeamAmount> displayStates_{};
  // An index from 0 that may point at an empty slot, so the handler compares it with the teams
  // held before it opens the hero bag.
  int selectingTeam_ = 0;
  Callback<TeamSlotState, int> onClickBattleButton_;
};

}  // namespace zandrel
