/*
 * Shows the heroes on the rows and keeps the views in step with model_, which holds each row's
 * hero and state. A change is written to the model first, because DataOf_ reads the hero back from
 * it to work out what to show. Clicks are checked and then raised to the listeners, which decide
 * what moves. Attacks and row buffs also depend on who is still in the hand, so they need a
 * refresh after heroes have moved.
 */
#include "battle/deploy/heroes/row_presenter.h"

#include "battle/deploy/model/card_arrangement.h"
#include "battle/deploy/widgets/row_views.h"
#include "battle/model/rules/buff_rules.h"
#include "battle/model/rules/hero_slot_rules.h"
#include "battle/model/state/player_info.h"
#include "battle/model/state/room_state.h"
#include "framework/audio/game_audio.h"

namespace zandrel {

void DispatchHeroCardPresenter::SetUp() {
  for (int row = 0; row < kRowCount; ++row) {
    DispatchSingleHeroCardView& slot = view_->Row(row);
    DeploySingleHeroCardPointer& pointer = *slot.Face->Pointer;
    pointer.OnClick = [this, row] { OnClickHero_(row); };
    // A mad hero can't be taken off its row by a double click, which counts as a plain click
    // instead.
    pointer.OnDoubleClick = [this, row] { model_->CheckRowHeroIsMad(row) ? OnClickHero_(row) : OnClearHero_(row); };
    pointer.OnPress = [this, row] { OnPress(model_->GetHero(row).HeroSlot); };
    pointer.OnPressUp = [this] { OnPressUp(); };
    slot.Face->EvolveButton->RegisterOnClick([this, row] { OnClickEvolve(row); });
    slot.ClearButton->RegisterOnClick([this, row] { OnClearHero_(row); });
    slot.WaitingButton->RegisterOnClick([this, row] { OnClickWaitingSlot(row); });
    slot.PosBuffButton->RegisterOnClick([this, row] { OnClickPosBuffIcon(kRowTypes[row]); });
  }
}

void DispatchHeroCardPresenter::OnUpdate(float deltaTime) {
  for (int row = 0; row < kRowCount; ++row) view_->Row(row).Face->OnUpdate(deltaTime);
}

void DispatchHeroCardPresenter::SetHero(int row, DispatchHeroData hero) {
  model_->SetHero(row, std::move(hero));
  const BattleHeroCardSlotData data = DataOf_(row);
  DispatchSingleHeroCardView& slot = view_->Row(row);
  slot.SetHero(data);
  slot.SetUsedAndIdleState();

  // A row multiplier of 2 and a buff of 0.5 give 1, so the final attack is set at once. With 2 and
  // 1.5 the product is 3, so the card starts from its attack in the hand and counts to the final
  // one.
  const float placeMulti = data.RowMulti * data.PosBuffMulti;
  if (CountsAsOne(placeMulti)) return slot.ForceSetAtk(data.FinalAttackTextColor, ToInt(data.FinalAttack));
  // Valued as if it were still in the hand, which gives the number before the row's multipliers.
  const HeroSlot& heroSlot = model_->GetHero(row).HeroSlot;
  slot.ForceSetAtk(data.FinalAttackTextColor,
                   slotData_->GetFinalAttack(PlayerType::Self, heroSlot, HeroCardSlotPlace::Hand));
  slot.Face->Attack->StartChange({data.FinalAttack, data.DispatchIncAtk, data.DispatchDecAtk});
}

void DispatchHeroCardPresenter::ClearDispatchHero(int row) {
  model_->ClearDispatchHero(row);
  view_->Row(row).SetBlankState();
}

void DispatchHeroCardPresenter::ClearAllDispatchHero() {
  for (int row = 0; row < kRowCount; ++row) ClearDispatchHero(row);
}

void DispatchHeroCardPresenter::SwitchHeroCard(int row, int otherRow) {
  // Copies, since the first write below replaces what the model holds for this row.
  const DispatchHeroData hero = model_->GetHero(row);
  const DispatchHeroData otherHero = model_->GetHero(otherRow);
  // Both stay out of the hand meanwhile, or an aura would count that shouldn't.
  model_->SetHero(row, otherHero);
  // Both rows are written before either is shown, so the data for each is worked out with the swap
  // complete.
  model_->SetHero(otherRow, hero);
  for (const auto& [to, from] : {std::pair{row, otherRow}, std::pair{otherRow, row}}) {
    // One of the rows may be empty. With a hero on row 0 and nothing on row 1, the first pass
    // clears row 0 and the second shows the hero on row 1, flying in from row 0.
    if (model_->CheckRowIsBlank(to)) {
      ClearDispatchHero(to);
    } else {
      SetHero(to, model_->GetHero(to));
      PlayMoveHeroCardFromDispatch(to, from);
    }
  }
}

// The row keeps its hero's place and only the form changes, so no flight or count from the hand's
// attack is played.
void DispatchHeroCardPresenter::ResetHeroCardByEvolve(int row, DispatchHeroData hero) {
  model_->SetHero(row, std::move(hero));
  view_->Row(row).Face->ResetHeroCardByEvolve(DataOf_(row));
  view_->Row(row).SetUsedAndIdleState();
}

void DispatchHeroCardPresenter::PlayMoveHeroCardFromDeployAnim(int targetRow, int heroDeployIndex) {
  view_->PlayMoveHeroCardFromDeployAnim(targetRow, heroDeployIndex);
}

void DispatchHeroCardPresenter::PlayMoveHeroCardFromDispatch(int targetRow, int fromRow) {
  view_->PlayMoveHeroCardFromDispatch(targetRow, fromRow);
}

void DispatchHeroCardPresenter::SetUsedHeroToSelectedState(int row) {
  // Keeps at most one row selected.
  UnSelectIsSelectedHeroCard();
  model_->SetRowState(row, DispatchHeroCardStatus::Used_Selected);
  view_->Row(row).SetSelectedState();
}

void DispatchHeroCardPresenter::UnSelectIsSelectedHeroCard() {
  // Checked first, because the selected row is used as an index below.
  if (!model_->CheckHasSelectedHero()) return;
  const int row = model_->GetSelectedHeroRow();
  model_->SetRowState(row, DispatchHeroCardStatus::Used_Idle);
  view_->Row(row).SetUsedAndIdleState();
}

void DispatchHeroCardPresenter::SetAllButtonEnable() {
  // Like the hand, the rows stay locked once the result has been sent.
  if (finished_->CheckAlreadySendDeployResult()) return;
  for (int row = 0; row < kRowCount; ++row) view_->Row(row).SetButtonsEnabled(true);
}

void DispatchHeroCardPresenter::SetAllButtonDisable() {
  for (int row = 0; row < kRowCount; ++row) view_->Row(row).SetButtonsEnabled(false);
}

void DispatchHeroCardPresenter::ChangedAtkByDeployingEvent(float thisEffectMulti) {
  for (int row = 0; row < kRowCount; ++row) {
    if (model_->CheckRowIsBlank(row)) continue;
    // The multiplier only picks the mark: 1.2 shows a buff, 0.8 a nerf and exactly 1 neither. The
    // target comes from the row's current data.
    view_->Row(row).Face->Attack->StartChange(
        {.Target = DataOf_(row).FinalAttack, .ShowsBuff = thisEffectMulti > 1, .ShowsNerf = thisEffectMulti < 1});
  }
}

void DispatchHeroCardPresenter::RefreshCurrentAtkDirectly(int ignoreRow) {
  for (int row = 0; row < kRowCount; ++row) {
    // The ignored row keeps the number it shows. A value that names no row leaves none out.
    if (row == ignoreRow || model_->CheckRowIsBlank(row)) continue;
    const BattleHeroCardSlotData data = DataOf_(row);
    view_->Row(row).ForceSetAtk(data.FinalAttackTextColor, ToInt(data.FinalAttack));
  }
}

void DispatchHeroCardPresenter::SetRowMultiIcon(std::span<const float> rowsMulti) {
  for (int row = 0; row < kRowCount; ++row) {
    // The list may be shorter than the rows; a row without an entry, or with a multiplier of 1 or
    // less, shows no icon.
    view_->Row(row).SetRowMultiIcon(HasIndex(rowsMulti, row) && rowsMulti[row] > 1);
  }
}

// A row's buffs are the server's and those that the heroes in the hand lay on it.
void DispatchHeroCardPresenter::RefreshPosBuffFromServer() {
  // Read once for all rows, since a hero in the hand can lay its aura on any of them. Heroes
  // already placed are not among these.
  const std::vector<HeroSlot> onHand = onHand_->GetOnHandHeroes(PlayerType::Self);
  for (int row = 0; row < kRowCount; ++row) {
    // A copy, so that the auras added below don't get into the server's own list.
    std::vector<PositionBuff> buffs = playerInfo_->GetSelfInfo().PosBuffInfo.RowState(kRowTypes[row]);
    const std::vector<PositionBuff> auras = AuraParseTool::CreateAuraPosBuffs(onHand, kRowTypes[row], PlayerType::Self);
    buffs.insert(buffs.end(), auras.begin(), auras.end());
    RowPosBuffData data{.Active = !buffs.empty(), .IsMulti = PosBuffParser::CheckIsMultiple(buffs)};
    // The auras stand last, so the icon of one wins over those of the server's buffs. An empty
    // list has no last entry, hence the check.
    if (data.Active) data.BuffIcon = posBuffIcons_->GetIcon(buffs.back().EffectType);
    view_->Row(row).SetPosBuffIcon(data);
  }
}

void DispatchHeroCardPresenter::SetSkillLight(std::span<const SingleHeroActivateSkillData> data) {
  for (int row = 0; row < kRowCount; ++row) {
    const SingleHeroActivateSkillData lights = HasIndex(data, row) ? data[row] : SingleHeroActivateSkillData{};
    view_->Row(row).Face->SetSkillActivateData(lights);
    // The card gets its hero's whole record, but the row's effect looks only at the entry for the
    // row it stands on.
    view_->Row(row).SetSkillActivateEffect(lights.CanBeActivated[row]);
  }
}

// Here a single hero's record is spread over the rows: each one shows whether that hero's skill
// could be activated there.
void DispatchHeroCardPresenter::SetWaitingStateSkillLight(const SingleHeroActivateSkillData& data) {
  for (int row = 0; row < kRowCount; ++row) view_->Row(row).SetWaitingStateSkillLight(data.CanBeActivated[row]);
}

void DispatchHeroCardPresenter::SetLockedSkillEffectActive(int row, bool active) {
  view_->Row(row).SetLockedSkillEffectActive(active);
}

BattleHeroCardSlotData DispatchHeroCardPresenter::DataOf_(int row) const {
  return slotData_->GetSingleSlotData(PlayerType::Self, model_->GetHero(row).HeroSlot,
                                      HeroCardSlotPlaceParser::GetHeroCardSlotPlace(row));
}

// Turning the waiting state off finds the same rows again, which relies on CheckRowIsBlank
// counting a Waiting row as blank.
void DispatchHeroCardPresenter::SetBlankRowsWaiting_(bool isWaiting) {
  for (int row = 0; row < kRowCount; ++row) {
    if (!model_->CheckRowIsBlank(row)) continue;
    model_->SetRowState(row, isWaiting ? DispatchHeroCardStatus::Waiting : DispatchHeroCardStatus::Blank);
    isWaiting ? view_->Row(row).SetWaitingState() : view_->Row(row).SetBlankState();
  }
}

void DispatchHeroCardPresenter::OnClickHero_(int row) {
  sound_->Play(SoundClip::NormalButton);
  if (role_->CheckSelfIsSpectate() || model_->CheckRowIsBlank(row)) return;
  // A tap on the row that is already selected takes the selection back.
  row == model_->GetSelectedHeroRow() ? OnCancelSelect() : OnSelect(row);
}

void DispatchHeroCardPresenter::OnClearHero_(int row) {
  // Only reports the wish to clear; neither the model nor the view changes here.
  if (!role_->CheckSelfIsSpectate() && !model_->CheckRowIsBlank(row)) OnClear(row);
}

}  // namespace zandrel
