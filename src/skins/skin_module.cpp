/*
 * Binds the screens for the skin bag, the choice of a hero's skin and the skin store, and tells
 * `UnheardWrites` how to recover when the answer to a switch or purchase is not heard. For each
 * such command it registers the reads that fetch the true state, the entities whose values the
 * command changes, and what to redraw after a read. The registered functions fetch models and
 * facades from the kernel only when they run, and hold it by reference, so the kernel must outlive
 * them.
 */
#include "skins/skin_module.h"

#include <algorithm>

#include "app/model/account_steps.h"
#include "app/model/entity_keys.h"
#include "app/platform/purchase_by_cash_observer.h"
#include "framework/inject/kernel.h"
#include "framework/records/json.h"
#include "framework/text/strings.h"
#include "framework/view/view_bindings.h"
#include "heroes/model/hero_skins.h"
#include "net/protocols/decks/battle_skins.h"
#include "net/protocols/heroes/hero_skins.h"
#include "net/protocols/store/skin_store.h"
#include "net/unheard_writes.h"
#include "skins/battle/skin_bag_facade.h"
#include "skins/battle/skin_bag_presenters.h"
#include "skins/battle/skin_bag_views.h"
#include "skins/model/player_skins.h"
#include "skins/model/skin_steps.h"
#include "skins/model/skin_store.h"
#include "skins/store/select_hero_skin.h"
#include "skins/store/select_hero_skin_facade.h"
#include "skins/store/select_hero_skin_views.h"
#include "skins/store/skin_store_facade.h"
#include "skins/store/skin_store_handlers.h"
#include "skins/store/skin_store_presenters.h"
#include "skins/store/skin_store_views.h"
#include "ui/lobby_canvases.h"

