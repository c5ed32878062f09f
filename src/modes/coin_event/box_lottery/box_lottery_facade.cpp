/*
 * Runs the box lottery as chains of server commands whose answers drive the presenter. Opening
 * reads the award definitions, then the draw state, then the background, and shows the panel last.
 * A draw checks the balance, asks the server, and leads from the light's run to the rewards, then
 * to fresh milestones and perhaps a new board. The chains share their commands, so a handler is
 * registered before its Execute.
 */
#include "modes/coin_event/box_lottery/box_lottery_facade.h"

#include "app/model/account_info.h"
#include "modes/coin_event/box_lottery/box_lottery_presenters.h"
#include "net/protocols/common/call_result.h"
#include "ui/dialogs/dialog_observer.h"

namespace zandrel {

void BoxLotteryFacade::SetUp() {
  presenter_->SetUp();
  presenter_->RegisterOnClickLotteryBtn({this, &BoxLotteryFacade::PlayLottery_});
}

void BoxLotteryFacade::OpenPanel() {
  if (!parser_->IsCoinEventActive()) {
    return dialogs_->ShowSimpleDialog({.UseMsgKey = true, .Content = "EventNotExist"});
  }
  getDefine_->RegisterOnReceive([this] {
    getState_->RegisterOnReceive([this] {
      FetchEventBackground(*getSprite_, event_->GetEventBackgroundURL(), [this](const Sprite& background) {
        presenter_->SetSprites(background);
        Open_();
      });
    });
    getState_->Execute();
  });
  getDefine_->Execute();
}

// The panel may close while the state is being read, so IsOpen is asked again when the answer
// comes.
void BoxLotteryFacade::ShowAsRead() {
  if (!presenter_->IsOpen()) return;
  readStateAgain_->RegisterOnReceive([this] {
    if (!presenter_->IsOpen()) return;
    // A draw being played refreshes its board once it has.
    if (presenter_->IsPerforming()) return presenter_->RefreshCurrency();
    presenter_->ShowAsRead();
    presenter_->BuildProgress({this, &BoxLotteryFacade::ClaimProgressReward_});
  });
  readStateAgain_->Execute();
}

void BoxLotteryFacade::OnUpdate(float deltaTime) { presenter_->OnUpdate(deltaTime); }

void BoxLotteryFacade::Open_() {
  presenter_->OpenPanel(event_->GetEventDefine().EventID);
  presenter_->BuildProgress({this, &BoxLotteryFacade::ClaimProgressReward_});
  presenter_->ShowPanel();
}

void BoxLotteryFacade::PlayLottery_() {
  if (account_->CurrentEventCoins < state_->GetPackage().DrawSpentCoins) {
    return dialogs_->ShowSimpleDialog({.UseMsgKey = true, .Content = "ActivityNotEnoughActivityCoins"});
  }
  // Taken from the state held before the draw and carried through the callbacks, since
  // RefreshProgress_ asks for a newer state before the flag is used.
  const bool endsBoard = EndsBoard(state_->GetPackage().DrawCount);
  draw_->RegisterOnReceive([this, endsBoard](int result, const DrawLittleMaryAwardResultPackage& answer) {
    if (result != CallResult::kSuccess) return dialogs_->ShowSimpleDialog({.UseMsgKey = true, .Content = "GetFailed"});
    OnDrawn_(answer, endsBoard);
  });
  draw_->Execute();
}

void BoxLotteryFacade::OnDrawn_(const DrawLittleMaryAwardResultPackage& answer, bool endsBoard) {
  currency_->RegisterOnEndOfExecuted([this] { presenter_->RefreshCurrency(); });
  currency_->Execute();
  // Slots count from 1; one below names no box.
  const int box = answer.SlotID >= 1 ? answer.SlotID - 1 : -1;
  // Slot 3 lights box 2; slot 0 gives -1, for which the performer still calls the end action, so
  // the awards play. They are copied because `answer` is a reference and the callback can run
  // after it is gone.
  presenter_->PerformLottery(box, [this, awards = answer.AppliedAwards, endsBoard] {
    performance_->RegisterOnFlowEndOnce([this, endsBoard] {
      RefreshProgress_();
      if (endsBoard) presenter_->PerformChangeBox();
    });
    performance_->StartFlow(awards);
  });
}

void BoxLotteryFacade::RefreshProgress_() {
  getState_->RegisterOnReceive([this] { presenter_->BuildProgress({this, &BoxLotteryFacade::ClaimProgressReward_}); });
  getState_->Execute();
}

void BoxLotteryFacade::ClaimProgressReward_(int drawCount) {
  claim_->RegisterOnReceive([this](int result, const ClaimLittleMaryDrawCountAwardResultPackage& answer) {
    if (result != CallResult::kSuccess) return dialogs_->ShowSimpleDialog({.UseMsgKey = true, .Content = "GetFailed"});
    RefreshProgress_();
    performance_->StartFlow(answer.AppliedAwards);
  });
  claim_->Execute(drawCount);
}

// The empty handler takes the place of OpenPanel's, so a new day's read of the definitions does
// not open the panel.
void BoxLotteryFacade::OnStartNewDay() {
  getDefine_->RegisterOnReceive({});
  getDefine_->Execute();
}

}  // namespace zandrel
