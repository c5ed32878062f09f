// What a tap on a hero means: select, place, move, swap or take back. At most one hero is selected, in the hand or on a
// row; the blank rows wait only for one that may move; and a mad hero stays where the server put it.
#pragma once

#include "engine/base/callback.h"
#include "framework/inject/inject.h"

namespace zandrel {

class DeployCancelSelectedButtonView;
class DeployDeckCardPresenter;
class DeployHeroCardPresenter;
class DialogObserver;
class DispatchHeroCardModel;
class DispatchHeroCardPresenter;
class HeroCardSkillManualPresenter;
class HeroSkillLightRefresher;
struct HeroSlot;

class HeroCardSlotController {
 public:
  void SetUp();
  void CancelAllSelection();
  // The attack aura counts only from the hand: this one has just got there.
  void PlayAuraReturn(const HeroSlot& hero);

  void RegisterOnDispatchHeroHasAnyChangeEvent(Callback<> action) { onRowsChange_ = std::move(action); }

 private:
  void OnSelectHandHero_(int index);
  void OnSelectRowHero_(int row);
  void OnClickWaitingSlot_(int row);
  void OnDoubleClickHandHero_(int index);

  void SelectRowHero_(int row);
  // Puts a hero of the hand, or none, in the place of the row's hero, which goes back to the hand.
  void ReplaceRowHero_(int row, int index);
  void MoveSelectedHeroTo_(int row);
  void EndMove_();
  void ShowMadMessage_();

  Inject<DeployHeroCardPresenter> hand_;
  Inject<DispatchHeroCardPresenter> rows_;
  Inject<DispatchHeroCardModel> model_;
  Inject<DeployCancelSelectedButtonView> cancelButton_;
  Inject<HeroCardSkillManualPresenter> manual_;
  Inject<HeroSkillLightRefresher> lights_;
  Inject<DeployDeckCardPresenter> cards_;
  Inject<DialogObserver> dialogs_;
  Callback<> onRowsChange_;
};

}  // namespace zandrel
