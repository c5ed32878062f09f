#include "skins/skin_module.h"

#include "framework/inject/kernel.h"
#include "framework/view/view_bindings.h"
#include "skins/battle/skin_bag_facade.h"
#include "skins/battle/skin_bag_presenters.h"
#include "skins/battle/skin_bag_views.h"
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
}

void SelectHeroSkinModule(Kernel& kernel) {
  kernel.BindEach<SelectHeroSkinBuilder, SelectHeroSkinFacade>();
  BindToLazyViewFactory<SelectHeroSkinView, SkinStoreDialogCanvasAttr>(kernel, "skins/select_hero_skin");
}

void SkinStoreModule(Kernel& kernel) {
  kernel.BindEach<SkinPurchaseHandler, SkinStoreFacade, RemainSkinCoinPresenter>();
  BindToTemplate<SkinStoreContainerView>(kernel, "skins/store/container");
  BindToLazyViewFactory<PurchaseSkinDialogView, SkinStoreDialogCanvasAttr>(kernel, "skins/store/purchase_dialog");
  BindToLazyViewFactory<RemainSkinCoinView, SkinStoreDialogCanvasAttr>(kernel, "skins/store/remain_skin_coin");
}

}  // namespace zandrel
