/*
 * Draws one icon for each row that has position buffs, working from a recorder of those buffs.
 * Data from the server replaces what is recorded and a single gain is added to it; in both cases
 * the icon is then redrawn from the recorder. A click travels the other way: the icon supplies its
 * row, the view passes it on, and the group adds the side and the recorder. While the cards are
 * arranged, the rows are built from the server's buffs and the hand's auras, and then take the
 * same path.
 */
#include "battle/hud/buffs/pos_buffs.h"

#include "battle/deploy/model/hero_rows.h"
#include "battle/model/rules/hero_slot_rules.h"
#include "battle/model/state/player_info.h"
#include "battle/model/view_tags.h"

namespace zandrel {

REGISTER_VIEW(PosBuffView)

void PosBuffIconView::RegisterOnBuffButtonClick(Callback<RowType> action) {
  // The row is read at the time of the click, so SetRowType may come before or after this.
  button_->RegisterOnClick([this, action = std::move(action)] { action(rowType_); });
}

void PosBuffView::ShowPosBuff(RowType row, const Sprite& icon, bool isMultiple) {
  icons_[row].Show();
  icons_[row].SetIcon(icon);
  icons_[row].EnableMultipleObj(isMultiple);
}

void PosBuffView::SetUpHook_() {
  for (const RowType row : kRowTypes) {
    icons_[row].SetRowType(row);
    // Looks up onClick_ when clicked, so a handler registered after the set-up is still reached.
    icons_[row].RegisterOnBuffButtonClick([this](RowType clicked) { onClick_(clicked); });
  }
  Hide();
}

void PosBuffPresenter::UpdateBuff(const PosBuffInfo& info) {
  // The server sends the whole state, so what was recorded before must go first, or it would stay
  // beside the new buffs.
  recorder_.Clear();
  for (const RowType row : kRowTypes) {
    for (const PositionBuff& buff : info.RowState(row)) recorder_.RecordRowActivePositionBuff(buff, row);
  }
  RefreshFromRecorder();
}

void PosBuffPresenter::AddPosBuff(RowType row, const PositionBuff& buff) {
  recorder_.RecordRowActivePositionBuff(buff, row);
  RefreshRow_(row);
}

void PosBuffPresenter::RefreshFromRecorder() {
  for (const RowType row : kRowTypes) RefreshRow_(row);
}

void PosBuffPresenter::Hide() {
  // Empties the recorder and the row icons as well, so a later Show alone brings up no old buffs.
  UpdateBuff({});
  view_->Hide();
}

void PosBuffPresenter::RefreshRow_(RowType row) {
  const std::vector<PositionBuff> buffs = recorder_.GetRowPositionBuffs(row);
  // Must come first, since back() on an empty vector is undefined.
  if (buffs.empty()) return view_->HidePosBuff(row);
  // The last buff in the row's list gives the icon: with two buffs, the second one's icon is
  // shown.
  view_->ShowPosBuff(row, icons_->GetIcon(buffs.back().EffectType), PosBuffParser::CheckIsMultiple(buffs));
}

PosBuffGroup::PosBuffGroup()
    : self_(*Inject<PosBuffView, RoundBattleSelfBuffTag>()),
      opponent_(*Inject<PosBuffView, RoundBattleOpponentBuffTag>()) {}

void PosBuffGroup::ForceQuit() {
  for (const PlayerType side : kPlayerTypes) Hide(side);
}

void PosBuffGroup::UpdateBuffFromServer(PlayerType side) {
  Of_(side).UpdateBuff(playerInfo_->GetPlayerInfo(side).PosBuffInfo);
}

void PosBuffGroup::RegisterOnPosBuffDetailButtonClick(PlayerType side,
                                                      Callback<PlayerType, RowType, const PosBuffRecorder&> action) {
  // The action gets the live recorder by reference, as it stands at the click. The callback also
  // keeps this, so the group must neither move nor die before the view stops using it.
  Of_(side).View().RegisterOnPosBuffDetailButtonClick(
      [this, side, action = std::move(action)](RowType row) { action(side, row, Of_(side).Recorder()); });
}

PosBuffInfo DeployPosBuffParser::GetRows(PlayerType side) const {
  // A copy, so the auras added below don't get into the stored player info.
  PosBuffInfo rows = playerInfo_->GetPlayerInfo(side).PosBuffInfo;
  // The hand is the player's own whichever side is asked for; side is passed to CreateAuraPosBuffs
  // instead.
  const std::vector<HeroSlot> hand = hand_->GetOnHandHeroes(PlayerType::Self);
  for (const RowType row : kRowTypes) {
    for (const PositionBuff& buff : AuraParseTool::CreateAuraPosBuffs(hand, row, side))
      rows.RowState(row).push_back(buff);
  }
  return rows;
}

DeployOpponentPosBuffProxy::DeployOpponentPosBuffProxy() : presenter_(*Inject<PosBuffView, DeployOpponentBuffTag>()) {}

void DeployOpponentPosBuffProxy::RegisterOnPosBuffDetailButtonClick(Callback<> action) {
  presenter_.View().RegisterOnPosBuffDetailButtonClick([action = std::move(action)](RowType) { action(); });
}

}  // namespace zandrel
