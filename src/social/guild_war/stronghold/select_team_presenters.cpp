/*
 * Fills the team slots, keeps their cooling times running and remembers the chosen team. A refresh
 * writes every slot and starts a one-second step that touches only the slots shown as cooling.
 * displayStates_ links the two: it holds what each slot shows, so the step can tell when a team
 * has rested. Time passes only through OnUpdate, and Close cancels the step.
 */
#include "social/guild_war/stronghold/select_team_presenters.h"

#include <algorithm>
#include <functional>

#include "boosts/model/mastery.h"
#include "framework/localization/localization.h"
#include "heroes/model/hero_parser.h"
#include "heroes/model/hero_skins.h"
#include "social/guild_war/stronghold/select_team_views.h"
#include "ui/dialogs/dialog_observer.h"

namespace zandrel {

void GuildWarSelectTeamPresenter::SetUp() {
  view_->SetUp();
  view_->RegisterOnClickSlotEvent([this](int team) { SelectTeam(team); });
  view_->RegisterOnClickStartBattleButton([this] {
    // The state is asked for at the click, since displayStates_ is brought up to date only about
    // once a second.
    onClickBattleButton_(parser_->GetTeamSlotState(CoolingDeckType::Guild, selectingTeam_), selectingTeam_);
  });
  view_->RegisterOnClickNotAllowedButton(
      [this] { dialogs_->ShowPopMsgDialog({.UseMsgKey = true, .Content = "GuildWarUnableToFightInfo"}); });
  view_->SetLocalizationTexts({texts_->GetTextByKey("GuildBattleStrongholdEditDeckButton"),
                               texts_->GetTextByKey("GuildBattleStrongholdCompleted"),
                               texts_->GetTextByKey("GuildBattleStrongholdBattleButton"),
                               texts_->GetTextByKey("GuildBattleStrongholdUnopenedButton"),
                               texts_->GetTextByKey("GuildWarUnableToFightButton"),
                               texts_->GetTextByKey("GuildBattleMapClosed")});
}

void GuildWarSelectTeamPresenter::Open(const EnterStrongholdData& data) {
  view_->SetStartBattleButtonState(builder_->GetStartBattleButtonState(data));
  RefreshTeamSlots();
  // The choice outlives a close, so the panel comes back on the team chosen last, or on slot 0 the
  // first time.
  SelectTeam(selectingTeam_);
}

void GuildWarSelectTeamPresenter::RefreshTeamSlots() {
  // The number of teams held may differ from the number of slots. With 2 teams, slots 0 and 1 ask
  // the parser and 2 and 3 are Empty; with 6, only the first 4 are shown.
  const int teams = std::min(kTeamAmount, parser_->GetCoolingDeckAmount(CoolingDeckType::Guild));
  for (int team = 0; team < kTeamAmount; ++team) {
    const TeamSlotState state =
        team < teams ? parser_->GetTeamSlotState(CoolingDeckType::Guild, team) : TeamSlotState::Empty;
    // The first half of the && keeps the mastery question from being asked about a team that is
    // not held.
    view_->SetState(team, state, team < teams && mastery_->IsCoolingDeckNeedToTip(CoolingDeckType::Guild, team));
    displayStates_[team] = state;
    if (state == TeamSlotState::Cooling) {
      view_->SetCoolingTime(team, parser_->GetDisplayCoolingTime(CoolingDeckType::Guild, team));
    }
    // An empty slot has no leader to look up.
    if (state == TeamSlotState::Empty) continue;
    const int leader = parser_->FindFirstHeroInTeam(CoolingDeckType::Guild, team);
    view_->SetTeamLeaderAvatar(
        {skins_->GetSelfHeroHeadIcon(leader), heroes_->GetHeroInfo(leader, HeroTransState::Normal).HeroFrame}, team);
  }
  // The pending step is dropped before a new one is planned. Otherwise each refresh, such as the
  // one after the hero bag, would add another chain of steps beside the old one.
  eventInvoker_.CancelAllInvoke();
  eventInvoker_.Invoke(this, &GuildWarSelectTeamPresenter::UpdateCooling_, 1.f);
}

void GuildWarSelectTeamPresenter::UpdateCooling_() {
  for (int team = 0; team < kTeamAmount; ++team) {
    // Slots past the held teams were stored as Empty, so this test also keeps them away from the
    // parser.
    if (displayStates_[team] != TeamSlotState::Cooling) continue;
    const TeamSlotState state = parser_->GetTeamSlotState(CoolingDeckType::Guild, team);
    if (state == TeamSlotState::Cooling) {
      view_->SetCoolingTime(team, parser_->GetDisplayCoolingTime(CoolingDeckType::Guild, team));
      continue;
    }
    view_->SetState(team, state, mastery_->IsCoolingDeckNeedToTip(CoolingDeckType::Guild, team));
    // Once stored, the new state takes the slot out of later steps until a refresh finds it
    // cooling again.
    displayStates_[team] = state;
  }
  // The step plans its own successor, so the chain goes on even when no slot is cooling and ends
  // with CancelAllInvoke.
  eventInvoker_.Invoke(this, &GuildWarSelectTeamPresenter::UpdateCooling_, 1.f);
}

void GuildWarSelectTeamPresenter::SelectTeam(int team) {
  selectingTeam_ = team;
  view_->UnSelectAllSlot();
  view_->Select(team);
}

}  // namespace zandrel
