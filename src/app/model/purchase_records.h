// What real-money purchases keep on the device: the store's product ids, and the purchases that aren't settled yet.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "framework/files/txt_model.h"
#include "framework/inject/inject.h"
#include "net/cached_define.h"
#include "net/protocols/store/cash.h"

namespace zandrel {

class AccountInfo;

class GetCashProductIDDefineProtocolModel {
 public:
  static constexpr bool kAutoBind = true;

  void SetDefines(const std::vector<CashProductIDDefine>& defines);
  bool HasIAPProductID(IAPProductType type, int serverProductId) const {
    return ids_.contains({type, serverProductId});
  }
  // Logs unknown goods, and gives them the empty id.
  std::string GetIAPProductID(IAPProductType type, int serverProductId) const;
  std::vector<std::string> GetIAPProductIDs() const;
  // What a payment for the product was for, where the product names one goods alone and its receipt needs nothing
  // else to be delivered (all but a gift pack, whose id names one of several kinds); empty otherwise.
  std::optional<ResumePurchaseDefine> FindGoodsOf(const std::string& productId) const;
  // The kind of goods that the product sells, where every goods that it names is of one kind.
  std::optional<IAPProductType> FindKindOf(const std::string& productId) const;
  // Whether the goods of the two products hold some of the same, as the server tells it.
  bool AreOverlapping(const std::string& productId, const std::string& other) const;

 private:
  std::map<std::pair<IAPProductType, int>, std::string> ids_;
  std::map<std::string, std::vector<std::string>> overlapping_;
};

class GetCashProductIDDefineQueueCommand
    : public CachedDefineList<GetCashProductIDDefineCommand, &GetCashProductIDDefineResultPackage::Defines> {
 public:
  GetCashProductIDDefineQueueCommand() : CachedDefineList({.Form = FileForm::EncryptedItems}) {}

 private:
  void Store_(const Defines& defines) override { model_->SetDefines(defines); }

  Inject<GetCashProductIDDefineProtocolModel> model_;
};

struct RecordPurchaseData {
  std::string PlayerID;
  bool IsIAPSuccess = false;  // The store has taken the money.
  // Unpaid, and the store said that the payment is on its way: it may yet have taken the money, and hand it over.
  bool IsPending = false;
  std::string IAPProductID;
  ResumePurchaseDefine PurchaseDefine;
  std::string Payload;  // The receipt.
  int Arg1 = 0;
  std::vector<AwardDefine> Awards;  // What the goods held as paid, where that moves: empty for most.
  RECORD(PlayerID, IsIAPSuccess, IsPending, IAPProductID, PurchaseDefine, Payload, Arg1, Awards)
};

// Newest first. A receipt here may be the only proof of a payment, so nothing but its settling destroys one. Each line
// of the file carries a check of its records, and every line that reads is kept; one that doesn't is set aside, and
// read again once it has changed, so that its records come back once it can be read.
class RecordPurchaseHistoryTxtModel {
 public:
  using Records = std::vector<RecordPurchaseData>;

  static constexpr bool kAutoBind = true;

  void WriteDefaultData() const;
  // For a logout: what was paid for, or may yet be, waits in a file of its player's until they return.
  void DeleteFile() const;

  Records GetRecordPurchasedArray() const;
  void RecordPurchaseProduct(const RecordPurchaseData& record) const;
  // Marks the signed-in player's newest unpaid record of each product as paid with this receipt. A receipt that a
  // record holds already changes nothing, so a store that delivers it again can't take another record's place. A
  // product that no record that reads names, as after the player's folder was removed or its record was damaged, is
  // written anew as paid where its goods are known from it alone, whatever copies lie aside: the server settles a
  // receipt once, so that a copy that reads later pays nothing twice. The others are given back, for the player to hear
  // of: their payment is kept by the store.
  std::vector<std::string> RecordFirstPurchaseProductIAPSuccess(const std::vector<std::string>& productIds,
                                                                const std::string& payload) const;
  // Once the server has settled that receipt, and the player has seen what it delivered.
  void RemovePurchasedProduct(const std::string& productId, const std::string& payload) const;
  // Whether a delivery of that receipt was seen since the game started: a copy of its record that reads later, as one
  // set aside, was delivered then.
  bool WasDeliveredThisRun(const std::string& payload) const { return deliveredThisRun_.contains(payload); }
  // The newest record of that product that the store has not paid, once the store has said that it took no money.
  void RemoveUnpaidPurchase(const std::string& productId) const;
  // The same record, once the store has said that its payment is on its way: it waits as a paid one does.
  void MarkUnpaidPurchasePending(const std::string& productId) const;
  // Once the store has handed over all that it took, with none on its way: a payment that it called pending and didn't
  // hand over was never taken. Its record stays unpaid, for a store that hands it over after all.
  void ForgetPendingPurchases() const;
  // What another player paid waits in a file of that player's, as at a logout.
  void SetAsideOtherPlayersPurchases() const;
  // Whether records of the signed-in player's, or of nobody known, lie set aside and could not be read at the last
  // reading. These ask, and read nothing.
  bool HasUnreadableRecords() const;
  // Those of them that failed to be read as the disk or the system answered then, which a later reading retries.
  bool HasRecordsUnreadableNow() const;
  // The copies, by their names in the player's folder, whose bytes were read and make no sense: kept for support.
  std::vector<std::string> DamagedCopies() const;
  // Where there are, the restore tells the player of them, and the notice of the files set aside leaves them out.
  void LeaveUnreadableToRestore() const;
  // Where such a copy is another user's, which the game may not remove once its records are taken back, its SaveError,
  // told, naming it and whose it is.
  void KeepAnotherUsersCopies() const;

 private:
  std::vector<std::string> CopiesAside_() const;
  // The signed-in player's newest record of the product that the store has not paid.
  Records::iterator FindUnpaid_(Records& records, const std::string& productId) const;

  Inject<AccountInfo> account_;
  Inject<GetCashProductIDDefineProtocolModel> defines_;
  LocalFile file_{"RecordPurchaseHistory.txt", kMostKeptAnswerBytes};
  mutable std::set<std::string> deliveredThisRun_;  // Receipts.
};

// What a real-money purchase tells the server's resume call about its goods.
class ResumePurchaseDefineModel {
 public:
  static ResumePurchaseDefine BuildPersistentGoodsDefine(int iapGoodsID);
  static ResumePurchaseDefine BuildEventGiftPackDefine(int giftPackID);
  static ResumePurchaseDefine BuildRecommandGiftPackDefine(int giftPackID);
  static ResumePurchaseDefine BuildDailyGiftPackDefine(int giftPackID);
  static ResumePurchaseDefine BuildTieredTopUpEventDefine(int giftPackID);
  // From the ticket's goods id in the store.
  static ResumePurchaseDefine BuildSeasonPassDefine(int ticketType, int ticketIAPGoodsId);
  static ResumePurchaseDefine BuildMonthlyCardDefine(int cardID);
  static ResumePurchaseDefine BuildMilestoneGiftPackDefine(int iapGoodsID);
  static ResumePurchaseDefine BuildPiggyBankDefine();
  static ResumePurchaseDefine BuildSkinStoreDefine(int skinGoodsID);
};

}  // namespace zandrel
