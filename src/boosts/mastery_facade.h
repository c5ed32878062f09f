// The mastery panels as other features open them: to spend a deck's talent points, or only to see what they add up to.
#pragma once

#include <string>
#include <string_view>

#include "boosts/model/deck_boost_steps.h"
#include "boosts/model/deck_hooks.h"

namespace zandrel {

class AccountInfo;
class DialogObserver;
class MasteryLocalModel;
class MasteryPresenter;
class MasterySummaryPresenter;

// A main or challenge deck is saved when the panel closes. A cooling deck, whose ids overlap theirs, is saved by its
// bag.
enum class MasteryDeckKind { Main, Challenge, Cooling };

class MasteryFacade {
 public:
  void OpenMainMasteryPanelFromMainBag();
  // `playerLevel` is the number of points that the deck may hold.
  void OpenMainMasteryPanelFromOtherBag(MasteryDeckKind kind, int deckId, int playerLevel, std::string masterySet);
  void OpenMasterySummaryPanelFromOtherSystem(int playerLevel, std::string_view masterySet);

  // After every close of the panel.
  void RegisterOnRefreshTip(Callback<> action) { onRefreshTip_ = std::move(action); }
  // Hears the deck and the set that it is left with, at the next close only.
  void RegisterOnOtherBagMasteryModifyOver(Callback<int, const std::string&> action) {
    onModifyOver_ = std::move(action);
  }

 private:
  void Open_(MasteryDeckKind kind, int deckId, int playerLevel, std::string masterySet);
  void SaveAndClose_(MasteryDeckKind kind);
  void Close_(int deckId, const std::string& masterySet);

  Inject<MasteryPresenter> panel_;
  Inject<MasterySummaryPresenter> summary_;
  Inject<MasteryLocalModel> table_;
  Inject<AccountInfo> account_;
  Inject<BoostDeckHooks> decks_;
  Inject<SetMasterySetQueueCommand> save_;
  Inject<DialogObserver> dialogs_;
  Callback<> onRefreshTip_;
  Callback<int, const std::string&> onModifyOver_;
};

}  // namespace zandrel
