/*
 * Keeps the views of both sides in step during a row's attacks. It sets up the skill panels from
 * the row result, refreshes together the views that depend on a player's numbers, and hides or
 * stops heroes, panels and the strike banner.
 */
#include "battle/replay/attacks/skill_enable_handler.h"

#include "battle/hud/panels/player_info_group.h"
#include "battle/replay/attacks/general_attack.h"
#include "battle/replay/attacks/skill_panels.h"
#include "battle/replay/attacks/strikes.h"
#include "battle/replay/compare/compare_card_handler.h"

namespace zandrel {

void SkillEnableHandler::ForceQuit() {
  heroes_->ForceQuit();
  panels_->ForceQuit();
  strikeBanner_->ForceQuit();
}

void SkillEnableHandler::ExtraInitializeRowData_() {
  for (const PlayerType player : kPlayerTypes) panels_->InitializeRowData(player, GetRowResult_(player));
}

void SkillEnableHandler::HideAllPlayerHeroSkill() {
  for (const PlayerType player : kPlayerTypes) heroes_->Of(player).Hide();
  // A strike that kills leaves its banner standing.
  strikeBanner_->Hide();
}

void SkillEnableHandler::HidePlayerHeroSkillWhoHasNoStrike() {
  for (const PlayerType player : kPlayerTypes) {
    // Hiding a hero takes its panels along. A side without a strike loses just its panels and
    // keeps its hero in view.
    HasStrikeAttack_(player) ? heroes_->Of(player).Hide() : panels_->Hide(player);
  }
}

// The round's strike counts only in the final row: a winner with a row strike of 0 and a round
// strike of 50 has none in earlier rows.
bool SkillEnableHandler::HasStrikeAttack_(PlayerType player) const {
  const RowResult& row = GetRowResult_(player);
  if (row.BattleResult != BattleResult::Win) return false;
  return row.RowStrike.StrikeAttack > 0 || (rowType_ == RowType::FinalRow && GetRoundResult_(player).StrikeAttack > 0);
}

void SkillEnableHandler::RefreshBattleInfo(PlayerType player) {
  playerPanels_->RefreshBattleResultAllInfo(player);
  heroes_->Of(player).RefreshBattleResultInfo();
  panels_->RefreshBattleResultInfo(player);
  compareCards_->RefreshWinStar(player);
}

void SkillEnableHandler::RefreshBattleInfoAndCheckSkillEnable(PlayerType player) {
  RefreshBattleInfo(player);
  panels_->CheckCanEnableSkill(player);
}

}  // namespace zandrel
