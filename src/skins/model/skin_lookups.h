// The icons of the battle skins, and where and for how long they are to be had.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/files/sprite_table.h"
#include "framework/inject/inject.h"
#include "skins/model/player_skins.h"

namespace zandrel {

class TimeUnitParser;

// `Get(skinId)` is the icon; an unknown skin is logged and shows the default skin's.
class PokerCardPreviewIconSettingTable : public SpriteTable {
 public:
  PokerCardPreviewIconSettingTable()
      : SpriteTable("skins/card_icons", "Cannot find Poker skinId: {0}", LogLevelEnum::Fatal) {}
};

class SkillBoardSkinSettingTable : public SpriteTable {
 public:
  SkillBoardSkinSettingTable()
      : SpriteTable("skins/board_icons", "Cannot find SkillBoardSkin Id: {0}", LogLevelEnum::Fatal) {}
};

class SkillBoardSkinParser {
 public:
  Sprite GetSkillBoardSkinIcon(int skinId) const { return icons_->Get(skinId); }
  bool IsSkinNew(int skinId) const { return !skins_->CheckAlreadyHadSkinID(skinId); }

 private:
  Inject<SkillBoardSkinSettingTable> icons_;
  Inject<SkillBoardSkinLocalModel> skins_;
};

class BattleSkinBuilder {
 public:
  // Also sorts the model's periods by the time now.
  std::vector<SkinObtainWay> GetInProgressNotOwnedSkinObtainWays();
  std::string GetReaminTime(std::string_view timeLimit) const;

 protected:
  explicit BattleSkinBuilder(BattleSkinLocalModel& skins) : skins_(skins) {}

 private:
  BattleSkinLocalModel& skins_;
  Inject<GameDateTimeRegulator> clock_;
  Inject<TimeUnitParser> timeUnits_;
};

class PokerSkinBuilder : public BattleSkinBuilder {
 public:
  PokerSkinBuilder() : BattleSkinBuilder(*Inject<PokerSkinLocalModel>()) {}
};

}  // namespace zandrel
