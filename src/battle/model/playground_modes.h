// The battle room's special rules, which the playground offers: what they are called, how they look, and which of them
// are open. The battle's intro names them too.
#pragma once

#include <string>
#include <vector>

#include "framework/files/csv_table.h"
#include "framework/files/sprite_table.h"
#include "framework/inject/inject.h"
#include "net/protocols/common/battle_kinds.h"

namespace zandrel {

struct PlaygroundModeLocalizationData {
  BattleRoomMode Mode = BattleRoomMode::Undefined;
  std::string NameText;
  std::string InfoText;
};

// A mode without a row is logged and has no texts.
class PlaygroundModeLocalizationTable
    : public DefineTable<PlaygroundModeLocalizationData, &PlaygroundModeLocalizationData::Mode> {
 public:
  // In the current language.
  void LoadLocalization();

  const PlaygroundModeLocalizationData& GetDataTextByMode(BattleRoomMode mode) const;
  const std::string& GetNameByMode(BattleRoomMode mode) const { return GetDataTextByMode(mode).NameText; }
};

class PlaygroundModeSettingTable : public SpriteTable {
 public:
  PlaygroundModeSettingTable()
      : SpriteTable("modes/playground", "Cannot find PlaygroundModeSetting. Mode= {0}", LogLevelEnum::Fatal) {}
};

struct PlaygroundModeInfo {
  BattleRoomMode ModeID{};
  std::string ModeName;
  std::string InfoText;
  Sprite ModeBG;
  Color Tint{1, 1, 1, 1};
};

class PlaygroundModeInfoBuilder {
 public:
  // A mode without a picture gets a blank card.
  std::vector<PlaygroundModeInfo> GetDisplayInfo(const std::vector<BattleRoomMode>& modes) const;

 private:
  Inject<PlaygroundModeSettingTable> pictures_;
  Inject<PlaygroundModeLocalizationTable> texts_;
};

}  // namespace zandrel
