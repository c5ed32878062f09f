#include "store/chests/chest_module.h"

#include "framework/inject/kernel.h"
#include "framework/view/view_bindings.h"
#include "net/protocols/store/chest_slots.h"
#include "net/protocols/store/chest_store.h"
#include "net/unheard_writes.h"
#include "rewards/model/award_store_hooks.h"
#include "rewards/model/chest_slots.h"
#include "store/chests/chest_action_handler.h"
#include "store/chests/chest_contents.h"
#include "store/chests/chest_facade.h"
#include "store/chests/chest_info_dialog.h"
#include "store/chests/chest_row.h"
#include "store/chests/chest_setting_handler.h"
#include "store/chests/mini_chest_info.h"
#include "store/chests/specific_hero_chest.h"
#include "store/chests/specific_hero_chest_facade.h"
#include "ui/lobby_canvases.h"

namespace zandrel {

void ChestModule(Kernel& kernel) {
  kernel.BindEach<ChestFacade, ChestSettingHandler, ChestActionHandler>();
  kernel.BindEach<ChestContentsBuilder, ChestInfoDataBuilder, ChestInfoDialogPresenter, MiniChestInfoPresenter>();
  BindToTemplate<ChestView>(kernel, "store/chests/chest_row");
  BindToLazyViewFactory<ChestInfoDialogView, ChestDialogCanvasAttr>(kernel, "store/chests/chest_info");
  BindToLazyViewFactory<MiniChestInfoView, ChestDialogCanvasAttr>(kernel, "store/chests/mini_chest_info");
  kernel.Get<AwardStoreHooks>().OpenMiniChestInfo = [&kernel](ChestName kind, Vec2 worldPosition) {
    kernel.Get<MiniChestInfoPresenter>().BuildContent(kind, worldPosition);
  };
  UnheardWrites& unheard = kernel.Get<UnheardWrites>();
  // A chest opened, started or sped up shows in its slot; a claimed one pays out awards.
  unheard.AddAwardReads(UnheardReads::Of<GetChestSlotInfoQueueCommand, GetChestAcceleratorDateQueueCommand>());
  unheard.Name<OpenChestCommand, ReserveChestCommand, ClaimChestCommand, ClaimChestWithAdCommand>(
      UnheardReads::OfAwards());
  unheard.ShowAfterRead(UnheardReads::Of<GetChestSlotInfoQueueCommand, GetChestAcceleratorDateQueueCommand>(),
                        [&kernel] { kernel.Get<ChestFacade>().RefreshAllChestSlotDirectly(); });
}

void SpecificHeroChestModule(Kernel& kernel) {
  kernel.Bind<SpecificHeroChestFacade>();
  kernel.Bind<SpecificHeroChestInfoDialogPresenter>();
  BindToLazyViewFactory<SpecificHeroChestInfoDialogView, ChestDialogCanvasAttr>(kernel, "store/specific_hero_chest");
  // Its prices stand on the balances, which the bar shows.
  kernel.Get<UnheardWrites>().Name<PurchaseSpecificHeroChestCommand>(UnheardReads::OfAwards());
}

}  // namespace zandrel
