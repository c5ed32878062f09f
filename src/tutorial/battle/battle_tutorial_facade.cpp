/*
 * Leads the player from the battle tutorial to the main scene, choosing where to begin from the
 * recorded stage, so an interrupted run resumes. Sections are chained by callbacks: the end of one
 * starts the next, through the battle offer, the chest, naming and the new hero to Finish_.
 * PushProgress_ moves the recorded progress along between them. The stage comparisons rely on the
 * order of TutorialStepType's values.
 */
#include "tutorial/battle/battle_tutorial_facade.h"

#include "app/model/account_info.h"
#include "app/model/analytics.h"
#include "app/widgets/loading_page.h"
#include "battle/model/transit.h"
#include "engine/base/log.h"
#include "net/retry.h"
#include "store/chests/chest_facade.h"
#include "tutorial/framework/audio_player.h"
#include "tutorial/framework/handler.h"
#include "tutorial/lobby/lobby_tutorial.h"
#include "tutorial/lobby/lobby_tutorial_facade.h"

namespace zandrel {

using enum TutorialStepType;

// Acts only at CardStep; at any other stage next runs at once. The baseline of 0 lets any first
// answer above 0 count as progress.
void BattleTutorialFacade::RepairProgress(Callback<> next) {
  if (progress_->GetStage() != CardStep) return next();
  Log(LogLevelEnum::Fatal,
      "This function work when server not record tutorial progress when enter BattleTutorialScene. Auto plus one "
      "tutorial progress.");
  PushProgress_(BattleTalkStep, 0, std::move(next));
}

void BattleTutorialFacade::StartBattleTutorial() {
  block_->Show();
  UpdateTrainingBar_();
  lobby_->SetBattleFingerActive(false);
  switch (progress_->GetStage()) {
    case BattleTalkStep:
      return RunSection_(*battleTutorialSection_, [this] { OfferBattle_(); });
    case FreeBattleStep:
      return OfferBattle_();
    // Past FreeBattleStep the battle counts as won, so these stages go on to the chest without
    // offering it again.
    case FreeBattleStep1:
    case FreeBattleStep2:
      return PushToWinBattleSection_();
    case OpenChestStep:
      return StartWinBattleSection_();
    case NamingStep:
      return StartNaming_();
    default:
      return scenes_->SwitchScene(SceneType::Main);
  }
}

// Without a win only the loading page goes away and no progress is made. A win before
// FreeBattleStep leads to the battle offer.
void BattleTutorialFacade::CheckBattleResult(const TransitToLobbyRoomData& data) {
  audio_->PlayBgm(BGMClip::TutorialFinally);
  if (data.BattleResultType != BattleResultType::Win) return loadingPage_->Hide();
  const TutorialStepType stage = progress_->GetStage();
  if (stage < FreeBattleStep) return OfferBattle_();

  block_->Show();
  if (stage == FreeBattleStep2) {
    // The win section waits for the award's reply, so it doesn't start before the award has been
    // answered.
    SendWithRetry([this] {
      applyAward_->Send({.ApplyID = static_cast<int>(TutorialAwardType::WinChest)},
                        [this](const auto&) { StartWinBattleSection_(); });
    });
  } else if (stage < FreeBattleStep2) {
    // The push reads its baseline before AddTutorialProgress is called, and the training bar is
    // redrawn after it, so swapping these lines changes what each one sees.
    PushToWinBattleSection_();
    progress_->AddTutorialProgress();
    UpdateTrainingBar_();
  } else {
    StartWinBattleSection_();
  }
}

void BattleTutorialFacade::OfferBattle_() {
  block_->Hide();
  loadingPage_->Hide();
  lobbyBlock_->Show();
  lobby_->SetBattleFingerActive(true);
  audio_->CheckPlayBgm(BGMClip::TutorialFinally);
}

// Even if the server's progress is stuck, the battle has been won.
void BattleTutorialFacade::PushToWinBattleSection_() {
  // The present progress is the baseline: an answer no higher than it ends the pushing, and the
  // section starts all the same.
  PushProgress_(OpenChestStep, progress_->GetTutorialProgress(), [this] { StartWinBattleSection_(); });
}

void BattleTutorialFacade::StartWinBattleSection_() {
  // Registered before the request is sent, so the answer can't be missed; the chest slots are
  // refreshed before the section that follows.
  getChestSlots_->RegisterOnEndOfExecuted([this] {
    chests_->RefreshAllChestSlotDirectly();
    RunSection_(*winBattleTutorialSection_, [this] { StartNaming_(); });
  });
  SendWithRetry([this] { getChestSlots_->Execute(); });
}

// Runs the naming section again each time it ends with the name still empty. Only with a name does
// the new hero section follow, and then the push to End.
void BattleTutorialFacade::StartNaming_() {
  if (account_->Name.empty()) return RunSection_(*namingTutorialSection_, [this] { StartNaming_(); });
  RunSection_(*addNewHeroTutorialSection_, [this] {
    block_->Show();
    PushProgress_(End, progress_->GetTutorialProgress(), [this] { Finish_(); });
  });
}

void BattleTutorialFacade::Finish_() {
  AttributionService::SendEvent("af_tutorial_completion", {{"af_success", "True"}, {"af_content_id", "1"}});
  loadingPage_->Show();
  scenes_->SwitchScene(SceneType::Main);
}

// The end callback is registered before the section starts, so even a section that finishes at
// once is heard.
void BattleTutorialFacade::RunSection_(const TutorialSectionContainer& section, Callback<> onEnd) {
  handler_->RegisterOnSectionFinishedEvent(std::move(onEnd));
  handler_->StartTutorialSection(section);
  loadingPage_->Hide();
  lobbyBlock_->Hide();
}

// Repeats one advance at a time while each answer is higher than the last and the stage is short
// of the goal. From 5, an answer of 6 below the goal asks again with 6 as the baseline; a second 6
// means no movement, so next runs. Reaching the goal and getting stuck both end in next, so it
// can't tell the caller which happened.
void BattleTutorialFacade::PushProgress_(TutorialStepType goal, int lastAnswer, Callback<> next) {
  setProgress_->RegisterOnEndOfExecuted([=, this] {
    const int answer = progress_->GetTutorialProgress();
    answer > lastAnswer && progress_->GetStage() < goal ? PushProgress_(goal, answer, next) : next();
  });
  setProgress_->Advance();
}

// The bar shows one stage fewer than kTrainingStages up to and including FreeBattleStep, and the
// full number after it.
void BattleTutorialFacade::UpdateTrainingBar_() {
  const bool hasWon = progress_->GetStage() > FreeBattleStep;
  lobby_->SetTrainedStages(LobbyTutorialFacade::kTrainingStages - (hasWon ? 0 : 1));
}

}  // namespace zandrel
