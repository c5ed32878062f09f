#include "modes/coin_event/bet_wheel/bet_wheel_facade.h"

#include "app/model/currencies.h"
#include "framework/audio/game_audio.h"
#include "framework/localization/localization.h"
#include "net/protocols/common/call_result.h"
#include "rewards/common_award_observer.h"
#include "ui/dialogs/dialog_observer.h"

namespace zandrel {

std::vector<BetWheelDisplayInfo> BetWheelDisplayInfoBuilder::BuildBetWheelDisplayInfos(
    const std::vector<BetLotSlotDefine>& slots, int currentBetNumber) const {
  std::vector<BetWheelDisplayInfo> infos;
  for (const std::vector<AwardDefine>& awards : BetWheelModel::AwardsAtBet(slots, currentBetNumber)) {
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
  view_->SetCurrentCoin(model_->GetEventCoin());
  RefreshDrawInfo_();
  view_->StartDrawFlow(model_->GetDrawSlotId());
}

void BetWheelPresenter::RefreshDrawInfo_() {
  view_->SetBetWheelDisplayInfo(builder_->BuildBetWheelDisplayInfos(define_->GetSlots(), model_->CurrentBetNumber()));
  view_->SetBettingRatio(model_->GetBettingRatio());
  view_->SetDrawButton(model_->GetDrawButtonData());
}

void BetWheelPresenter::ChangeBet_(void (BetWheelModel::*change)()) {
  (*model_.*change)();
  RefreshDrawInfo_();
}

void DrawBetWheelAwardFlowHandler::StartDrawFlow() {
  presenter_->DisableAllButton();
  draw_->RegisterOnEndOfExecuted({this, &DrawBetWheelAwardFlowHandler::OnDrawAnswer_});
  draw_->RegisterOnFailOfExecuted([this] { presenter_->EnableAllButton(); });
  draw_->Execute();
}

void DrawBetWheelAwardFlowHandler::OnDrawAnswer_(int result) {
  currency_->RegisterOnEndOfExecuted([this, result] { Continue_(result); });
  currency_->Execute();
}

void DrawBetWheelAwardFlowHandler::Continue_(int result) {
  if (result != CallResult::kSuccess) {
    presenter_->EnableAllButton();
    return dialogs_->ShowSimpleDialog({.Content = DrawRefusalText(*texts_, result)});
  }
  presenter_->RegisterOnWheelStopEvent({this, &DrawBetWheelAwardFlowHandler::Claim_});
  presenter_->StartDrawFlow();
}

void DrawBetWheelAwardFlowHandler::Claim_() {
  performance_->RegisterOnFlowEndOnce([this] { presenter_->EnableAllButton(); });
  performance_->StartFlow(answer_->GetPackage().AppliedAwards);
}

void BetWheelFacade::OpenPanel() {
  if (!parser_->IsCoinEventActive()) {
    return dialogs_->ShowSimpleDialog({.UseMsgKey = true, .Content = "EventNotExist"});
  }
  getDefine_->RegisterOnEndOfExecuted({this, &BetWheelFacade::OnDefine_});
  getDefine_->Execute();
}

void BetWheelFacade::OnDefine_() {
  if (!define_->NeedToCheckIfRegistered()) return Open_();
  getRegistered_->RegisterOnEndOfExecuted([this](bool answered) {
    if (!answered) return dialogs_->ShowSimpleDialog({.UseMsgKey = true, .Content = "EventErrorMsg"});
    if (registered_->AlreadyRegister()) return Open_();
    OpenRanking_();
  });
  getRegistered_->Execute();
}

void BetWheelFacade::Open_() {
  presenter_->RegisterOnClickExit({this, &BetWheelFacade::Close_});
  presenter_->RegisterOnClickRank({this, &BetWheelFacade::OpenRanking_});
  presenter_->RegisterOnClickDrawButton([this] { flow_->StartDrawFlow(); });
  presenter_->OpenPanel();
}

void BetWheelFacade::OpenRanking_() { onOpenWebPage_(define_->GetRankingBoardURL()); }

void BetWheelFacade::Close_() {
  presenter_->ClosePanel();
  onNeedRefreshEventButton_();
}

void BetWheelFacade::OnUpdate(float deltaTime) {
  flow_->OnUpdate(deltaTime);
  presenter_->OnUpdate(deltaTime);
}

}  // namespace zandrel
