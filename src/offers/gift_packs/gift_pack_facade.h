// The way in to the gift packs: the store's Normal tab builds and hides their sections, the lobby pops a recommended
// pack up, and the restore asks for the card of a paid record.
#pragma once

#include <optional>
#include <vector>

#include "engine/base/callback.h"
#include "framework/inject/inject.h"
#include "net/protocols/common/awards.h"

namespace zandrel {

class GetRecommendPackInfoQueueCommand;
class GiftPackCardModel;
class GiftPackDailyPanelHandler;
class GiftPackEventBuildHandler;
class GiftPackEventUpdateHandler;
class GiftPackProbabilityDetailPresenter;
class GiftPackPurchaseHandler;
class GiftPackRecommendBuildHandler;
class GiftPackRecommendPanelHandler;
class GiftPackRecommendUpdateHandler;
class HeroCardDetailObserver;
class Object;
class PurchaseDialogFacade;
struct RecordPurchaseData;
class RecordTieredTopUpEventDefineTxtModel;
class StoreNotifyParser;

class GiftPackFacade {
 public:
  // Built where its screens' classes are known.
  GiftPackFacade();

  void SetUp();
  // Serves the page's rebuild, after a purchase, an ended schedule or offer, and midnight.
  void RegisterOnRebuildGiftPackEvent(Callback<> action);
  void RegisterOnNeedRefreshBagHint(Callback<> action);
  void RegisterOnPlayAwards(Callback<const std::vector<PurchasePackDefine>&> action);
  // Leads to the store page for a purchase from the pop-up.
  void RegisterOnGoToStore(Callback<> action) { onGoToStore_ = std::move(action); }

  void OpenStore();
  void CloseStore();
  void OnUpdate(float deltaTime);
  // From a purchase dialog, which comes back when the hero's panel closes.
  void OpenHeroDetail(int heroId);
  // The pack that waits since the last battle, if any.
  void OpenRecommendPackPanel();
  // On a store notice that asks for it: asks for the offers, then pops the pack up.
  void PopRecommendPackIfNeed(Callback<> onPopped = {});
  // While the lobby's first pop-ups follow one another, a notice's pack waits for the last to close: it would stand
  // over them, and its buy leads to the store page, which the lobby keeps shut until then.
  void HoldNoticePopUps();
  void ReleaseNoticePopUps();
  // The card under Restore of a paid record of a pack; null for a record of another kind.
  Object* BuildRecordCard(const RecordPurchaseData& record) const;

 private:
  PackDefine TieredPack_(int giftPackId) const;

  Inject<GiftPackDailyPanelHandler> daily_;
  Inject<GiftPackEventBuildHandler> events_;
  Inject<GiftPackEventUpdateHandler> eventTimer_;
  Inject<GiftPackRecommendBuildHandler> recommended_;
  Inject<GiftPackRecommendUpdateHandler> recommendTimer_;
  Inject<GiftPackRecommendPanelHandler> popUp_;
  Inject<GiftPackPurchaseHandler> purchase_;
  Inject<GiftPackProbabilityDetailPresenter> probability_;
  Inject<GiftPackCardModel> cards_;
  Inject<RecordTieredTopUpEventDefineTxtModel> tieredEvents_;
  Inject<StoreNotifyParser> notices_;
  Inject<GetRecommendPackInfoQueueCommand> getOffers_;
  Inject<PurchaseDialogFacade> dialog_;
  Inject<HeroCardDetailObserver> heroDetail_;
  Callback<> onGoToStore_;
  bool isHeld_ = false;
  std::optional<Callback<>> heldPop_;
};

}  // namespace zandrel
