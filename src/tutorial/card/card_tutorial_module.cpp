#include "tutorial/card/card_tutorial_module.h"

#include "framework/view/view_bindings.h"
#include "tutorial/card/card_tutorial_facade.h"
#include "tutorial/card/deploy_steps.h"
#include "tutorial/card/deploy_tables.h"
#include "tutorial/card/lobby_steps.h"
#include "tutorial/card/long_press.h"
#include "tutorial/card/round_results.h"
#include "tutorial/card/round_steps.h"
#include "tutorial/framework/skip.h"
#include "tutorial/steps/conversation_steps.h"
#include "ui/screen/screen_views.h"

namespace zandrel {
namespace {

class CardStepParser : public CommonStepParser {
 public:
  CardStepParser() {
    Add_<CardTutorialSkipStep>("CardTutorialSkip");
    Add_<OpenPokerTutorialStep>("OpenPokerTutorial");
    Add_<OpenChinesePokerTutorialStep>("OpenChinesePokerTutorial");
    Add_<OpenPokerManualStep>("OpenPokerManual");
    Add_<FirstClickRecommendStep>("FirstClickRecommend");
    Add_<TutorialClickPoker1Step>("TutorialClickPoker1");
    Add_<TutorialClickPoker2Step>("TutorialClickPoker2");
    Add_<ClickHero1Step>("ClickHero1");
    Add_<ClickHero2Step>("ClickHero2");
    Add_<ClickHero3Step>("ClickHero3");
    Add_<ClickHero4Step>("ClickHero4");
    Add_<ClickHero5Step>("ClickHero5");
    Add_<ClickHero6Step>("ClickHero6");
    Add_<ClickStart1Step>("ClickStart1");
    Add_<PressArcaneStep>("PressArcane");
    Add_<ClickRecommendStep>("ClickRecommend");
    Add_<ClickHero21Step>("ClickHero21");
    Add_<ClickHero22Step>("ClickHero22");
    Add_<ClickHero23Step>("ClickHero23");
    Add_<ClickHero24Step>("ClickHero24");
    Add_<ClickHero25Step>("ClickHero25");
    Add_<ClickHero26Step>("ClickHero26");
    Add_<ClickStart2Step>("ClickStart2");
    Add_<ShowBattleResultStep>("ShowBattleResult");
    Add_<LevelUpOpenLobbyStep>("LevelUpOpenLobby");
    Add_<ClickChestDialogStep>("ClickChestDialog");
    Add_<ClickOpenChestStep>("ClickOpenChest");
    Add_<ClickClaimChestStep>("ClickClaimChest");
    Add_<ClickBagButtonStep>("ClickBagButton");
    Add_<ClickLeaderHeroStep>("ClickLeaderHero");
    Add_<ClickLevelUpStep>("ClickLevelUp");
    Add_<ClickConfirmLevelUpStep>("ClickConfirmLevelUp");
    Add_<SkillLongPressStep>("SkillLongPress");
    Add_<SkillLongPressStep>("longPress");
  }
};

}  // namespace

void CardTutorialModule(Kernel& kernel) {
  kernel.BindEach<CardTutorialFacade, DeployCardTutorialFacade, DeployCardTutorialTableParser,
                  DeployCardTutorialPokerTable, DeployCardTutorialPlayerInfoTable, TutorialRoundBattleResultDefineTable,
                  TutorialRoundBattleResultDataBuilder>();
  kernel.BindTo<IStepParser, CardStepParser>();
  BindToTemplate<TutorialLongPressHeroView>(kernel, "tutorial/card/long_press");
}

}  // namespace zandrel
