// Puts the red dots on what a player has just been granted.
#pragma once

#include "framework/inject/inject.h"

namespace zandrel {

class ArcaneParser;
class ArcaneTipsLocalTxtModel;
class HeroUnitParser;
class HintNewHeroLocalTxtModel;
class PokerCardSkinParser;
class PokerSkinTipsTxtModel;
class SkillBoardSkinParser;
class SkillBoardSkinTipsTxtModel;
struct AwardDefine;

class NotificationGoodsFacade {
 public:
  // Call it before the player's data is read again, while the models still tell what is new.
  void RecordGoodsHintToLocal(const AwardDefine& award);

 private:
  Inject<HeroUnitParser> heroes_;
  Inject<HintNewHeroLocalTxtModel> heroHints_;
  Inject<ArcaneParser> arcanes_;
  Inject<ArcaneTipsLocalTxtModel> arcaneTips_;
  Inject<PokerCardSkinParser> cardSkins_;
  Inject<PokerSkinTipsTxtModel> cardSkinTips_;
  Inject<SkillBoardSkinParser> boardSkins_;
  Inject<SkillBoardSkinTipsTxtModel> boardSkinTips_;
};

}  // namespace zandrel
