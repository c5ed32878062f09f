/*
 * These functions bind the classes of decks and bags in the kernel, and some also hang callbacks
 * on shared objects: the boosts' hooks and `UnheardWrites`. The latter is told what to read again
 * and show for an edit, how to put a deck's state as text, and which keys a request touches. The
 * callbacks capture the kernel by reference and ask it for facades and models only when they run,
 * so the kernel must outlive them, and a facade may be bound by a module that runs later.
 */
#include "decks/deck_module.h"

#include "app/model/account_steps.h"
#include "app/model/entity_keys.h"
#include "boosts/arcane_facade.h"
#include "boosts/model/deck_hooks.h"
#include "decks/bag/deck_menus.h"
#include "decks/bag/deck_state_handlers.h"
#include "decks/bag/hero_filter_view.h"
#include "decks/bag/swap_panel.h"
#include "decks/cooling/cooling_bag_handlers.h"
#include "decks/cooling/cooling_hero_bag.h"
#include "decks/cooling/cooling_hero_bag_facade.h"
#include "decks/copy_bag_hero_observer.h"
#include "decks/main_bag/main_bag_data.h"
#include "decks/main_bag/main_bag_handlers.h"
#include "decks/main_bag/main_bag_presenter.h"
#include "decks/main_hero_bag_facade.h"
#include "decks/model/cooling_decks.h"
#include "decks/model/deck_states.h"
#include "decks/model/deck_steps.h"
#include "decks/model/decks.h"
#include "decks/model/hero_bag_parser.h"
#include "decks/model/hero_filter.h"
#include "decks/other_bag/hero_bag.h"
#include "decks/other_bag/hero_bag_facade.h"
#include "decks/other_bag/other_bag.h"
#include "decks/player_bag_facade.h"
#include "decks/widgets/cooling_team_widgets.h"
#include "framework/inject/kernel.h"
#include "framework/records/json.h"
#include "framework/text/format.h"
#include "framework/text/strings.h"
#include "framework/view/view_bindings.h"
#include "heroes/model/player_heroes.h"
#include "net/protocols/decks/cooling_decks.h"
#include "net/protocols/decks/deck_states.h"
#include "net/protocols/decks/decks.h"
#include "net/protocols/heroes/heroes.h"
#include "net/unheard_writes.h"
#include "ui/lobby_canvases.h"

