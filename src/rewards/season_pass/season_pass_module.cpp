/*
 * Binds the season pass's classes and views into the kernel, then describes to UnheardWrites which
 * server commands change the pass and which state each one touches. The state is published as
 * short strings read from the pass's protocol model. Each command is then linked to those strings
 * by family name, and a fresh read of the pass ends in the facade showing it.
 */
#include "rewards/season_pass/season_pass_module.h"

#include "app/model/entity_keys.h"
#include "framework/inject/kernel.h"
#include "framework/records/json.h"
#include "framework/text/format.h"
#include "framework/view/view_bindings.h"
#include "net/protocols/rewards/season_pass.h"
#include "net/unheard_writes.h"
#include "rewards/model/season_pass.h"
#include "rewards/season_pass/enter_season_pass_button.h"
#include "rewards/season_pass/season_pass_content.h"
#include "rewards/season_pass/season_pass_dialogs.h"
#include "rewards/season_pass/season_pass_facade.h"
#include "rewards/season_pass/season_pass_handlers.h"
#include "rewards/season_pass/season_pass_views.h"
#include "ui/lobby_canvases.h"

namespace zandrel {

void SeasonPassModule(Kernel& kernel) {
  kernel.BindEach<SeasonPassPresenter, SeasonPassPanelHandler, SeasonPassFooterHintHandler,
                  SeasonPassPurchaseLevelBuilder, SeasonPassContentBuilder, PressSeasonPassContentEventHandler,
                  DisplaySeasonPassPropertyHandler, SeasonPassFacade, PerformAddFlagHandler,
                  SeasonPassClaimCollectGoldPresenter, SeasonPassPayNextSlotDialogPresenter,
                  EnterSeasonPassButtonPresenter, PurchaseSeasonPassHandler, PurchaseSeasonPassDialogPresenter>();
  BindToTemplate<EnterSeasonPassButtonView>(kernel, "rewards/season_pass/button");
  BindToLazyViewFactory<SeasonPassView, SeasonPassCanvasAttr>(kernel, "rewards/season_pass/panel");
  BindToLazyViewFactory<PurchaseSeasonPassDialogView, SeasonPassCanvasAttr>(kernel, "rewards/season_pass/purchase");
  BindToLazyViewFactory<SeasonPassPayNextSlotDialogView, SeasonPassCanvasAttr>(kernel,
                                                                               "rewards/season_pass/next_level");
  BindToLazyViewFactory<SeasonPassClaimCollectGoldView, SeasonPassCanvasAttr>(kernel,
                                                                              "rewards/season_pass/collect_gold");

  // The pass's levels and claims, and what a level or a ticket costs and a claim pays; the panel, its purchase dialog
  // and its lobby button show them as the pass is read again.
  UnheardWrites& unheard = kernel.Get<UnheardWrites>();
  unheard.Name<PurchasePassTicketCommand, PurchasePassLevelCommand, ClaimPassAwardCommand, ClaimPremiumPassAwardCommand,
               ClaimSeasonPassOverflowCurrencyCommand>(UnheardReads::Of<GetSeasonPassInfoQueueCommand>() +
                                                       UnheardReads::OfAwards());
  // The pass's level, its ticket's tier, each track's next slot to claim, and what overflowed, as the panel shows them.
  const auto info = [&kernel]() -> const SeasonPassInfo& {
    // The package is looked up on each call, so a value always comes from the pass as last stored,
    // not as it was at binding time.
    return kernel.Get<GetSeasonPassInfoProtocolModel>().GetPackage();
  };
  // The inner lambda copies `info` and `valueOf` because it outlives this function; only the
  // kernel is held by reference and has to outlive the registration.
  const auto entity = [&](std::string family, std::function<std::string(const SeasonPassInfo&)> valueOf) {
    unheard.Entity(
        std::move(family), [info, valueOf](std::string_view) { return valueOf(info()); },
        UnheardReads::Of<GetSeasonPassInfoQueueCommand>());
  };
  // Level and experience are joined so that a change in either one changes the string: level 3
  // with 40 experience gives "3/40", and 10 more gives "3/50".
  entity("pass_level", [](const SeasonPassInfo& pass) { return Format("{0}/{1}", pass.Level, pass.CurrentEXP); });
  entity("pass_ticket", [](const SeasonPassInfo& pass) { return std::to_string(pass.TicketLevel); });
  entity("pass_slot", [](const SeasonPassInfo& pass) {
    return Format("{0}/{1}/{2}", pass.ClaimNormalSlot, pass.ClaimTicketSlot, pass.PremiumAwardSlot);
  });
  entity("pass_overflow", [](const SeasonPassInfo& pass) { return ToJson(pass.CurrentCollectCurrency); });
  // The names in these lists have to match the families given to `entity` above letter for letter,
  // since nothing but the string ties them together.
  unheard.Writes<PurchasePassTicketCommand>({"pass_ticket"});
  // A bought level is paid for in diamonds, so the diamond balance is listed beside the level.
  unheard.Writes<PurchasePassLevelCommand>({"pass_level", BalanceKey(CurrencyType::Diamond)});
  unheard.Writes<ClaimPassAwardCommand, ClaimPremiumPassAwardCommand>({"pass_slot"});
  unheard.Writes<ClaimSeasonPassOverflowCurrencyCommand>({"pass_overflow"});
  // The facade is fetched when a read ends, not here, so binding the module does not by itself
  // create it.
  unheard.ShowAfterRead<GetSeasonPassInfoQueueCommand>([&kernel] { kernel.Get<SeasonPassFacade>().ShowAsRead(); });
}

}  // namespace zandrel
