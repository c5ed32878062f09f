// The season pass: the player's place on the road, the current season's openings and dates, the road itself, and the
// rules that other features ask about.
//
// The road has N levels of a free and a ticket reward each, then M premium levels of one reward each; a level's index
// on the road is its `Level`, shown as `Level + 1`.
#pragma once

#include <limits>
#include <string>
#include <vector>

#include "engine/sprites/sprite.h"
#include "net/cached_define.h"
#include "net/cooldown.h"
#include "net/protocol_model.h"
#include "net/protocols/rewards/season_pass.h"
#include "net/steps.h"

namespace zandrel {

class GameDateTimeRegulator;

// The slot after the last claimed; none after the last that a number holds, as a damaged answer may name.
constexpr int SlotAfter(int claimed) { return claimed < std::numeric_limits<int>::max() ? claimed + 1 : claimed; }
struct StandardCommonAwardData;

enum class SeasonPassTierType { None, NormalTicket, PremiumTicket };
ENUM_NAMES(SeasonPassTierType, None, NormalTicket, PremiumTicket)

class GetSeasonPassInfoProtocolModel : public ProtocolModel<SeasonPassInfo> {
 public:
  void SetReceivedProtocolPackage(const SeasonPassInfo& answer) { package_ = answer; }

  int GetLevel() const { return package_.Level; }
  int GetCurrentExp() const { return package_.CurrentEXP; }
  int GetSeasonPassTier() const { return package_.TicketLevel; }
  bool HasTicket() const { return package_.TicketLevel > 0; }
  bool IsPremiumUser() const { return package_.TicketLevel == static_cast<int>(SeasonPassTierType::PremiumTicket); }
  int GetNormalAwardClaimSlot() const { return package_.ClaimNormalSlot; }
  int GetPaidAwardClaimSlot() const { return package_.ClaimTicketSlot; }
  int GetPremiumAwardClaimSlot() const { return package_.PremiumAwardSlot; }
  int GetCurrentCollectCurrency() const { return package_.CurrentCollectCurrency.AwardNumber; }
  int GetPreviousCollectCurrency() const { return package_.PreviousCollectCurrency.AwardNumber; }

  // What a purchase changes before the next answer tells it.
  void AddOneLevelFromPurchasePassLevelProtocol() { ++package_.Level; }
  void SetTicketLevel(int tier) { package_.TicketLevel = tier; }
};

// The season's openings of the free track and its end.
class GetCurrentSeasonPassInfoProtocolModel : public ProtocolModel<GetCurrentSeasonPassInfoResultPackage> {
 public:
  int GetOpenSlot() const { return package_.OpenSlot; }
  const std::string& GetNextOpenDate() const { return package_.NextOpenDate; }
  const std::string& GetNextSeasonTime() const { return package_.NextSeasonDate; }
  void SetPackage(GetCurrentSeasonPassInfoResultPackage package);
  // Once a date has passed, the record no longer says what the season is like now.
  bool IsOutdated(const GameDateTimeRegulator& clock) const;
  // Whether the answer just stored came with a date already past on the game clock, as when the server's clock lags
  // the game's: the server hasn't moved on yet. Such an answer's dates passing is no news, and it is asked for again
  // once its cool-down is over.
  void NoteWhetherItCameOutdated(const GameDateTimeRegulator& clock) { cameOutdated_.Record(IsOutdated(clock)); }
  bool CameOutdated() const { return cameOutdated_.IsStale(); }
  bool MayAskAgain() const { return cameOutdated_.MayAskAgain(); }

 private:
  StaleAnswerCooldown cameOutdated_;
};

class GetSeasonPassDefineProtocolModel {
 public:
  static constexpr bool kAutoBind = true;

  void SetPackage(const GetSeasonPassDefineResultPackage& answer);
  void SetPackage(const GetSeasonPassPremiumDefineResultPackage& answer);

  const std::vector<SeasonPassLevel>& GetSeasonPassData() const { return seasonPassList_; }
  const std::vector<SeasonPassPremiumLevel>& GetSeasonPassPremiumData() const { return seasonPassPremiumList_; }
  const OverflowDefine& GetOverflowDefine() const { return overflowDefine_; }
  int GetNormalAwardAmount() const { return static_cast<int>(seasonPassList_.size()); }
  int GetPremiumAwardAmount() const { return static_cast<int>(seasonPassPremiumList_.size()); }
  int GetTotalAwardAmount() const { return GetNormalAwardAmount() + GetPremiumAwardAmount(); }
  // From N on, the premium reward, whichever track is asked for. Throws for an index off the road.
  StandardCommonAwardData GetContent(int level, bool isPaid) const;
  // 0 beyond the road.
  int GetRequiredExpByLevel(int level) const;
  bool IsOverflowEnable() const { return overflowDefine_.Enabled; }

