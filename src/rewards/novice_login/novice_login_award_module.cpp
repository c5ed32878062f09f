/*
 * Binds the login calendar's facade and views, and tells UnheardWrites how to settle a claim whose
 * answer went unheard. The claim request yields a key of day and track, the entity's reader turns
 * such an id into the claim state in the model, and the registered reads bring that model up to
 * date before the facade shows it.
 */
#include "rewards/novice_login/novice_login_award_module.h"

#include "app/model/account_steps.h"
#include "framework/inject/kernel.h"
#include "framework/text/format.h"
#include "framework/text/strings.h"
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
  // The facade is fetched when the read is done, not here, so this needs none while bindings are
  // still being made.
  unheard.ShowAfterRead<GetNoviceLoginAwardStateQueueCommand>(
      [&kernel] { kernel.Get<NoviceLoginAwardFacade>().ShowAsRead(); });
  // A day's award of a track, claimed or not.
  unheard.Entity(
      "novice_login",
      [&kernel](std::string_view id) {
        // "3/1" is day 3 of type 1. A part that isn't a number counts as 0, and so does the type
        // when there is no slash.
        const std::size_t slash = id.find('/');
        const int day = TryParseInt(id.substr(0, slash)).value_or(0);
        const int type = slash == std::string_view::npos ? 0 : TryParseInt(id.substr(slash + 1)).value_or(0);
        return std::to_string(static_cast<int>(
            kernel.Get<NoviceLoginAwardProtocolModel>().GetClaimState(day, static_cast<NoviceLoginAwardType>(type))));
      },
      UnheardReads::Of<GetNoviceLoginAwardStateQueueCommand>());
  unheard.WritesFrom<ClaimNoviceLoginAwardCommand>([](const ClaimNoviceLoginAwardStatePackage& request) {
    // Day first, then type, the order in which the reader above splits them.
    return UnheardKeys{Format("novice_login/{0}/{1}", request.DayID, request.Type)};
  });
}

}  // namespace zandrel
