/*
 * Registers the opening's handlers, presenters, stages and data builder with the kernel, along
 * with handlers for recovery and spectating, then ties three views to their templates. RoundTitles
 * is not listed, as it declares kAutoBind itself.
 */
#include "battle/deploy/opening/opening_module.h"

#include "battle/deploy/opening/deploy_panels.h"
#include "battle/deploy/opening/new_round_flow.h"
#include "battle/deploy/opening/opening_stages.h"
#include "battle/deploy/opening/round_recorder.h"
#include "battle/deploy/opening/round_titles.h"
#include "battle/deploy/recovery/round_followers.h"
#include "framework/view/view_bindings.h"

namespace zandrel {

void DeployOpeningModule(Kernel& kernel) {
  kernel.BindEach<StartNewRoundFlowHandler, NewBattleRoundPacketRecorder, DeployPanels, NewRoundCountPresenter,
                  DeployRoundCountPresenter>();
  kernel.BindEach<NewRoundPlayerInfoRefreshHandler, StartNewRoundTweeningDataBuilder, DrawEffectTweeningProcessor,
                  AppendHitTweeningProcessor, NewRoundTweeningProcessor, TeamBuffTweeningProcessor>();
  kernel.BindEach<DeployCardNetworkRecoveryPlayerInfoHandler, SpectateDeployCardResultHandler, DeployCardBGMHandler>();

  // These views each take a template path, whereas the classes above are bound by type alone.
  BindToTemplate<NewRoundWaitingView>(kernel, "battle/opening/waiting");
  BindToTemplate<NewRoundCountView>(kernel, "battle/opening/title");
  BindToTemplate<DeployRoundCountView>(kernel, "battle/opening/counter");
}

}  // namespace zandrel
