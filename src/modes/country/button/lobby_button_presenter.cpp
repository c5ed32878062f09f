/*
 * Fills the lobby's event button anew at each opening from the season's times and the player's
 * state.
 */
#include "modes/country/button/lobby_button_presenter.h"

#include "app/model/game_clock.h"
#include "framework/localization/localization.h"

namespace zandrel {

void LobbyCountryEventButtonPresenter::OpenPanel() {
  const DateTime now = clock_->GetAccuracyServerTime();
  // True between the season's end and the end of the calculation, when both the reward dot and the
  // chance to join are withheld.
  const bool isCalculating = define_->IsSeasonEnd(now) && !define_->IsCalculateResultEnd(now);
  view_->Show();
  view_->SetRedDotActive(!isCalculating && pending_->HasPendingReward());
  view_->SetLocalizationText(texts_->GetTextByKey("RankedMatchOpenForSignUp"));
  view_->SetSelectedCountry(icons_->FindCountryIcon(state_->GetSelfSelectedCountry()));
  view_->SetRegisterState(state_->IsRegistered());
  view_->SetCanRegisterState(!isCalculating && !state_->IsRegistered());
}

}  // namespace zandrel
