// The one lookup through which every feature asks about arcanes.
#pragma once

#include <string>
#include <vector>

#include "boosts/model/arcane_boosts.h"
#include "boosts/model/arcane_tables.h"
#include "boosts/model/deck_hooks.h"
#include "boosts/model/player_arcanes.h"
#include "heroes/model/description.h"

namespace zandrel {

// From where the arcane panels were opened.
enum class ArcaneOpenMode { MainBag, Identity, ChallengeBag, GuildBag, ContestBattleBag };

// An arcane at one state, ready to be shown. The costs are those of the next level.
struct ArcaneInfo : BasicArcaneInfo {
  int Rare = 0;
  int StartLevel = 0;
  bool IsDefault = false;
  std::string Name;
  std::string Description;
  Sprite Icon;
  int CostPower = 0;
  ArcaneSkillType EffectType{};
  float EffectValue = 0;
  int CostCoin = 0;
  int AwardExp = 0;
  bool CanLevelUpToMax = false;
  float ExpAmount = 0;  // The experience bar's fill; may exceed 1.
  std::string ExpMsg;
  std::string LevelMsg;
  std::string AwardExpMsg;
  std::string MaxExpMsg;
  std::string MaxLevelMsg;
};

// An arcane's description has one effect.
struct ArcaneEnCoder : DescriptionBase {
  static std::string BuildUnMaximumDescription(const std::string& description, float current, float next,
                                               SkillDesType style);
};

class ArcaneParser {
 public:
  const ArcaneDefine& GetArcaneDefine(ArcaneIDType arcaneId) const { return table_->GetArcaneDefine(arcaneId); }
  ArcaneEffectDefine GetEffectDefine(ArcaneIDType arcaneId, int level) const {
    return effects_->GetDefine(arcaneId, level);
  }
  ArcaneExpDefine GetExpDefine(int rare, int level) const { return table_->GetExpDefine(rare, level); }
  bool CheckArcaneIdMatchSkillType(ArcaneIDType arcaneId, ArcaneSkillType skillType) const;

  static ArcaneState GetTargetArcaneState(ArcaneIDType arcaneId, int level) { return {arcaneId, level, 0, true}; }
  ArcaneInfo GetArcaneInfo(const ArcaneState& state) const;

  // The player's own arcanes.
  ArcaneInfo GetCurrentArcaneInfo(ArcaneIDType arcaneId) const;
  BasicArcaneInfo GetBasicArcaneInfo(ArcaneIDType arcaneId) const { return GetCurrentArcaneInfo(arcaneId); }
  BasicArcaneInfo GetBasicArcaneInfoFromAward(ArcaneIDType arcaneId, int awardAmount) const;
  bool CheckHaveTargetArcane(ArcaneIDType arcaneId) const { return arcanes_->GetArcaneState(arcaneId).Owned; }
  std::string GetOwnedArcaneAmountDescription() const;
  bool IsAnyArcaneNeedToTip() const;

  // The current main deck, and the other deck that is being edited.
  ArcaneIDType GetCurrentDeckUseArcaneID() const;
  int GetCurrentDisplayDeckID() const { return decks_->CurrentDisplayDeckId(); }
  std::string GetChallengeOwnedArcaneAmountDescription() const;

  // What it does, and the energy that a use costs, as markup.
  std::string GetDetailDescription(ArcaneIDType arcaneId, int level, ArcaneOpenMode openMode) const;
  std::string GetLevelUpDescription(ArcaneIDType arcaneId, int level) const;
  std::string GetBattleDescription(ArcaneIDType arcaneId, int level) const;
  std::string GetDetailCostPowerDescription(ArcaneIDType arcaneId, int level, ArcaneOpenMode openMode) const;
  std::string GetLevelUpCostPowerDescription(ArcaneIDType arcaneId, int level) const;

  // The guild war and the contest lend arcanes; a loan above the player's own level is a boost.
  std::vector<BoostedArcane> GetBoostArcanes(CoolingDeckType deckType) const;
  // Only the level is the boost's; the effect and the costs stay those of the player's own.
  ArcaneInfo GetBoostArcaneInfo(CoolingDeckType deckType, ArcaneIDType arcaneId) const;
  bool CheckIsBoostArcane(CoolingDeckType deckType, ArcaneIDType arcaneId, int level) const;
  bool CheckIsBoostArcane(ArcaneOpenMode openMode, ArcaneIDType arcaneId, int level) const;

 private:
  std::string Describe_(ArcaneIDType arcaneId, int level, SkillDesType style) const;
  std::string DescribeCost_(ArcaneIDType arcaneId, int level, SkillDesType style) const;

  Inject<ArcaneDefineTable> table_;
  Inject<GetArcaneEffectDefineProtocolModel> effects_;
  Inject<ArcaneLocalModel> arcanes_;
  Inject<ArcaneChallengeLocalModel> challenge_;
  Inject<ArcaneTipsLocalTxtModel> tips_;
  Inject<BoostDeckHooks> decks_;
  Inject<ArcaneBoostHooks> modes_;
};

}  // namespace zandrel
