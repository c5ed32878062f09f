/*
 * Reloads the lobby's event carousel as a chain of callbacks: the defines first, then the icon and
 * data of one active event at a time, and the panel last. The events still to do wait in
 * waitToUpdateDefines_, whose front is the one in work. Callbacks carry the number of the run that
 * started them, which is checked against refreshRun_ before the list is touched. SetUp connects
 * the presenter's web and expiry events to this chain.
 */
#include "offers/event_buttons/lobby_event_button_facade.h"

#include <utility>

#include "app/model/game_clock.h"
#include "offers/event_buttons/lobby_event_button_presenters.h"

namespace zandrel {

void LobbyEventButtonFacade::SetUp() {
  presenter_->RegisterOnDirectToWebFromWebView([this](const std::string& address) { web_->OpenPanel(address); });
  // Expiry is noticed by the presenter's timer, not by a touch, so a failed rebuild shows no
  // dialog.
  presenter_->RegisterOnEventButtonIsExpired([this] { RefreshPanelFromServer(false); });
}

void LobbyEventButtonFacade::RegisterOnDirectToObtainWay(Callback<const EventButtonDefine&> action) {
  presenter_->RegisterOnDirectToObtainWay(std::move(action));
}

void LobbyEventButtonFacade::RefreshPanelFromServer(bool enableErrorDialog) {
  currentEnableErrorDialog_ = enableErrorDialog;
  // Closing also cancels the presenter's timers, so its expiry check can't start another reload
  // meanwhile.
  presenter_->ClosePanel();
  getDefines_->RegisterOnEndOfExecuted({this, &LobbyEventButtonFacade::RefreshPanelFromServer_});
  getDefines_->Execute();
}

// A refresh started while another runs takes over: the older one's answers are dropped, so that no step of it acts on
// the newer one's list.
void LobbyEventButtonFacade::RefreshPanelFromServer_() {
  waitToUpdateDefines_ = defines_->GetActiveButtonDefines(clock_->GetAccuracyServerTime());
  // If run 3 is still waiting, this starts run 4, and callbacks holding 3 return at their check.
  UpdateNextDefine_(++refreshRun_);
}

// One event after another: its icon kept, then its data. The icon is read only once its page is shown.
void LobbyEventButtonFacade::UpdateNextDefine_(int run) {
  if (run != refreshRun_) return;
  if (waitToUpdateDefines_.empty()) return RefreshPanelDirectly(currentEnableErrorDialog_);
  // Success and failure both lead on to the data, so a missing icon doesn't stop the chain.
  getSprite_->RegisterDownload(
      waitToUpdateDefines_.front().IconURL, [this, run] { RefreshEventData_(run); },
      [this, run](const std::exception&) { RefreshEventData_(run); });
  getSprite_->Execute();
}

void LobbyEventButtonFacade::RefreshEventData_(int run) {
  if (run != refreshRun_ || waitToUpdateDefines_.empty()) return;
  const EventButtonDefine& define = waitToUpdateDefines_.front();
  switch (GetEventButtonDefineProtocolModel::GetObtainWayType(define)) {
    case ObtainWayType::ToEventQuest:
      return getEventQuestState_->Execute(ObtainWayParser::GetEventID(define.Redirect),
                                          [this, run](const auto&) { OnDefineUpdated_(run); });
    case ObtainWayType::ToCoinCollectionEvent:
      return coinEvents_->LuckyWheel.Fetch([this, run] { OnDefineUpdated_(run); });
    case ObtainWayType::ToBetWheel:
      return coinEvents_->BetWheel.Fetch([this, run] { OnDefineUpdated_(run); });
    case ObtainWayType::ToLittleMary:
      return coinEvents_->BoxLottery.Fetch([this, run] { OnDefineUpdated_(run); });
    case ObtainWayType::ToPokingLottery:
      return coinEvents_->PokingLottery.Fetch([this, run] { OnDefineUpdated_(run); });
    case ObtainWayType::ToTieredTopUp:
      // The state is requested after the define request ends. The event id is copied because
      // define refers to the list's front, which may be gone by then.
      getTieredTopUpDefine_->RegisterOnEndOfExecuted(
          [this, run, eventId = ObtainWayParser::GetEventID(define.Redirect)] {
            getTieredTopUpState_->Execute(eventId, [this, run](int) { OnDefineUpdated_(run); });
          });
      return getTieredTopUpDefine_->Execute();
    default:
      return OnDefineUpdated_(run);
  }
}

void LobbyEventButtonFacade::OnDefineUpdated_(int run) {
  if (run != refreshRun_ || waitToUpdateDefines_.empty()) return;
  // With A and B waiting, A's answer makes B the front; B's answer empties the list, and the next
  // step builds the panel.
  waitToUpdateDefines_.erase(waitToUpdateDefines_.begin());
  UpdateNextDefine_(run);
}

void LobbyEventButtonFacade::RefreshPanelDirectly(bool enableErrorDialog) {
  // Outside the main scene the call is dropped, not postponed.
  if (!scenes_->IsInScene(SceneType::Main)) return;
  currentEnableErrorDialog_ = enableErrorDialog;
  presenter_->RefershPanel(enableErrorDialog);
}

void LobbyEventButtonFacade::OnUpdate(float deltaTime) {
  web_->OnUpdate(deltaTime);
  presenter_->OnUpdate(deltaTime);
}

}  // namespace zandrel
