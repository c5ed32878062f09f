// The weapons that stick in a side, which are the hit effects that it suffers: a button on its panel, and their list.
#pragma once

#include "battle/hud/details/detail_panel.h"
#include "battle/model/view_tags.h"
#include "engine/animation/animator.h"
#include "framework/inject/inject.h"

namespace zandrel {

class HeroInformationTable;
class HeroSkinParser;
class HitEffectRecorder;
class LocalizationTextDefineModel;
struct HitEffectSet;

class WeaponListButtonView : public UIViewBase {
 public:
  // Switches the inner button only. A view that is shown still has nothing to tap while its side
  // suffers no effects.
  void SetButtonActive(bool active) { button_->SetVisible(active); }
  void PlayScaleAnim();
  void RegisterOnButtonClick(Callback<> action) { button_->RegisterOnClick(std::move(action)); }

 private:
  // Hidden until the presenter's OpenPanel shows it.
  void SetUpHook_() override { Hide(); }

  Child<UIButtonView> button_{this, "weapons"};
  // Found under the same name as the button, so PlayScaleAnim animates the very object that is
  // tapped.
  Child<Animator> animator_{this, "weapons"};
};

class WeaponDetailView : public DetailPanelView {};

// Between OpenPanel and ClosePanel the buttons follow the recorder; after ClosePanel its callback
// is gone.
class WeaponListButtonPresenter {
 public:
  void OpenPanel();
  void ClosePanel();
  void PlayScaleAnim(PlayerType side) { View_(side).PlayScaleAnim(); }
  void RegisterOnDetailButtonClick(const Callback<PlayerType>& action);

 private:
  // Any side other than Self gets the opponent's view.
  WeaponListButtonView& View_(PlayerType side) const { return side == PlayerType::Self ? *self_ : *opponent_; }
  void Refresh_(PlayerType side);

  Inject<HitEffectRecorder> recorder_;
  Inject<WeaponListButtonView, SelfView_Tag> self_;
  Inject<WeaponListButtonView, OpponentView_Tag> opponent_;
};

class WeaponDetailBuilder {
 public:
  // Gives one line for each recorded effect, in the recorder's order, and an empty list when there
  // is none.
  std::vector<DetailLine> BuildWeaponDetailDataArray(PlayerType side) const;

 private:
  // Answers an empty text for an effect type that has no description.
  std::string Describe_(const HitEffectSet& effect) const;

  Inject<HitEffectRecorder> recorder_;
  Inject<LocalizationTextDefineModel> texts_;
  Inject<HeroInformationTable> heroes_;
  Inject<HeroSkinParser> skins_;
};

class WeaponDetailPresenter {
 public:
  // Makes the buttons open the list.
  void SetUp() { buttons_->RegisterOnDetailButtonClick({this, &WeaponDetailPresenter::OpenPanel}); }
  // The lines are built anew at each opening and show the effects of that moment; nothing here
  // refreshes a list that is already open.
  void OpenPanel(PlayerType side) { view_->Open(side, builder_.BuildWeaponDetailDataArray(side)); }
  void CloseAllPanel() { view_->Hide(); }

 private:
  Inject<WeaponListButtonPresenter> buttons_;
  Inject<WeaponDetailView> view_;
  WeaponDetailBuilder builder_;
};

}  // namespace zandrel
