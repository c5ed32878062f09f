/*
 * Shows a cooling team's state in its slot and checks the team before a battle. A request made
 * through the observer reaches Check_(), which answers an unready team with a message and a ready
 * one with the confirm dialog. Confirming sends the team back through the observer to the screen
 * that asked. The handler's SetUp() must run before the first request.
 */
#include "decks/widgets/cooling_team_widgets.h"

#include "boosts/model/mastery.h"
#include "framework/localization/localization.h"
#include "heroes/model/hero_parser.h"
#include "heroes/model/hero_skins.h"
#include "ui/dialogs/dialog_observer.h"

namespace zandrel {

REGISTER_VIEW(GuildWarSelectTeamSlotView)
REGISTER_VIEW(SelectTeamDoubleCheckDialogView)

void GuildWarSelectTeamSlotView::SetTeamNumber(int number) {
  // Shown as given, so the caller passes the number the player should read.
  for (const auto& label : numbers_) label->SetText(std::to_string(number));
}

void GuildWarSelectTeamSlotView::SetSelected_(bool selected) {
  for (const auto& look : selected_) look->SetActive(selected);
  for (const auto& look : unselected_) look->SetActive(!selected);
}

void GuildWarSelectTeamSlotView::SetState(TeamSlotState state, bool masteryUnfinished) {
  using enum TeamSlotState;
  // Any other state, Empty included, shows the empty look and hides the leader.
  const bool isKnown =
      state == HeroUnFinished || state == ArcaneUnFinished || state == AllSlotAlreadySet || state == Cooling;
  empty_->SetActive(!isKnown);
  // The two reasons below are children of this object, so it must be active for either to be seen.
  unfinished_->SetActive(state == HeroUnFinished || state == ArcaneUnFinished);
  heroesMissing_->SetActive(state == HeroUnFinished);
  noArcane_->SetActive(state == ArcaneUnFinished);
  ready_->SetActive(state == AllSlotAlreadySet);
  // A team that is cooling or unfinished gets no red point, even with its mastery unfinished.
  redPoint_->SetActive(state == AllSlotAlreadySet && masteryUnfinished);
  cooling_->SetActive(state == Cooling);
  for (const auto& avatar : avatars_) avatar->GetObject().SetActive(isKnown);
  for (const auto& frame : frames_) frame->GetObject().SetActive(isKnown);
}

void GuildWarSelectTeamSlotView::SetTeamLeaderAvatar(const GuildWarSelectTeamAvatarData& data) {
  for (const auto& avatar : avatars_) avatar->SetSprite(data.Avatar);
  for (const auto& frame : frames_) frame->SetSprite(data.Frame);
}

void SelectTeamDoubleCheckDialogView::SetMessage(bool isWarning, const std::string& message) {
  (isWarning ? warning_ : message_)->SetText(message);
  // The two texts take turns: showing one must hide the other, or the last opening's message would
  // remain.
  warning_->GetObject().SetActive(isWarning);
  message_->GetObject().SetActive(!isWarning);
}

void SelectTeamDoubleCheckDialogView::SetAvatarData(Sprite avatar, Sprite frame, bool canShowTeamIndex,
                                                    int displayTeamIndex) {
  avatar_->SetSprite(avatar);
  frame_->SetSprite(frame);
  teamNumber_->SetActive(canShowTeamIndex);
  teamNumberText_->SetText(std::to_string(displayTeamIndex));
}

void SelectTeamDoubleCheckDialogPresenter::SetUp() {
  // Open() calls this each time, and the guard keeps the buttons from being registered again.
  if (std::exchange(isSetUp_, true)) return;
  view_->RegisterOnClickConfirm([this] { OnClick_(true); });
  view_->RegisterOnClickCancel([this] { OnClick_(false); });
  view_->RegisterOnClickExit([this] { OnClick_(false); });
}

void SelectTeamDoubleCheckDialogPresenter::Open(const SelectTeamDoubleCheckData& data) {
  SetUp();
  view_->SetTitle(texts_->GetTextByKey("GuildBattleConfirmFightInfo"));
  view_->SetMessage(data.IsWarning, texts_->GetTextByKey(data.MessageKey));
  // The team counts from 0 but is displayed from 1: team 0 reads as 1.
  view_->SetAvatarData(skins_->GetSelfHeroHeadIcon(data.LeaderId),
                       heroes_->GetHeroInfo(data.LeaderId, HeroTransState::Normal).HeroFrame, data.CanShowTeamId,
                       data.TeamId + 1);
  view_->Show();
}

void SelectTeamDoubleCheckDialogPresenter::OnClick_(bool isConfirm) {
  // A copy is run, so the action survives if its member is replaced meanwhile. It must not reopen
  // this dialog or register new callbacks, because the lines after it hide the view and clear
  // both.
  const Callback<> action = isConfirm ? onClickConfirmButton_ : onClickCancelButton_;
  action();
  view_->Hide();
  onClickConfirmButton_ = {};
  onClickCancelButton_ = {};
}

void CheckCoolingDeckStateBeforeStartBattleHandler::SetUp() {
  observer_->RegisterOnNeedCheckTeamState({this, &CheckCoolingDeckStateBeforeStartBattleHandler::Check_});
}

void CheckCoolingDeckStateBeforeStartBattleHandler::Check_(CoolingDeckType deckType, TeamSlotState state, int team) {
  const auto message = [this](const char* key) { dialogs_->ShowPopMsgDialog({.UseMsgKey = true, .Content = key}); };
  switch (state) {
    case TeamSlotState::Empty:
    // A team with no heroes and one with too few get the same message.
    case TeamSlotState::HeroUnFinished:
      return message("GuildBattleInsufficientDeck");
    case TeamSlotState::ArcaneUnFinished:
      return message("RankedMatchArcaneSufficientDeckInfo");
    case TeamSlotState::Cooling:
      return message("GuildBattleTeamCoolDowning");
    case TeamSlotState::AllSlotAlreadySet:
      break;
  }
  // Unfinished mastery only changes the wording to a warning; the player may still confirm.
  const bool isWarning = mastery_->IsCoolingDeckNeedToTip(deckType, team);
  // Registered for this opening only, since a click clears it. For team 2 the dialog shows 3, and
  // confirming hands back 2.
  doubleCheck_->RegisterOnClickConfirmButton([this, team] { observer_->InvokeOnCheckTeamStateEndEvent(team); });
  doubleCheck_->Open({.LeaderId = parser_->FindFirstHeroInTeam(deckType, team),
                      .CanShowTeamId = true,
                      .TeamId = team,
                      .MessageKey = isWarning ? "GuildBattleTeamMasteryInfo" : "GuildBattleToFightInfo",
                      .IsWarning = isWarning});
}

}  // namespace zandrel
