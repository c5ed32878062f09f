// The course of the battle tutorial: what comes next at each progress, from the talk before the battle to the lobby.
#pragma once

#include "framework/inject/switch_scene_observer.h"
#include "rewards/model/chest_slots.h"
#include "tutorial/framework/section.h"
#include "tutorial/model/tutorial_progress.h"

namespace zandrel {

class AccountInfo;
class CheckLoginDataPagePresenter;
class ChestFacade;
class LobbyTutorialBlockPresenter;
class LobbyTutorialFacade;
class TutorialAudioPlayer;
class TutorialBlockPresenter;
class TutorialHandler;
struct TransitToLobbyRoomData;

class BattleTutorialFacade {
 public:
  // The card tutorial leaves the progress at 0, which this advances first.
  void RepairProgress(Callback<> next);
  void StartBattleTutorial();
  void CheckBattleResult(const TransitToLobbyRoomData& data);

 private:
  void OfferBattle_();
  void PushToWinBattleSection_();
  void StartWinBattleSection_();
  void StartNaming_();
  void Finish_();

  void RunSection_(const TutorialSectionContainer& section, Callback<> onEnd);
  // Advances once, and again for as long as the answers rise and stay below `goal`.
  void PushProgress_(TutorialStepType goal, int lastAnswer, Callback<> next);
  void UpdateTrainingBar_();

  Inject<TutorialSectionContainer, BattleTutorialTag> battleTutorialSection_;
  Inject<TutorialSectionContainer, WinBattleTutorialTag> winBattleTutorialSection_;
  Inject<TutorialSectionContainer, NamingTutorialTag> namingTutorialSection_;
  Inject<TutorialSectionContainer, AddNewHeroTutorialTag> addNewHeroTutorialSection_;
  Inject<TutorialHandler> handler_;
  Inject<TutorialProgressProtocolModel> progress_;
  Inject<SetTutorialProgressQueueCommand> setProgress_;
  Inject<ApplyTutorialAwardCommand> applyAward_;
  Inject<GetChestSlotInfoQueueCommand> getChestSlots_;
  Inject<TutorialBlockPresenter> block_;
  Inject<LobbyTutorialBlockPresenter> lobbyBlock_;
  Inject<LobbyTutorialFacade> lobby_;
  Inject<ChestFacade> chests_;
  Inject<CheckLoginDataPagePresenter> loadingPage_;
  Inject<TutorialAudioPlayer> audio_;
  Inject<AccountInfo> account_;
  Inject<SwitchSceneObserver> scenes_;
};

}  // namespace zandrel
