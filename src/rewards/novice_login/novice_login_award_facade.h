// Opens the calendar of login awards and claims from it.
#pragma once

#include <vector>

#include "app/claim_reward_performance_observer.h"
#include "framework/inject/inject.h"
#include "framework/view/view_factory.h"
#include "rewards/novice_login/novice_login_views.h"

namespace zandrel {

class DialogObserver;
class Kernel;

class NoviceLoginAwardFacade {
 public:
  // After the scene has placed the button.
  void SetUp();
  void OpenPanel(Callback<> onClosed = {});
  // Only if there is something to claim; else it calls back at once.
  void OpenFromFirstTimeEnterLobby(Callback<> onClosed);
  void RefreshOnStartTheDay();
  void RefreshEnterButtonStatus();

 private:
  void FillPanel_();
  std::vector<NoviceLoginAwardData> BuildTrack_(NoviceLoginAwardType type);
  void Claim_(int day, NoviceLoginAwardType type);
  void RequestState_();

  Inject<NoviceLoginAwardProtocolModel> model_;
  Inject<GetNoviceLoginAwardStateQueueCommand> getState_;
  Inject<ClaimNoviceLoginAwardCommand> claim_;
  Inject<ClaimRewardPerformanceObserver> rewards_;
  Inject<DialogObserver> dialogs_;
  Inject<EnterNoviceDailyRewardButtonView> button_;
  Inject<IAssetKeyViewFactory<NoviceLoginAwardPanelView>> panel_;
};

void NoviceLoginAwardModule(Kernel& kernel);

}  // namespace zandrel
