// The icon, frame and texts of any award. Features ask for them through `CommonAwardObserver`.
#pragma once

#include <string>

#include "engine/sprites/sprite.h"
#include "framework/inject/inject.h"
#include "net/protocols/common/awards.h"

namespace zandrel {

class ArcaneSettingTable;
class ChestDefineTable;
class ChestIconSettingTable;
class EmoticonSettingTable;
class HeroInformationTable;
class HeroRaritySettingTable;
class HeroSkinParser;
class LocalizationTextDefineModel;
class PlayerCurrencySettingTable;
class PokerCardPreviewIconSettingTable;
class SkillBoardSkinSettingTable;
class TimeUnitParser;
struct StackCreditSettingTable;
struct StackDiamondSettingTable;
struct StackEvoCoinSettingTable;

struct StandardCommonAwardData {
  StandardCommonAwardData() = default;
  StandardCommonAwardData(CommonAwardType type, int itemId, int count)
      : AwardType(type), ItemId(itemId), Count(count) {}
  StandardCommonAwardData(const AwardDefine& award)
      : StandardCommonAwardData(award.Type(), award.AwardItemID, award.AwardNumber) {}

  CommonAwardType AwardType = CommonAwardType::Credit;
  int ItemId = 0;
  int Count = 0;
};

struct StandardCommonItemLevelData {
  CommonAwardType AwardType = CommonAwardType::Hero;
  int ItemId = 0;
  int Lv = 0;
};

// Frames are hollow and 150×200.
struct AwardContentData {
  Sprite AwardIcon;
  Sprite FrameIcon;
  std::string AwardMessage;  // "x20", a chest's name, a duration, or nothing.
  bool IsPortrait = false;   // The icon is a hero's head, which fills the frame.
};

struct DefaultAwardFrameSetting {
  Sprite DefaultAwardFrame{"awards/frame"};
  Sprite SeasonPassPaidFrame{"awards/frame-pass-paid"};
  Sprite SeasonPassFreeFrame{"awards/frame-pass-free"};
};

struct DefaultIconSetting {
  Sprite ChestAcceleratorIcon{"awards/accelerator"};
};

// A type that the game cannot show is logged and gives a bare frame.
class CommonAwardContentDataProcessor {
 public:
  AwardContentData GetAwardContentData(const StandardCommonAwardData& award) const;

  // These throw std::out_of_range: only heroes and arcanes have levels, and a type that needs an item has no hint.
  AwardContentData GetLevelContentData(const StandardCommonItemLevelData& item) const;
  Sprite GetAwardHintContentData(CommonAwardType type) const;

 private:
  AwardContentData Framed_(Sprite icon, std::string message = {}) const;
  AwardContentData Portrait_(Sprite head, int heroId, std::string message) const;
  AwardContentData Chest_(const StandardCommonAwardData& award) const;
  Sprite CurrencyIcon_(CommonAwardType type, int count) const;

  Inject<DefaultAwardFrameSetting> frames_;
  Inject<DefaultIconSetting> icons_;
  Inject<PlayerCurrencySettingTable> currencies_;
  Inject<StackCreditSettingTable> creditStacks_;
  Inject<StackDiamondSettingTable> diamondStacks_;
  Inject<StackEvoCoinSettingTable> evoCoinStacks_;
  Inject<HeroInformationTable> heroes_;
  Inject<HeroRaritySettingTable> rarities_;
  Inject<HeroSkinParser> heroSkins_;
  Inject<ChestDefineTable> chests_;
  Inject<ChestIconSettingTable> chestIcons_;
  Inject<EmoticonSettingTable> emoticons_;
  Inject<ArcaneSettingTable> arcanes_;
  Inject<PokerCardPreviewIconSettingTable> cardSkins_;
  Inject<SkillBoardSkinSettingTable> boardSkins_;
  Inject<LocalizationTextDefineModel> texts_;
  Inject<TimeUnitParser> timeUnits_;
};

}  // namespace zandrel
