/*
 * Connects the arena's button, trophy road, dialogs and reward claims. Opening the road and
 * finishing a claim both read the award info again before anything is drawn, so the road shows the
 * claims as last read. The road's requests arrive through the observer's callbacks, which SetUp
 * fills.
 */
#include "modes/arena/arena_facade.h"

#include "modes/arena/arena_level_up_facade.h"
#include "modes/arena/button/enter_arena_button.h"
#include "modes/arena/road/arena_presenter.h"
#include "modes/arena/road/road_dialogs.h"
#include "modes/arena/road/road_views.h"
#include "net/protocols/common/call_result.h"
#include "ui/dialogs/dialog_observer.h"

namespace zandrel {

void ArenaFacade::SetUp() {
  // The road opens only after the award info has been read, not straight on the click.
  button_->RegisterOnClickArenaEvent([this] { RequestClaimIndex_([this] { road_->OpenPanel(); }); });
  observer_->OpenInfoPanel = [this](int rank) { info_->OpenPanel(rank); };
  observer_->OpenSelectHeroPanel = [this](int claimIndex) { heroChoice_->OpenPanel(claimIndex); };
  observer_->ClaimReward = [this](int claimIndex, int choice) { claim_->Send(claimIndex, choice); };
  claim_->RegisterOnReceivedProtocol({this, &ArenaFacade::OnClaimAnswered_});
}

void ArenaFacade::OnUpdate(float deltaTime) { trophies_->OnUpdate(deltaTime); }

void ArenaFacade::RefreshPanel() { road_->RefreshPanel(); }

void ArenaFacade::RefreshEnterArenaButtonDirectly() { trophies_->UpdateCurrentArenaData(); }

void ArenaFacade::RefreshEnterArenaButtonWithFlyAnim(Callback<> onEnd) {
  trophies_->RefreshEnterArenaButtonWithFlyAnim(std::move(onEnd));
}

void ArenaFacade::RequestClaimIndex_(Callback<> next) {
  // Registered before Execute, so that `next` is in place however soon the command ends.
  getAwardInfo_->RegisterOnEndOfExecuted(std::move(next));
  getAwardInfo_->Execute();
}

void ArenaFacade::OnClaimAnswered_(const ClaimArenaAwardResultPackage& answer) {
  // A refused claim ends here with a message: no rewards are performed and nothing is read again.
  if (answer.Result != CallResult::kSuccess)
    return dialogs_->ShowSimpleDialog({.UseMsgKey = true, .Content = "GetFailed"});
  // The performance uses the awards in the answer itself, so it need not wait for the read below,
  // which brings the road and the button up to date.
  performance_->StartFlow(answer.AppliedAwards);
  RequestClaimIndex_([this] {
    RefreshPanel();
    RefreshEnterArenaButtonDirectly();
  });
}

}  // namespace zandrel
