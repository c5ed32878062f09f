// Opens the calendar of login awards and claims from it.
#pragma once

#include <vector>

#include "engine/base/callback.h"
#include "framework/inject/inject.h"
#include "framework/view/view_factory.h"
#include "rewards/model/novice_login.h"

namespace zandrel {

class ClaimRewardPerformanceObserver;
class DialogObserver;
class EnterNoviceDailyRewardButtonView;
class NoviceLoginAwardPanelView;
struct NoviceLoginAwardData;

class NoviceLoginAwardFacade {
 public:
  // Built where its screens' classes are known.
  NoviceLoginAwardFacade();

  // After the scene has placed the button.
  void SetUp();
  void OpenPanel(Callback<> onClosed = {});
  // Only if there is something to claim; else it calls back at once.
  void OpenFromFirstTimeEnterLobby(Callback<> onClosed);
  void RefreshOnStartTheDay();
  void RefreshEnterButtonStatus();
  // Once the days are read again after a claim whose answer went unheard: the button and an open calendar show the
  // days as the server holds them, the one claimed claimed.
  void ShowAsRead();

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

}  // namespace zandrel
