/*
 * Passes texts, states and pictures on to the child views of the team screen. Slots are addressed
 * by an index from 0, and an index past the last slot is ignored, so the layout may hold fewer
 * slots than the presenter fills.
 */
#include "social/guild_war/stronghold/select_team_views.h"

namespace zandrel {

REGISTER_VIEW(GuildWarSelectTeamView)

// The teams.

void GuildWarSelectTeamView::SetUpHook_() {
  for (int index = 0; index < static_cast<int>(slots_.size()); ++index) {
    // The label counts from 1 and the callback from 0: the third slot shows 3 and reports 2.
    slots_[index].SetTeamNumber(index + 1);
    // Reads the member at the click, which lets the presenter register its callback after set-up.
    slots_[index].RegisterOnClickSlotButton([this, index] { onClickSlotEvent_(index); });
  }
}

void GuildWarSelectTeamView::SetLocalizationTexts(const SelectTeamViewLanguage& texts) {
  editText_->SetText(texts.EditorTeamText);
  clearText_->SetText(texts.ClearText);
  lockedText_->SetText(texts.LockedBattleText);
  startText_->SetText(texts.StartBattleText);
  notAllowedText_->SetText(texts.NotAllowedText);
  closedText_->SetText(texts.IsRest);
}

void GuildWarSelectTeamView::Select(int team) {
  // An index outside the slots marks nothing, so after UnSelectAllSlot no slot is selected.
  if (team >= 0 && team < static_cast<int>(slots_.size())) slots_[team].Select();
}

void GuildWarSelectTeamView::UnSelectAllSlot() {
  for (const auto& slot : slots_) slot->UnSelect();
}

void GuildWarSelectTeamView::SetStartBattleButtonState(StartBattleButtonState state) {
  // All five objects are set on each call, so whatever an earlier state left on goes off. Clear,
  // for example, turns clearObj_ on and the other four off.
  startObj_->SetActive(state == StartBattleButtonState::StartBattle);
  clearObj_->SetActive(state == StartBattleButtonState::Clear);
  lockedObj_->SetActive(state == StartBattleButtonState::Locked);
  notAllowedObj_->SetActive(state == StartBattleButtonState::NotAllowed);
  closedObj_->SetActive(state == StartBattleButtonState::Closed);
}

void GuildWarSelectTeamView::SetState(int team, TeamSlotState state, bool masteryUnfinished) {
  if (team < static_cast<int>(slots_.size())) slots_[team].SetState(state, masteryUnfinished);
}

void GuildWarSelectTeamView::SetCoolingTime(int team, const std::string& time) {
  if (team < static_cast<int>(slots_.size())) slots_[team].SetCoolingTime(time);
}

void GuildWarSelectTeamView::SetTeamLeaderAvatar(const GuildWarSelectTeamAvatarData& data, int team) {
  if (team < static_cast<int>(slots_.size())) slots_[team].SetTeamLeaderAvatar(data);
}

}  // namespace zandrel
