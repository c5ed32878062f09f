/*
 * Decides which arcane uses still have to be shown and plays the launches of new ones. A live use
 * is noted with the current round before its effect starts. After a reconnection the same note
 * keeps a use already seen from being shown again, while one known only from the resume record is
 * noted and passed to ShowResumedUse_.
 */
#include "battle/deploy/arcanes/arcane_handler.h"

#include <algorithm>

#include "battle/deploy/arcanes/arcane_button.h"
#include "battle/deploy/arcanes/arcane_effects.h"
#include "battle/deploy/arcanes/used_arcanes.h"
#include "battle/hud/panels/player_info_group.h"
#include "boosts/model/arcane_parser.h"

namespace zandrel {

void ArcaneHandler::NetworkRecovery() {
  for (const PlayerType side : kPlayerTypes) {
    if (!IsUseToShowAgain_(side)) continue;
    TakeNote_(side);
    ShowResumedUse_(side, resumed_->GetArcaneRecord(side));
  }
}

void ArcaneHandler::ShowOwnUse_(Callback<> afterLaunch) {
  TakeNote_(PlayerType::Self);
  button_->CloseButton();
  selfEffect_->PlayLaunchEffect(std::move(afterLaunch));
}

void ArcaneHandler::ShowOpponentUse_() {
  TakeNote_(PlayerType::Opponent1);
  opponentEffect_->PlayLaunchEffect();
}

void ArcaneHandler::RefreshPanel_(PlayerType side) { panels_->RefreshPlayerInfoFromServer(side); }

void ArcaneHandler::TakeNote_(PlayerType side) {
  displayed_->SetLastTimeDisplayedUsingRound(side, rounds_->GetRoundCounts());
}

bool ArcaneHandler::IsUseToShowAgain_(PlayerType side) const {
  // The first check is also true for a use already displayed, so the second has to rule those out.
  if (!used_->CheckThisRoundHasUsedArcane(side) || used_->CheckThisRoundIsDisplayedUsingArcane(side)) return false;
  const ArcaneSkillType skill = resumed_->GetArcaneRecord(side).SkillType;
  return std::ranges::any_of(arcaneIds_,
                             [&](ArcaneIDType id) { return arcanes_->CheckArcaneIdMatchSkillType(id, skill); });
}

}  // namespace zandrel
