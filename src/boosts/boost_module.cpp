/*
 * Binds the screens of the arcanes, the mastery and the runes to the kernel, each view with its
 * asset key and canvas. For the arcanes and the runes it also tells `UnheardWrites` what each
 * command changes, what to read again and how to redraw the panel afterwards. Things that change
 * are named by string keys such as "arcane/7", whose first part must match the name under which
 * the entity is registered. The callbacks that need a facade or a model keep a reference to the
 * kernel and fetch it only when they run, so the kernel must outlive them.
 */
#include "boosts/boost_module.h"

#include "app/model/account_steps.h"
#include "app/model/entity_keys.h"
#include "boosts/arcane_facade.h"
#include "boosts/arcanes/arcane_presenters.h"
#include "boosts/arcanes/arcane_views.h"
#include "boosts/mastery/mastery_presenters.h"
#include "boosts/mastery/mastery_views.h"
#include "boosts/mastery_facade.h"
#include "boosts/model/player_arcanes.h"
#include "boosts/rune_facade.h"
#include "boosts/rune_setter.h"
#include "boosts/runes/rune_panel.h"
#include "framework/inject/kernel.h"
#include "framework/records/json.h"
#include "framework/text/strings.h"
#include "framework/view/view_bindings.h"
#include "net/protocols/decks/arcanes.h"
#include "net/protocols/decks/runes.h"
#include "net/unheard_writes.h"
#include "ui/lobby_canvases.h"

namespace zandrel {

void ArcaneModule(Kernel& kernel) {
  kernel.BindEach<ArcaneFacade, ArcanePresenter, ArcaneDetailPresenter, ArcaneLevelUpPresenter,
                  ArcaneUpgradeButtonPresenter>();
  BindToAssetKeyViewFactory<ArcaneMainView, ArcaneDialogCanvasAttr>(kernel, "boosts/arcane_list");
  BindToAssetKeyViewFactory<ArcaneDetailView, ArcaneDialogCanvasAttr>(kernel, "boosts/arcane_detail");
  BindToAssetKeyViewFactory<ArcaneLevelUpView, ArcaneDialogCanvasAttr>(kernel, "boosts/arcane_level_up");
  // A level costs credits and raises the player's level; the panels show the level and the next one's price.
  UnheardWrites& unheard = kernel.Get<UnheardWrites>();
  unheard.Name<LevelUpArcaneCommand>(UnheardReads::Of<GetPlayerCurrencyQueueCommand, GetMasterInfoQueueCommand,
                                                      GetPlayerAllArcanesInfoQueueCommand>());
  // Hangs on the arcanes' own read, because the redraw has to find the new level in the model.
  unheard.ShowAfterRead<GetPlayerAllArcanesInfoQueueCommand>([&kernel] { kernel.Get<ArcaneFacade>().ShowAsRead(); });
  // An arcane as its panel shows it.
  unheard.Entity(
      "arcane",
      [&kernel](std::string_view id) {
        // An id that doesn't parse as a number becomes 0 and is then looked up like any other.
        return ToJson(
            kernel.Get<ArcaneLocalModel>().GetArcaneState(static_cast<ArcaneIDType>(TryParseInt(id).value_or(0))));
      },
      UnheardReads::Of<GetPlayerAllArcanesInfoQueueCommand>());
  // Names both things that a level-up changes: for arcane 7 these are "arcane/7" and the credit
  // balance.
  unheard.WritesFrom<LevelUpArcaneCommand>([](const LevelUpArcanePackage& request) {
    return UnheardKeys{"arcane/" + std::to_string(request.ArcaneID), BalanceKey(CurrencyType::Credit)};
  });
}

void MasteryModule(Kernel& kernel) {
  kernel.BindEach<MasteryFacade, MasteryPresenter, MasterySummaryPresenter>();
  BindToAssetKeyViewFactory<MasteryView, MasteryDialogCanvasAttr>(kernel, "boosts/mastery");
  BindToAssetKeyViewFactory<MasterySummaryView, MasteryDialogCanvasAttr>(kernel, "boosts/mastery_summary");
}

void RuneModule(Kernel& kernel) {
  kernel.BindEach<RuneSetter, RuneFacade, GuildWarRuneHandler, RunesBuilder, SelectRunesPresenter>();
  BindToAssetKeyViewFactory<SelectRunesView, RuneDialogCanvasAttr>(kernel, "boosts/select_runes");
  // A new offer may cost diamonds; the panel shows the deck's offer and the next one's price as the server holds them.
  UnheardWrites& unheard = kernel.Get<UnheardWrites>();
  unheard.Name<RefreshStrongholdDeckRunesCommand, SelectStrongholdDeckRuneCommand>(
      UnheardReads::Of<GetPlayerCurrencyQueueCommand>(), [&kernel] { kernel.Get<GuildWarRuneHandler>().ShowAsRead(); });
  // The panel reads a deck's runes again itself.
  unheard.EntityUnread("runes");
  // For deck 3 this gives "runes/3" and the diamond balance, since a new offer may have to be paid
  // for.
  unheard.WritesFrom<RefreshStrongholdDeckRunesCommand>([](const RunesRequest& request) {
    return UnheardKeys{"runes/" + std::to_string(request.DeckID), BalanceKey(CurrencyType::Diamond)};
  });
  // Choosing a rune names the deck's runes alone: no balance is counted among its changes.
  unheard.WritesFrom<SelectStrongholdDeckRuneCommand>([](const SelectStrongholdDeckRunePackage& request) {
    return UnheardKeys{"runes/" + std::to_string(request.DeckID)};
  });
}

}  // namespace zandrel
