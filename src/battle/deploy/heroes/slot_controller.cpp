/*
 * Turns taps on heroes into selections and moves. SetUp ties the presenters' callbacks to the
 * handlers, which either select a hero or go on to ReplaceRowHero_ or MoveSelectedHeroTo_; both of
 * these end in EndMove_, which refreshes the lights and tells the listener. The selection lives in
 * the row model and the hand presenter, so it has to be read before CancelAllSelection ends it.
 */
#include "battle/deploy/heroes/slot_controller.h"

#include "battle/deploy/cards/card_presenter.h"
#include "battle/deploy/heroes/hand_presenter.h"
#include "battle/deploy/heroes/row_presenter.h"
#include "battle/deploy/heroes/skill_lights.h"
#include "battle/deploy/widgets/control_views.h"
#include "battle/model/rules/hero_slot_rules.h"
#include "ui/dialogs/dialog_observer.h"

namespace zandrel {
namespace {

constexpr AuraType kAttackAura = AuraType::AuraRiseBattleHeroAtk;

}  // namespace

void HeroCardSlotController::SetUp() {
  hand_->OnSelect = {this, &HeroCardSlotController::OnSelectHandHero_};
  hand_->OnDoubleClick = {this, &HeroCardSlotController::OnDoubleClickHandHero_};
  rows_->OnSelect = {this, &HeroCardSlotController::OnSelectRowHero_};
  rows_->OnClickWaitingSlot = {this, &HeroCardSlotController::OnClickWaitingSlot_};
  // Clearing is a replacement by no hero, so the leaving hero takes the same way back to the hand.
  rows_->OnClear = [this](int row) { ReplaceRowHero_(row, kNoHeroIndex); };
  hand_->OnCancelSelect = rows_->OnCancelSelect = {this, &HeroCardSlotController::CancelAllSelection};
  hand_->OnPress = rows_->OnPress = [this](const HeroSlot& hero) { manual_->ShowSkillManual(hero); };
  hand_->OnPressUp = rows_->OnPressUp = [this] { manual_->Hide(); };
  cancelButton_->RegisterOnClickCancelButton({this, &HeroCardSlotController::CancelAllSelection});
}

void HeroCardSlotController::CancelAllSelection() {
  rows_->CancelWaitingHero();
  rows_->UnSelectIsSelectedHeroCard();
  hand_->UnSelectIsSelectedHeroCard();
}

void HeroCardSlotController::PlayAuraReturn(const HeroSlot& hero) {
  if (!AuraParseTool::IsHeroHasAura(hero, kAttackAura)) return;
  hand_->ChangedAtkByDeployingEvent();
  rows_->ChangedAtkByDeployingEvent(AuraParseTool::CalculateSingleHeroAuraValue(hero, kAttackAura));
}

void HeroCardSlotController::OnSelectHandHero_(int index) {
  const int row = model_->GetSelectedHeroRow();
  const bool hasRow = row != DispatchHeroCardModel::kNoRow;
  // A selected row hero that may move is replaced at once. If it is mad, the tap only shifts the
  // selection to the hand and shows the message, and no blank row starts waiting.
  if (hasRow && !model_->CheckRowHeroIsMad(row)) return ReplaceRowHero_(row, index);

  CancelAllSelection();
  cards_->CancelAllSelect();
  hand_->SelectHero(index);
  if (hasRow) return ShowMadMessage_();
  rows_->SetBlankButtonIsWaitingHero();
  lights_->RefreshDispatchHeroLight();
}

void HeroCardSlotController::OnSelectRowHero_(int row) {
  const int index = hand_->GetSelectedIndex();
  const int otherRow = model_->GetSelectedHeroRow();
  const bool hasOtherRow = otherRow != DispatchHeroCardModel::kNoRow;
  if (index == kNoHeroIndex && !hasOtherRow) return SelectRowHero_(row);

  // A swap needs both heroes free to move. A mad one at either end turns the tap into a plain
  // selection with the message.
  if (model_->CheckRowHeroIsMad(row) || (hasOtherRow && model_->CheckRowHeroIsMad(otherRow))) {
    SelectRowHero_(row);
    return ShowMadMessage_();
  }
  hasOtherRow ? MoveSelectedHeroTo_(row) : ReplaceRowHero_(row, index);
}

void HeroCardSlotController::OnClickWaitingSlot_(int row) {
  if (model_->CheckHasSelectedHero()) return MoveSelectedHeroTo_(row);
  if (const int index = hand_->GetSelectedIndex(); index != kNoHeroIndex) ReplaceRowHero_(row, index);
}

void HeroCardSlotController::OnDoubleClickHandHero_(int index) {
  // When the rows are full, GetTheTopBlankRow gives kNoRow, which must not reach ReplaceRowHero_
  // as a row.
  if (!model_->CheckDispatchHeroIsFull()) ReplaceRowHero_(model_->GetTheTopBlankRow(), index);
}

void HeroCardSlotController::SelectRowHero_(int row) {
  CancelAllSelection();
  cards_->CancelAllSelect();
  rows_->SetUsedHeroToSelectedState(row);
  // A mad hero can be selected, but no row is offered to it.
  if (!model_->CheckRowHeroIsMad(row)) rows_->SetBlankButtonIsWaitingHero();
  lights_->RefreshDispatchHeroLight();
}

void HeroCardSlotController::ReplaceRowHero_(int row, int index) {
  CancelAllSelection();
  // This has to be a copy: the row's entry is overwritten below, while the leaving hero's aura is
  // still needed at the end.
  const DispatchHeroData leaving = model_->GetHero(row);
  if (leaving.HeroDeployIndex != kNoHeroIndex) hand_->TakeBack(leaving.HeroDeployIndex, row);
  if (index == kNoHeroIndex) {
    rows_->ClearDispatchHero(row);
  } else {
    rows_->SetHero(row, hand_->GetHeroByIndex(index));
    rows_->PlayMoveHeroCardFromDeployAnim(row, index);
    hand_->SetBlankStatus(index);
    // An attack aura stops counting once its hero leaves the hand, so the other attacks are
    // refreshed too. The row just filled is passed as the one to ignore. The check reads the
    // model, so it must follow SetHero.
    if (AuraParseTool::IsHeroHasAura(model_->GetHero(row).HeroSlot, kAttackAura)) {
      hand_->SetCurrentAtkBuffDirectly();
      rows_->RefreshCurrentAtkDirectly(row);
    }
  }
  // Comes after the exchange, so that the attacks are counted with the hero back in the hand and
  // off its row.
  PlayAuraReturn(leaving.HeroSlot);
  EndMove_();
}

void HeroCardSlotController::MoveSelectedHeroTo_(int row) {
  // Read first, because cancelling the selection would leave kNoRow here.
  const int fromRow = model_->GetSelectedHeroRow();
  CancelAllSelection();
  rows_->SwitchHeroCard(row, fromRow);
  EndMove_();
}

void HeroCardSlotController::EndMove_() {
  cards_->CancelAllSelect();
  lights_->RefreshDispatchHeroLight();
  onRowsChange_();
}

void HeroCardSlotController::ShowMadMessage_() {
  dialogs_->ShowPopMsgDialog({.UseMsgKey = true, .Content = "HeroMadCannotReplaced"});
}

}  // namespace zandrel
