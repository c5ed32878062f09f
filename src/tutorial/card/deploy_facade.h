// The card tutorial's arranging screen as its steps drive it: by table step, round, card and hero.
#pragma once

#include <vector>

#include "battle/widgets/deploy_card_tutorial_view.h"
#include "framework/inject/inject.h"

namespace zandrel {

class BattleHeroCardSlotDataBuilder;
class DeployCardTutorialPokerTable;
class DeployCardTutorialTableParser;
class HeroSkinParser;
class LocalizationTextDefineModel;

class DeployCardTutorialFacade {
 public:
  // Lays the round out from its first deal, with all heroes in the hand.
  void OpenRound(int round);
  void Close();

  // The cards and the suggestions of that step of the table.
  void Deal(int stepId);
  void FocusPokerCard(int cardIndex);
  void CancelPokerFocus();

  void FocusHandHeroCard(int handCardIndex);
  void DispatchHeroFromHand(int handCardIndex, int selectRow);
  void SetFinishedDeployButton(bool enableClick);

  // With the mana that the round begins with.
  void SetArcaneButtonFullMana(int round);
  // Spends the mana.
  void PlayLaunchArcaneAnim();

 private:
  void SetPlayers_(int round);
  void SetHandHeroCards_(std::vector<int> heroIds);

  Inject<DeployCardTutorialView> view_;
  Inject<DeployCardTutorialTableParser> tables_;
  Inject<DeployCardTutorialPokerTable> deals_;
  Inject<BattleHeroCardSlotDataBuilder> heroCards_;
  Inject<HeroSkinParser> skins_;
  Inject<LocalizationTextDefineModel> texts_;
  std::vector<int> handHeroCards_;
};

}  // namespace zandrel
