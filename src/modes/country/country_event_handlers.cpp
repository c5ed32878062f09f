/*
 * Runs the event's steps between its panels and its server commands, and reports back through
 * callbacks that the facade registers before it starts a step. A choice of country goes from the
 * register panel through a confirming dialog to the command, and only a successful answer reaches
 * the registered callback. A season's reward takes two panels: the result panel merely tells of
 * it, while the pending-reward panel sends the claim.
 */
#include "modes/country/country_event_handlers.h"

#include <algorithm>

#include "app/claim_reward_performance_observer.h"
#include "app/model/currencies.h"
#include "app/model/game_clock.h"
#include "app/model/time_unit_parser.h"
#include "battle/model/poker/rank_class.h"
#include "engine/base/log.h"
#include "framework/localization/localization.h"
#include "framework/text/format.h"
#include "framework/view/view_bindings.h"
#include "heroes/model/hero_looks.h"
#include "net/protocols/common/call_result.h"
#include "social/identity/player_identity_facade.h"
#include "ui/dialogs/dialog_observer.h"

namespace zandrel {

namespace {

// Ids 0 to 3 are countries a player can pick by name.
constexpr int kCountries = 4;

}  // namespace

void CountryEventRegisterHandler::Open() {
  panel_->RegisterOnNeedSelectCountry([this](int index) { OnNeedSelectCountry_(index); });
  panel_->RegisterOnNeedSelectRandomCountry([this] {
    dialogs_->ShowDoubleCheckDialog({.UseMsgKey = true,
                                     .Content = "CountrySelectRandomCountryDoubleCheck",
                                     .OnClickConfirm = [this] { Send_(CountryEventCountryID::Random); }});
  });
  panel_->OpenPanel();
}

std::string CountryEventRegisterHandler::GetDoubleCheckSelectCountryMsgKey(CountryEventCountryID country) {
  const int id = static_cast<int>(country);
  // The message keys count from 1, the ids from 0: id 0 gives the key ending in 1, id 3 the one
  // ending in 4.
  if (id >= 0 && id < kCountries) return Format("CountrySelectCountryDoubleCheck{0}", id + 1);
  if (country == CountryEventCountryID::Random) return "CountrySelectRandomCountryDoubleCheck";
  LogWarn(Format("GetDoubleCheckSelectCountryMsgKey_ error: {0}", id));
  return {};
}

// The deadline is judged when the player confirms, not when the dialog opened.
void CountryEventRegisterHandler::OnNeedSelectCountry_(int index) {
  // The index is taken as the country's id, which relies on CountryEventRegisterPanelBuilder
  // adding its buttons in id order from 0.
  const auto country = static_cast<CountryEventCountryID>(index);
  dialogs_->ShowDoubleCheckDialog(
      {.UseMsgKey = true, .Content = GetDoubleCheckSelectCountryMsgKey(country), .OnClickConfirm = [this, country] {
         if (define_->CanSelectCountry(clock_->GetAccuracyServerTime())) Send_(country);
       }});
}

void CountryEventRegisterHandler::Send_(CountryEventCountryID country) {
  selectCountry_->Send({.CountryID = country}, [this](const SelectCountryResultPackage& answer) { OnAnswer_(answer); });
}

void CountryEventRegisterHandler::OnAnswer_(const SelectCountryResultPackage& answer) {
  if (answer.Result != CallResult::kSuccess) {
    return dialogs_->ShowSimpleDialog(
        {.Content = Format("{0}: {1}", texts_->GetTextByKey("CountryFailedToSelectCountry"), answer.Result)});
  }
  // The rewards' flow starts before the callback, since the facade's callback closes the event's
  // screens and loads them anew. An answer without rewards skips the flow.
  if (!answer.SelectRewards.empty()) performance_->StartFlow(answer.SelectRewards);
  onRegisteredEvent_();
}

// The id is the define's season, so the panel shows at most once a season while the reward waits.
void CountryEventSeasonEndResultHandler::CheckHasSeasonEndReward() {
  const int64_t seasonID = define_->GetSeasonID();
  if (!pending_->HasPendingReward() || seen_->HasSeen(seasonID)) return;
  // Recorded on showing, not on claiming: the panel's claim button only closes it, and the reward
  // stays claimable through OpenPendingRewardPanel. Without a pending reward nothing is recorded,
  // so one that turns up later in the season still shows the panel.
  seen_->RecordSeenSeasonID(seasonID);
  result_->RegisterOnNeedClaim([this] { CloseCountryEventSeasonEndResultPanel(); });
  result_->OpenPanel();
}

void CountryEventSeasonEndResultHandler::OpenPendingRewardPanel() {
  seasonReward_->RegisterOnNeedClaimReward([this] { Claim_(); });
  seasonReward_->SetEndTime(define_->GetSeasonEndTime());
  seasonReward_->SetAwardDefines(pending_->GetAllRewards());
  seasonReward_->OpenPanel();
}

void CountryEventSeasonEndResultHandler::Claim_() {
  claim_->Send({}, [this](const ClaimCountryEventPendingRewardResultPackage& answer) { OnClaimAnswer_(answer); });
}

void CountryEventSeasonEndResultHandler::OnClaimAnswer_(const ClaimCountryEventPendingRewardResultPackage& answer) {
  // A refusal may be of a claim whose answer was lost: what the server holds now decides the button and the dot.
  if (answer.Result != CallResult::kSuccess) {
    dialogs_->ShowSimpleDialog({.Content = Format("{0}: {1}", texts_->GetTextByKey("GetFailed"), answer.Result)});
    // The button and the dot wait for the end of this read, so the callback is registered before
    // Execute.
    getPendingReward_->RegisterOnEndOfExecuted([this] {
      banner_->RefreshHasRewardButton();
      onNeedRefreshRedDot_();
    });
    return getPendingReward_->Execute();
  }
  // Marked first, because the refreshes below read whether a reward is still pending.
  pending_->SetPendingRewardClaimed();
  performance_->StartFlow(answer.Awards);
  banner_->RefreshHasRewardButton();
  onNeedRefreshRedDot_();
}

void CountryCalculateResultEndHandler::OnCalculateResultEnd() {
  define_->ForceUpdate();
  ranking_->ForceUpdate();
  lastSeason_->ForceUpdate();
  // Comes last: the facade answers it by reading the event again, which must find the three
  // updates already forced.
  onNeedRefresh_();
}

void CountryEventUILoader::Load(Callback<> onLoadedEvent) {
  MultiLoader loader;
  // The rule view isn't among these; its presenter loads it on opening.
  for (ILoadable* view :
       std::initializer_list<ILoadable*>{&*banner_, &*register_, &*boards_, &*prevSeason_, &*rewards_, &*seasonEnd_}) {
    // Only a view still to be created is told to hide, so one that exists keeps its state.
    if (!view->IsViewInstantiated()) view->SetHideOnLoadEnd();
    loader.Add(*view);
  }
  loader.Load(std::move(onLoadedEvent));
}

}  // namespace zandrel
