// The restore's dialog: one purchase that was paid and never delivered, its goods shown as a card, and its claim.
#pragma once

#include "app/model/purchase_records.h"
#include "framework/inject/inject.h"
#include "framework/view/view_factory.h"
#include "store/model/store_goods.h"
#include "ui/widgets/button_view.h"

namespace zandrel {

class CommonAwardObserver;
class LocalizationTextDefineModel;
class StoreObserver;

class RecordPurchasedDialogView : public UIViewBase {
 public:
  void RegisterOnClickGainBtn(Callback<> action) { gainButton_->RegisterOnClick(std::move(action)); }
  void SetContentView(Object& content);
  void DestroyContentView() { goodsSlot_->DestroyChildren(); }
  void EnableAction() { gainButton_->EnableButton(); }
  void DisableAction() { gainButton_->DisableButton(); }

 private:
  void SetUpHook_() override { Hide(); }

  Child<Object> goodsSlot_{this, "goods"};
  Child<UIButtonView> gainButton_{this, "claim"};
};

// The goods of a record, as a card without a price. Goods that can no longer be drawn get a plain card that names
// their kind.
class GiftPackFacade;
class MonthlyCardFacade;
class ShopGiftPackMilestoneFacade;
class PiggyBankFacade;
class SkinStoreFacade;

class RecordPurchasedDialogModel {
 public:
  Object& BuildContent(const RecordPurchaseData& record) const;
  // A ticket's tier, or the kind of the goods.
  std::string NameOf(const ResumePurchaseDefine& goods) const;

 private:
  Object& BuildPersistentGoods_(const RecordPurchaseData& record) const;
  Object& BuildSeasonPassTicket_(const RecordPurchaseData& record) const;
  Object& BuildPlainCard_(const RecordPurchaseData& record) const;

  Inject<GetPersistentStoreProtocolModel> persistent_;
  Inject<StoreObserver> store_;
  Inject<CommonAwardObserver> awards_;
  Inject<LocalizationTextDefineModel> texts_;
  Inject<GiftPackFacade> giftPacks_;
  Inject<MonthlyCardFacade> monthlyCards_;
  Inject<ShopGiftPackMilestoneFacade> milestones_;
  Inject<PiggyBankFacade> piggyBank_;
  Inject<SkinStoreFacade> skins_;
};

class RecordPurchasedDialogPresenter {
 public:
  void OpenDialog(const RecordPurchaseData& record);
  void CloseDialog();
  void EnableClaim();
  void RegisterOnNeedGain(Callback<> action) { onNeedGain_ = std::move(action); }

 private:
  Inject<ILazyViewFactory<RecordPurchasedDialogView>> view_;
  Inject<RecordPurchasedDialogModel> model_;
  Callback<> onNeedGain_;
};

}  // namespace zandrel