namespace zandrel {

// The same nine commands stand in both lists below: `Name` ties them to what is shown again,
// `WritesFromEach` to the deck they touch. An edit added to one list alone would lack the other
// half.
void CoolingDeckModule(Kernel& kernel) {
  kernel.BindEach<CoolingHeroBagSetter, CoolingHeroBagFacade, OpenCoolingHeroBagDataBuilder, CoolingHeroBagLocalModel,
                  CoolingHeroBagSwitchArcaneHandler, CoolingHeroBagSwitchMasteryHandler, CoolingHeroBagEditHeroHandler,
                  CoolingHeroBagSwitchArcaneBuilder>();
  UnheardWrites& unheard = kernel.Get<UnheardWrites>();
  unheard.Name<SwitchCoolingMasteryCommand, SwitchCoolingArcaneCommand, SwapCoolingHeroCommand,
               PutHeroToCoolingDeckCommand, RemoveCoolingDeckHeroCommand, SetCoolingDeckSetCommand,
               SetCoolingDeckSingleHeroEvoStateCommand, SwapCoolingDeckHeroCommand, ClearCoolingDeckCommand>(
      UnheardReads(), [&kernel] { kernel.Get<CoolingHeroBagFacade>().ShowAsRead(); });
  // The bag reads its deck again itself: an edit of a deck holds the others of the same until it is sure.
  unheard.EntityUnread("cooling_deck");
  unheard.WritesFromEach<SwitchCoolingMasteryCommand, SwitchCoolingArcaneCommand, SwapCoolingHeroCommand,
                         PutHeroToCoolingDeckCommand, RemoveCoolingDeckHeroCommand, SetCoolingDeckSetCommand,
                         SetCoolingDeckSingleHeroEvoStateCommand, SwapCoolingDeckHeroCommand, ClearCoolingDeckCommand>(
      [](const auto& request) {
        // A request with deck type 2 and deck 5 gives cooling_deck/2/5. With the type in the key,
        // equal DeckIDs under two types stay apart. The text before the first slash has to stay
        // the name given to `EntityUnread`.
        return UnheardKeys{Format("cooling_deck/{0}/{1}", static_cast<int>(request.DeckType), request.DeckID)};
      });
}

void MainHeroBagModule(Kernel& kernel) {
  // What any bag uses.
  kernel.BindEach<HeroFilterHeroIDParser, HeroBagHeroDataSorter, CopyBagHeroObserver, CardSetOperatorMenuPresenter,
                  SwapBagHeroPresenter, HeroBagModifyDeckNameHandler, HeroBagUnlockDeckHandler>();
  // Another feature's deck lies under the panels that it shares with this one.
  BindToLazyViewFactory<HeroBagView, HeroBagCanvasAttr>(kernel, "decks/hero_bag");
  // The cards of the deck and the pool are built from hero data, so a fresh read of the heroes
  // calls for a redraw. `MainHeroBagFacade` is bound further down, which works because the lambda
  // looks it up only after such a read.
  kernel.Get<UnheardWrites>().ShowAfterRead<GetPlayerAllHeroesInfoQueueCommand>(
      [&kernel] { kernel.Get<MainHeroBagFacade>().RefreshPanel(); });
  BindToLazyViewFactory<SwapBagHeroView, HeroBagCanvasAttr>(kernel, "decks/swap_hero");
  BindToLazyViewFactory<HeroBagSelectDeckDropListView, HeroBagCanvasAttr>(kernel, "decks/deck_list");
  BindToLazyViewFactory<CardSetOperatorMenuView, HeroBagCanvasAttr>(kernel, "decks/deck_actions");
  BindToLazyViewFactory<HeroFilterView, HeroBagCanvasAttr>(kernel, "decks/hero_filter");

  kernel.BindEach<MainHeroBagFacade, MainHeroBagPresenter, MainHeroBagLocalModel, MainHeroBagDeckDataBuilder,
                  MainHeroBagPoolDataBuilder, MainHeroBagEditHeroHandler, MainHeroBagSelectDeckHandler,
                  MainHeroBagDropDownMenuHandler, CaptainInfoPresenter>();
  BindToTemplate<MainHeroBagView>(kernel, "decks/main_bag");
}

void DeckModule(Kernel& kernel) {
  kernel.BindEach<GetHeroDeckLocalModel, GetCoolingDeckInfoLocalModel, CoolingDeckParser, HeroBagParser>();
  BoostDeckHooks& boosts = kernel.Get<BoostDeckHooks>();
  // These three lambdas look their model up at each call. The reference in the return type
  // matters: without it the lambda would return a copy, and `SetArcaneID` or `SetMasterySet` would
  // change that copy instead of the model.
  const auto decks = [&kernel]() -> GetHeroDeckLocalModel& { return kernel.Get<GetHeroDeckLocalModel>(); };
  const auto current = [&kernel]() -> GetCurrentDeckInfoProtocolModel& {
    return kernel.Get<GetCurrentDeckInfoProtocolModel>();
  };
  const auto cooling = [&kernel]() -> GetCoolingDeckInfoLocalModel& {
    return kernel.Get<GetCoolingDeckInfoLocalModel>();
  };
  // The hooks capture `current`, `decks` and `cooling` by value, since those locals are gone once
  // this function returns. What each copy holds is a reference to the kernel.
  boosts.CurrentDeckId = [current] { return current().GetCurrentDeckID(); };
  boosts.CurrentDisplayDeckId = [current] { return current().GetCurrentDisplayDeckID(); };
  boosts.DeckArcane = [decks](int deckId) { return decks().GetArcaneIdByDeckId(deckId); };
  boosts.DeckMasterySet = [decks](int deckId) { return decks().GetMasterySet(deckId); };
  boosts.SetDeckArcane = [decks](int deckId, ArcaneIDType arcaneId) { decks().SetArcaneID(deckId, arcaneId); };
  boosts.SetDeckMasterySet = [decks](int deckId, std::string masterySet) {
    decks().SetMasterySet(deckId, std::move(masterySet));
  };
  // Takes a team's index within the package's `DeckSets`, where the four hooks above take a deck's
  // ID. The lambda returns a copy of the mastery, not a reference into the package.
  boosts.CoolingDeckMasterySet = [cooling](CoolingDeckType deckType, int teamIndex) {
    return At(cooling().GetPackage(deckType).DeckSets, teamIndex).Mastery;
  };
  boosts.CoolingBoostArcanes = [cooling](CoolingDeckType deckType) { return cooling().GetBoostArcanes(deckType); };

  // Which deck battles use, and its heroes, form and talents, are read again; the bag shows and edits that deck.
  UnheardWrites& unheard = kernel.Get<UnheardWrites>();
  unheard.Name<SetCurrentDeckCommand, SetDeckSetCommand, PutHeroToDeckCommand, RemoveDeckHeroCommand,
               SwapDeckHeroCommand, ClearDeckHeroCommand, SetSingleHeroEvoStateCommand, SetMasterySetCommand>(
      UnheardReads::Of<GetCurrentDeckInfoQueueCommand, GetDeckQueueCommand>());
  // The current deck's arcane, read with the deck; its panels show which is in use.
  unheard.Name<SwitchCurrentArcaneCommand>(UnheardReads::Of<GetCurrentDeckInfoQueueCommand, GetDeckQueueCommand>(),
                                           [&kernel] {
                                             kernel.Get<MainHeroBagFacade>().RefreshPanel();
                                             kernel.Get<ArcaneFacade>().ShowChoiceAsRead();
                                           });
  // A deck's name, and its unlock, which costs diamonds, with the decks' states.
  unheard.Name<ModifyDeckNameCommand, UnlockDeckCommand>(
      UnheardReads::Of<GetPlayerCurrencyQueueCommand, GetPlayerDeckStatesQueueCommand>());
  unheard.ShowAfterRead(
      UnheardReads::Of<GetCurrentDeckInfoQueueCommand, GetDeckQueueCommand, GetPlayerDeckStatesQueueCommand>(),
      [&kernel] { kernel.Get<MainHeroBagFacade>().ShowDecksAsRead(); });
  // Which deck is in use; a deck's heroes, forms, talents and arcane, of which the current one is read again; a deck's
  // name and lock.
  unheard.Entity(
      "current_deck",
      [&kernel](std::string_view) {
        // There is one current deck, so the id passed in is ignored and the value is just that
        // deck's ID as text.
        return std::to_string(kernel.Get<GetCurrentDeckInfoProtocolModel>().GetCurrentDeckID());
      },
      UnheardReads::Of<GetCurrentDeckInfoQueueCommand>());
  unheard.Entity(
      "deck",
      [&kernel](std::string_view id) {
        const int deckId = TryParseInt(id).value_or(-1);
        for (const GetHeroDeckProtocolData& deck : kernel.Get<GetHeroDeckLocalModel>().GetAllTeamState()) {
          if (deck.DeckId != deckId) continue;
          // Joins the editable parts of a deck into one text. Arcane 3 with talents "1,2" starts
          // as 3/1,2/, then come the heroes as JSON, a slash, and the forms run together, so that
          // forms 0, 1 and 0 add 010. If a part were left out, a change to it would leave the text
          // the same.
          std::string value =
              Format("{0}/{1}/{2}/", static_cast<int>(deck.ArcaneID), deck.MasterySet, ToJson(deck.HeroTeam));
          for (const HeroTransState state : deck.EvoState) value += std::to_string(static_cast<int>(state));
          return value;
        }
        // A deck that the local model does not hold gives empty text, which no held deck can give,
        // since theirs has at least three slashes. An id that is no number was turned into -1
        // above and ends here too, unless a deck bears that ID.
        return std::string();
      },
      UnheardReads::Of<GetDeckQueueCommand>());
  unheard.Entity(
      "deck_state",
      [&kernel](std::string_view id) {
        return ToJson(kernel.Get<GetPlayerDeckStatesProtocolModel>().GetState(TryParseInt(id).value_or(-1)));
      },
      UnheardReads::Of<GetPlayerDeckStatesQueueCommand>());
  unheard.WritesFrom<SetCurrentDeckCommand>([](const SetCurrentDeckPackage&) { return UnheardKeys{"current_deck"}; });
  // An edit of deck 4 gives the key deck/4, whose number the "deck" entity above looks up as a
  // `DeckId`. The lambda is generic because the request types differ, so a command added here
  // needs a `DeckID` in its request. `SwitchCurrentArcaneCommand` belongs here too, though it is
  // named apart above for its extra redraw.
  unheard.WritesFromEach<SetDeckSetCommand, PutHeroToDeckCommand, RemoveDeckHeroCommand, SwapDeckHeroCommand,
                         ClearDeckHeroCommand, SetSingleHeroEvoStateCommand, SetMasterySetCommand,
                         SwitchCurrentArcaneCommand>(
      [](const auto& request) { return UnheardKeys{"deck/" + std::to_string(request.DeckID)}; });
  unheard.WritesFrom<ModifyDeckNameCommand>(
      [](const ModifyDeckNamePackage& request) { return UnheardKeys{"deck_state/" + std::to_string(request.DeckID)}; });
  unheard.WritesFrom<UnlockDeckCommand>([](const UnlockDeckPackage& request) {
    // An unlock touches two things, the deck's state and the diamonds that pay for it, so it gives
    // two keys where a rename gives one.
    return UnheardKeys{"deck_state/" + std::to_string(request.DeckID), BalanceKey(CurrencyType::Diamond)};
  });
}

void HeroBagModule(Kernel& kernel) {
  // `HeroBagView` is not among these: `MainHeroBagModule` ties it to its lazy factory together
  // with the shared panels.
  kernel.BindEach<HeroBagFacade, HeroBagPresenter, HeroBagLocalModel, HeroBagOwnedInfoBuilder, HeroBagDeckDataBuilder,
                  HeroBagPoolDataBuilder, HeroBagSwapHeroHandler, HeroBagCopyPasteHandler>();
}

void PlayerBagModule(Kernel& kernel) {
  kernel.Bind<PlayerBagFacade>();
  // The bag's dot tells of heroes that can level up.
  kernel.Get<UnheardWrites>().ShowAfterRead<GetPlayerAllHeroesInfoQueueCommand>(
      [&kernel] { kernel.Get<PlayerBagFacade>().RefreshBagHint(); });
}

void CoolingTeamWidgetsModule(Kernel& kernel) {
  kernel.BindEach<SelectTeamDoubleCheckDialogPresenter, CheckCoolingDeckStateBeforeStartBattleHandler>();
  BindToTemplate<SelectTeamDoubleCheckDialogView>(kernel, "decks/team_double_check");
}

}  // namespace zandrel
