/*
 * Binds the handlers, presenter, facades and views of the milestone packages, and registers the
 * default record of their state. It also tells UnheardWrites what the purchase and claim commands
 * touch: which reads go with them, and which entity keys each request writes. The keys are worked
 * out from the request alone, without its answer.
 */
#include "offers/milestones/milestone_module.h"

#include "app/model/account_default_data.h"
#include "app/model/entity_keys.h"
#include "app/platform/purchase_by_cash_observer.h"
#include "framework/text/format.h"
#include "framework/view/view_bindings.h"
#include "net/protocols/offers/milestones.h"
#include "net/unheard_writes.h"
#include "offers/milestones/milestone_facade.h"
#include "offers/milestones/milestone_handlers.h"
#include "offers/milestones/milestone_presenters.h"
#include "offers/milestones/milestone_views.h"
#include "offers/model/milestones.h"

namespace zandrel {

void GiftPackMilestoneModule(Kernel& kernel) {
  kernel.BindEach<GiftPackMilestonePresenter, GiftPackMilestoneUIHandler, GiftPackMilestonePurchaseHandler,
                  GiftPackMilestoneFacade, ShopGiftPackMilestoneFacade>();
  BindToTemplate<GiftPackMilestoneView>(kernel, "offers/milestones");
  // The tag bar shares the screen's root, and is set up when first asked for.
  kernel.BindSceneObject<GiftPackMilestoneTagsView>([]() -> GiftPackMilestoneTagsView& {
    return detail::SetUpPartOf<GiftPackMilestoneTagsView>(Inject<GiftPackMilestoneView>()->GetObject());
  });
  BindToTemplate<ShopGiftPackMilestoneView>(kernel, "offers/milestone_section");
  // The model is fetched only when the default data is written; the kernel is held by reference
  // and must outlive this action.
  kernel.Get<AccountDefaultDataCreator>().Register(
      [&kernel] { kernel.Get<RecordGetMilestoneStoreStateTxtModel>().WriteDefaultData(); });

  // The awards' reads are included because the answers to both commands carry applied awards.
  kernel.Get<UnheardWrites>().Name<PurchaseMilestonePackageCommand, ClaimMilestoneAwardCommand>(
      UnheardReads::Of<GetMilestoneStoreStateQueueCommand>() + UnheardReads::OfAwards());
  UnheardWrites& unheard = kernel.Get<UnheardWrites>();
  // A package, by its kind and id: bought, and how far its milestones are claimed, which the store's page reads again.
  unheard.EntityUnread("milestone");
  unheard.WritesFrom<PurchaseMilestonePackageCommand>([](const PurchaseMilestonePackagePackage& request) {
    // The kind goes in as its number: kind 1 with package 2 gives "milestone/1/2". The claim below
    // must build the same key, so that both commands name the same package.
    UnheardKeys keys{Format("milestone/{0}/{1}", static_cast<int>(request.PackageType), request.PackageID)};
    // Only a purchase paid by voucher changes the voucher balance; with another payload the
    // package is the single key.
    if (request.Payload == kVoucherPayload) keys.push_back(BalanceKey(CurrencyType::Voucher));
    return keys;
  });
  unheard.WritesFrom<ClaimMilestoneAwardCommand>([](const ClaimMilestoneAwardPackage& request) {
    return UnheardKeys{Format("milestone/{0}/{1}", static_cast<int>(request.PackageType), request.PackageID)};
  });
}

}  // namespace zandrel
