// The clipboard for decks, which any feature that shows a deck may fill. It lasts as long as the scene.
#pragma once

#include <optional>
#include <vector>

#include "decks/model/decks.h"
#include "framework/inject/inject.h"

namespace zandrel {

class ArcaneParser;
class DialogObserver;
class GetPlayerAllHeroesInfoLocalModel;
class MasteryParser;

// How much of the copied deck this player can use.
struct ValidateCopyBagHeroData {
  bool ContainsEmptyHero = false;
  bool OwnedArcane = false;
  bool MasteryFormatCorrect = false;
  std::vector<int> OwnedOrEmptyHeroIDs;
};

class CopyBagHeroObserver {
 public:
  // Not a deck that holds a hero twice.
  static bool CanCopy(const CopyBagHeroData& data);
  // Tells the player how it went. A refusal keeps the earlier copy.
  void Copy(CopyBagHeroData data);
  bool IsCopied() const { return copy_.has_value(); }

  // These two throw while nothing is copied. A well-formed mastery set is cut to what that level allows.
  CopyBagHeroData GetCopyData(int masteryLv) const;
  ValidateCopyBagHeroData GetValidateCopyData() const;

  void ShowCannotCopyPopMsg() { Say_("BagDeckCannotCopeDeck"); }
  void ShowCannotPastePopMsg() { Say_("PasteTeamFailMessage"); }
  void ShowPasteSuccessPopMsg() { Say_("PasteTeamSuccessMessage"); }
  // Says whether all of the copied heroes have arrived.
  void ShowPasteFinishPopMsg(const std::vector<int>& pastedHeroIds);

 private:
  void Say_(const char* key);

  Inject<DialogObserver> dialogs_;
  Inject<ArcaneParser> arcanes_;
  Inject<MasteryParser> mastery_;
  Inject<GetPlayerAllHeroesInfoLocalModel> heroes_;
  std::optional<CopyBagHeroData> copy_;
};

}  // namespace zandrel
