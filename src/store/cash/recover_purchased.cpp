#include "store/cash/recover_purchased.h"

#include <algorithm>

#include "app/claim_reward_performance_observer.h"
#include "app/model/account_info.h"
#include "app/platform/store_iap_facade.h"
#include "app/store_observer.h"
#include "framework/localization/localization.h"
#include "offers/gift_packs/gift_pack_facade.h"
#include "offers/milestones/milestone_facade.h"
#include "offers/monthly_cards/monthly_card_facade.h"
#include "offers/piggy_bank/piggy_bank_facade.h"
#include "rewards/common_award_observer.h"
#include "rewards/model/season_pass.h"
#include "skins/store/skin_store_facade.h"
#include "store/model/goods_names.h"
#include "store/model/store_goods.h"
#include "store/page/store_facade.h"
#include "store/page/store_refresh_observer.h"
#include "store/widgets/shop_cards.h"
#include "ui/dialogs/dialog_observer.h"

namespace zandrel {

REGISTER_VIEW(RecordPurchasedDialogView)

namespace {

using Records = RecordPurchaseHistoryTxtModel::Records;

}  // namespace

void RecordPurchasedDialogView::SetContentView(Object& content) {
  content.SetParent(&*goodsSlot_);
  content.Rect().SetAnchoredPosition({0, 0});
  content.Rect().SetScale(1.f);
}

Object& RecordPurchasedDialogModel::BuildContent(const RecordPurchaseData& record) const {
  switch (record.PurchaseDefine.StoreType) {
    case ServerStoreType::PersistentGoods:
      return BuildPersistentGoods_(record);
    case ServerStoreType::GiftPack:
      if (Object* card = giftPacks_->BuildRecordCard(record)) return *card;
      return BuildPlainCard_(record);
    case ServerStoreType::MonthlyCard:
      if (Object* card = monthlyCards_->BuildRecordCard(record)) return *card;
      return BuildPlainCard_(record);
    case ServerStoreType::PiggyBank:
      if (Object* card = piggyBank_->BuildRecordCard(record)) return *card;
      return BuildPlainCard_(record);
    case ServerStoreType::MilestoneGiftPack:
      if (Object* card = milestones_->BuildRecordCard(record)) return *card;
      return BuildPlainCard_(record);
    case ServerStoreType::Ticket:
      return BuildSeasonPassTicket_(record);
    case ServerStoreType::Skin:
      if (Object* card = skins_->BuildRecordCard(record)) return *card;
      return BuildPlainCard_(record);
    default:
      return BuildPlainCard_(record);
  }
}

// The server's list of paid diamonds says which pack a position is.
Object& RecordPurchasedDialogModel::BuildPersistentGoods_(const RecordPurchaseData& record) const {
  std::vector<PersistentStoreDefine> paidDiamonds;
  for (const PersistentStoreDefine& define : persistent_->GetDefines()) {
    if (define.AwardType == static_cast<int>(CommonAwardType::PaidDiamond)) paidDiamonds.push_back(define);
  }
  const int position = record.PurchaseDefine.GoodsID;
  if (position < 0 || position >= std::ssize(paidDiamonds)) return BuildPlainCard_(record);
  const PersistentStoreDefine& define = paidDiamonds[position];
  Object& card = Instantiate(ShopCardTemplate(ShopContentState::Item));
  detail::Adopt<ShopItemContentView>(card).SetContent(
      {.GoodsName = store_->GetStoreGoodsName(StoreType::Currency, define.GoodsID),
       .GoodsObject = &awards_->GetAwardStoreObject({CommonAwardType::PaidDiamond, 0, define.AwardCount}),
       .IsResumePurchase = true});
  return card;
}

// A ticket's record holds the tier that it bought.
Object& RecordPurchasedDialogModel::BuildSeasonPassTicket_(const RecordPurchaseData& record) const {
  const bool isPremium = record.PurchaseDefine.GoodsID == static_cast<int>(SeasonPassTierType::PremiumTicket);
  Object& goods = Instantiate("rewards/season_pass/ticket_goods");
  goods.Find("monarch")->SetActive(isPremium);
  goods.Find("pass")->SetActive(!isPremium);
  Object& card = Instantiate(ShopCardTemplate(ShopContentState::Item));
  detail::Adopt<ShopItemContentView>(card).SetContent(
      {.GoodsName = texts_->GetTextByKey(isPremium ? "SeasonMonarchTitle" : "SeasonLuxuryTitle"),
       .GoodsObject = &goods,
       .IsResumePurchase = true});
  return card;
}

// Goods that the store no longer shows are still paid for: their card names their kind.
Object& RecordPurchasedDialogModel::BuildPlainCard_(const RecordPurchaseData& record) const {
  Object& card = Instantiate(ShopCardTemplate(ShopContentState::Item));
  detail::Adopt<ShopItemContentView>(card).SetContent(
      {.GoodsName =
           texts_->GetTextByKey(Format("RecoveredGoods_{0}", static_cast<int>(record.PurchaseDefine.StoreType))),
       .GoodsObject = &Instantiate("store/recovered_goods"),
       .IsResumePurchase = true});
  return card;
}

void RecordPurchasedDialogPresenter::OpenDialog(const RecordPurchaseData& record) {
  RecordPurchasedDialogView& view = view_->View();
  view.RegisterOnClickGainBtn([this, &view] {
    view.DisableAction();
    onNeedGain_();
  });
  view.DestroyContentView();
  view.SetContentView(model_->BuildContent(record));
  view.Show();
  view.EnableAction();
}

void RecordPurchasedDialogPresenter::CloseDialog() {
  if (!view_->IsViewInstantiated()) return;
  view_->View().Hide();
  view_->View().DestroyContentView();
}

void RecordPurchasedDialogPresenter::EnableClaim() {
  if (view_->IsViewInstantiated()) view_->View().EnableAction();
}

void RecoverPurchasedFacade::StartRecoverPurchasedFlow() {
  ++run_;
  recoverCount_ = 0;
  handled_.clear();
  lostClaims_.clear();
  // A payment whose receipt never reached the game is marked first, as the store hands it over again.
  iap_->RestorePurchases([this, run = run_](const std::vector<std::string>& settled) {
    if (run != run_) return;
    DropSettled_(settled);
    Next_();
  });
}

// A paid record whose receipt the store knows to be settled was delivered, and only the answer was lost, as to a kill:
// it is not offered as undelivered.
void RecoverPurchasedFacade::DropSettled_(const std::vector<std::string>& settled) {
  const std::string playerId = account_->PlayerId();
  for (const RecordPurchaseData& record : history_->GetRecordPurchasedArray()) {
    if (!record.IsIAPSuccess || record.PlayerID != playerId ||
        std::ranges::find(settled, record.Payload) == settled.end())
      continue;
    LogInfo("Settled before its answer came: " + record.IAPProductID);
    history_->RemovePurchasedProduct(record.IAPProductID, record.Payload);
    ++recoverCount_;
  }
}

void RecoverPurchasedFacade::Next_() {
  dialog_->CloseDialog();
  history_->SetAsideOtherPlayersPurchases();
  // A record that the store has not marked paid waits for the store: it may still deliver that payment.
  const Records records = history_->GetRecordPurchasedArray();
  history_->LeaveUnreadableToRestore();
  const auto next = std::find_if(records.rbegin(), records.rend(), [this](const RecordPurchaseData& record) {
    return record.IsIAPSuccess && !handled_.contains({record.IAPProductID, record.Payload});
  });
  if (next == records.rend()) return End_();
  const Identity identity{next->IAPProductID, next->Payload};
  handled_.insert(identity);
  const int run = run_;
  storePage_->ReadAll([this, run, identity] {
    if (run == run_) Open_(identity);
  });
}

void RecoverPurchasedFacade::Open_(const Identity& identity) {
  const Records records = history_->GetRecordPurchasedArray();
  const auto record = std::ranges::find_if(records, [&](const RecordPurchaseData& each) {
    return each.IsIAPSuccess && each.IAPProductID == identity.first && each.Payload == identity.second;
  });
  if (record == records.end()) return Next_();
  dialog_->RegisterOnNeedGain([this, claimed = *record] { Claim_(claimed); });
  dialog_->OpenDialog(*record);
}

void RecoverPurchasedFacade::Claim_(const RecordPurchaseData& record) {
  const int run = run_;
  resume_->Send(
      {.PurchaseDefine = record.PurchaseDefine, .Arg1 = record.Arg1, .Payload = record.Payload},
      [this, run, record](const ResumePurchaseResultPackage& answer) {
        if (run == run_) OnAnswer_(record, answer);
      },
      // The record stays; the player may claim it again.
      [this, run, record](const std::exception&) {
        if (run == run_) lostClaims_.insert({record.IAPProductID, record.Payload});
        dialog_->EnableClaim();
      });
}

void RecoverPurchasedFacade::OnAnswer_(const RecordPurchaseData& record, const ResumePurchaseResultPackage& answer) {
  ++recoverCount_;
  const bool isDelivered =
      answer.Result == ResumePurchaseResult::Success || answer.Result == ResumePurchaseResult::HasPurchased;
  if (isDelivered) history_->RemovePurchasedProduct(record.IAPProductID, record.Payload);
  // Settled by this run's claim whose answer was lost: delivered, and no failure to tell.
  const bool isDeliveredUnheard = answer.Result == ResumePurchaseResult::HasPurchased &&
                                  lostClaims_.contains({record.IAPProductID, record.Payload});
  if (answer.Result == ResumePurchaseResult::Success || isDeliveredUnheard) {
    if (!answer.Awards.empty()) {
      rewards_->RegisterOnFlowEndOnce([this] { onRewardsPlayed_(); });
      rewards_->StartFlow(answer.Awards);
    }
    // Its rewards went with the lost answer: the balances are read again.
    if (isDeliveredUnheard) updateCurrency_->Execute();
    return Next_();
  }
  if (answer.Result == ResumePurchaseResult::HasPurchased || answer.Result == ResumePurchaseResult::ResumeFailed) {
    LogError(Format("ResumePurchase Failed, ResumePurchaseResult: {0}", answer.Result));
    // Goods the server delivered before are not a failure to try again: the player hears that they arrived.
    const char* content =
        answer.Result == ResumePurchaseResult::HasPurchased ? "ResumePurchaseAlreadyDelivered" : "GetFailed";
    dialogs_->ShowSimpleDialog({.UseMsgKey = true, .Content = content, .OnClickConfirm = [this] { Next_(); }});
    return;
  }
  LogError(Format("Unknown ResumePurchaseResult: {0}", static_cast<int>(answer.Result)));
  Next_();
}

void RecoverPurchasedFacade::End_() {
  dialog_->CloseDialog();
  // Records that can't be read are kept aside, and offered once they read: the player hears of them. Otherwise the
  // player who asked hears that nothing was waiting.
  if (history_->HasUnreadableRecords()) {
    dialogs_->ShowSimpleDialog({.UseMsgKey = true, .Content = "ReplenishmentUnreadable"});
  } else if (handled_.empty()) {
    dialogs_->ShowPopMsgDialog({.UseMsgKey = true, .Content = "ReplenishmentNothingWaits"});
  }
  if (recoverCount_ > 0) {
    storePage_->ReadAll([this] {
      getSeasonPassInfo_->RegisterOnEndOfExecuted([this] {
        getMonthlyCardStates_->RegisterOnEndOfExecuted([this] {
          getMilestoneStates_->RegisterOnEndOfExecuted([this] { refresh_->RefreshStorePage(); });
          getMilestoneStates_->ExecuteDirectly();
        });
        piggyBank_->RefreshPiggyBank();
        getMonthlyCardStates_->Execute();
      });
      getSeasonPassInfo_->Execute();
    });
  }
  onFlowEndEvent_();
}

}  // namespace zandrel
