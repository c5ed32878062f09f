// One icon for each row that carries buffs: both sides' during the replay, and the opponent's while arranging.
#pragma once

#include "battle/hud/buffs/buff_icon_tables.h"
#include "battle/hud/buffs/pos_buff_observer.h"
#include "battle/model/rules/buff_rules.h"
#include "engine/widgets/image.h"
#include "framework/inject/inject.h"
#include "ui/widgets/button_view.h"

namespace zandrel {

class DeployOnHandHeroParser;
class PlayerInfoProtocolModel;

// The template "battle/hud/pos_buff_icon".
class PosBuffIconView : public UIViewBase {
 public:
  void SetRowType(RowType row) { rowType_ = row; }
  void SetIcon(const Sprite& icon) { icon_->SetSprite(icon); }
  void EnableMultipleObj(bool isMultiple) { multiple_->SetActive(isMultiple); }
  void RegisterOnBuffButtonClick(Callback<RowType> action);

 private:
  // Icons start hidden and appear once ShowPosBuff is called for their row.
  void SetUpHook_() override { Hide(); }

  // The empty path is also used for the animator of the chat bubbles; here it gives the button of
  // this view.
  Child<UIButtonView> button_{this, ""};
  Child<Image> icon_{this, "icon"};
  Child<Object> multiple_{this, "multiple"};
  RowType rowType_{};
};

// Knows rows and sprites but no buffs: PosBuffPresenter decides what to show, and this view turns
// the click on an icon into a call with its row.
class PosBuffView : public UIViewBase {
 public:
  // From the middle of the stage.
  Vec2 GetPosBuffPos(RowType row) const { return icons_[row].GetRect().LocalPosition(); }
  void ShowPosBuff(RowType row, const Sprite& icon, bool isMultiple);
  void HidePosBuff(RowType row) { icons_[row].Hide(); }
  void RegisterOnPosBuffDetailButtonClick(Callback<RowType> action) { onClick_ = std::move(action); }

 private:
  void SetUpHook_() override;

  // Indexed by RowType, so the order of these children must match the values of that enum.
  Children<PosBuffIconView> icons_{this, "row_buff"};
  Callback<RowType> onClick_;
};

// Pairs one view with the recorder behind it. Anything that changes the recorder must be followed
// by a redraw, which UpdateBuff and AddPosBuff do themselves.
class PosBuffPresenter {
 public:
  explicit PosBuffPresenter(PosBuffView& view) : view_(view) {}

  void UpdateBuff(const PosBuffInfo& info);
  // Redraws this row alone, so changes still waiting in other rows stay unseen.
  void AddPosBuff(RowType row, const PositionBuff& buff);
  // What is cleaned from the recorder stays on screen until this is called.
  void RefreshFromRecorder();
  void Hide();

  PosBuffView& View() const { return *view_; }
  // Handed out for changes too: PosBuffGroup cleans buffs through it, and the click handlers read
  // it.
  PosBuffRecorder& Recorder() { return recorder_; }

 private:
  void RefreshRow_(RowType row);

  // The table that gives a buff's icon by its effect type, unlike the icons_ of PosBuffView, which
  // are the views on the rows.
  Inject<PosBuffIconSettingTable> icons_;
  Handle<PosBuffView> view_;
  PosBuffRecorder recorder_;
};

// Picks the presenter for a side and forwards to it, so callers needn't hold views or recorders
// themselves.
class PosBuffGroup {
 public:
  PosBuffGroup();

  // Makes the view visible but fills in nothing. As Hide empties the recorder, a side that was
  // hidden needs UpdateBuffFromServer or AddPosBuff before it has icons again.
  void Show(PlayerType side) { Of_(side).View().Show(); }
  void Hide(PlayerType side) { Of_(side).Hide(); }
  void ForceQuit();
  void UpdateBuffFromServer(PlayerType side);
  // The last step of a clean-up: CleanPositivePosBuffs or CleanNegativePosBuffs changes the
  // recorder, then this brings the icons into line.
  void RefreshFromRecorder(PlayerType side) { Of_(side).RefreshFromRecorder(); }
  void AddPosBuff(PlayerType side, RowType row, const PositionBuff& buff) { Of_(side).AddPosBuff(row, buff); }
  Vec2 GetPosBuffPos(PlayerType side, RowType row) { return Of_(side).View().GetPosBuffPos(row); }

  CleanPosBuffInfo GetCleanBuffInfo(PlayerType side) { return Of_(side).Recorder().GetCleanBuffInfo(); }
  void CleanPositivePosBuffs(PlayerType side, RowType row) { Of_(side).Recorder().CleanPositivePosBuffs(row); }
  void CleanNegativePosBuffs(PlayerType side, RowType row) { Of_(side).Recorder().CleanNegativePosBuffs(row); }

  void RegisterOnPosBuffDetailButtonClick(PlayerType side,
                                          Callback<PlayerType, RowType, const PosBuffRecorder&> action);

 private:
  // Tests for Self alone, so any other value of PlayerType gets the opponent's presenter.
  PosBuffPresenter& Of_(PlayerType side) { return side == PlayerType::Self ? self_ : opponent_; }

  Inject<PlayerInfoProtocolModel> playerInfo_;
  PosBuffPresenter self_;
  PosBuffPresenter opponent_;
};

// A side's rows while arranging: the server's buffs, then those that the auras of the player's hand will add.
class DeployPosBuffParser {
 public:
  PosBuffInfo GetRows(PlayerType side) const;

 private:
  Inject<PlayerInfoProtocolModel> playerInfo_;
  Inject<DeployOnHandHeroParser> hand_;
};

// Has a presenter and recorder of its own, apart from those of PosBuffGroup, so neither changes
// what the other has recorded.
class DeployOpponentPosBuffProxy {
 public:
  DeployOpponentPosBuffProxy();

  // Builds the rows anew on each call, so it must be called again after the hand changes for the
  // auras to follow.
  void UpdateBuffFromServer() { presenter_.UpdateBuff(rows_.GetRows(PlayerType::Opponent1)); }
  void Show() { presenter_.View().Show(); }
  void Hide() { presenter_.Hide(); }
  void ForceQuit() { Hide(); }
  void RegisterOnPosBuffDetailButtonClick(Callback<> action);

 private:
  DeployPosBuffParser rows_;
  PosBuffPresenter presenter_;
};

}  // namespace zandrel
