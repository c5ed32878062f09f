// What arcanes are: the shipped tables, their icons, and the values by level that the server defines.
#pragma once

#include <string>
#include <vector>

#include "framework/files/csv_table.h"
#include "framework/files/sprite_table.h"
#include "net/cached_define.h"
#include "net/protocols/decks/arcanes.h"

namespace zandrel {

// Whether the player fires it, or it fires by itself.
enum class ArcaneActiveType { Initiative, Passive };

struct ArcaneDefine {
  ArcaneIDType ArcaneID{};
  ArcaneActiveType Type{};
  int Rare = 0;
  int StartLevel = 0;
  bool IsDefault = false;
  int MaxLevel = 0;
  RECORD(ArcaneID, Type, Rare, StartLevel, IsDefault, MaxLevel)

  std::string Name;
  std::string Description;  // With a placeholder for the effect's value.
  Sprite Icon;
};

// What it takes to reach `Level`.
struct ArcaneExpDefine {
  int Rare = 0;
  int Level = 0;
  int CostExp = 0;
  int CostCoin = 0;
  int AwardExp = 0;  // For the player's own level.
  RECORD(Rare, Level, CostExp, CostCoin, AwardExp)
};

class ArcaneSettingTable {
 public:
  Sprite GetArcaneIconById(ArcaneIDType arcaneId) const { return icons_.Get(arcaneId); }
  Sprite GetArcaneHintById(ArcaneIDType arcaneId) const { return hints_.Get(arcaneId, "hint"); }

 private:
  SpriteTable icons_{"boosts/arcane_icons", "Cannot find Arcane Icon by Id.", LogLevelEnum::Fatal};
  SpriteTable hints_{"boosts/arcane_icons", "Cannot find Arcane Hint Icon by Id.", LogLevelEnum::Fatal};
};

// A missing row is logged and reads as zeros.
class ArcaneDefineTable {
 public:
  // The numbers, which are all that a server needs.
  void LoadDefine(const std::string& folder);
  // Completes the loaded rows for display.
  void LoadLocalization(const std::string& folder, const ArcaneSettingTable& icons);

  const std::vector<ArcaneDefine>& GetAllArcaneDefine() const { return defines_.Rows(); }
  std::vector<ArcaneIDType> GetAllIDs() const;
  const ArcaneDefine& GetArcaneDefine(ArcaneIDType arcaneId) const;
  ArcaneExpDefine GetExpDefine(int rare, int level) const;

 private:
  DefineTable<ArcaneDefine, &ArcaneDefine::ArcaneID> defines_;
  DefineTable<ArcaneExpDefine> expDefines_;
};

class GetArcaneEffectDefineProtocolModel {
 public:
  void SetDefines(const std::vector<ArcaneEffectDefine>& defines);
  // A missing level is logged and has no effect.
  ArcaneEffectDefine GetDefine(ArcaneIDType arcaneId, int level) const;

 private:
  std::map<std::pair<ArcaneIDType, int>, ArcaneEffectDefine> defines_;
};

class GetArcaneEffectDefineQueueCommand
    : public CachedDefineList<GetArcaneEffectDefineCommand, &GetArcaneEffectDefineResultPackage::Defines> {
  void Store_(const Defines& defines) override { model_->SetDefines(defines); }

  Inject<GetArcaneEffectDefineProtocolModel> model_;
};

}  // namespace zandrel