 private:
  std::vector<SeasonPassPremiumLevel> seasonPassPremiumList_;
  std::vector<SeasonPassLevel> seasonPassList_;
  OverflowDefine overflowDefine_;
};

class GetSeasonPassInfoQueueCommand : public RequestStep<GetSeasonPassInfoCommand> {
  void Store_(const Result& result) override { info_->SetReceivedProtocolPackage(result); }
  Inject<GetSeasonPassInfoProtocolModel> info_;
};
class GetCurrentSeasonPassInfoQueueCommand
    : public StoreStep<GetCurrentSeasonPassInfoCommand, GetCurrentSeasonPassInfoProtocolModel> {};

class GetSeasonPassDefineQueueCommand
    : public StoreDefine<GetSeasonPassDefineCommand, GetSeasonPassDefineProtocolModel> {
 public:
  void DeleteFile() { ForceUpdate(); }
};

// The answer is kept with its overflow switched on; a file says what it was written with.
class GetSeasonPassPremiumDefineQueueCommand
    : public StoreDefine<GetSeasonPassPremiumDefineCommand, GetSeasonPassDefineProtocolModel> {
 public:
  void DeleteFile() { ForceUpdate(); }

 private:
  std::vector<Result> ItemsOf_(const Result& result) override;
};

class ClaimSeasonPassOverflowCurrencyQueueCommand {
 public:
  static constexpr bool kAutoBind = true;

  void RegisterOnReceive(Callback<const ClaimSeasonPassOverflowCurrencyResultPackage&> action) {
    onReceive_ = std::move(action);
  }
  void Execute();

 private:
  Inject<ClaimSeasonPassOverflowCurrencyCommand> command_;
  Callback<const ClaimSeasonPassOverflowCurrencyResultPackage&> onReceive_;
};

// content/data/rewards/season_pass_levels.xml: the frame of each band of levels.
class SeasonPassLevelSettingTable {
 public:
  struct Band {
    int LevelStart = 0;
    int LevelEnd = 0;  // Included.
    Sprite LevelFrame;
  };

  static constexpr bool kAutoBind = true;

  SeasonPassLevelSettingTable();
  explicit SeasonPassLevelSettingTable(std::vector<Band> bands) : setting_(std::move(bands)) {}

  // None, with a warning, for a level of no band.
  Sprite GetSeasonPassLevelFrame(int level) const;
  // Where the band after the level's begins; the end of the last band for the last band or a level of none.
  int GetNextStartingLevel(int level) const;
  // The level of the season's card skin.
  static int PokerSkinLevel();

 private:
  std::vector<Band> setting_;
};

// The questions about the road: where the player stands, whether a reward waits, what a ticket costs.
class SeasonPassInfoParser {
 public:
  static constexpr bool kAutoBind = true;
  static constexpr int purchaseNormalGoods_ = 1;
  static constexpr int purchasePremiumGoods_ = 2;
  static constexpr int purchaseNormalToPremiumGoods_ = 3;

  bool IsArriveMaximumLevel() const;
  int GetRequireExp() const;
  std::string GetExpProgressText() const;
  float GetExpProgress() const;
  std::string GetNextLvMessage() const;
  Sprite GetLevelFrame() const;
  // For a count that trails the model.
  std::string GetExpProgressTextByCurExpLevel(int level, int exp) const;
  float GetExpProgressByCurExpLevel(int level, int exp) const;
  bool HasUnclaimedAward() const;
  bool IsCollectingGold() const;
  bool HasTicket() const;
  // The store's goods id of a ticket purchase.
  int GetTicketIAPGoodsId(int currentTier, int purchaseTier) const;
  int GetTicketIAPGoodsId(int ticketType) const;

 private:
  Inject<GetCurrentSeasonPassInfoProtocolModel> getCurrentSeasonPassInfoProtocolModel_;
  Inject<SeasonPassLevelSettingTable> seasonPassLevelSettingTable_;
  Inject<GetSeasonPassInfoProtocolModel> getSeasonPassInfoProtocolModel_;
  Inject<GetSeasonPassDefineProtocolModel> getSeasonPassDefineProtocolModel_;
};

}  // namespace zandrel
