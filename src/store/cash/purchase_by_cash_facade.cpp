#include "store/cash/purchase_by_cash_facade.h"

#include <algorithm>
#include <optional>
#include <ranges>
#include <set>
#include <string>
#include <utility>

#include "app/model/account_info.h"
#include "app/model/analytics.h"
#include "app/model/purchase_records.h"
#include "app/platform/store_iap_facade.h"
#include "app/store_observer.h"
#include "engine/base/cause.h"
#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "engine/text/markup.h"
#include "framework/files/files.h"
#include "framework/inject/switch_scene_observer.h"
#include "framework/localization/localization.h"
#include "framework/text/format.h"
#include "framework/text/strings.h"
#include "heroes/model/player_heroes.h"
#include "net/connection/network_procedure.h"
#include "net/protocols/common/call_result.h"
#include "net/unheard_writes.h"
#include "rewards/common_award_observer.h"
#include "store/cash/recover_purchased.h"
#include "ui/dialogs/dialog_observer.h"

namespace zandrel {
namespace {

// The receipts whose delivery the game gave up on, for as long as the program runs, whatever scene follows.
struct GivenUpPayments {
  std::set<std::string> Receipts;
};

}  // namespace

bool PurchaseByCashFacade::WasGivenUpThisRun(const std::string& receipt) {
  return World::Current().Service<GivenUpPayments>().Receipts.contains(receipt);
}

void PurchaseByCashFacade::InitIAP() {
  iap_->RegisterOnPurchaseCompletedEvent([this](const std::vector<std::string>& productIds,
                                                const std::string& receipt) { RecordOnly_(productIds, receipt); });
  iap_->InitIAP([this](const std::vector<std::string>& settled) {
    settledAtStart_ = settled;
    ForgetPendingIfSure();
  });
}

// A history that can't be read or written now keeps its payments pending until the next handover.
void PurchaseByCashFacade::ForgetPendingIfSure() {
  if (iap_->IsPaymentOnItsWay()) return;
  try {
    history_->ForgetPendingPurchases();
  } catch (const FileErrorAt&) {
    LogWarn("The payments that the store called pending are kept so until the next handover");
  }
}

void PurchaseByCashFacade::SetUp() {
  observer_->RegisterStartFlow(
      [this](const PurchaseByCashData& data, CashPurchaseSend send) { StartFlow_(data, std::move(send)); });
}

// Goods whose earlier payment waits for the restore, or that a payment waiting holds some of, are paid for again only
// once the player has heard that it waits, and still wants them: the restore delivers that one whatever is bought now.
void PurchaseByCashFacade::StartFlow_(const PurchaseByCashData& data, CashPurchaseSend send) {
  const std::optional<RecordPurchaseData> waiting = FindPaymentWaiting_(data);
  if (!waiting) return Pay_(data, std::move(send));
  // Goods that hold some of the ones bought, under the same name, as the upgrade under the Monarch Pass, are told as
  // the same goods; a payment that the store called pending, as not confirmed yet.
  const std::string waitingName = recordNames_->NameOf(waiting->PurchaseDefine);
  const bool isSame = waiting->PurchaseDefine.Same(data.ResumePurchaseDefine) || waitingName == data.Name;
  const std::string name = EscapeMarkup(data.Name);
  const char* sameKey = waiting->IsIAPSuccess ? "PaidPurchaseWaitsPayAgain" : "PendingPurchaseWaitsPayAgain";
  const char* holdingKey =
      waiting->IsIAPSuccess ? "PaidHoldingPurchaseWaitsPayAgain" : "PendingHoldingPurchaseWaitsPayAgain";
  dialogs_->ShowDoubleCheckDialog({.Content = isSame
                                                  ? texts_->GetTextByKey(sameKey, name)
                                                  : texts_->GetTextByKey(holdingKey, EscapeMarkup(waitingName), name),
                                   .OnClickConfirm = [this, data, send = std::move(send)] { Pay_(data, send); }});
}

// The same goods wait, or goods that hold some of theirs, as a premium pass holds the pass: paid, or on its way as the
// store said, which it may have taken. A history that can't be read now asks nothing: the store's road tells of it as
// it writes its record. A record whose receipt the server has settled waits for nothing.
std::optional<RecordPurchaseData> PurchaseByCashFacade::FindPaymentWaiting_(const PurchaseByCashData& data) const {
  try {
    const std::string playerId = account_->PlayerId();
    const std::string productId = defines_->HasIAPProductID(data.IAPGoodsType, data.IAPGoodsID)
                                      ? defines_->GetIAPProductID(data.IAPGoodsType, data.IAPGoodsID)
                                      : "";
    const std::vector<std::string> settled = settledAtStart_.value_or(std::vector<std::string>{});
    const auto isWaiting = [&](const RecordPurchaseData& record) {
      return (record.IsIAPSuccess || record.IsPending) && record.PlayerID == playerId &&
             std::ranges::find(settled, record.Payload) == settled.end();
    };
    const RecordPurchaseHistoryTxtModel::Records records = history_->GetRecordPurchasedArray();
    // The same goods are named before goods that hold some of theirs.
    for (const bool isSame : {true, false}) {
      const auto found = std::ranges::find_if(records, [&](const RecordPurchaseData& record) {
        return isWaiting(record) && (isSame ? record.PurchaseDefine.Same(data.ResumePurchaseDefine)
                                            : defines_->AreOverlapping(productId, record.IAPProductID));
      });
      if (found != records.end()) return *found;
    }
    return std::nullopt;
  } catch (const FileErrorAt&) {
    return std::nullopt;
  }
}

void PurchaseByCashFacade::Pay_(const PurchaseByCashData& data, CashPurchaseSend send) {
  flow_ = Flow{.Id = ++flowCount_, .Data = data, .Send = std::move(send)};
  // Rounded as the price that the dialog showed, so that exactly that balance pays.
  const float vouchers = VoucherParser::ConvertUSDToVoucher(ParseFloat(data.Price));
  if (store_->IsCurrencyEnough(CurrencyType::Voucher, vouchers)) {
    flow_->Payload = kVoucherPayload;
    return RequestReward_();
  }
  if (!iap_->HasProduct(data.IAPGoodsType, data.IAPGoodsID)) return EndFlow_();
  flow_->ProductID = iap_->GetProductID(data.IAPGoodsType, data.IAPGoodsID);
  history_->RecordPurchaseProduct({.PlayerID = account_->PlayerId(),
                                   .IAPProductID = flow_->ProductID,
                                   .PurchaseDefine = data.ResumePurchaseDefine,
                                   .Arg1 = data.ResumePurchaseArg1,
                                   .Awards = data.Awards});
  const int flowId = flow_->Id;
  iap_->RegisterOnPurchaseCompletedEvent(
      [this, flowId](const std::vector<std::string>& productIds, const std::string& receipt) {
        OnStorePaid_(flowId, productIds, receipt);
      });
  iap_->RegisterOnPurchaseFailedEvent([this, flowId](const std::string& reason) {
    if (!IsCurrent_(flowId)) return;
    const std::string productId = flow_->ProductID;
    EndFlow_();
    // A payment that may yet have been taken keeps its record, which the store's next delivery marks; one that the
    // store said is on its way waits as a paid one does, until the store hands it over or is sure that it took nothing.
    if (reason == "UserCancelled" || reason == "PaymentDeclined") {
      OnceSaving_([this, productId] { history_->RemoveUnpaidPurchase(productId); });
    } else if (reason == "PaymentPending") {
      OnceSaving_([this, productId] { history_->MarkUnpaidPurchasePending(productId); });
    }
  });
  iap_->PurchaseProductEvent(data.IAPGoodsType, data.IAPGoodsID,
                             {.Title = data.Name, .Price = "USD " + ToText(ParseFloat(data.Price), "N2")});
}

void PurchaseByCashFacade::OnStorePaid_(int flowId, const std::vector<std::string>& productIds,
                                        const std::string& receipt) {
  if (!IsCurrent_(flowId) || std::ranges::find(productIds, flow_->ProductID) == productIds.end())
    return RecordOnly_(productIds, receipt);
  try {
    // A record that went with the player's files while the store's sheet was open is written again from this flow.
    for (const std::string& productId : history_->RecordFirstPurchaseProductIAPSuccess(productIds, receipt)) {
      if (productId != flow_->ProductID) continue;
      history_->RecordPurchaseProduct({.PlayerID = account_->PlayerId(),
                                       .IsIAPSuccess = true,
                                       .IAPProductID = productId,
                                       .PurchaseDefine = flow_->Data.ResumePurchaseDefine,
                                       .Payload = receipt,
                                       .Arg1 = flow_->Data.ResumePurchaseArg1,
                                       .Awards = flow_->Data.Awards});
    }
  } catch (const UnreadableFileError&) {
    // A history that can't be read now, as with no descriptor left, is told as Files Can't Be Read: the payment is
    // recorded, and its delivery asked for, once it reads and the player has tried again.
    return connection_->RunOnceSaving(
        [this, flowId, productIds, receipt] { OnStorePaid_(flowId, productIds, receipt); });
  } catch (const SaveError& failure) {
    // Can't Save has told why: the payment is recorded, and its delivery asked for, once the player has put it right
    // and tried again, since the store hands it over once. A folder removed while the game held it takes no save until
    // the game starts anew, and Can't Save offers only to close the game: the flow holds what it sold, and asks for its
    // delivery now, which the server settles once, rather than leaving a payment that no record names.
    if (failure.Fault() != SaveFault::FolderRemoved)
      return connection_->RunOnceSaving(
          [this, flowId, productIds, receipt] { OnStorePaid_(flowId, productIds, receipt); });
    LogWarn("A payment that can't be recorded is delivered at once: " + flow_->ProductID);
  }
  flow_->Payload = receipt;
  // The store has delivered this flow's product: anything it hands over later belongs to no flow.
  iap_->RegisterOnPurchaseCompletedEvent(
      [this](const std::vector<std::string>& ids, const std::string& other) { RecordOnly_(ids, other); });
  const std::map<std::string, std::string> parameters = {
      {"af_currency", "USD"}, {"af_revenue", flow_->Data.Price}, {"af_quantity", "1"}};
  AttributionService::SendEvent("af_purchase", parameters);
  for (const auto& [key, value] : parameters) LogInfo(key + ": " + value);
  RequestReward_();
}

void PurchaseByCashFacade::RequestReward_() {
  const int flowId = flow_->Id;
  flow_->Send(
      flow_->Payload, [this, flowId](const CashDelivery& delivery) { OnReceivedResult_(flowId, delivery); },
      [this, flowId](const std::exception&) { OnReceivedError_(flowId); });
}

void PurchaseByCashFacade::OnReceivedResult_(int flowId, const CashDelivery& delivery) {
  if (!IsCurrent_(flowId)) return delivery.Play();
  // Only a delivery settles the payment; after a refusal the record is the proof that it was made.
  const int result = delivery.Result;
  const bool isPaid = !flow_->ProductID.empty();
  const std::string productId = flow_->ProductID;
  if (result == CallResult::kSuccess && isPaid) RemoveDelivered_(flow_->ProductID, flow_->Payload);
  EndFlow_();
  if (result == CallResult::kSuccess) {
    onPurchaseByCashSuccessEvent_();
    // Vouchers that came back for goods held already are told, with why, before the feature plays the delivery.
    if (delivery.PaidBack > 0) {
      return dialogs_->ShowSimpleDialog(
          {.Content = texts_->GetTextByKey("PaidBackInVouchers", delivery.PaidBack), .OnClickConfirm = delivery.Play});
    }
  } else if (isPaid) {
    // A payment taken and refused is no failed purchase: its record waits for the restore, which the player hears of.
    LogWarn(Format("A paid delivery was refused with {0}, its payment kept for the restore: {1}", result, productId));
    dialogs_->ShowSimpleDialog(
        {.Content = texts_->GetTextByKey("PaidDeliveryKept", EscapeMarkup(account_->PlayerId()))});
    return delivery.Kept();
  }
  delivery.Play();
}

// What the history can't take now, Can't Save or Files Can't Be Read having told why, it takes once the player has put
// it right and tried again.
void PurchaseByCashFacade::OnceSaving_(const Callback<>& change) {
  try {
    change();
  } catch (const FileErrorAt&) {
    connection_->RunOnceSaving([this, change] { OnceSaving_(change); });
  }
}

// A delivered purchase's record that can't be removed now, Can't Save or Files Can't Be Read having told why, goes once
// the player has put it right and tried again; the delivery's answer is played meanwhile, not taken for a failure to
// send again. A record that a kill leaves so is settled on the server, and the restore drops it.
void PurchaseByCashFacade::RemoveDelivered_(const std::string& productId, const std::string& payload) {
  try {
    history_->RemovePurchasedProduct(productId, payload);
  } catch (const FileErrorAt&) {
    connection_->RunOnceSaving([this, productId, payload] { RemoveDelivered_(productId, payload); });
  }
}

void PurchaseByCashFacade::OnReceivedError_(int flowId) {
  if (!IsCurrent_(flowId)) return;
  // The server spends vouchers on the send that it serves, and a lost answer may hide one: only a receipt, which it
  // settles once, is sent again. The connection panel has told the player, who may buy again.
  if (flow_->ProductID.empty()) {
    TellWhatVouchersBought_(flow_->Data.Name);
    return EndFlow_();
  }
  if (flow_->RetryGetRewardTimes > kMaxRetryGetRewardTimes) {
    World::Current().Service<GivenUpPayments>().Receipts.insert(flow_->Payload);
    EndFlow_();
    dialogs_->ShowSimpleDialog({.UseMsgKey = true, .Content = "PurchaseFailedResumeApp", .OnClickConfirm = [this] {
                                  scenes_->SwitchScene(SceneType::Login);
                                }});
    return;
  }
  ++flow_->RetryGetRewardTimes;
  RequestReward_();
}

// What a payment in vouchers whose answer was lost brought shows as the re-read is sure of it: the goods read as sold,
// and the heroes that came with it, whose cards the lost answer would have shown, are named.
void PurchaseByCashFacade::TellWhatVouchersBought_(const std::string& name) {
  const std::uint64_t cause = Cause::Current();
  if (cause == Cause::kNone) return;
  Inject<UnheardWrites>()->WhenSureFrom(cause, [this, name, before = heroes_->GetAllHeroStates()] {
    std::string names;
    for (const HeroState& hero : heroes_->GetAllHeroStates()) {
      const auto was = std::ranges::find(before, hero.HeroID, &HeroState::HeroID);
      if (!hero.Owned || (was != before.end() && ToJson(*was) == ToJson(hero))) continue;
      names += (names.empty() ? "" : ", ") + awards_->GetAwardName({CommonAwardType::Hero, hero.HeroID, 1});
    }
    if (names.empty()) return;
    dialogs_->ShowSimpleDialog(
        {.Content = texts_->GetTextByKey("PaidInVouchersDelivered", EscapeMarkup(name), EscapeMarkup(names))});
  });
}

void PurchaseByCashFacade::EndFlow_() {
  flow_.reset();
  iap_->RegisterOnPurchaseFailedEvent({});
  iap_->RegisterOnPurchaseCompletedEvent([this](const std::vector<std::string>& productIds,
                                                const std::string& receipt) { RecordOnly_(productIds, receipt); });
}

namespace {

std::string Joined(const std::vector<std::string>& texts) {
  std::string joined;
  for (const std::string& text : texts) joined += (joined.empty() ? "" : ", ") + text;
  return joined;
}

// The restore's name of each kind of goods is by the server's kind of store.
ServerStoreType StoreTypeOf(IAPProductType kind) {
  switch (kind) {
    case IAPProductType::Diamond:
      return ServerStoreType::PersistentGoods;
    case IAPProductType::Ticket:
      return ServerStoreType::Ticket;
    case IAPProductType::GiftPack:
      return ServerStoreType::GiftPack;
    case IAPProductType::MonthlyCard:
      return ServerStoreType::MonthlyCard;
    case IAPProductType::MilestoneGiftPack:
      return ServerStoreType::MilestoneGiftPack;
    case IAPProductType::PiggyBank:
      return ServerStoreType::PiggyBank;
    case IAPProductType::Skin:
      return ServerStoreType::Skin;
  }
  return ServerStoreType::PersistentGoods;
}

}  // namespace

// A purchase that no flow of this run is waiting for, such as one that the store hands over again at start. The
// restore delivers it; one that no record names, whose goods the game can't tell, is the player's to hear of. The
// store keeps that payment unsettled and hands it over again at each start and each restore, where it is told again.
// A handover that the history can't take now, written or read, the panel having told why, is taken again once the
// player has put it right and tried again, so that the start or the restore that the store handed it to goes on with
// it.
void PurchaseByCashFacade::RecordOnly_(const std::vector<std::string>& productIds, const std::string& receipt) {
  LogInfo("OnNeedResumePurchase_: productIDs: " + Joined(productIds));
  std::vector<std::string> unknown;
  try {
    unknown = history_->RecordFirstPurchaseProductIAPSuccess(productIds, receipt);
  } catch (const FileErrorAt&) {
    return connection_->RunOnceSaving([this, productIds, receipt] { RecordOnly_(productIds, receipt); });
  }
  // A payment that a record names and that the store hands over at the start, as a kill after the payment leaves it,
  // waits for the restore: the player hears so once the lobby has settled.
  if (isEntering_ && unknown.size() < productIds.size()) isPaidWaiting_ = true;
  if (unknown.empty()) return;
  LogWarn("A payment that no record names, for goods that its product doesn't tell: " + Joined(unknown));
  ++unknownPaymentsTold_;
  for (const std::string& productId : unknown) {
    const std::pair<std::string, std::string> payment{productId, receipt};
    if (std::ranges::find(heldUnknown_, payment) == heldUnknown_.end()) heldUnknown_.push_back(payment);
  }
  // Told once the store has handed over all that it hands over with it, as a restore's, in one notice: a notice
  // replaces the one showing.
  if (isEntering_ || std::exchange(isTellingPosted_, true)) return;
  World::Current().Post([this] {
    isTellingPosted_ = false;
    if (!heldUnknown_.empty()) TellUnknown_();
  });
}

// One notice at a time: a payment of no record, whose notice names the restore too, is told before one that waits.
void PurchaseByCashFacade::OnEntryOver() {
  isEntering_ = false;
  if (!heldUnknown_.empty()) return TellUnknown_();
  if (std::exchange(isPaidWaiting_, false))
    dialogs_->ShowSimpleDialog({.UseMsgKey = true, .Content = "PaidPurchaseWaits"});
}

// Names the store's id, which support reads, after the kind of goods that it sells, where it sells one kind, and how
// many payments of it wait where more than one does. Where damaged records lie aside, the payment's own may be among
// them: the notice names the copies kept for support, which hold what it bought.
void PurchaseByCashFacade::TellUnknown_() {
  std::vector<std::pair<std::string, int>> products;
  for (const std::string& productId : std::exchange(heldUnknown_, {}) | std::views::keys) {
    const auto found = std::ranges::find(products, productId, &std::pair<std::string, int>::first);
    if (found == products.end()) {
      products.emplace_back(productId, 1);
    } else {
      ++found->second;
    }
  }
  std::vector<std::string> names;
  for (const auto& [productId, payments] : products) {
    const std::optional<IAPProductType> kind = defines_->FindKindOf(productId);
    const std::string key = kind ? Format("RecoveredGoods_{0}", static_cast<int>(StoreTypeOf(*kind))) : "";
    std::string name = kind ? Format("{0} ({1})", texts_->GetTextByKey(key), productId) : productId;
    names.push_back(payments > 1 ? Format("{0} ×{1}", name, payments) : name);
  }
  const std::vector<std::string> damaged = history_->DamagedCopies();
  const std::string playerId = EscapeMarkup(account_->PlayerId());
  dialogs_->ShowSimpleDialog(
      {.Content = damaged.empty() ? texts_->GetTextByKey("UnknownPurchaseKept", EscapeMarkup(Joined(names)), playerId)
                                  : texts_->GetTextByKey("UnknownPurchaseDamaged", EscapeMarkup(Joined(names)),
                                                         EscapeMarkup(Joined(damaged)), playerId)});
}

}  // namespace zandrel
