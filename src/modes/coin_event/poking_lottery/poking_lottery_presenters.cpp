/*
 * Fills the view from the builder, the parser and the draw info, and passes a tap on to the facade
 * only when it may be acted on. The facade shuts and opens the actions around its requests, and
 * actionsEnabled_ remembers which holds. All delays, from the countdown to the flips, run on one
 * eventInvoker_, so OnUpdate must be called for them to pass, and closing the panel drops them
 * together.
 */
#include "modes/coin_event/poking_lottery/poking_lottery_presenters.h"

#include "app/model/account_info.h"
#include "app/model/currencies.h"
#include "app/model/time_unit_parser.h"
#include "engine/base/checked.h"
#include "engine/base/log.h"
#include "framework/localization/localization.h"
#include "rewards/common_award_observer.h"
#include "ui/dialogs/dialog_observer.h"

namespace zandrel {
namespace {

constexpr float kTimeRefreshSeconds = 1;

}  // namespace

void PokingLotteryPresenter::SetUp() {
  view_->RegisterOnNeedClosePanel({this, &PokingLotteryPresenter::ClosePanel_});
  view_->RegisterOnNeedDrawCard({this, &PokingLotteryPresenter::OnNeedDrawCard_});
}

void PokingLotteryPresenter::OpenPanel() {
  // Without this, opening an already open panel would leave two countdowns and two closing timers
  // running.
  eventInvoker_.CancelAllInvoke();
  eventInvoker_.Invoke(this, &PokingLotteryPresenter::ClosePanel_, builder_->GetEventEndSeconds_());
  RefreshTime_();
  view_->SetCurrencySprite(currencies_->GetCurrencyIcon(CommonAwardType::EventCoin));
  // The cards are built before Refresh, which puts drawn awards only on cards that the view has.
  view_->BuildRewardCardViews();
  RefreshSpecialRewardViews();
  Refresh();
  // The flag may still be false from a panel that closed during a flip, as closing cancels the
  // callback that leads to opening the actions again.
  EnableAction();
  view_->Show();
}

bool PokingLotteryPresenter::IsOpen() const { return view_->IsActive(); }

// A card flipping, or the rewards playing, ends with a read and a refresh of its own.
void PokingLotteryPresenter::ShowAsRead() {
  if (!actionsEnabled_) return;
  view_->BuildRewardCardViews();
  RefreshSpecialRewardViews();
  Refresh();
  // The flag is already true here, so only the view, with its cards just built, needs telling.
  view_->EnableAllActions();
}

void PokingLotteryPresenter::RefreshTime_() {
  view_->UpdateRemainTime(units_->ParseDefaultTime(ToInt(builder_->GetEventEndSeconds_())));
  // Each run books the next, so the countdown goes on until CancelAllInvoke.
  eventInvoker_.Invoke(this, &PokingLotteryPresenter::RefreshTime_, kTimeRefreshSeconds);
}

// A card shows its award and keeps to itself: a tap on it is a tap on the card.
Object& PokingLotteryPresenter::RewardObject_(const AwardDefine& award, bool keepOwnClick) {
  return keepOwnClick ? awards_->GetInteractiveAwardObject(award) : awards_->GetInteractiveAwardObject(award, [] {});
}

void PokingLotteryPresenter::Refresh() {
  const PokingLotteryDrawCountData counts = parser_->BuildDrawCountData();
  PokingLotteryViewData data{.HoldedEventCoin = account_->CurrentEventCoins,
                             .RemainTimeTitle = texts_->GetTextByKey("ActivityTimeLeft"),
                             .DrawCountTitle = counts.Title,
                             .DrawCount = counts.DrawCount,
                             .Progress = counts.Progress,
                             .SpecialRewardTitle = texts_->GetTextByKey("PokingLotteryFollowingRewardsInfo"),
                             .ChangeRewardsAfterGotSpecialReward = texts_->GetTextByKey("PokingLotteryChangeRoundInfo"),
                             .DrawSpentCoinTitle = texts_->GetTextByKey("PokingLotteryOneDrawCosts"),
                             .DrawSpentCoin = info_->GetDrawSpentCoins(),
                             .CanPay = builder_->IsEventCoinEnoughToDraw()};
  for (int i = 0; i < Count(counts.Rewards); ++i) {
    const PokingLotteryMilestone& milestone = counts.Rewards[i];
    // The tap carries the milestone's index, not its draw count, because claiming in order is
    // checked by index; the count is looked up just before the request.
    data.Rewards.push_back({milestone.TargetCount, milestone.ClaimState, milestone.AwardDefine,
                            [this, i] { OnNeedClaimDrawCountReward_(i); }});
  }
  view_->SetData(data);
  for (const PokingLotteryDrawnRewardData& card : builder_->GetDrawnRewardCardDatas()) {
    // A drawn card that the grid lacks is logged and passed over, so the other cards still show.
    if (!view_->HasCard(card.CardIndex)) {
      LogError(Format("The grid has no card {0}", card.CardIndex));
      continue;
    }
    view_->SetDrawnRewardView(card.CardIndex, RewardObject_(card.Reward));
  }
}

void PokingLotteryPresenter::RefreshSpecialRewardViews() {
  std::vector<Object*> rewards;
  for (const AwardDefine& award : builder_->GetSpecialRewards()) rewards.push_back(&RewardObject_(award, true));
  view_->SetSpecialRewardViews(rewards);
}

void PokingLotteryPresenter::FlipCard(int cardIndex, const PurchasePackDefine& packDefine) {
  view_->FlipCard(cardIndex, RewardObject_(PokingLotteryBuilder::ConverToFlipCardRewardData(packDefine)));
  // The callback is looked up when the delay ends, not now, so whichever is registered by then is
  // the one that runs.
  eventInvoker_.Invoke([this] { onFlipCardEndedEvent_(); }, view_->GetFlipCardDuration());
}

// Three stages: every card hides, the new round is filled in once the hiding time is over, then
// the cards come back one after another. The draw info must have been read before the second
// stage, since Refresh only shows what the model holds.
void PokingLotteryPresenter::PlaySwitchAllCardsAnimation() {
  view_->PlayHideAllCardsAnimatiom();
  eventInvoker_.Invoke(
      [this] {
        Refresh();
        const int cards = view_->GetRewardCardsNumber();
        const float spacing = view_->GetShowCardSpacingSeconds();
        // With 9 cards, a spacing of 0.1 and a show time of 0.5, the last card starts at 0.8 and
        // is done at 1.3; the end event comes at 1.4, one spacing later.
        eventInvoker_.Invoke([this] { onSwitchAllCardsAnimationEndedEvent_(); },
                             view_->GetShowCardDuration() + spacing * static_cast<float>(cards));
        for (int i = 0; i < cards; ++i) {
          eventInvoker_.Invoke([this, i] { view_->PlayShowCardAnimatiom(i); }, spacing * static_cast<float>(i));
        }
      },
      view_->GetHideCardDuration());
}

void PokingLotteryPresenter::EnableAction() {
  actionsEnabled_ = true;
  view_->EnableAllActions();
}

// The flag changes together with the view, and the tap handlers check it themselves, so a tap that
// still arrives starts no second request.
void PokingLotteryPresenter::DisableAction() {
  actionsEnabled_ = false;
  view_->DisableAllActions();
}

void PokingLotteryPresenter::OnNeedDrawCard_(int cardIndex) {
  if (!actionsEnabled_) return;
  // The same check that sets CanPay in Refresh, made again at the tap on the current balance, so a
  // draw that can't be paid is told without asking the server.
  if (!builder_->IsEventCoinEnoughToDraw()) {
    return dialogs_->ShowPopMsgDialog({.UseMsgKey = true, .Content = "ActivityNotEnoughActivityCoins"});
  }
  onNeedDrawCardEvent_(cardIndex);
}

// With every milestone claimed there is none to claim, and the tap does nothing.
void PokingLotteryPresenter::OnNeedClaimDrawCountReward_(int index) {
  if (!actionsEnabled_) return;
  const std::optional<int> claimable = parser_->GetCanClaimDrawCountIndex_();
  if (!claimable) return;
  // If index 0 is next in order, a tap on index 1 gets the message and sends nothing.
  if (*claimable != index) return dialogs_->ShowSimpleDialog({.UseMsgKey = true, .Content = "PleaseClaimByOrder"});
  onNeedClaimDrawCountRewardEvent_(parser_->GetRewardDrawCount(index));
}

// Runs on the player's close and when the event's time is up. The timers go first, so that no flip
// or refresh booked earlier reaches cards that are destroyed below; the lobby is told last, once
// the panel is gone.
void PokingLotteryPresenter::ClosePanel_() {
  eventInvoker_.CancelAllInvoke();
  view_->Hide();
  view_->DestroyAllSpecialRewardsAndRewardCards();
  onPanelClosedEvent_();
}

}  // namespace zandrel
