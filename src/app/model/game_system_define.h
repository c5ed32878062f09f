// The game-wide limits that the server sends once for each scene.
#pragma once

#include <limits>

#include "net/answer_checks.h"
#include "net/protocol_model.h"
#include "net/protocols/account/defines.h"
#include "net/steps.h"

namespace zandrel {

// Holds the defines of the latest accepted answer and hands out their sections by reference, so a
// later SetPackage changes what such a reference shows. SetPackage checks the deck numbers before
// it stores anything; the step below ties the request to this model.
class GetGameSystemDefineProtocolModel : public ProtocolModel<GetGameSystemDefineResultPackage> {
 public:
  // More decks than a selector can hold, or ids past the largest number, are damage.
  static constexpr int kMostMainDecks = 100;

  void SetPackage(const GetGameSystemDefineResultPackage& package) {
    const GameMainDeckDefine& decks = package.Defines.MainDeckDefine;
    CheckAnswer(decks.MainDeckAmount, 0, kMostMainDecks, "MainDeckAmount");
    // The upper bound leaves room for the deck count: the largest first id, 2147483547, plus 100
    // decks is 2147483647, which an int still holds. Adding an offset within the count therefore
    // can't overflow.
    CheckAnswer(decks.FirstDeckID, 0, std::numeric_limits<int>::max() - kMostMainDecks, "FirstDeckID");
    package_ = package;
  }

  const GameChestDefine& GetChestDefine() const { return package_.Defines.ChestDefine; }
  const GameHeroDefine& GetHeroDefine() const { return package_.Defines.HeroDefine; }
  const GameArcaneDefine& GetArcaneDefine() const { return package_.Defines.ArcaneDefine; }
  const GameAdsDefine& GetAdsDefine() const { return package_.Defines.AdsDefine; }
  const GameArenaDefine& GetArenaDefine() const { return package_.Defines.ArenaDefine; }
  const GameMainDeckDefine& GetMainDeckDefine() const { return package_.Defines.MainDeckDefine; }
  int GetMaxChestRank() const { return GetChestDefine().MaximumChestRank; }
};

class GetGameSystemDefineQueueCommand : public StoreStep<GetGameSystemDefineCommand, GetGameSystemDefineProtocolModel> {
};

}  // namespace zandrel