namespace zandrel {

// The views come from templates here, while the two other modules use lazy factories for their
// dialogs.
void SkinBagModule(Kernel& kernel) {
  kernel.BindEach<SkinTagsFacade, PokerSkinBagPresenter, SkillBoardSkinBagPresenter, PokerSkinBagFacade,
                  SkillBoardSkinBagFacade>();
  BindToTemplate<SkinTagsView>(kernel, "skins/bag/tags");
  BindToTemplate<PokerSkinBagView>(kernel, "skins/bag/poker_page");
  BindToTemplate<SkillBoardSkinBagView>(kernel, "skins/bag/board_page");
  // The bag's pages show the skin in use as the battle skins are read again.
  UnheardWrites& unheard = kernel.Get<UnheardWrites>();
  // Both switches name the same read, since one battle skins answer carries the skin in use of
  // both kinds.
  unheard.Name<SwitchPokerSkinCommand, SwitchSkillBoardSkinCommand>(UnheardReads::Of<GetBattleSkinInfoQueueCommand>());
  // The skin of cards, and of the skill board, in use.
  unheard.Entity(
      "poker_skin",
      [&kernel](std::string_view) { return std::to_string(kernel.Get<PokerSkinLocalModel>().CurrentSkinID()); },
      UnheardReads::Of<GetBattleSkinInfoQueueCommand>());
  // The id is ignored: a player has one board skin in use, so the key has no part after the name,
  // as with the cards above.
  unheard.Entity(
      "board_skin",
      [&kernel](std::string_view) { return std::to_string(kernel.Get<SkillBoardSkinLocalModel>().CurrentSkinID()); },
      UnheardReads::Of<GetBattleSkinInfoQueueCommand>());
  // Each switch touches its own key only, so a change of cards is not taken for a change of board.
  unheard.Writes<SwitchPokerSkinCommand>({"poker_skin"});
  unheard.Writes<SwitchSkillBoardSkinCommand>({"board_skin"});
  // The one read refreshes both kinds, so both bag pages are redrawn, whichever skin was switched.
  unheard.ShowAfterRead<GetBattleSkinInfoQueueCommand>([&kernel] {
    kernel.Get<PokerSkinBagFacade>().ShowAsRead();
    kernel.Get<SkillBoardSkinBagFacade>().ShowAsRead();
  });
}

void SelectHeroSkinModule(Kernel& kernel) {
  kernel.BindEach<SelectHeroSkinBuilder, SelectHeroSkinFacade>();
  BindToLazyViewFactory<SelectHeroSkinView, SkinStoreDialogCanvasAttr>(kernel, "skins/select_hero_skin");
  // The skin that a hero wears shows in the lobby too, when that hero stands there.
  UnheardWrites& unheard = kernel.Get<UnheardWrites>();
  unheard.Name<SwitchHeroSkinCommand>(UnheardReads::Of<GetPlayerHeroSkinQueueCommand, GetLobbyHeroQueueCommand>());
  // The skin that a hero wears.
  unheard.Entity(
      "hero_skin",
      [&kernel](std::string_view id) {
        // Picks the equipped entry whose `HeroID` matches the id, so a switch for one hero is
        // judged by that hero's skin alone.
        return JsonOfElement(kernel.Get<GetPlayerHeroSkinProtocolModel>().GetEquippedSkins(), &HeroSkinState::HeroID,
                             id);
      },
      UnheardReads::Of<GetPlayerHeroSkinQueueCommand>());
  // The key depends on the request: a switch for hero 7 writes "hero_skin/7".
  unheard.WritesFrom<SwitchHeroSkinCommand>(
      [](const SwitchHeroSkinPackage& request) { return UnheardKeys{"hero_skin/" + std::to_string(request.HeroID)}; });
  // `ShowAsRead` only runs the redraw callbacks. `OnPurchaseSkinSuccess` would not do here, as it
  // starts this same read again.
  unheard.ShowAfterRead<GetPlayerHeroSkinQueueCommand>([&kernel] { kernel.Get<SelectHeroSkinFacade>().ShowAsRead(); });
}

void SkinStoreModule(Kernel& kernel) {
  kernel.BindEach<SkinPurchaseHandler, SkinStoreFacade, RemainSkinCoinPresenter>();
  BindToTemplate<SkinStoreContainerView>(kernel, "skins/store/container");
  BindToLazyViewFactory<PurchaseSkinDialogView, SkinStoreDialogCanvasAttr>(kernel, "skins/store/purchase_dialog");
  BindToLazyViewFactory<RemainSkinCoinView, SkinStoreDialogCanvasAttr>(kernel, "skins/store/remain_skin_coin");
  // A skin is bought for skin coins or diamonds, whose balance the store's dialogs show beside them.
  UnheardWrites& unheard = kernel.Get<UnheardWrites>();
  unheard.Name<PurchaseSkinCommand>(UnheardReads::OfAwards(),
                                    [&kernel] { kernel.Get<SkinStoreFacade>().ShowAsRead(); });
  // Whether the skin of a goods is owned, and the balance that it costs.
  unheard.Entity(
      "owned_skin",
      [&kernel](std::string_view id) {
        // An id that is not a number is looked up as goods 0. A goods that is not found gives an
        // empty define, and the lookup logs it.
        const SkinStoreDefine define =
            kernel.Get<GetSkinStoreDefineProtocolModel>().GetDefine(TryParseInt(id).value_or(0));
        // The cases match those of `SkinStoreParser::HasPurchasedSkin`, so a new kind of skin must
        // be added in both places.
        switch (define.SkinType) {
          case SkinStoreType::HeroSkin:
            return ToJson(kernel.Get<GetPlayerHeroSkinProtocolModel>().IsOwnedSkin(define.ObjectID, define.SkinID));
          case SkinStoreType::PokerSkin:
            return ToJson(kernel.Get<PokerSkinLocalModel>().CheckAlreadyHadSkinID(define.SkinID));
          case SkinStoreType::SkillBoard:
            return ToJson(kernel.Get<SkillBoardSkinLocalModel>().CheckAlreadyHadSkinID(define.SkinID));
          // Here an unknown kind gives no value, whereas the parser counts it as purchased; a true
          // here would read as a skin the player owns.
          default:
            return std::string();
        }
      },
      UnheardReads::Of<GetPlayerHeroSkinQueueCommand, GetBattleSkinInfoQueueCommand>());
  // Names what a purchase changes: the ownership of the goods, and the balance it is paid from
  // where there is one.
  unheard.WritesFrom<PurchaseSkinCommand>([&kernel](const PurchaseSkinPackage& request) {
    UnheardKeys keys{"owned_skin/" + std::to_string(request.SkinGoodsID)};
    const CurrencyType payment =
        kernel.Get<GetSkinStoreDefineProtocolModel>().GetDefine(request.SkinGoodsID).Payment.PaymentType;
    // The voucher payload is tested first because the define still names the goods' own currency.
    // Goods 31 bought with vouchers write "owned_skin/31" and the voucher balance, whatever its
    // `PaymentType`. Without the payload the define's currency is used, and if that is no balance
    // only the ownership key remains.
    if (request.Payload == kVoucherPayload) {
      keys.push_back(BalanceKey(CurrencyType::Voucher));
    } else if (IsBalance(payment)) {
      keys.push_back(BalanceKey(payment));
    }
    return keys;
  });
  // The coins panel follows the currency read rather than the purchase, so it redraws whenever
  // that read has brought new balances.
  unheard.ShowAfterRead<GetPlayerCurrencyQueueCommand>(
      [&kernel] { kernel.Get<RemainSkinCoinPresenter>().RefreshPanel(); });
}

}  // namespace zandrel
