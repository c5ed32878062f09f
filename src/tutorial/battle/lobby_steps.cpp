#include "tutorial/battle/lobby_steps.h"

#include "app/naming/create_name_facade.h"
#include "decks/main_hero_bag_facade.h"
#include "heroes/model/player_heroes.h"
#include "lobby/lower_bar_menu_facade.h"
#include "lobby/player_info_bar_facade.h"
#include "net/retry.h"
#include "rewards/claim_flow_facade.h"
#include "store/chests/chest_facade.h"
#include "tutorial/framework/skip.h"
#include "tutorial/lobby/lobby_tutorial_facade.h"
#include "tutorial/steps/click_step.h"
#include "ui/pages/scrolling_screen_presenter.h"

namespace zandrel {

void ArenaRankPerformanceStep::Active() {
  Display_();
  chests_->RefreshAllChestSlotDirectly();
  lobby_->SetTrainedStages(LobbyTutorialFacade::kTrainingStages);
  lobby_->SetBattleFingerActive(false);
  lobby_->ShowTrainFinishAnimation();
  EndAfter_(lobby_->GetTrainAnimDuration());
}

void GainChestPerformanceStep::Active() {
  Display_();
  const auto onAward = [this](const ApplyTutorialAwardResultPackage& answer) {
    updateCurrencies_->RegisterOnEndOfExecuted([this, answer] { Perform_(answer.AppliedAwards); });
    updateCurrencies_->Execute();
  };
  SendWithRetry(
      [&] { applyAward_->Send({.ApplyID = static_cast<int>(TutorialAwardType::CompleteTutorial)}, onAward); });
}

void GainChestPerformanceStep::Perform_(const std::vector<PurchasePackDefine>& awards) {
  block_->Hide();
  rewards_->RegisterOnFlowEndOnce([this] {
    block_->Show();
    onExecuteEnd_();
  });
  rewards_->StartFlow(awards);
}

void PlayerNamingStep::Active() {
  Display_();
  naming_->RegisterOnCreateNameFlowEndEvent({this, &PlayerNamingStep::OnFlowEndEvent_});
  naming_->StartCreateNameFlow();
  lobby_->SetTrainedStages(LobbyTutorialFacade::kTrainingStages);
  block_->Hide();
}

void PlayerNamingStep::OnFlowEndEvent_() {
  playerBar_->UpdatePlayerName();
  block_->Show();
  onExecuteEnd_();
}

void AddNewHeroStep::Active() {
  Display_();
  rewards_->ShowNewHeroes({10014, 10033, 20011, 20012, 20021, 20031, 20042}, onExecuteEnd_);
}

void OpenNewHeroBagStep::Active() {
  for (const int heroId : {20011, 20012, 20021, 20031, 20042}) {
    if (HeroState* hero = heroes_->FindHeroState(heroId)) hero->Owned = true;
  }
  bag_->OpenPanel();
  pages_->SwitchPage(ScrollScreenSlotType::Bag);
  pages_->InitializeCurrentPage();
  pages_->SetTouchLockerActivation(true);
  lowerBar_->SetSelectButton(ScrollScreenSlotType::Bag);
  skipButton_->MoveTo(SkipButtonPlace::Bag);
  Display_();
}

void OpenNewHeroBagStep::OnUpdateHook_(float) {
  if (touches_->IsPlayerTouchScreen()) onExecuteEnd_();
}

BattleStepParser::BattleStepParser() {
  Add_<ClickConfirmLevelUpStep>("ClickConfirmLevelUp");
  Add_<EndBattleTalkStep>("EndBattleTalk");
  Add_<PlayerNamingStep>("PlayerNaming");
  Add_<AddNewHeroStep>("AddNewHero");
  Add_<OpenNewHeroBagStep>("OpenNewHeroBag");
  Add_<ArenaRankPerformanceStep>("ArenaRankPerformance");
  Add_<GainChestPerformanceStep>("GainChestPerformance");
  Add_<FadeOutStep>("FadeIn");
}

}  // namespace zandrel
