// What the challenge screens show of a challenge, the feature's small rules (its unlock, a challenge's time state,
// whether a continue is affordable, centred rows of slots), and the rules that a challenge's own deck must keep.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "app/model/game_clock.h"
#include "engine/sprites/sprite.h"
#include "framework/files/sprite_table.h"
#include "modes/challenges/model/challenges.h"
#include "ui/dialogs/purchase_dialogs.h"

namespace zandrel {

class AccountInfo;
class ArcaneDefineTable;
class ArcaneParser;
class CommonAwardObserver;
class GetArenaRankProtocolModel;
class HeroBagParser;
class HeroInformationTable;
class HeroParser;
class LocalizationTextDefineModel;
class Object;
class PlayerCurrencySettingTable;
class StoreObserver;
struct Color;

struct ChallengeCommonText {
  std::string EntryFeeText;
  std::string FreeText;
  std::string ContinueText;
  std::string InChallengeText;
  std::string WinText;
  std::string FinishText;
  std::string NormalContinueText;
  std::string SeasonPassContinueText;
  std::string BuySeasonPassText;
  std::string SeasonPassText;
  std::string BattleText;
};

struct ChallengeMainContent {
  ChallengeDefine Define;
  Sprite CostSprite;
  ChallengeCommonText CommonText;
  std::string RemainTimeText;
  EventDurationType eventDurationType = EventDurationType::Upcoming;
};

struct RewardContent {
  ChallengeDefine Define;
  ChallengeCommonText CommonText;
  std::string BigRewardText;
  std::string Description;
};

struct DetailContent {
  ChallengeDefine Define;
  Sprite CostSprite;
  ChallengeCommonText CommonText;
  bool DeckNeedAssign = false;
  std::string CurrentDeckText;
  int CurrentDeckNumber = 0;
  std::string EditDeckText;
};

struct ChallengeDialogInfo {
  int ChallengeID = 0;
  int IconID = 0;
  std::string Title;
  std::vector<std::string> Descriptions;
};

// content/data/modes/challenge_icons.xml: a challenge's icon by its `IconID`, and a default for any other.
class ChallengeIconTable : public SpriteTable {
 public:
  static constexpr bool kAutoBind = true;

  ChallengeIconTable() : SpriteTable("modes/challenge_icons", "No challenge icon {0}", LogLevelEnum::Warn) {}
  Sprite GetIcon(int iconId) const { return Get(iconId); }
};

class ChallengeBuilder {
 public:
  static constexpr bool kAutoBind = true;
  static constexpr int challengUnLockLevel_ = 3;
  static constexpr int rowMaxReward_ = 8;

  ChallengeMainContent GetChallengeContentData(int challengeID) const;
  DetailContent GetChallengeDetail(int challengeID) const;
  RewardContent GetChallengeRewardContent(int challengeID) const;
  ChallengeDialogInfo GetChallengeContentInfo(int challengeID) const;
  SimpleCconfirmPurchaseData GetPurchaseData(int challengeID) const;
  // Empty for a currency without a message.
  std::string GetCurrencyNotEnoughMessage(int challengeID) const;
  bool IsCurrencyNotEnough(int challengeID) const;
  Color GetConsumeColor(const ChallengeDefine& define) const;
  // The award at the index, clamped into the list. Needs at least one award.
  const AwardDefine& GetAward(int challengeID, int awardIndex) const;
  ChallengeCommonText GetCommonText() const;
  EventDurationType GetEventDurationType(const ChallengeDefine& define) const;
  bool ChallengeIsUnLock() const;
  int ChallengeUnLockLevel() const { return challengUnLockLevel_; }
  Sprite GetIcon(int iconId) const { return icons_->GetIcon(iconId); }

 private:
  Inject<ChallengeLocalModel> challenges_;
  Inject<GameDateTimeRegulator> clock_;
  Inject<LocalizationTextDefineModel> texts_;
  Inject<PlayerCurrencySettingTable> currencies_;
  Inject<StoreObserver> store_;
  Inject<AccountInfo> account_;
  Inject<GetArenaRankProtocolModel> arenaRank_;
  Inject<HeroBagParser> bags_;
  Inject<ChallengeIconTable> icons_;
};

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
