/*
 * Turns the award definitions, the draw state and the account's coins into what the box lottery's
 * view shows. The state package is read afresh in each method, so a caller has it received first
 * and then asks for a rebuild. OpenPanel fills the view and starts a countdown that re-arms itself
 * until ClosePanel cancels it; showing the panel is a separate call. OnUpdate drives both the
 * countdown and the view's performances.
 */
#include "modes/coin_event/box_lottery/box_lottery_presenters.h"

#include "app/model/account_info.h"
#include "app/model/currencies.h"
#include "app/model/game_clock.h"
#include "app/model/time_unit_parser.h"
#include "engine/base/checked.h"
#include "engine/base/log.h"
#include "framework/audio/game_audio.h"
#include "framework/localization/localization.h"
#include "framework/text/format.h"
#include "store/chests/chest_facade.h"
#include "ui/dialogs/dialog_observer.h"

namespace zandrel {
namespace {

constexpr float kTimeRefreshSeconds = 1;

}  // namespace

// Slots count from 1 and boxes from 0. On a board of 26, drawn slots {3, 30} tick index 2 and log
// slot 30, as index 29 does not exist. A slot listed twice just sets the same flag again.
std::vector<BoxLotteryRewardViewData> BoxLotteryRewardDataBuilder::BuildBoxLotteryRewardViewData(
    bool isReplacedAward, const std::vector<AwardSet>& awardSets, const std::vector<int>& drawnSlots) {
  std::vector<BoxLotteryRewardViewData> boxes;
  for (const AwardSet& set : BoardSets(isReplacedAward, awardSets)) boxes.push_back({set.AwardDefine, false});
  for (const int slot : drawnSlots) {
    if (!HasIndex(boxes, slot - 1)) {
      LogError(Format("The board has no slot {0}", slot));
      continue;
    }
    boxes[slot - 1].isClaimed = true;
  }
  return boxes;
}

void BoxLotteryPresenter::SetUp() {
  view_->SetUpPerformer(*sounds_);
  view_->RegisterCloseBtn({this, &BoxLotteryPresenter::ClosePanel});
  view_->RegisterCloseMiniChest([this] { chests_->HideMiniChestInfo(); });
}

void BoxLotteryPresenter::SetSprites(const Sprite& background) {
  view_->SetBackgroundSprite(background);
  view_->SetCurrencySprite(currencies_->GetCurrencyIcon(CommonAwardType::EventCoin));
}

// Needs the definitions and the draw state already received, as the cost, the end time and the
// board all come from them.
void BoxLotteryPresenter::OpenPanel(int eventId) {
  const GetLittleMaryDrawStateResultPackage& state = state_->GetPackage();
  RefreshCurrency();
  view_->SetTitle(titles_->GetBoxLotteryTitle(eventId));
  view_->SetText({.BarTitle = texts_->GetTextByKey("PokingLotteryNumberDraws"),
                  .TimeTitle = texts_->GetTextByKey("ActivityTimeLeft"),
                  .EventRule = texts_->GetTextByKey("BoxLotteryRule"),
                  .CloseBtnText = texts_->GetTextByKey("ActivityLeaveButton")});
  RefreshTime_();
  view_->SetCurrencyCost(state.DrawSpentCoins);
  view_->BuildBox(BoxLotteryRewardDataBuilder::BuildBoxLotteryRewardViewData(
      state.ReplacedAward, define_->GetAwardSets(), state.DrawnSlots));
}

bool BoxLotteryPresenter::IsOpen() const { return view_->IsActive(); }

// The countdown is left alone: it is already running and takes the end time from the package at
// its next tick.
void BoxLotteryPresenter::ShowAsRead() {
  const GetLittleMaryDrawStateResultPackage& state = state_->GetPackage();
  RefreshCurrency();
  view_->SetCurrencyCost(state.DrawSpentCoins);
  view_->BuildBox(BoxLotteryRewardDataBuilder::BuildBoxLotteryRewardViewData(
      state.ReplacedAward, define_->GetAwardSets(), state.DrawnSlots));
}

// The cost is white when the coins cover it, equality included, and red otherwise: 50 coins
// against a cost of 60 give the colour (1, 0, 0, 1).
void BoxLotteryPresenter::RefreshCurrency() {
  const int coins = account_->CurrentEventCoins;
  view_->SetCurrency(coins);
  const bool affordable = coins >= state_->GetPackage().DrawSpentCoins;
  view_->SetCurrencyCostColor(1, affordable ? 1.f : 0.f, affordable ? 1.f : 0.f, 1);
}

void BoxLotteryPresenter::RefreshTime_() {
  view_->SetTimer(units_->ParseDefaultTime(clock_->GetRemainSecondWithServerTime(state_->GetPackage().EndTime)));
  // Cancelling first keeps a single tick pending, even when OpenPanel runs again while the
  // countdown is going.
  eventInvoker_.CancelAllInvoke();
  eventInvoker_.Invoke(this, &BoxLotteryPresenter::RefreshTime_, kTimeRefreshSeconds);
}

// Milestones, states and slots run in parallel by index. If 5 and 10 are both claimable, 5 gets
// the claim and 10 the dialog that asks for order; a slot in another state gets no action.
void BoxLotteryPresenter::BuildProgress(const Callback<int>& onClaim) {
  const GetLittleMaryDrawStateResultPackage& state = state_->GetPackage();
  std::vector<int> targets;
  for (const DrawCountAwardDefine& milestone : define_->GetDrawCountAwardDefines())
    targets.push_back(milestone.DrawCount);
  const std::vector<NoviceLoginAwardClaimState> states =
      MilestoneStates(targets, state.ClaimedDrawCountAwardID, state.DrawCount);
  std::vector<NoviceLoginAwardData> slots;
  bool firstClaimable = true;
  for (int i = 0; i < Count(targets); ++i) {
    NoviceLoginAwardData& slot = slots.emplace_back(
        NoviceLoginAwardData{targets[i], states[i], define_->GetDrawCountAwardDefines()[i].AwardDefine, {}});
    if (states[i] != NoviceLoginAwardClaimState::CanClaim) continue;
    // The exchange yields true just once, for the first claimable milestone, and false from then
    // on.
    if (std::exchange(firstClaimable, false)) {
      // The target is captured by value because `targets` ends with this method, while the click
      // comes later. IsPerforming is asked at the click, so a slot built before a draw is still
      // held back during it.
      slot.OnClaim = [this, onClaim, target = targets[i]] {
        if (!view_->IsPerforming()) onClaim(target);
      };
    } else {
      slot.OnClaim = [this] {
        if (!view_->IsPerforming()) dialogs_->ShowSimpleDialog({.UseMsgKey = true, .Content = "PleaseClaimByOrder"});
      };
    }
  }
  view_->BuildProgressBar(state.DrawCount, targets);
  view_->BuildProgressSlots(slots);
}

// The replacement board, every box closed.
void BoxLotteryPresenter::PerformChangeBox() {
  // Passes true rather than the state's own flag, so the new board does not depend on the
  // refreshed state having arrived.
  view_->PerformChangeBox(
      BoxLotteryRewardDataBuilder::BuildBoxLotteryRewardViewData(true, define_->GetAwardSets(), {}));
}

void BoxLotteryPresenter::ClosePanel() {
  // Without this the countdown would go on re-arming itself behind the hidden panel.
  eventInvoker_.CancelAllInvoke();
  view_->Hide();
}

void BoxLotteryPresenter::OnUpdate(float deltaTime) {
  eventInvoker_.OnUpdate(deltaTime);
  view_->OnUpdate(deltaTime);
}

}  // namespace zandrel
