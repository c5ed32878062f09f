/*
 * Leads the heroes through a round by ordering the calls to the hand, the rows, the selection and
 * the evolve dialog. SetNewRoundHeroSlots lays the ground with input off; from there
 * StartDealHeroFlow runs through its callbacks to EndDealHeroFlow_, while SetRecoveredHero does
 * the same without the effects. Both place heroes through PutOnRows_ and turn input on at the end.
 */
#include "battle/deploy/heroes/hero_handler.h"

#include "battle/deploy/heroes/evolve_manager.h"
#include "battle/deploy/heroes/hand_presenter.h"
#include "battle/deploy/heroes/row_presenter.h"
#include "battle/deploy/heroes/skill_lights.h"
#include "battle/deploy/heroes/slot_controller.h"
#include "battle/hud/details/pos_buff_detail.h"
#include "battle/hud/details/weapons.h"
#include "battle/model/rules/skill_activation.h"
#include "battle/model/state/player_info.h"

namespace zandrel {

void DeployHeroHandler::SetUp() {
  evolve_->SetUp();
  controller_->SetUp();
  hand_->SetUp();
  rows_->SetUp();
  evolve_->RegisterOnHeroEvolved({this, &DeployHeroHandler::RefreshBuffs_});
  // Moving a hero into or out of the hand changes which auras count, so the buffs are brought up
  // to date before the listener hears of the change.
  controller_->RegisterOnDispatchHeroHasAnyChangeEvent([this] {
    RefreshBuffs_();
    onRowsChange_();
  });
  rows_->OnClickPosBuffIcon = [this](RowType) { posBuffDetail_->OpenDetail_FromDeploy(PlayerType::Self); };
  opponentPosBuffs_->RegisterOnPosBuffDetailButtonClick(
      [this] { posBuffDetail_->OpenDetail_FromDeploy(PlayerType::Opponent1); });
}

void DeployHeroHandler::Initialize() {
  curses_->Initialize();
  ForceQuit();
}

void DeployHeroHandler::ForceQuit() {
  hand_->Hide();
  rows_->ClearAllDispatchHero();
  manual_->Hide();
  evolve_->ForceQuit();
  posBuffDetail_->CloseDetail();
}

void DeployHeroHandler::CloseDeployFlowEndUI() {
  ForceQuit();
  buffs_->ClosePanel();
  weaponButtons_->ClosePanel();
  weaponDetail_->CloseAllPanel();
}

void DeployHeroHandler::OnUpdate(float deltaTime) {
  hand_->OnUpdate(deltaTime);
  rows_->OnUpdate(deltaTime);
}

void DeployHeroHandler::SetNewRoundHeroSlots() {
  const PlayerInfoData& self = playerInfo_->GetSelfInfo();
  rows_->ClearAllDispatchHero();
  rows_->SetSkillLight({});
  rows_->SetRowMultiIcon(self.MasteryEffect.IncRowAtk);
  rows_->RefreshPosBuffFromServer();
  hand_->Show();
  hand_->SetSkillLight({});
  hand_->SetHeroSlots(self.HeroSlots);
  // Input stays off until the deal has ended or the recovered heroes are placed.
  DisableInput();
}

void DeployHeroHandler::SetUnDealHeroIsBlank() {
  hand_->SetNewDealHeroIsBlank();
  hand_->SetLastRoundCursedDirectly();
}

void DeployHeroHandler::StartDealHeroFlow() {
  // The effects wait until the new cards have arrived. Hiding the hand drops both callbacks, so a
  // deal that is broken off doesn't reach EndDealHeroFlow_.
  hand_->ShowNewDealHeroAnim([this] { hand_->StartNewRoundEffects({this, &DeployHeroHandler::EndDealHeroFlow_}); });
}

void DeployHeroHandler::EndDealHeroFlow_() {
  // Mad heroes are placed while input is still off, so the player can't fill their rows first.
  PutOnRows_(MadRowHeroes(hand_->GetHeroSlots()), true);
  hand_->StartNewRoundRevengeEffect();
  EnableInput();
  onDealHeroFlowEnd_();
}

void DeployHeroHandler::SetRecoveredHero(std::span<const int> selectedHeroIndexes) {
  SetNewRoundHeroSlots();
  // An upload from before the deal had ended lacks the mad heroes.
  PutOnRows_(WithMadHeroes(CheckedRowHeroes(selectedHeroIndexes, hand_->GetHeroSlots()), hand_->GetHeroSlots()), false);
  // No effects run here to count the curses, so the current amounts are set directly.
  hand_->SetCurrentCursedDirectly();
  EnableInput();
  lights_->RefreshAllHeroSkillLight();
}

// Also drops the selection and closes the dialog, so that no half-made move can be completed while
// input is off.
void DeployHeroHandler::DisableInput() {
  controller_->CancelAllSelection();
  evolve_->ForceQuit();
  hand_->SetAllButtonDisable();
  rows_->SetAllButtonDisable();
}

void DeployHeroHandler::RefreshAllHeroSkillLight() { lights_->RefreshAllHeroSkillLight(); }

void DeployHeroHandler::ClearAllHeroSkillLight() {
  hand_->SetSkillLight({});
  rows_->SetSkillLight({});
}

void DeployHeroHandler::ChangedAtkInDeployingEvent(float thisEffectMulti) {
  hand_->ChangedAtkByDeployingEvent();
  rows_->ChangedAtkByDeployingEvent(thisEffectMulti);
}

void DeployHeroHandler::PutOnRows_(std::span<const int> rowHeroes, bool flies) {
  for (int row = 0; row < kRowCount; ++row) {
    const int index = rowHeroes[row];
    // A hero that has just been placed is Blank, so it can't take a second row. With 3 named for
    // the first two rows, the first gets the hero and the second is skipped.
    if (index == kNoHeroIndex || hand_->CheckSlotStatusIsBlank(index)) continue;
    rows_->SetHero(row, hand_->GetHeroByIndex(index));
    hand_->SetBlankStatus(index);
    if (flies) rows_->PlayMoveHeroCardFromDeployAnim(row, index);
  }
  // One of them may have taken its aura out of the hand.
  hand_->SetCurrentAtkBuffDirectly();
  // SetHero worked out the earlier rows while later heroes were still in the hand, so the attacks
  // are set again now that all are placed.
  rows_->RefreshCurrentAtkDirectly();
  RefreshBuffs_();
}

// Both calls do nothing once the deploy result has been sent, so a recovery after that point stays
// locked.
void DeployHeroHandler::EnableInput() {
  rows_->SetAllButtonEnable();
  hand_->SetAllButtonEnable();
}

void DeployHeroHandler::RefreshBuffs_() {
  buffs_->UpdateBuffFromServer(PlayerType::Self);
  opponentPosBuffs_->UpdateBuffFromServer();
  rows_->RefreshPosBuffFromServer();
}

}  // namespace zandrel
