/*
 * Binds the arena's classes and ties its views to their templates and assets. It also tells
 * UnheardWrites how to settle a claim whose answer never arrived: what to read again, what to
 * redraw afterwards, and which value shows how far the claims have got.
 */
#include "modes/arena/arena_module.h"

#include "app/model/arena_standing.h"
#include "framework/inject/kernel.h"
#include "framework/view/view_bindings.h"
#include "modes/arena/arena_facade.h"
#include "modes/arena/arena_level_up_facade.h"
#include "modes/arena/arena_level_up_views.h"
#include "modes/arena/button/enter_arena_button.h"
#include "modes/arena/model/trophy_road.h"
#include "modes/arena/road/arena_presenter.h"
#include "modes/arena/road/road_dialogs.h"
#include "modes/arena/road/road_views.h"
#include "net/protocols/modes/arena.h"
#include "net/unheard_writes.h"
#include "ui/lobby_canvases.h"

namespace zandrel {
namespace {

void ArenaLevelUpModule(Kernel& kernel) {
  kernel.Bind<ArenaLevelUpFlowFacade>();
  // Names its own canvas, unlike the arena's other views, which are bound without one.
  BindToAssetKeyViewFactory<ArenaLevelUpPageView, LevelUpDialogCanvasAttr>(kernel, "arena/rank_up");
}

}  // namespace

void ArenaModule(Kernel& kernel) {
  kernel.BindEach<ArenaFacade, ArenaPresenter, ArenaInfoPresenter, ArenaSelectHeroPresenter, ArenaRewardParser,
                  ArenaUnlockableHeroCardParser, ArenaTrophyProgressParser, EnterArenaButtonBuilder,
                  PerformAddTrophiesHandler>();
  BindToTemplate<EnterArenaButtonView>(kernel, "arena/arena_button");
  BindToAssetKeyViewFactory<ArenaView>(kernel, "arena/trophy_road");
  BindToAssetKeyViewFactory<ArenaInfoView>(kernel, "arena/rank_info");
  BindToAssetKeyViewFactory<ArenaSelectHeroView>(kernel, "arena/hero_choice");
  ArenaLevelUpModule(kernel);

  // A claim on the trophy road.
  UnheardWrites& unheard = kernel.Get<UnheardWrites>();
  // A claim moves the road's claim index and also gives awards, so both are read again.
  unheard.Name<ClaimArenaAwardCommand>(UnheardReads::Of<GetArenaAwardInfoQueueCommand>() + UnheardReads::OfAwards());
  // The same two refreshes as after an answered claim. The facade is fetched when the callback
  // runs, through a reference to the kernel, which must therefore outlive these callbacks.
  unheard.ShowAfterRead<GetArenaAwardInfoQueueCommand>([&kernel] {
    ArenaFacade& arena = kernel.Get<ArenaFacade>();
    arena.RefreshPanel();
    arena.RefreshEnterArenaButtonDirectly();
  });
  // How far the arena's rewards are claimed.
  unheard.Entity(
      "arena_award",
      [&kernel](std::string_view) {
        // The claim index as text, so that the state can be compared: a claim that moves it from 3
        // to 4 turns "3" into "4". The argument is ignored, as there is one such index for the
        // whole road.
        return std::to_string(kernel.Get<GetArenaAwardInfoProtocolModel>().GetClaimIndex());
      },
      UnheardReads::Of<GetArenaAwardInfoQueueCommand>());
  // The name must match the entity registered above, since it is what links the claim to that
  // index.
  unheard.Writes<ClaimArenaAwardCommand>({"arena_award"});
}

}  // namespace zandrel
