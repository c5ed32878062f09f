#include "app/model/purchase_records.h"

#include <algorithm>
#include <cstdint>

#include "app/model/account_info.h"
#include "engine/base/log.h"
#include "framework/files/files.h"
#include "framework/text/format.h"

namespace zandrel {

namespace {

using Records = RecordPurchaseHistoryTxtModel::Records;

// A player's id is a secret and comes from a server, so it is no file name; its FNV-1a hash is.
TxtModel<Records> UnsettledFileOf(std::string_view playerId) {
  std::uint64_t hash = 0xcbf29ce484222325;
  for (const unsigned char byte : playerId) hash = (hash ^ byte) * 0x100000001b3;
  return TxtModel<Records>(Format("UnsettledPurchases/{0}.txt", hash), FileForm::EncryptedItems);
}

void SetAside(const LocalFile& file) {
  std::string path;
  for (int copy = 1; path.empty() || FileExists(path); ++copy)
    path = Format("{0}.unreadable-{1}", file.GetFilePath(), copy);
  WriteWholeFile(path, ReadWholeFile(file.GetFilePath()));
}

Records Read(const TxtModel<Records>& file) {
  if (!file.CheckFileIsExist()) return {};
  // Early versions left an empty history unenciphered.
  if (file.ReadLines() != std::vector<std::string>{R"({"Items":[]})"}) {
    if (std::optional<Records> records = file.TryLoad()) return std::move(*records);
    Log(LogLevelEnum::Fatal, "Phone write purchase error, please connect to company.");
    SetAside(file);
  }
  file.Save({});
  return {};
}

// A move between two files that a crash cut short leaves a record in both. One receipt may pay for several products.
void AppendOnce(Records& records, const RecordPurchaseData& record) {
  const auto isSame = [&](const RecordPurchaseData& other) {
    return other.IsIAPSuccess && other.Payload == record.Payload && other.IAPProductID == record.IAPProductID;
  };
  if (!record.IsIAPSuccess || std::ranges::none_of(records, isSame)) records.push_back(record);
}

// Moves the records among `records` that `isMoved` picks into their players' files: the unpaid ones too, since the
// store may yet hand over their receipts when their players return.
template <class Picks>
void MoveToPlayersFiles(const Records& records, Picks isMoved) {
  for (const RecordPurchaseData& record : records) {
    if (!isMoved(record)) continue;
    const TxtModel<Records> unsettled = UnsettledFileOf(record.PlayerID);
    Records kept = Read(unsettled);
    AppendOnce(kept, record);
    unsettled.Save(kept);
  }
}

}  // namespace

void GetCashProductIDDefineProtocolModel::SetDefines(const std::vector<CashProductIDDefine>& defines) {
  ids_.clear();
  for (const CashProductIDDefine& define : defines)
    ids_[{define.ProductType, define.StoreProductID}] = define.ProductID;
}

std::string GetCashProductIDDefineProtocolModel::GetIAPProductID(IAPProductType type, int serverProductId) const {
  if (HasIAPProductID(type, serverProductId)) return ids_.at({type, serverProductId});
  LogError(Format("GetDefine Failed, not found by productType: {0}, serverProductId: {1}", type, serverProductId));
  return "";
}

std::vector<std::string> GetCashProductIDDefineProtocolModel::GetIAPProductIDs() const {
  std::vector<std::string> productIds;
  for (const auto& [goods, productId] : ids_) productIds.push_back(productId);
  return productIds;
}

void RecordPurchaseHistoryTxtModel::DeleteFile() const {
  MoveToPlayersFiles(Read(file_), [](const RecordPurchaseData&) { return true; });
  file_.DeleteFile();
}

void RecordPurchaseHistoryTxtModel::SetAsideOtherPlayersPurchases() const {
  const std::string playerId = account_->PlayerId();
  const auto isOthers = [&](const RecordPurchaseData& record) { return record.PlayerID != playerId; };
  Records records = GetRecordPurchasedArray();
  MoveToPlayersFiles(records, isOthers);
  std::erase_if(records, isOthers);
  file_.Save(records);
}

Records RecordPurchaseHistoryTxtModel::GetRecordPurchasedArray() const {
  Records records = Read(file_);
  const TxtModel<Records> unsettled = UnsettledFileOf(account_->PlayerId());
  if (unsettled.CheckFileIsExist()) {
    for (const RecordPurchaseData& record : Read(unsettled)) AppendOnce(records, record);
    file_.Save(records);
    unsettled.DeleteFile();
  }
  return records;
}

void RecordPurchaseHistoryTxtModel::RecordPurchaseProduct(const RecordPurchaseData& record) const {
  Records records = GetRecordPurchasedArray();
  records.insert(records.begin(), record);
  file_.Save(records);
}

void RecordPurchaseHistoryTxtModel::RecordFirstPurchaseProductIAPSuccess(const std::vector<std::string>& productIds,
                                                                         const std::string& payload) const {
  Records records = GetRecordPurchasedArray();
  if (std::ranges::find(records, payload, &RecordPurchaseData::Payload) != records.end()) return;
  // The store hands over the signed-in player's payments alone.
  const std::string playerId = account_->PlayerId();
  for (const std::string& productId : productIds) {
    const auto record = std::ranges::find_if(records, [&](const RecordPurchaseData& each) {
      return each.PlayerID == playerId && each.IAPProductID == productId && !each.IsIAPSuccess;
    });
    if (record == records.end()) continue;
    record->IsIAPSuccess = true;
    record->Payload = payload;
  }
  file_.Save(records);
}

void RecordPurchaseHistoryTxtModel::RemovePurchasedProduct(const std::string& productId,
                                                           const std::string& payload) const {
  Records records = GetRecordPurchasedArray();
  const auto record = std::ranges::find_if(records, [&](const RecordPurchaseData& each) {
    return each.IsIAPSuccess && each.IAPProductID == productId && each.Payload == payload;
  });
  if (record == records.end()) return;
  records.erase(record);
  file_.Save(records);
}

void RecordPurchaseHistoryTxtModel::RemoveUnpaidPurchase(const std::string& productId) const {
  Records records = GetRecordPurchasedArray();
  const std::string playerId = account_->PlayerId();
  const auto record = std::ranges::find_if(records, [&](const RecordPurchaseData& each) {
    return each.PlayerID == playerId && each.IAPProductID == productId && !each.IsIAPSuccess;
  });
  if (record == records.end()) return;
  records.erase(record);
  file_.Save(records);
}

}  // namespace zandrel
