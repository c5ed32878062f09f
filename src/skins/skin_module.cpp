#include "skins/skin_module.h"

#include "app/model/account_steps.h"
#include "framework/inject/kernel.h"
#include "framework/view/view_bindings.h"
#include "heroes/model/hero_skins.h"
#include "net/protocols/decks/battle_skins.h"
#include "net/protocols/heroes/hero_skins.h"
#include "net/protocols/store/skin_store.h"
#include "net/unheard_writes.h"
#include "skins/battle/skin_bag_facade.h"
#include "skins/battle/skin_bag_presenters.h"
#include "skins/battle/skin_bag_views.h"
#include "skins/model/skin_steps.h"
#include "skins/store/select_hero_skin.h"
#include "skins/store/select_hero_skin_facade.h"
#include "skins/store/select_hero_skin_views.h"
#include "skins/store/skin_store_facade.h"
#include "skins/store/skin_store_handlers.h"
#include "skins/store/skin_store_presenters.h"
#include "skins/store/skin_store_views.h"
#include "ui/lobby_canvases.h"

namespace zandrel {

void SkinBagModule(Kernel& kernel) {
  kernel.BindEach<SkinTagsFacade, PokerSkinBagPresenter, SkillBoardSkinBagPresenter, PokerSkinBagFacade,
                  SkillBoardSkinBagFacade>();
  BindToTemplate<SkinTagsView>(kernel, "skins/bag/tags");
  BindToTemplate<PokerSkinBagView>(kernel, "skins/bag/poker_page");
  BindToTemplate<SkillBoardSkinBagView>(kernel, "skins/bag/board_page");
  // The bag's pages show the skin in use as the battle skins are read again.
  UnheardWrites& unheard = kernel.Get<UnheardWrites>();
  unheard.Name<SwitchPokerSkinCommand, SwitchSkillBoardSkinCommand>(UnheardReads::Of<GetBattleSkinInfoQueueCommand>());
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
  unheard.ShowAfterRead<GetPlayerCurrencyQueueCommand>(
      [&kernel] { kernel.Get<RemainSkinCoinPresenter>().RefreshPanel(); });
}

}  // namespace zandrel
