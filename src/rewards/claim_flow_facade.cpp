/*
 * Steers a claim from the granted groups to the flight of currencies. `granted_` runs through it
 * all: `KeepSkippable_` fills it, fire chests add what they paid, and the end turns it into fly
 * requests. A usual flow plays the skippable groups, then the fire chests until none is left, then
 * refreshes the player's data and tells the scene and the caller. A replay and a flow of held
 * rewards show a list instead of the skippable performances. The groups are kept on file from the
 * start of a usual flow until its performances are over.
 */
#include "rewards/claim_flow_facade.h"

#include <algorithm>

#include "app/claim_reward_performance_observer.h"
#include "engine/base/log.h"
#include "framework/view/view_bindings.h"
#include "rewards/claim/chest_performance.h"
#include "rewards/claim/classification.h"
#include "rewards/claim/fire_chest_performance.h"
#include "rewards/claim/overlays.h"
#include "rewards/claim/refresh_reward_data_handler.h"
#include "rewards/claim/skippable_queue.h"
#include "rewards/model/award_types.h"

namespace zandrel {
namespace {

template <class... Views>
std::vector<const IViewFactory*> FactoriesOf() {
  return {Inject<ILazyViewFactory<Views>>().Get()...};
}

}  // namespace

ControlClaimRewardPerformanceFlowFacade::ControlClaimRewardPerformanceFlowFacade() = default;

std::vector<FlyCurrencyRequest> ControlClaimRewardPerformanceFlowFacade::GetFlyCurrencyDatas(
    const std::vector<PurchasePackDefine>& groups) {
  std::vector<FlyCurrencyRequest> requests;
  // Merges by type, so two awards of 100 and 50 in one currency become one request for 150. A zero
  // amount never makes a request of its own.
  const auto add = [&](FlyingResourceType type, int amount) {
    const auto same = std::ranges::find(requests, type, &FlyCurrencyRequest::Type);
    if (same != requests.end()) {
      same->AddAmount += amount;
    } else if (amount != 0) {
      requests.push_back({type, amount});
    }
  };
  int exchanged = 0;
  for (const AwardDefine& award : RewardDataConverter::CombineToOneChest(groups)) {
    if (CurrencyRewardTypeChecker::IsCurrencyReward(award)) {
      add(CurrencyTypeConverter::ConvertToFlyingResourceType(award.Type()), award.AwardNumber);
    } else {
      exchanged += award.ExchangeCredit;
    }
  }
  // Added after the loop: exchanges of 20 and 30 raise an existing credit request by 50, or make
  // one of 50 if there is none.
  add(FlyingResourceType::Credit, exchanged);
  return requests;
}

std::vector<const IViewFactory*> ControlClaimRewardPerformanceFlowFacade::GetViewFactories() {
  return FactoriesOf<OpenChestAnimView, ClaimItemPerformanceView, ClaimCardPerformanceView, ClaimNewHeroPerformanceView,
                     ChestRewardListView, FireChestView>();
}

void ControlClaimRewardPerformanceFlowFacade::SetUp() {
  record_.WriteDefaultData();
  observer_->RegisterOnStartFlow({this, &ControlClaimRewardPerformanceFlowFacade::StartFlow_});
  observer_->RegisterOnStartFlowOfHeld({this, &ControlClaimRewardPerformanceFlowFacade::StartFlowOfHeld_});
}

void ControlClaimRewardPerformanceFlowFacade::OnUpdate(float deltaTime) {
  opening_->OnUpdate(deltaTime);
  performances_->OnUpdate(deltaTime);
}

void ControlClaimRewardPerformanceFlowFacade::StartReplayNotSeenRewardPerformanceFlow(Callback<> onEnd) {
  // Registered with the observer, so a replay ends through the same call as a usual flow.
  observer_->RegisterOnFlowEndOnce(std::move(onEnd));
  FetchFireChests_([this] {
    KeepSkippable_(record_.GetRewards());
    // With nothing left to list, the replay goes straight to the fire chests instead of opening an
    // empty panel.
    if (granted_.empty()) return PlayUnskippable_();
    list_->OpenPanel(granted_, [this] { PlayUnskippable_(); });
  });
}

void ControlClaimRewardPerformanceFlowFacade::ShowNewHeroes(const std::vector<int>& heroIds, Callback<> onConfirm) {
  list_->OpenNewHeroes(heroIds, std::move(onConfirm));
}

void ControlClaimRewardPerformanceFlowFacade::RegisterOnNeedRefreshLobbyHero(Callback<> action) {
  refresh_->RegisterOnNeedRefreshLobbyHero(std::move(action));
}

void ControlClaimRewardPerformanceFlowFacade::StartFlow_(const std::vector<PurchasePackDefine>& groups) {
  // An empty grant ends at once: nothing is recorded or refreshed, and the scene's `onFlowEnd_`
  // does not run.
  if (groups.empty()) return observer_->InvokeOnFlowEndOnce();
  // Put on file before anything plays, so that an interruption from here on leaves something to
  // replay.
  record_.RecordRewards(groups);
  KeepSkippable_(groups);
  ReportGranted_(granted_);
  const auto play = [this] { skippable_->StartFlow(granted_, [this] { PlayUnskippable_(); }); };
  // Checks `groups`, not `granted_`, from which the unskippable chests are already gone. Without
  // such a group the performances start with no request first.
  if (std::ranges::any_of(groups, PurchasePackDefineParser::IsUnskippable)) {
    FetchFireChests_(play);
  } else {
    play();
  }
}

// A card's performance counts the reward onto the card that the data shows, which holds it already: the list shows the
// rewards alone, and what they changed is read again.
void ControlClaimRewardPerformanceFlowFacade::StartFlowOfHeld_(const std::vector<PurchasePackDefine>& groups) {
  // Unlike `StartFlow_`, this path writes no record and reports no award as granted.
  KeepSkippable_(groups);
  // Marks the kinds stale by hand, since no performance runs here; `readAgain` then requests them.
  for (const PurchasePackDefine& group : granted_)
    refresh_->SetNeedRefresh(static_cast<CommonAwardType>(group.AwardType));
  const auto readAgain = [this] {
    refresh_->StartFlow([this] {
      Guarded([this] { onFlowEnd_(GetFlyCurrencyDatas(granted_)); });
      observer_->InvokeOnFlowEndOnce();
    });
  };
  if (granted_.empty()) return readAgain();
  list_->OpenPanel(granted_, readAgain);
}

void ControlClaimRewardPerformanceFlowFacade::ReportGranted_(const std::vector<PurchasePackDefine>& groups) {
  for (const AwardDefine& award : RewardDataConverter::CombineToOneChest(groups)) onAwardGranted_(award);
}

// A group that cannot be shown is dropped here, or it would stall this flow and every replay of it.
void ControlClaimRewardPerformanceFlowFacade::KeepSkippable_(const std::vector<PurchasePackDefine>& groups) {
  // Replaces what the last flow left, so the fly requests at the end count this flow alone.
  granted_ = groups;
  std::erase_if(granted_, [this](const PurchasePackDefine& group) {
    // Chests stay unless unskippable, as those are played later as fire chests; other groups stay
    // only if a performance can show them.
    return IsChestAward(group.AwardType) ? PurchasePackDefineParser::IsUnskippable(group)
                                         : !performances_->CheckCanPerform(group);
  });
}

void ControlClaimRewardPerformanceFlowFacade::FetchFireChests_(Callback<> next) {
  getFireChests_->RegisterOnEndOfExecuted(std::move(next));
  getFireChests_->Execute();
}

void ControlClaimRewardPerformanceFlowFacade::PlayUnskippable_() {
  // Runs again after each fire chest has paid, and moves on to the end once the count is 0.
  if (fireChests_->GetFireChestCount() == 0) return OnAllPerformanceEnd_();
  preview_->OpenPanel(fireChests_->GetPurchasePackDefines(), true);
  fireChest_->Play([this](const std::vector<PurchasePackDefine>& paid) {
    // Reports only what this chest paid; the earlier awards have been reported already.
    ReportGranted_(paid);
    // Joined to `granted_` so that the currencies from fire chests fly at the end too.
    granted_.insert(granted_.end(), paid.begin(), paid.end());
    PlayUnskippable_();
  });
}

void ControlClaimRewardPerformanceFlowFacade::OnAllPerformanceEnd_() {
  // Cleared only after the last performance; until then an interrupted flow can still be replayed.
  record_.ClearRewards();
  preview_->ClosePanel();
  refresh_->StartFlow([this] {
    Guarded([this] { onFlowEnd_(GetFlyCurrencyDatas(granted_)); });
    observer_->InvokeOnFlowEndOnce();
  });
}

}  // namespace zandrel
