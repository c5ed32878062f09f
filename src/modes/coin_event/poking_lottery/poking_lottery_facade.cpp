/*
 * Joins the panel to the server's steps. A draw runs from the tap through the answer, the flip and
 * a read of the balance to the reward flow, which reads the draw info again while the rewards
 * play; a milestone goes from its answer straight to that flow. The panel's actions are shut while
 * a request is out, and isNeedPlaySwitchAllCardsAnimation_ carries the end of a round from the
 * draw's answer to the end of the performance.
 */
#include "modes/coin_event/poking_lottery/poking_lottery_facade.h"

#include "engine/base/log.h"
#include "modes/coin_event/poking_lottery/poking_lottery_presenters.h"
#include "ui/dialogs/dialog_observer.h"

namespace zandrel {

void PokingLotteryFacade::SetUp() {
  presenter_->SetUp();
  presenter_->RegisterOnNeedClaimDrawCountReward({this, &PokingLotteryFacade::OnNeedClaimDrawCountReward_});
  presenter_->RegisterOnNeedDrawCard({this, &PokingLotteryFacade::OnNeedDrawCard_});
  presenter_->RegisterOnPanelClosed([this] { onNeedRefreshLobbyEventsButtonEvent_(); });
}

// The award define is read first, and only if the kept one won't do; the draw info is read at each
// opening, and the panel opens once that read ends.
void PokingLotteryFacade::OpenPanel() {
  const auto open = [this] {
    getDrawInfo_->RegisterOnEndOfExecuted([this] { presenter_->OpenPanel(); });
    getDrawInfo_->Execute();
  };
  if (!record_->IsNeedGetDefine()) return open();
  getDefine_->RegisterOnEndOfExecuted(open);
  getDefine_->Execute();
}

void PokingLotteryFacade::ShowAsRead() {
  if (!presenter_->IsOpen()) return;
  readDrawInfoAgain_->RegisterOnEndOfExecuted([this] {
    // Checked again because the panel may have closed while the read was under way.
    if (presenter_->IsOpen()) presenter_->ShowAsRead();
  });
  readDrawInfoAgain_->Execute();
}

void PokingLotteryFacade::OnUpdate(float deltaTime) { presenter_->OnUpdate(deltaTime); }

void PokingLotteryFacade::OnNeedDrawCard_(int cardIndex) {
  presenter_->DisableAction();
  draw_->RegisterOnReceive([this, cardIndex](const DrawPokingLotteryAwardResultPackage& answer) {
    // A draw that the server turns down, as for want of coins, is told; it is no fault of the game's.
    if (answer.Result != DrawPokingLotteryAwardResult::Succeed) {
      presenter_->EnableAction();
      return dialogs_->ShowSimpleDialog({.UseMsgKey = true, .Content = "GetFailed"});
    }
    // Copied, since the callbacks below run after this answer's handler has returned.
    const std::vector<PurchasePackDefine> rewards = answer.Awards;
    const auto claim = [this, rewards] {
      currency_->RegisterOnEndOfExecuted([this, rewards] { StartReceivedRewardFlow_(rewards); });
      currency_->Execute();
    };
    // Set before the check for an empty answer, so that a special award without a card to flip
    // still ends the round.
    isNeedPlaySwitchAllCardsAnimation_ = answer.IsSpecialAward;
    // An answer without its card's award flips nothing, and still pays.
    if (rewards.empty()) {
      LogError("The draw brought no award to show on its card");
      return claim();
    }
    presenter_->RegisterOnFlipCardEnded(claim);
    presenter_->FlipCard(cardIndex, rewards.front());
  });
  draw_->RegisterOnFailOfExecuted([this] { presenter_->EnableAction(); });
  draw_->Send(cardIndex);
}

void PokingLotteryFacade::OnNeedClaimDrawCountReward_(int drawCount) {
  presenter_->DisableAction();
  claim_->RegisterOnReceive([this](const ClaimPokingDrawCountAwardResultPackage& answer) {
    presenter_->EnableAction();
    if (answer.Result != ClaimPokingDrawCountAwardResult::Succeed) {
      return dialogs_->ShowSimpleDialog({.UseMsgKey = true, .Content = "GetFailed"});
    }
    StartReceivedRewardFlow_(answer.Awards);
  });
  claim_->RegisterOnFailOfExecuted([this] { presenter_->EnableAction(); });
  claim_->Send(drawCount);
}

void PokingLotteryFacade::StartReceivedRewardFlow_(const std::vector<PurchasePackDefine>& rewards) {
  presenter_->DisableAction();
  getDrawInfo_->RegisterOnEndOfExecuted([this] {
    presenter_->RefreshSpecialRewardViews();
    // At the end of a round the grid keeps its old cards for now; PlaySwitchAllCardsAnimation
    // refreshes them once they are hidden, and the actions open after it.
    if (isNeedPlaySwitchAllCardsAnimation_) return;
    presenter_->Refresh();
    presenter_->EnableAction();
  });
  getDrawInfo_->Execute();
  performance_->RegisterOnFlowEndOnce({this, &PokingLotteryFacade::OnRewardPerformanceEnded_});
  performance_->StartFlow(rewards);
}

void PokingLotteryFacade::OnRewardPerformanceEnded_() {
  // Reads the flag and clears it in one step, so the next reward flow does not switch the cards
  // again.
  if (!std::exchange(isNeedPlaySwitchAllCardsAnimation_, false)) return;
  presenter_->RegisterOnSwitchAllCardsAnimationEnded_([this] { presenter_->EnableAction(); });
  presenter_->PlaySwitchAllCardsAnimation();
}

}  // namespace zandrel
