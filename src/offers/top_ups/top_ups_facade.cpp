#include "offers/top_ups/top_ups_facade.h"

#include "app/claim_reward_performance_observer.h"
#include "app/model/game_clock.h"
#include "app/model/time_unit_parser.h"
#include "framework/localization/localization.h"
#include "heroes/hero_card_detail_observer.h"
#include "heroes/model/hero_parser.h"
#include "heroes/model/hero_skins.h"
#include "net/protocols/common/call_result.h"
#include "offers/top_ups/top_up_views.h"
#include "rewards/common_award_observer.h"
#include "ui/dialogs/dialog_observer.h"
#include "ui/pages/scrolling_screen_presenter.h"
#include "ui/touch/touch_screen.h"

namespace zandrel {

void FirstTopUpFacade::SetUp() {
  panel_->RegisterOnClickCloseButton([this] { panel_->Hide(); });
  panel_->RegisterOnClickPreviewHero({this, &FirstTopUpFacade::OnNeedOpenHeroDetail_});
  panel_->RegisterOnClickClaimAwardBtn({this, &FirstTopUpFacade::OnClickClaimAwardBtn_});
  panel_->RegisterOnClickGoToStoreBtn({this, &FirstTopUpFacade::ForceToStorePage_});
  button_->RegisterOnClick({this, &FirstTopUpFacade::OpenPanel_});
}

void FirstTopUpFacade::RefreshEnterButtonState() {
  getState_->RegisterOnReceivedDefine([this] {
    hasShownState_ = true;
    button_->SetState(model_->GetPurchaseState());
    // An open panel follows the state too, as after a refused claim of a hero already claimed elsewhere.
    if (panel_->IsActive()) SetPanelButtons_();
  });
  getState_->Execute();
}

void FirstTopUpFacade::SetPanelButtons_() {
  const FirstTopUpState state = model_->GetPurchaseState();
  panel_->SetClaimBtnsActive(state == FirstTopUpState::HasPurchaseButNotGain);
  panel_->SetGoToStoreBtnActive(state == FirstTopUpState::NeverPurchase);
}

// The state is the last one known: opening asks for the heroes only, and only once.
void FirstTopUpFacade::OpenPanel_() {
  getHeroes_->RegisterOnReceivedDefine([this] {
    std::vector<Sprite> portraits;
    std::vector<std::string> names;
    for (const HeroDefine& hero : model_->GetAwards()) {
      portraits.push_back(skins_->GetHeroDefaultHeadIcon(hero.HeroID));
      names.push_back(heroes_->GetHeroName(hero.HeroID));
    }
    panel_->SetHeroes(portraits, names);
    SetPanelButtons_();
    panel_->Show();
  });
  getHeroes_->Execute();
}

void FirstTopUpFacade::OnClickClaimAwardBtn_(int slotIndex) {
  claim_->RegisterOnReceivedEvent({this, &FirstTopUpFacade::OnClaimed_});
  claim_->Execute(slotIndex);
}

// A refusal keeps the panel open, to try again; the state is asked for either way.
void FirstTopUpFacade::OnClaimed_(const ClaimFirstPurchaseRewardResultPackage& answer) {
  RefreshEnterButtonState();
  if (answer.Result != CallResult::kSuccess)
    return dialogs_->ShowSimpleDialog({.UseMsgKey = true, .Content = "GetFailed"});
  panel_->Hide();
  rewards_->StartFlow(answer.AppliedAwards);
}

// After the tap has ended: the pages settle a touch that ends on the page it began on.
void FirstTopUpFacade::ForceToStorePage_() {
  panel_->Hide();
  delayedEvents_->Invoke([this] { pages_->SwitchPage(ScrollScreenSlotType::Store); }, 0);
}

void FirstTopUpFacade::OnNeedOpenHeroDetail_(int slotIndex) {
  const std::vector<HeroDefine>& heroes = model_->GetAwards();
  if (!HasIndex(heroes, slotIndex)) return;
  heroCards_->OpenPanel({At(heroes, slotIndex).HeroID, HeroBagGroupType::Demo}, {.EnableOwnedRelatedInfo = true});
}

void ChargeCashFacade::SetUp() {
  button_->RegisterOnClickButton({this, &ChargeCashFacade::OpenMainPanel_});
  panel_->RegisterOnCloseButtonClick([this] {
    needCheckInfoState_ = false;
    panel_->Hide();
  });
  panel_->RegisterOnInfoButtonClick([this] {
    panel_->OpenInfo();
    needCheckInfoState_ = true;
  });
  panel_->RegisterOnReceiveButtonClick({this, &ChargeCashFacade::OnClickReceivedButton_});
}

void ChargeCashFacade::RefreshLobbyButton() { getInfo_->SendProtocol({this, &ChargeCashFacade::RefreshButton_}); }

void ChargeCashFacade::OnUpdate(float deltaTime) {
  // The tip closes at the next touch, which the tap on its button is not: that one began last frame.
  if (needCheckInfoState_ && panel_->IsActive() && touches_->IsPlayerTouchBegan()) {
    needCheckInfoState_ = false;
    panel_->CloseInfo();
  }
  eventInvoker_.OnUpdate(deltaTime);
}

bool ChargeCashFacade::CheckTimeIsExpired_() const {
  return clock_->GetRemainSecondWithServerTime(info_->EndTime()) < 1;
}

// Whether the period is over is worked out again from its stored end at each refresh, so that a new period counts
// down. Its end is watched whether the button shows or not, and then the server is asked whether a new period has
// begun, which brings the button back.
void ChargeCashFacade::RefreshButton_() {
  eventInvoker_.CancelAllInvoke();
  const bool isExpired = CheckTimeIsExpired_();
  const bool isShown = isExpired ? parser_->CheckHasUnReceivedAward() : !parser_->CheckPlayerHasReceivedAllAward();
  button_->SetVisible(isShown);
  if (isShown) button_->SetHintActive(parser_->CheckHasUnReceivedAward());
  if (!isExpired) return Tick_();
  if (isShown) return button_->SetRemainTime(texts_->GetTextByKey("ChargeCashButtonTimesUp"));
  eventInvoker_.Invoke(this, &ChargeCashFacade::AskForNewPeriod_, kTickSeconds);
}

void ChargeCashFacade::Tick_() {
  const int seconds = clock_->GetRemainSecondWithServerTime(info_->EndTime());
  button_->SetRemainTime(timeUnits_->ParseDefaultTime(seconds));
  if (seconds < 1) return AskForNewPeriod_();
  eventInvoker_.Invoke(this, &ChargeCashFacade::Tick_, kTickSeconds);
}

// Whatever was claimed: claims belong to the period. An answer whose period has ended already, as while the server's
// clock lags the game's, is asked for again once its cool-down is over.
void ChargeCashFacade::AskForNewPeriod_() {
  if (!endedPeriod_.MayAskAgain()) return RefreshButton_();
  getPeriod_->RegisterOnEndOfExecuted([this] {
    endedPeriod_.Record(CheckTimeIsExpired_());
    RefreshButton_();
  });
  getPeriod_->Execute();
}

void ChargeCashFacade::ShowAsRead() {
  onReceivedAward_();
  RefreshButton_();
  if (panel_->IsActive()) OpenPanel_();
}

void ChargeCashFacade::OpenMainPanel_() { getInfo_->SendProtocol({this, &ChargeCashFacade::OpenPanel_}); }

ChargeCashDisplayData ChargeCashFacade::BuildData_() const {
  ChargeCashDisplayData data{.TimeIsExpired = CheckTimeIsExpired_(),
                             .AccumulatedAmount = ConvertToUSDTool::Convert(info_->GetChargeAmount())};
  const std::vector<ChargeCashDefine> tiers = defines_->GetChargeCashDefines();
  const int claimed = info_->GetClaimMailIndex();
  for (int index = 0; index < std::ssize(tiers); ++index) {
    const ChargeCashDefine& tier = tiers[index];
    ChargeCashButtonState state = ChargeCashButtonState::NotYetReached;
    if (!info_->NeverCharged() && info_->GetChargeAmount() >= tier.ClaimCashPrice) {
      if (claimed >= index) {
        state = ChargeCashButtonState::AlreadyReceived;
      } else if (index == 0 || claimed == index - 1) {
        state = ChargeCashButtonState::CanReceive;
      }
    }
    data.ContentData.push_back({.TargetAmount = ConvertToUSDTool::ConvertToInteger(tier.ClaimCashPrice),
                                .ButtonState = state,
                                .Awards = tier.AwardDefines,
                                .AwardId = index});
  }
  return data;
}

void ChargeCashFacade::OpenPanel_() {
  panel_->SetData(BuildData_(), *awards_);
  panel_->CloseInfo();
  needCheckInfoState_ = false;
  panel_->Show();
}

// The server takes the next tier, whichever row was pressed; either way the progress, the button and the panel are
// read again.
void ChargeCashFacade::OnClickReceivedButton_(int /*tierIndex*/) {
  claim_->RegisterOnEndOfExecuted([this](int result) {
    dialogs_->ShowSimpleDialog(
        {.UseMsgKey = true,
         .Content = result == CallResult::kSuccess ? "EmailAccumulatedSuccess" : "EmailAccumulatedFailed"});
    onReceivedAward_();
    getInfo_->SendProtocol([this] {
      RefreshButton_();
      OpenPanel_();
    });
  });
  claim_->Execute();
}

}  // namespace zandrel
