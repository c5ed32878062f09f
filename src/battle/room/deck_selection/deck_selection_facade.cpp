/*
 * Runs the draft as a chain of steps on one panel. Open_ shows a step and starts its countdown; a
 * choice, the close button, the clock or the opponent's readiness leads to EndStep_, which opens
 * the next step or ends the flow.
 */
#include "battle/room/deck_selection/deck_selection_facade.h"

#include <algorithm>
#include <array>

#include "app/model/game_clock.h"
#include "battle/room/deck_selection/deck_selection_views.h"

namespace zandrel {
namespace {

constexpr int kStepSeconds = 10;
constexpr float kCountInterval = 1;

}  // namespace

// The offer is kept because later steps read it. A step with an empty list offers no choice and
// runs until its time is up.
void DeckSelectionFacade::StartFlow(DeckSelectionOffer offer) {
  offer_ = std::move(offer);
  view_->RegisterOnClosePanelButtonClick({this, &DeckSelectionFacade::EndStep_});
  Open_(DeckSelectionStep::SelectHero, offer_.Heroes);
}

void DeckSelectionFacade::OnOpponentReady() {
  if (step_ == DeckSelectionStep::WaitOpponent) EndStep_();
}

void DeckSelectionFacade::Open_(DeckSelectionStep step, const std::vector<DeckSelectionOption>& options) {
  step_ = step;
  stepBeginTime_ = clock_->GetAccuracyServerTime();
  view_->Open(step, options, [this, step](int index) {
    onSelected_(step, index);
    EndStep_();
  });
  CountDown_();
}

void DeckSelectionFacade::CountDown_() {
  // With 4 seconds passed 6 are shown; from 10 on, the result is held at 0. A choosing step then
  // ends, while the wait shows 0 and goes on ticking.
  const int remaining = std::max(kStepSeconds - clock_->GetPassSecondWithServerTime(stepBeginTime_), 0);
  if (remaining == 0 && step_ != DeckSelectionStep::WaitOpponent) return EndStep_();
  view_->UpdateRemainTime(remaining);
  eventInvoker_.Invoke(this, &DeckSelectionFacade::CountDown_, kCountInterval);
}

void DeckSelectionFacade::EndStep_() {
  // Otherwise the ended step's countdown would go on ticking beside the next one's.
  eventInvoker_.CancelAllInvoke();
  view_->Hide();
  // The tests below need the old step, since Open_ sets step_ anew: testing step_ itself would run
  // through all the steps at once.
  const std::optional<DeckSelectionStep> ended = std::exchange(step_, std::nullopt);
  if (ended == DeckSelectionStep::SelectHero) Open_(DeckSelectionStep::SelectLeader, offer_.Leaders);
  if (ended == DeckSelectionStep::SelectLeader) Open_(DeckSelectionStep::SelectArcane, offer_.Arcanes);
  if (ended == DeckSelectionStep::SelectArcane) Open_(DeckSelectionStep::WaitOpponent, {});
  if (ended == DeckSelectionStep::WaitOpponent) onFlowEnd_();
}

}  // namespace zandrel
