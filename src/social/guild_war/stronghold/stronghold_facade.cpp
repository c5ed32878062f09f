/*
 * Ties the stronghold's parts together and reports what leaves the screen through callbacks given
 * by its owner. Opening has two stages: prepare_ asks for the state and the teams, and only its
 * success leads to OpenPanelDirectly_, which wires the buttons and fills the screen. A battle goes
 * from the team choice through the rune selection to prepareBattle_, after which the owner is
 * asked to close the guild war panels.
 */
#include "social/guild_war/stronghold/stronghold_facade.h"

#include "boosts/rune_facade.h"
#include "decks/widgets/cooling_team_widgets.h"
#include "lobby/prepare_battle_observer.h"
#include "social/guild_war/stronghold/combatant_handlers.h"
#include "social/guild_war/stronghold/monster_army_handlers.h"
#include "social/guild_war/stronghold/select_team_handlers.h"
#include "social/guild_war/stronghold/stronghold_handlers.h"
#include "social/guild_war/stronghold/stronghold_ranking_handlers.h"
#include "social/guild_war/stronghold/team_cooling_alert.h"

namespace zandrel {

GuildWarStrongholdFacade::GuildWarStrongholdFacade() = default;

void GuildWarStrongholdFacade::SetUp() {
  selectTeam_->SetUp();
  stronghold_->SetUp();
  ranking_->SetUp();
  combatants_->SetUp();
  checkBeforeBattle_->SetUp();
  selectTeam_->RegisterOnClickStartBattleEvent(
      [this](const EnterGuildWarData& entry) { OnClickStartBattleEvent_(entry); });
}

void GuildWarStrongholdFacade::OpenPanel(const EnterStrongholdData& data, bool openFromBattleEnd) {
  // The data is captured by value because the answer may come after this call has returned. Both
  // callbacks are set before Open, so even an immediate answer finds them.
  prepare_->RegisterOnFlowEnd([this, data, openFromBattleEnd] {
    // The alert time is recorded here because the flow ends well only once the guild's teams are
    // held.
    coolingAlert_->RecordNextCoolingTeamAlertTime();
    OpenPanelDirectly_(data, openFromBattleEnd);
  });
  // Copies the owner's callback as it is now; one registered later does not count for this
  // opening.
  prepare_->RegisterOnSendFailed([onFailed = onOpenFailed_] { onFailed(); });
  prepare_->Open(data, openFromBattleEnd);
}

void GuildWarStrongholdFacade::OpenPanelDirectly_(const EnterStrongholdData& data, bool openFromBattleEnd) {
  GuildWarStrongholdPresenter& presenter = stronghold_->Presenter();
  GuildWarStrongholdView& view = presenter.View();
  // These callbacks carry the data of one stronghold, so they are set on every opening. Setting
  // them once in SetUp would tie the buttons to a single place.
  view.RegisterOnRankingBoardButtonClick([this, data] { ranking_->OpenPanel(data.AreaID, data.StrongholdID); });
  view.RegisterOnCombatantsButtonClick([this, data] {
    combatants_->RegisterOnStartSpectateBattle([this] { onNeedCloseAllGuildWarPanelEvent_(); });
    // The members' tags are read from the presenter at the click, not when the screen opens.
    combatants_->GetAllCombatantsBattleState(stronghold_->Presenter().Combatants(), data);
  });
  view.RegisterOnMonsterArmyInfoButtonClick([this, data] { onMonsterButton_(data.AreaID, data.StrongholdID); });
  view.RegisterOnClickRuneBtn([this, data] { onRuneButton_(data.AreaID, data.StrongholdID); });
  // The screen closes first; then the owner gets the data the presenter hands back.
  presenter.RegisterOnCloseButtonClick([this](const EnterStrongholdData& closed) {
    stronghold_->ClosePanel();
    onCloseButtonClick_(closed);
  });
  stronghold_->OpenPanel(data, openFromBattleEnd);
  selectTeam_->OnOpenPanel(data);
  // Told last, when the screen and the team slots have both been opened.
  onOpenSuccess_();
}

void GuildWarStrongholdFacade::OnClickStartBattleEvent_(const EnterGuildWarData& entry) {
  // The entry is copied because the battle waits until the player has finished choosing runes. The
  // callback is in place before the rune panel opens.
  runes_->RegisterOnSelectRunesOver([this, entry] {
    prepareBattle_->StartGuildWarBattle(entry);
    onNeedCloseAllGuildWarPanelEvent_();
  });
  runes_->OpenSelectRunesPanel(entry.DeckID);
}

void GuildWarStrongholdFacade::ClosePanel() {
  stronghold_->ClosePanel();
  selectTeam_->OnClosePanel();
  ranking_->ClosePanel();
  combatants_->ClosePanel();
}

void GuildWarStrongholdFacade::BackFromHeroBag(int lastSeenTeam) {
  // The bag may have changed the teams, so the slots are read again before the team last seen
  // there is marked.
  selectTeam_->RefreshTeamSlots();
  selectTeam_->SelectTeam(lastSeenTeam);
}

void GuildWarStrongholdFacade::OnUpdate(float deltaTime) {
  selectTeam_->OnUpdate(deltaTime);
  stronghold_->OnUpdate(deltaTime);
}

void GuildWarStrongholdFacade::StartOnPauseProcess() { coolingAlert_->ExecuteNextCoolingTeamAlert(); }

void GuildWarStrongholdFacade::RecordNextCoolingTeamAlertTime() { coolingAlert_->RecordNextCoolingTeamAlertTime(); }

void GuildWarStrongholdFacade::RegisterOnNeedOpenHeroBagEvent(Callback<int> action) {
  selectTeam_->RegisterOnNeedOpenHeroBagEvent(std::move(action));
}

void GuildWarStrongholdFacade::RegisterOnNeedOpenPlayerInfo(Callback<const std::string&> action) {
  ranking_->RegisterOnNeedOpenPlayerInfo(std::move(action));
}

}  // namespace zandrel
