/*
 * Binds the chest classes and their views into the kernel, and tells UnheardWrites which reads
 * show the outcome of the chest commands and which keys their requests touch. The lambdas that it
 * hands out hold a reference to the kernel and look their services up when they run, so the kernel
 * has to outlive them. A slot's state is a string made from the model's current list, and the
 * write keys must use the same "chest_slot" name and slot id to meet it. The hero chest's purchase
 * is keyed by a currency balance instead.
 */
#include "store/chests/chest_module.h"

#include <algorithm>

#include "app/model/entity_keys.h"
#include "framework/inject/kernel.h"
#include "framework/text/format.h"
#include "framework/text/strings.h"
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
#include "store/model/store_goods.h"
#include "ui/lobby_canvases.h"

namespace zandrel {

void ChestModule(Kernel& kernel) {
  kernel.BindEach<ChestFacade, ChestSettingHandler, ChestActionHandler>();
  kernel.BindEach<ChestContentsBuilder, ChestInfoDataBuilder, ChestInfoDialogPresenter, MiniChestInfoPresenter>();
  BindToTemplate<ChestView>(kernel, "store/chests/chest_row");
  BindToLazyViewFactory<ChestInfoDialogView, ChestDialogCanvasAttr>(kernel, "store/chests/chest_info");
  BindToLazyViewFactory<MiniChestInfoView, ChestDialogCanvasAttr>(kernel, "store/chests/mini_chest_info");
  // The hooks are fetched at once, so they must be obtainable when this runs, while the presenter
  // is looked up when the hook fires. No rank is passed, so the tip takes the player's own arena
  // rank.
  kernel.Get<AwardStoreHooks>().OpenMiniChestInfo = [&kernel](ChestName kind, Vec2 worldPosition) {
    kernel.Get<MiniChestInfoPresenter>().BuildContent(kind, worldPosition);
  };
  UnheardWrites& unheard = kernel.Get<UnheardWrites>();
  // A chest opened, started or sped up shows in its slot; a claimed one pays out awards.
  unheard.AddAwardReads(UnheardReads::Of<GetChestSlotInfoQueueCommand, GetChestAcceleratorDateQueueCommand>());
  unheard.Name<OpenChestCommand, ReserveChestCommand, ClaimChestCommand, ClaimChestWithAdCommand>(
      UnheardReads::OfAwards());
  // The handler's method of this name draws from what the model holds and sends nothing, so
  // showing a read does not set off another one.
  unheard.ShowAfterRead(UnheardReads::Of<GetChestSlotInfoQueueCommand, GetChestAcceleratorDateQueueCommand>(),
                        [&kernel] { kernel.Get<ChestFacade>().RefreshAllChestSlotDirectly(); });
  // A slot, by what it holds and whether it is started or queued: not by its lock or the seconds left, which its time
  // changes of itself.
  unheard.Entity(
      "chest_slot",
      [&kernel](std::string_view id) {
        const std::vector<ChestSlotsInfo>& slots = kernel.Get<GetChestSlotInfoModel>().GetChestSlotsList();
        // An id that is no number is looked up as -1. An id that no slot has gives the empty
        // string below.
        const auto slot = std::ranges::find(slots, TryParseInt(id).value_or(-1), &ChestSlotsInfo::SlotID);
        // Chest 12 of arena rank 3 gives a text that begins with 12/3/. Starting or queueing the
        // chest changes one of the last two parts, so the text differs before and after the write.
        return slot == slots.end() ? std::string()
                                   : Format("{0}/{1}/{2}/{3}", slot->ChestDefine.ChestID, slot->ChestDefine.ArenaRank,
                                            slot->Open, slot->IsReservation);
      },
      UnheardReads::Of<GetChestSlotInfoQueueCommand>());
  // These requests share the slot's field, so one lambda serves them all: slot 2 gives the key
  // chest_slot/2.
  unheard.WritesFromEach<OpenChestCommand, ReserveChestCommand, ClaimChestWithAdCommand>(
      [](const SlotRequest& request) { return UnheardKeys{"chest_slot/" + std::to_string(request.SlotID)}; });
  unheard.WritesFrom<ClaimChestCommand>([](const ClaimChestPackage& request) {
    UnheardKeys keys{"chest_slot/" + std::to_string(request.SlotID)};
    // Claiming a chest that is still locked touches the diamonds too, so slot 1 then gives two
    // keys, and otherwise just chest_slot/1.
    if (request.OpenLockedChest) keys.push_back(BalanceKey(CurrencyType::Diamond));
    return keys;
  });
}

void SpecificHeroChestModule(Kernel& kernel) {
  kernel.Bind<SpecificHeroChestFacade>();
  kernel.Bind<SpecificHeroChestInfoDialogPresenter>();
  BindToLazyViewFactory<SpecificHeroChestInfoDialogView, ChestDialogCanvasAttr>(kernel, "store/specific_hero_chest");
  // Its prices stand on the balances, which the bar shows.
  UnheardWrites& unheard = kernel.Get<UnheardWrites>();
  unheard.Name<PurchaseSpecificHeroChestCommand>(UnheardReads::OfAwards());
  unheard.WritesFrom<PurchaseSpecificHeroChestCommand>([&kernel](const PurchaseSpecificHeroChestPackage& request) {
    const auto& chests = kernel.Get<GetSpecificHeroChestStoreProtocolModel>().GetPackage().Defines;
    // The request carries no currency, so it is taken from the store's list as it stands when this
    // runs. An id that the list lacks falls back to diamonds, so there is one key in either case.
    const auto chest = std::ranges::find(chests, request.ChestID,
                                         [](const SpecificChestItemDefine& item) { return item.ChestDefine.ChestID; });
    // A hero chest is paid for in a balance of the player's.
    return UnheardKeys{
        BalanceKey(chest == chests.end() ? CurrencyType::Diamond : chest->ChestDefine.Payment.PaymentType)};
  });
}

}  // namespace zandrel
