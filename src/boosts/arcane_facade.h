// The arcane panels as other features open them: to choose a deck's arcane, to level arcanes up, or only to look.
#pragma once

#include <vector>

#include "app/model/account_steps.h"
#include "app/model/currencies.h"
#include "boosts/model/arcane_parser.h"
#include "boosts/model/deck_boost_steps.h"

namespace zandrel {

class ArcaneDetailPresenter;
class ArcaneLevelUpPresenter;
class ArcanePresenter;
class DialogObserver;

class ArcaneFacade {
 public:
  void SetUp();

  // For the current deck. A choice is sent to the server at once.
  void OpenMainPanelFromMainBag();
  void RegisterOnMainBagArcaneModifyOver(Callback<> action) { onMainPanelClosed_ = std::move(action); }
  void RegisterOnSwitchSelfArcaneSuccess(Callback<> action) { onSwitchSuccess_ = std::move(action); }
  void RegisterOnLevelUpSuccess(Callback<> action) { onLevelUpSuccess_ = std::move(action); }
  // When the level-up's result is closed, and when the list is: red dots may have gone.
  void RegisterOnRefreshPlayerExp(Callback<> action) { onRefreshPlayerExp_ = std::move(action); }
  void RegisterOnRefreshTip(Callback<> action) { onRefreshTip_ = std::move(action); }

  // For a challenge's or a cooling deck, which gets its choice back when the list closes and applies it itself.
  void OpenMainPanelFromOtherBag(ArcaneIDType currentArcaneId, std::vector<ArcaneState> states,
                                 ArcaneOpenMode openMode);
  void RegisterOnOtherBagArcaneModifyOver(Callback<ArcaneIDType> action) { onOtherBagModifyOver_ = std::move(action); }
  // Closes the panels, calling nobody, if that bag has them open.
  void CloseArcaneBagSubSystem(ArcaneOpenMode openMode);

  // Read-only.
  void OpenDetailPanelFromOtherSystem(ArcaneIDType arcaneId, int level, ArcaneOpenMode openMode);

  // Once the arcanes are read again after a level-up whose answer went unheard: the current deck's panels show the
  // levels that the server holds, and the upgrade the price of the next, where they showed those of before.
  void ShowAsRead();
  // Once the deck is read again after a choice whose answer went unheard: as after its answer, the detail closes and
  // the list shows the arcane in use that the server holds.
  void ShowChoiceAsRead();

 private:
  void OpenDetailFromMainBag_(ArcaneIDType arcaneId);
  void Switch_(ArcaneIDType arcaneId);
  void LevelUp_(ArcaneIDType arcaneId);
  void OnLevelledUp_(ArcaneIDType arcaneId);
  void OpenOtherBagList_(ArcaneIDType chosen);
  void OpenDetailFromOtherBag_(ArcaneIDType arcaneId);

  Inject<ArcanePresenter> list_;
  Inject<ArcaneDetailPresenter> detail_;
  Inject<ArcaneLevelUpPresenter> levelUpResult_;
  Inject<ArcaneParser> parser_;
  Inject<ArcaneLocalModel> arcanes_;
  Inject<ArcaneChallengeLocalModel> otherBag_;
  Inject<BoostDeckHooks> decks_;
  Inject<SwitchCurrentArcaneQueueCommand> switchArcane_;
  Inject<LevelUpArcaneQueueCommand> levelUp_;
  Inject<GetPlayerAllArcanesInfoQueueCommand> getArcanes_;
  Inject<UpdateCurrencyDisplayQueueCommand> updateCurrencies_;
  Inject<GetMasterInfoQueueCommand> getMasterInfo_;
  Inject<DialogObserver> dialogs_;
  QueuedCommandSequenceTrigger refresh_;
  // Identity while no other bag has the panels open.
  ArcaneOpenMode otherBagMode_ = ArcaneOpenMode::Identity;
  Callback<> onMainPanelClosed_;
  Callback<> onSwitchSuccess_;
  Callback<> onLevelUpSuccess_;
  Callback<> onRefreshPlayerExp_;
  Callback<> onRefreshTip_;
  Callback<ArcaneIDType> onOtherBagModifyOver_;
};

}  // namespace zandrel
