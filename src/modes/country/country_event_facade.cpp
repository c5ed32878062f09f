#include "modes/country/country_event_facade.h"

#include <algorithm>

#include "app/cooling_store_observer.h"
#include "app/model/game_clock.h"
#include "battle/model/poker/rank_class.h"
#include "framework/localization/localization.h"
#include "framework/view/view_bindings.h"
#include "heroes/model/hero_looks.h"
#include "modes/contest/widgets/calculating_panel.h"
#include "modes/country/boards/last_season_presenter.h"
#include "modes/country/boards/ranking_boards_presenter.h"
#include "modes/country/button/lobby_button_presenter.h"
#include "modes/country/country_event_handlers.h"
#include "modes/country/reward_list/reward_list_presenter.h"
#include "modes/country/rules/rule_presenter.h"
#include "social/identity/player_identity_facade.h"

namespace zandrel {

CountryEventFacade::CountryEventFacade() = default;

void CountryEventFacade::SetUp() {
  lobbyButton_->RegisterOnNeedOpenCountryEvent([this] { LoadUI_(); });
}

void CountryEventFacade::RegisterOnNeedOpenPlayerIdentity(const Callback<const std::string&>& action) {
  boards_->RegisterOnNeedOpenPlayerIdentity(action);
  prevSeason_->RegisterOnNeedOpenPlayerIdentity(action);
}

void CountryEventFacade::RefreshLobbyButton() {
  eventInvoker_.CancelAllInvoke();
  RefreshLobbyButton_();
}

void CountryEventFacade::OnUpdate(float deltaTime) {
  scheduler_->OnUpdate(deltaTime);
  eventInvoker_.OnUpdate(deltaTime);
  banner_->OnUpdate(deltaTime);
  register_->OnUpdate(deltaTime);
}

void CountryEventFacade::RefreshLobbyButton_() {
  lobbyButton_->ClosePanel();
  RefreshData_([this] { OnRefreshLobbyButtonEnd_(); });
}

void CountryEventFacade::RefreshData_(Callback<> onEnd) {
  refresher_->RegisterOnRefreshEnd(std::move(onEnd));
  refresher_->Refresh(isOpening_);
}

void CountryEventFacade::OnRefreshLobbyButtonEnd_() {
  if (!define_->IsDefineExpired(clock_->GetAccuracyServerTime())) expiredDefine_.Record(false);
  RefreshLobbyButtonDirectly_();
  StartScheduler_();
}

void CountryEventFacade::RefreshLobbyButtonDirectly_() {
  if (define_->IsSeasonStart(clock_->GetAccuracyServerTime())) return lobbyButton_->OpenPanel();
  lobbyButton_->ClosePanel();
}

void CountryEventFacade::StartScheduler_() {
  scheduler_->RegisterOnSeasonStart([this] { OnSeasonStart_(); });
  scheduler_->RegisterOnSeasonEnd([this] { OnSeasonEnd_(); });
  scheduler_->RegisterOnCalculateResultEnd([this] { OnCalculateResultEnd_(); });
  scheduler_->Start(isOpening_);
}

void CountryEventFacade::LoadUI_() {
  loader_->Load([this] { OnUILoaded_(); });
}

void CountryEventFacade::OnUILoaded_() {
  isOpening_ = true;
  RefreshData_([this] { SelectOpenPanel_(); });
}

// Between the season's end and its results only the calculating panel shows, and the event counts as closed.
void CountryEventFacade::SelectOpenPanel_() {
  if (!define_->IsDefineExpired(clock_->GetAccuracyServerTime())) expiredDefine_.Record(false);
  if (define_->IsSeasonEnd(clock_->GetAccuracyServerTime())) {
    Close_();
    calculating_->OpenPanel("CountryEventTitle");
  } else {
    Open_();
  }
  RefreshLobbyButtonDirectly_();
}

void CountryEventFacade::Open_() {
  OpenBanner_();
  OpenMainPanel_();
  seasonEnd_->CheckHasSeasonEndReward();
  StartScheduler_();
}

void CountryEventFacade::OpenBanner_() {
  banner_->RegisterOnNeedOpenStore([this] { OpenStore_(); });
  banner_->RegisterOnNeedOpenPrevSeasonRankingBoard([this] { OpenPrevSeasonRankingBoard_(); });
  banner_->RegisterOnNeedOpenRankingReward([this] { OpenRankingReward_(); });
  banner_->RegisterOnNeedOpenRule([this] { OpenRule_(); });
  banner_->RegisterOnNeedOpenPendingReward([this] { OpenPendingRewardPanel_(); });
  banner_->OpenPanel();
}

void CountryEventFacade::OpenStore_() { store_->OpenCoolingStore(CoolingStoreType::CountryEvent); }

void CountryEventFacade::OpenPrevSeasonRankingBoard_() { prevSeason_->OpenPanel(); }

void CountryEventFacade::OpenRankingReward_() { rewardList_->OpenPanel(); }

void CountryEventFacade::OpenRule_() { rule_->OpenPanel(); }

void CountryEventFacade::OpenPendingRewardPanel_() {
  seasonEnd_->RegisterOnNeedRefreshRedDot([this] { RefreshLobbyButtonDirectly_(); });
  seasonEnd_->OpenPendingRewardPanel();
}

void CountryEventFacade::OpenMainPanel_() {
  if (state_->IsRegistered()) {
    boards_->RegisterOnNeedClose([this] { Close_(); });
    return boards_->OpenPanel();
  }
  register_->RegisterOnRegistered([this] {
    getRanking_->ForceUpdate();  // Its answer knew no country of the player's.
    Refresh_();
  });
  register_->RegisterOnNeedClose([this] { Close_(); });
  register_->Open();
}

void CountryEventFacade::Close_() {
  CloseScreens_();
  StartScheduler_();
}

void CountryEventFacade::CloseScreens_() {
  banner_->ClosePanel();
  boards_->ClosePanel();
  prevSeason_->ClosePanel();
  rewardList_->ClosePanel();
  calculating_->ClosePanel();
  rule_->ClosePanel();
  register_->Close();
  seasonEnd_->CloseCountryEventSeasonEndResultPanel();
  isOpening_ = false;
}

void CountryEventFacade::ShowAsRead() {
  getRanking_->ForceUpdate();  // Its answer may know no country of the player's.
  Refresh_();
}

// The scheduler stays stopped through the reload, which starts it again on the new data.
void CountryEventFacade::Refresh_() {
  scheduler_->Stop();
  if (!isOpening_) return RefreshLobbyButton_();
  CloseScreens_();
  LoadUI_();
}

// A define that is already past its results' end would be asked for again at once, for ever, as while the server's
// clock lags the game's: it is asked for again once its cool-down is over, meanwhile checked at the closed check's
// pace, and the lobby button stays for as long as the season that it gives has begun.
void CountryEventFacade::OnCalculateResultEnd_() {
  scheduler_->Stop();
  if (expiredDefine_.MayAskAgain()) return ReloadExpired_();
  eventInvoker_.Invoke(this, &CountryEventFacade::OnCalculateResultEnd_, CountryEventScheduler::kCheckCdSecWhenClose);
}

void CountryEventFacade::ReloadExpired_() {
  expiredDefine_.Record(true);  // Until a define comes that isn't.
  calculateResultEnd_->RegisterOnNeedRefresh([this] { Refresh_(); });
  calculateResultEnd_->OnCalculateResultEnd();
}

}  // namespace zandrel
