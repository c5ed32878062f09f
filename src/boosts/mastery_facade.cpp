/*
 * Opens the mastery panel for a deck and decides at its closing whether the set has to be saved. A
 * changed set of a main or challenge deck is sent first, and the panel closes only when the answer
 * arrives; otherwise it closes at once. Both ways end in `Close_`, which reports the set that the
 * deck is left with.
 */
#include "boosts/mastery_facade.h"

#include <utility>

#include "app/model/account_info.h"
#include "boosts/mastery/mastery_presenters.h"
#include "boosts/mastery/mastery_views.h"
#include "net/protocols/common/call_result.h"
#include "ui/dialogs/dialog_observer.h"

namespace zandrel {

void MasteryFacade::OpenMainMasteryPanelFromMainBag() {
  const int deckId = decks_->CurrentDeckId();
  Open_(MasteryDeckKind::Main, deckId, account_->PlayerLv, decks_->DeckMasterySet(deckId));
}

void MasteryFacade::OpenMainMasteryPanelFromOtherBag(MasteryDeckKind kind, int deckId, int playerLevel,
                                                     std::string masterySet) {
  Open_(kind, deckId, playerLevel, std::move(masterySet));
}

void MasteryFacade::OpenMasterySummaryPanelFromOtherSystem(int playerLevel, std::string_view masterySet) {
  summary_->OpenPanel(playerLevel, masterySet);
}

void MasteryFacade::Open_(MasteryDeckKind kind, int deckId, int playerLevel, std::string masterySet) {
  panel_->OpenPanel({.DeckID = deckId,
                     .PlayerLevel = playerLevel,
                     .MasterySet = std::move(masterySet),
                     .ShowsDeckNumber = kind == MasteryDeckKind::Main,
                     .OnClose = [this, kind] { SaveAndClose_(kind); }});
}

void MasteryFacade::SaveAndClose_(MasteryDeckKind kind) {
  const int deckId = table_->GetTableData().DeckID;
  const std::string set = MasteryParser::BuildMasteryTableToStringFormat(table_->GetTableData());
  // The kind is tested first: a cooling deck's id may also be a main deck's, and the comparison
  // would then use that deck's set.
  if (kind == MasteryDeckKind::Cooling || set == decks_->DeckMasterySet(deckId)) return Close_(deckId, set);

  save_->RegisterOnReceivePackageEvent([this, deckId, set](const SetMasterySetResultPackage& answer) {
    if (answer.Result != CallResult::kSuccess) {
      dialogs_->ShowPopMsgDialog({.UseMsgKey = true, .Content = "TalentSaveFailed"});
      // After a failed save the listener gets the set still stored, not the edited one.
      return Close_(deckId, decks_->DeckMasterySet(deckId));
    }
    // Stored before `Close_`, so that listeners who look the deck up find the new set.
    decks_->SetDeckMasterySet(deckId, set);
    Close_(deckId, set);
  });
  save_->SendSetMasterySetProtocol(deckId, set);
}

void MasteryFacade::Close_(int deckId, const std::string& masterySet) {
  panel_->ClosePanel();
  onRefreshTip_();
  // Taken out before it runs, so it is called once and may register a new action for the next
  // close.
  std::exchange(onModifyOver_, {})(deckId, masterySet);
}

}  // namespace zandrel
