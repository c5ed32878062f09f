/*
 * Binds the challenges' presenters, handlers and views, and hooks them into the battle, the lobby
 * and the handling of writes whose answer was not heard. The callbacks look their objects up in
 * the kernel when they run, not while the module is set up. They hold the kernel by reference, so
 * it has to outlive them. For an unheard write the module names what is read again and which part
 * of a challenge the write touches.
 */
#include "modes/challenges/challenge_module.h"

#include "app/model/account_default_data.h"
#include "app/model/account_steps.h"
#include "app/model/lobby_parts.h"
#include "battle/model/battle_mode_hooks.h"
#include "framework/inject/kernel.h"
#include "framework/text/format.h"
#include "framework/view/view_bindings.h"
#include "modes/challenges/challenge_facade.h"
#include "modes/challenges/challenge_handlers.h"
#include "modes/challenges/dialogs/confirm_presenter.h"
#include "modes/challenges/dialogs/detail_presenter.h"
#include "modes/challenges/dialogs/expired_presenter.h"
#include "modes/challenges/dialogs/info_presenter.h"
#include "modes/challenges/dialogs/locked_presenter.h"
#include "modes/challenges/model/challenges.h"
#include "modes/challenges/page/page_presenter.h"
#include "net/protocols/modes/challenges.h"
#include "net/unheard_writes.h"
#include "ui/lobby_canvases.h"

namespace zandrel {

void ChallengeModule(Kernel& kernel) {
  kernel.BindEach<ChallengePresenter, ChallengeDetailPresenter, ConfirmChallengePresenter, ChallengeInfoDialogPresenter,
                  ChallengeLockedPresenter, ChallengeExpiredDialogPresenter>();
  kernel.BindEach<ChallengeHandler, ChallengeFacade, ChallengeHeroBagHandler, ChallengeOpenHeroBagDataBuilder>();
  BindToTemplate<ChallengeView>(kernel, "modes/challenges/page");
  BindToTemplate<ChallengeLockedView>(kernel, "modes/challenges/locked");
  BindToLazyViewFactory<ChallengeDetailView, ChallengeCanvasAttr>(kernel, "modes/challenges/detail");
  BindToLazyViewFactory<ConfirmChallengeView, ChallengeCanvasAttr>(kernel, "modes/challenges/confirm");
  BindToLazyViewFactory<ChallengeInfoDialogView, ChallengeCanvasAttr>(kernel, "modes/challenges/info");
  BindToLazyViewFactory<ChallengeExpiredDialogView, ChallengeCanvasAttr>(kernel, "modes/challenges/expired");
  // Registered as a callback, so the local model is first asked for when default data is really
  // written.
  kernel.Get<AccountDefaultDataCreator>().Register(
      [&kernel] { kernel.Get<ChallengeLocalTxtModel>().WriteDefaultData(); });
  BattleModeHooks& hooks = kernel.Get<BattleModeHooks>();
  // The battle asks of any battle; one that is no known challenge's reads as none.
  const auto define = [&kernel](int challengeId) {
    const ChallengeLocalModel& challenges = kernel.Get<ChallengeLocalModel>();
    // The lookup is made only for a known ID. For an unknown one the title is empty and the area
    // is -1, so a caller can tell it from a real area.
    return challenges.HasChallengeDefine(challengeId) ? challenges.GetChallengeDefine(challengeId)
                                                      : ChallengeDefine{.ChallengeID = -1, .AreaID = -1};
  };
  // Each hook keeps its own copy of `define`, which as a local would be gone by the time a battle
  // asks.
  hooks.IsChallengeAgainstAI = [define](int challengeId) { return define(challengeId).ForceMatchAI; };
  hooks.ChallengeTitle = [define](int challengeId) { return define(challengeId).Content.Title; };
  hooks.ChallengeAreaId = [define](int challengeId) { return define(challengeId).AreaID; };
  LobbyParts& parts = kernel.Get<LobbyParts>();
  parts.views.Add(LobbyViewPlace::ChallengePage, [&kernel](Object& page) {
    PlaceView(kernel.Get<ChallengeView>(), page);
    PlaceView(kernel.Get<ChallengeLockedView>(), page);
  });
  // Goes through the full fetch and reopening, so this lobby refresh also checks for newly
  // unlocked challenges.
  parts.refresh.Add(LobbyRefreshPlace::AfterEventQuests,
                    [&kernel] { kernel.Get<ChallengeFacade>().RefreshPanelFromServer(); });

  // A join changes only the challenge's progress, which its handler reads again itself; a deck's edit, a try bought
  // and an award claimed are read again with the challenges, and the page shows them if it is open.
  UnheardWrites& unheard = kernel.Get<UnheardWrites>();
  unheard.Name<JoinChallengeCommand>(UnheardReads(), [&kernel] { kernel.Get<ChallengeHandler>().ShowAsRead(); });
  // The definitions are fetched first and the content is refreshed after that. RefreshContent does
  // nothing while another lobby page is shown, so a player who has moved on is not disturbed.
  const auto showPanel = [&kernel] {
    kernel.Get<ChallengeFacade>().SynchroChallengeDefineFromServer(
        [&kernel] { kernel.Get<ChallengeFacade>().RefreshContent(); });
  };
  unheard.Name<ClearChallengeDeckCommand, SwitchChallengeArcaneCommand, SetChallengeDeckSetCommand>(UnheardReads(),
                                                                                                    showPanel);
  // A bought try may have cost currency, so the balances are read again along with the challenges.
  unheard.Name<PurchaseChallengeTimesCommand>(UnheardReads::Of<GetPlayerCurrencyQueueCommand>(), showPanel);
  unheard.Name<ClaimChallengeAwardCommand>(UnheardReads::OfAwards(), showPanel);
  // A challenge's entry, deck, bought tries and award, which its panel reads again itself.
  unheard.EntityUnread("challenge");
  // Builds the key of the part a write touches: challenge 12 with "tries" gives
  // "challenge/12/tries". The view in `what` is kept in the returned lambda, so pass only text
  // that lives as long, such as the literals below.
  const auto of = [](std::string_view what) {
    return [what](const ChallengeRequest& request) {
      return UnheardKeys{Format("challenge/{0}/{1}", request.ChallengeID, what)};
    };
  };
  unheard.WritesFrom<JoinChallengeCommand>(of("entry"));
  unheard.WritesFrom<PurchaseChallengeTimesCommand>(of("tries"));
  unheard.WritesFrom<ClaimChallengeAwardCommand>(of("award"));
  // The three deck commands share one key per challenge, for example "challenge/12/deck", since
  // each of them changes the same deck. The generic lambda serves their different request types
  // through ChallengeID alone.
  unheard.WritesFromEach<ClearChallengeDeckCommand, SwitchChallengeArcaneCommand, SetChallengeDeckSetCommand>(
      [](const auto& request) { return UnheardKeys{"challenge/" + std::to_string(request.ChallengeID) + "/deck"}; });
}

}  // namespace zandrel
