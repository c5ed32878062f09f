/*
 * Works out, from the first thirteen arranged cards and the player's row buffs, which hero skills
 * would fire, and passes the results to the presenters of the hand and the rows. A second class
 * fills and shows the manual for one hero. No result is stored here: each call reads the models
 * afresh, so it has to come after the change it should reflect.
 */
#include "battle/deploy/heroes/skill_lights.h"

#include "battle/deploy/heroes/hand_presenter.h"
#include "battle/deploy/heroes/row_presenter.h"
#include "battle/deploy/model/card_arrangement.h"
#include "battle/deploy/model/hero_slot_data.h"
#include "battle/deploy/widgets/skill_views.h"
#include "battle/model/rules/hero_slot_rules.h"
#include "battle/model/rules/skill_activation.h"
#include "battle/model/state/player_info.h"
#include "battle/model/state/room_state.h"

namespace zandrel {

void HeroSkillLightRefresher::RefreshAllHeroSkillLight() {
  RefreshDispatchHeroLight();
  RefreshDeployHeroLight();
}

void HeroSkillLightRefresher::RefreshDeployHeroLight() {
  // With fewer than thirteen cards the list is empty, and the lights are left as they were rather
  // than turned off.
  const std::vector<PokerCard> cards = cards_->GetCurrentUpTo13Cards();
  if (cards.empty()) return;
  hand_->SetSkillLight(
      detector_->GetSkillActivateData(cards, hand_->GetHeroSlots(), playerInfo_->GetSelfInfo().PosBuffInfo));
}

void HeroSkillLightRefresher::RefreshDispatchHeroLight() {
  const std::vector<PokerCard> cards = cards_->GetCurrentUpTo13Cards();
  if (cards.empty()) return;
  const PosBuffInfo& buffs = playerInfo_->GetSelfInfo().PosBuffInfo;
  rows_->SetSkillLight(detector_->GetSkillActivateData(cards, rowModel_->GetCurrentHeroSlots(), buffs));

  // A hero selected on a row wins over one selected in the hand. Either way the result is an index
  // into the hand's slots, so one lookup serves both.
  const int selected = rowModel_->CheckHasSelectedHero()
                           ? rowModel_->GetHero(rowModel_->GetSelectedHeroRow()).HeroDeployIndex
                           : hand_->GetSelectedIndex();
  if (selected != kNoHeroIndex) {
    rows_->SetWaitingStateSkillLight(
        detector_->GetSingleHeroActivateSkillData(cards, At(hand_->GetHeroSlots(), selected), buffs));
  }

  const auto hands = PokerCardTool::GetPokerHands(cards);
  for (int row = 0; row < kRowCount; ++row) {
    // Sent for each row, false included, so that a mark from an earlier arrangement goes out
    // again.
    rows_->SetLockedSkillEffectActive(row, SkillRules::IsPosBuffLockedSkill(buffs, kRowTypes[row], hands[row]));
  }
}

void HeroCardSkillManualPresenter::ShowSkillManual(const HeroSlot& slot) {
  if (state_->GetCurrentState() != BattleState::DeployCard) return;
  if (HeroSlotParseTool::IsHeroHasBuff(slot, SlotBuffType::BuffBlinded)) return;
  const int revenge = HeroSlotParseTool::GetHeroBuffValueByAddMethod(slot, SlotBuffType::BuffRevenge);
  const bool usesRevenge = effects_->HasEffect(slot.Hero, HeroSkillEffectTypeParseTool::CheckIsRevengeSkill);
  const bool usesWinStars = effects_->HasEffect(slot.Hero, HeroSkillEffectTypeParseTool::CheckIsWinStartSkill);
  view_->SetSkillDetail(manuals_->GetData(slot.Hero));
  // Stored energy or a skill of the family is enough for the flag, so a hero with the skill has it
  // even at 0.
  view_->SetRevengeData({revenge > 0 || usesRevenge, revenge, limits_->RevengeLimit});
  view_->SetWinStarData({usesWinStars, playerInfo_->GetSelfInfo().WinStar, limits_->WinStarLimit});
  view_->Show();
}

void HeroCardSkillManualPresenter::Hide() { view_->Hide(); }

}  // namespace zandrel
