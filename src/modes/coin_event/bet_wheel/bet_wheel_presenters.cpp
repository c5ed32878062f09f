/*
 * Carries the bet wheel's state from the model to the panel. The awards, the betting ratio and the
 * draw button depend on the stake, so opening, a changed stake, a draw and a fresh read of the
 * balances all go through the same refresh. The coins are set apart from it, since a change of
 * stake leaves them alone.
 */
#include "modes/coin_event/bet_wheel/bet_wheel_presenters.h"

#include "app/model/currencies.h"
#include "framework/audio/game_audio.h"
#include "rewards/common_award_observer.h"

namespace zandrel {

std::vector<BetWheelDisplayInfo> BetWheelDisplayInfoBuilder::BuildBetWheelDisplayInfos(
    const std::vector<BetLotSlotDefine>& slots, int currentBetNumber) const {
  std::vector<BetWheelDisplayInfo> infos;
  for (const std::vector<AwardDefine>& awards : BetWheelModel::AwardsAtBet(slots, currentBetNumber)) {
    // The reference holds through the inner loop, as infos grows only at the next slot.
    BetWheelDisplayInfo& info = infos.emplace_back();
    for (const AwardDefine& award : awards) {
      const AwardContentData content = awards_->GetAwardContentData(award);
      using enum CommonAwardType;
      const CommonAwardType type = award.Type();
      const bool isChest = type == Chest || type == AutoChest || type == ChestAccelerator;
      info.RewardInfos.push_back(
          {.AwardSprite = content.AwardIcon, .AwardContent = isChest ? "" : content.AwardMessage, .AwardType = type});
    }
  }
  return infos;
}

void BetWheelPresenter::SetUp() {
  view_->SetUpWheel(*easing_, *sounds_);
  view_->SetLanguageData(model_->GetLanguageData());
  view_->RegisterOnNeedRefreshRemainTimeEvent([this] { view_->SetRemainTime(model_->GetRemainTime()); });
}

void BetWheelPresenter::OpenPanel() {
  BetWheelView& view = *view_;
  view.RegisterOnClickDecBet([this] { ChangeBet_(&BetWheelModel::DecBetIndex); });
  view.RegisterOnClickIncBet([this] { ChangeBet_(&BetWheelModel::IncBetIndex); });
  view.RegisterOnClickMaxBet([this] { ChangeBet_(&BetWheelModel::MaxBet); });
  view.SetCurrencySprite(currencies_->GetCurrencyIcon(CurrencyType::EventCoin));
  view.SetCurrentCoin(model_->GetEventCoin());
  RefreshDrawInfo_();
  view.EnableAllButton();
  view.StartCounting();
  view.Show();
}

void BetWheelPresenter::ClosePanel() {
  view_->StopCounting();
  view_->Hide();
}

void BetWheelPresenter::StartDrawFlow() {
  // The draw flow has read the balances by now, so the coins already show the state after the draw
  // while the wheel still spins.
  view_->SetCurrentCoin(model_->GetEventCoin());
  RefreshDrawInfo_();
  view_->StartDrawFlow(model_->GetDrawSlotId());
}

bool BetWheelPresenter::IsOpen() const { return view_->IsActive(); }

void BetWheelPresenter::ShowAsRead() {
  view_->SetCurrentCoin(model_->GetEventCoin());
  RefreshDrawInfo_();
}

void BetWheelPresenter::ShowDrawAsRead() {
  // Done for a closed panel too, so that its next opening does not start from the old stake.
  model_->ResetBet();
  if (IsOpen()) ShowAsRead();
}

void BetWheelPresenter::RefreshDrawInfo_() {
  view_->SetBetWheelDisplayInfo(builder_->BuildBetWheelDisplayInfos(define_->GetSlots(), model_->CurrentBetNumber()));
  view_->SetBettingRatio(model_->GetBettingRatio());
  view_->SetDrawButton(model_->GetDrawButtonData());
}

// Takes the model's method as a pointer, so the three stake buttons share one path and none can
// skip the refresh.
void BetWheelPresenter::ChangeBet_(void (BetWheelModel::*change)()) {
  (*model_.*change)();
  RefreshDrawInfo_();
}

}  // namespace zandrel
