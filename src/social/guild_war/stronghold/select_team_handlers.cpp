/*
 * Links the choice of a team to what follows it: the edit button leads to the hero bag, the battle
 * button to a check of the team and, when that ends, to the start event. OnOpenPanel has to come
 * before a battle, since it stores the ids that StartBattle_ sends.
 */
#include "social/guild_war/stronghold/select_team_handlers.h"

#include "net/protocols/guild/war.h"
#include "social/guild_war/stronghold/select_team_views.h"
#include "ui/dialogs/common_dialogs.h"

namespace zandrel {

void GuildWarSelectTeamHandler::SetUp() {
  presenter_->SetUp();
  doubleCheck_->SetUp();
  // The bag edits a team the server holds: a slot past the answer's teams shows empty and has nothing to edit.
  view_->RegisterOnEditorTeamButtonClick([this] {
    const int team = presenter_->SelectingTeam();
    // With 2 teams held, 0 and 1 open the bag while 2 and 3 do nothing.
    if (team >= 0 && team < std::ssize(decks_->GetPackage(CoolingDeckType::Guild).DeckSets))
      onNeedOpenHeroBagEvent_(team);
  });
  presenter_->RegisterOnClickBattleButton([this](TeamSlotState state, int team) {
    // Registered before the check starts, so an immediate answer finds it too. The battle uses the
    // team the check hands back.
    checkObserver_->RegisterOnCheckTeamStateEnd([this](int checked) { StartBattle_(checked); });
    checkObserver_->CheckTeamState(CoolingDeckType::Guild, state, team);
  });
}

void GuildWarSelectTeamHandler::OnOpenPanel(const EnterStrongholdData& data) {
  currentAreaId_ = data.AreaID;
  currentStrongHoldId_ = data.StrongholdID;
  presenter_->Open(data);
}

void GuildWarSelectTeamHandler::StartBattle_(int team) {
  const std::vector<DeckSet>& decks = decks_->GetPackage(CoolingDeckType::Guild).DeckSets;
  // The area id is narrowed to one byte, so only 0 to 255 pass unchanged.
  onNeedStartBattleEvent_({.AreaID = static_cast<std::uint8_t>(currentAreaId_),
                           .StrongholdID = currentStrongHoldId_,
                           .DeckID = At(decks, team).DeckID,
                           .GuildTag = guilds_->SelfGuildTag()});
}

}  // namespace zandrel
