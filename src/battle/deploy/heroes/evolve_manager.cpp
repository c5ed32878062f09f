/*
 * Carries a switch of skill form from the tap to the screen. A tap on a hand or row card opens the
 * dialog, confirming it sends the request, and the cards change in OnEvolvedHero_ once the evolved
 * command arrives. The result command only records the switch or shows a failure. Slot ids are
 * hand indexes throughout, so a tapped row is translated first.
 */
#include "battle/deploy/heroes/evolve_manager.h"

#include "battle/deploy/heroes/hand_presenter.h"
#include "battle/deploy/heroes/row_presenter.h"
#include "battle/deploy/heroes/skill_lights.h"
#include "battle/deploy/heroes/slot_controller.h"
#include "battle/deploy/widgets/skill_views.h"
#include "battle/model/rules/hero_slot_rules.h"
#include "battle/model/state/player_info.h"
#include "framework/audio/game_audio.h"
#include "net/protocols/common/call_result.h"
#include "ui/dialogs/dialog_observer.h"

namespace zandrel {

void EvolveHeroManager::SetUp() {
  hand_->OnClickEvolve = {this, &EvolveHeroManager::OpenDialog_};
  rows_->OnClickEvolve = [this](int row) { OpenDialog_(rowModel_->GetHero(row).HeroDeployIndex); };
  dialog_->RegisterOnClickHasEvolved([this] { ShowMessage_("SwitchHeroSkillUsedInSameRound"); });
  evolvedHero_->RegisterOnReceivedCmdEvent({this, &EvolveHeroManager::OnEvolvedHero_});
}

void EvolveHeroManager::ForceQuit() { dialog_->Hide(); }

void EvolveHeroManager::OpenDialog_(int slotId) {
  controller_->CancelAllSelection();
  if (state_->GetCurrentState() != BattleState::DeployCard) return;
  const HeroCard& hero = At(hand_->GetHeroSlots(), slotId).Hero;
  // The form is captured as the dialog opens, so the request goes in the direction that the dialog
  // described.
  dialog_->RegisterOnClickConfirm([this, slotId, form = hero.EvoState] { SendSwitch_(slotId, form); });
  dialog_->SetSkillDetail(manuals_->GetData(hero), manuals_->GetAfterSwitchEvoData(hero));
  dialog_->SetConfirmButtonState(switched_->CheckThisRoundHasEvolvedHero(slotId));
  dialog_->Show();
}

void EvolveHeroManager::SendSwitch_(int slotId, HeroTransState currentForm) {
  // Registered before the send, so the answer finds a handler that knows this slot.
  result_->RegisterOnReceivedCmdEvent([this, slotId](int result) {
    if (result != CallResult::kSuccess) return ShowMessage_("SwitchHeroSkillFailedInfo");
    switched_->RecordSingleSwitchedEvoSlot(true, slotId);
  });
  // A hero in its normal form evolves; one in any other form goes back.
  if (currentForm == HeroTransState::Normal) return evolve_->Send({.SlotID = slotId});
  unEvolve_->Send({.SlotID = slotId});
}

void EvolveHeroManager::OnEvolvedHero_(PlayerType side, int slotId) {
  if (side != PlayerType::Self || !hand_->IsShown()) return;
  const std::vector<HeroSlot>& slots = playerInfo_->GetSelfInfo().HeroSlots;
  // Both lists are indexed with slotId below, so both must hold the hero.
  if (!HandHasHero(hand_->GetHeroSlots(), slotId) || !HandHasHero(slots, slotId)) {
    return LogError(Format("The hand has no hero {0} to evolve.", slotId));
  }
  controller_->CancelAllSelection();
  // The hand comes first, because the row takes its copy from GetHeroByIndex.
  hand_->ResetHeroCardByEvolve(slotId, slots[slotId].Hero);
  // A hero on a row lays no aura, so resetting its own card is enough. One still in the hand may
  // have gained or lost an aura that changes the other attacks, so these are played or set again.
  if (const int row = rowModel_->GetDispatchRowByHeroDeployIndex(slotId); row != DispatchHeroCardModel::kNoRow) {
    rows_->ResetHeroCardByEvolve(row, hand_->GetHeroByIndex(slotId));
  } else if (AuraParseTool::IsHeroHasAura(slots[slotId], AuraType::AuraRiseBattleHeroAtk)) {
    controller_->PlayAuraReturn(slots[slotId]);
  } else {
    hand_->SetCurrentAtkBuffDirectly();
    rows_->RefreshCurrentAtkDirectly();
  }
  lights_->RefreshAllHeroSkillLight();
  onHeroEvolved_();
  sound_->Play(SoundClip::SwitchConversionSkill);
}

void EvolveHeroManager::ShowMessage_(std::string textKey) {
  dialogs_->ShowPopMsgDialog({.UseMsgKey = true, .Content = std::move(textKey)});
}

}  // namespace zandrel
