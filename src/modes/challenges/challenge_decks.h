// The rules that a challenge's own deck must keep: the client's reading of them, and the check of a deck.
#pragma once

#include <vector>

#include "modes/challenges/model/challenges.h"
#include "net/protocols/decks/arcanes.h"

namespace zandrel {

class ArcaneDefineTable;
class ArcaneParser;
class HeroInformationTable;
class HeroParser;

// The client's reading of what a challenge's deck may hold.
struct ChallengeDeck {
  int ChallengeId = 0;
  std::vector<int> HeroList;
  std::vector<ArcaneIDType> ArcaneList;
  std::vector<int> StandardHeroId;
  int StandardArcaneId = 0;
  bool UseOwnedHeroLv = false;
  bool UseOwnedArcaneLv = false;
  int HeroLv = 0;
  int EvoLv = 0;
  int ArcaneLv = 0;
  bool IsHeroBlock = false;
  bool IsArcaneBlock = false;
  int MasteryAmount = 0;
  std::vector<int> Runes;
};

class ChallengeDeckLocalAnalyzer {
 public:
  static constexpr bool kAutoBind = true;

  ChallengeDeck AnalyzeDeckInfo(const GetChallengeDeckDefineResultPackage& answer) const;

 private:
  Inject<HeroInformationTable> heroTable_;
  Inject<ArcaneDefineTable> arcaneTable_;
  Inject<HeroParser> heroes_;
  Inject<ArcaneParser> arcanes_;
};

class ChallengeDeckLocalModel {
 public:
  static constexpr bool kAutoBind = true;

  void SetProtocol(const GetChallengeDeckDefineResultPackage& answer);
  // An empty deck, with a Fatal line, for an unknown id.
  ChallengeDeck GetDeckDefine(int challengeId) const;

 private:
  Inject<ChallengeDeckLocalAnalyzer> analyzer_;
  std::vector<ChallengeDeck> decks_;
};

struct DeckIsLegalWithChallengeTool {
  // Every hero of the deck is allowed, and so is its arcane. Empty slots pass.
  static bool CheckDeckIsLegal(const std::vector<int>& deck, ArcaneIDType arcane, const ChallengeDeck& define);
};

}  // namespace zandrel
