#include "rewards/novice_login/novice_login_award_module.h"

#include "app/model/account_steps.h"
#include "framework/inject/kernel.h"
#include "framework/view/view_bindings.h"
#include "net/protocols/rewards/novice_login.h"
#include "net/unheard_writes.h"
#include "rewards/model/novice_login.h"
#include "rewards/novice_login/novice_login_award_facade.h"
#include "rewards/novice_login/novice_login_views.h"
#include "ui/lobby_canvases.h"

namespace zandrel {

void NoviceLoginAwardModule(Kernel& kernel) {
  kernel.BindEach<NoviceLoginAwardFacade>();
  BindToTemplate<EnterNoviceDailyRewardButtonView>(kernel, "rewards/novice_login/login_award_button");
  BindToAssetKeyViewFactory<NoviceLoginAwardPanelView, NoviceLoginAwardCanvasAttr>(kernel,
                                                                                   "rewards/novice_login/login_awards");
  // A claim pays its day's awards and marks the day claimed.
  UnheardWrites& unheard = kernel.Get<UnheardWrites>();
  unheard.Name<ClaimNoviceLoginAwardCommand>(UnheardReads::Of<GetNoviceLoginAwardStateQueueCommand>() +
                                             UnheardReads::OfAwards());
  unheard.ShowAfterRead<GetNoviceLoginAwardStateQueueCommand>(
      [&kernel] { kernel.Get<NoviceLoginAwardFacade>().ShowAsRead(); });
}

}  // namespace zandrel
