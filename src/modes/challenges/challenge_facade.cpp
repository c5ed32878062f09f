/*
 * Forwards the lobby's calls to the page, the handler and the hero bag, and joins them once in
 * SetUp. A battle start that fails leads back here, where the challenge definitions are fetched
 * again before the page reopens. A switch of the lobby's page refreshes the content only if the
 * challenge page is the one now shown.
 */
#include "modes/challenges/challenge_facade.h"

#include "modes/challenges/challenge_handlers.h"
#include "modes/challenges/page/page_presenter.h"
#include "ui/pages/scrolling_screen_presenter.h"

namespace zandrel {

void ChallengeFacade::SetUp() {
  page_->SetUp();
  handler_->SetUp();
  handler_->RegisterOnStartChallengeFailed({this, &ChallengeFacade::RefreshPanelFromServer});
  handler_->RegisterOnBagButtonClick([this](int) { bag_->OpenPanel(); });
  pages_->AddRegisterOnSwitchPage({this, &ChallengeFacade::RefreshContent}, ScrollScreenSlotType::Challenge);
}

void ChallengeFacade::SynchroChallengeDefineFromServer(Callback<> onSynchroEnd) {
  getDefines_->RegisterOnEndOfExecuted(std::move(onSynchroEnd));
  getDefines_->Execute();
}

// The reopening is the fetch's end callback, so it never runs ahead of the fetch.
void ChallengeFacade::RefreshPanelFromServer() {
  SynchroChallengeDefineFromServer([this] { handler_->StartReOpenProcess(); });
}

void ChallengeFacade::RefreshContent() {
  if (pages_->IsAtPage(ScrollScreenSlotType::Challenge)) handler_->RefreshContent();
}

void ChallengeFacade::CheckChallengeUnLocked() { handler_->CheckChallengeUnLocked(); }

void ChallengeFacade::RefreshChallengeResultAfterBattleOver() { handler_->RefreshChallengeResultAfterBattleOver(); }

void ChallengeFacade::CloseSubSystem() {
  handler_->CloseSubsystem();
  bag_->ClosePanel();
}

void ChallengeFacade::OnUpdate(float deltaTime) { handler_->OnUpdate(deltaTime); }

}  // namespace zandrel
