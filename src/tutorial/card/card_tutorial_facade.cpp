#include "tutorial/card/card_tutorial_facade.h"

#include "framework/files/files.h"
#include "framework/inject/switch_scene_observer.h"
#include "tutorial/card/deploy_facade.h"
#include "tutorial/card/deploy_tables.h"
#include "tutorial/card/round_results.h"
#include "tutorial/framework/handler.h"
#include "tutorial/framework/skip.h"
#include "ui/screen/screen_views.h"

namespace zandrel {

void CardTutorialFacade::LoadTables() {
  deals_->Load(ShippedDataPath("Tutorial/DeployCard/CardTutorialPokers.csv"));
  players_->Load(ShippedDataPath("Tutorial/DeployCard/CardTutorialNewRoundInfo.csv"));
  results_->Load(ShippedDataPath("Tutorial/RoundBattleResult/"));
}

void CardTutorialFacade::StartTutorial() {
  skipButton_->MoveTo(SkipButtonPlace::Battle);
  deploy_->OpenRound(1);
  handler_->RegisterOnSectionFinishedEvent({this, &CardTutorialFacade::EnterNextTutorial_});
  handler_->StartTutorialSection(*section_);
}

void CardTutorialFacade::EnterNextTutorial_() {
  touchBlock_->Show();
  scenes_->SwitchScene(SceneType::BattleTutorial);
}

}  // namespace zandrel
