// The two surrender buttons: one inside the chat panel, and one on the table in training.
#pragma once

#include "battle/model/view_tags.h"
#include "framework/inject/inject.h"
#include "ui/widgets/button_view.h"

namespace zandrel {

class BattleRoleTypeParser;
class EnterBattleDefineModel;
class RoundCountsParser;

// Template battle/room/surrender_button.
class SurrenderButtonView : public UIViewBase {
 public:
  void RegisterOnClickEvent(Callback<> action) { button_->RegisterOnClick(std::move(action)); }
  void SetButtonActive(bool active) { button_->SetVisible(active); }
  // A masked button still takes clicks, so that the player can be told why it is masked.
  void SetButtonMaskActive(bool active) { mask_->SetActive(active); }

 private:
  Child<UIButtonView> button_{this, "surrender"};
  Child<Object> mask_{this, "mask"};
};

class SurrenderButtonPresenter {
 public:
  void Initialize();
  void ShowOutsideButtonAfterCheckRoomType();
  void HideOutsideButton() { outside_->SetButtonActive(false); }
  // Once the battle is over, the chat panel, which stays with the result, offers no surrender.
  void HideInsideButton() { inside_->SetButtonActive(false); }
  void SetButtonMaskAfterCheck();
  void RegisterOnClickEvent(const Callback<>& action);

  // Whether a player may surrender in this round.
  bool IsSurrenderAllowed() const;

 private:
  Inject<SurrenderButtonView, InsideSurrenderButtonTag> inside_;
  Inject<SurrenderButtonView, OutsideSurrenderButtonTag> outside_;
  Inject<EnterBattleDefineModel> entry_;
  Inject<BattleRoleTypeParser> role_;
  Inject<RoundCountsParser> rounds_;
};

}  // namespace zandrel
