#include "rewards/novice_login/novice_login_award_module.h"

#include "framework/inject/kernel.h"
#include "framework/view/view_bindings.h"
#include "rewards/novice_login/novice_login_award_facade.h"
#include "rewards/novice_login/novice_login_views.h"
#include "ui/lobby_canvases.h"

namespace zandrel {

void NoviceLoginAwardModule(Kernel& kernel) {
  kernel.BindEach<NoviceLoginAwardFacade>();
  BindToTemplate<EnterNoviceDailyRewardButtonView>(kernel, "rewards/novice_login/login_award_button");
  BindToAssetKeyViewFactory<NoviceLoginAwardPanelView, NoviceLoginAwardCanvasAttr>(kernel,
                                                                                   "rewards/novice_login/login_awards");
}

}  // namespace zandrel
