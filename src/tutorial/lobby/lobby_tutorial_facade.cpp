/*
 * Passes the tutorial scenes' calls on to the lobby page's view, so that callers needn't include
 * its class. Only the training progress is worked out here.
 */
#include "tutorial/lobby/lobby_tutorial_facade.h"

#include <utility>

#include "framework/text/format.h"
#include "tutorial/lobby/lobby_tutorial.h"

namespace zandrel {

void LobbyTutorialFacade::OpenPanel() { view_->Show(); }

void LobbyTutorialFacade::ClosePanel() { view_->Hide(); }

void LobbyTutorialFacade::RegisterOnClickBattle(Callback<> action) { view_->RegisterOnClickBattle(std::move(action)); }

void LobbyTutorialFacade::SetTrainedStages(int stages) {
  // The cast keeps the division out of integers: 2 of 3 stages fill about 0.67, where 2 / 3 would
  // give 0.
  view_->SetPbar(static_cast<float>(stages) / kTrainingStages, Format("{0}/{1}", stages, kTrainingStages));
}

void LobbyTutorialFacade::SetBattleFingerActive(bool isActive) { view_->SetBattleFingerActive(isActive); }

void LobbyTutorialFacade::ShowTrainFinishAnimation() { view_->ShowTrainFinishAnimation(); }

float LobbyTutorialFacade::GetTrainAnimDuration() const { return view_->GetTrainAnimDuration(); }

}  // namespace zandrel
