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
  if (std::ranges::none_of(records, isSame)) records.push_back(record);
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
  for (const RecordPurchaseData& record : Read(file_)) {
    if (!record.IsIAPSuccess) continue;
    const TxtModel<Records> unsettled = UnsettledFileOf(record.PlayerID);
    Records kept = Read(unsettled);
    AppendOnce(kept, record);
    unsettled.Save(kept);
  }
  file_.DeleteFile();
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
  for (const std::string& productId : productIds) {
    const auto record = std::ranges::find(records, productId, &RecordPurchaseData::IAPProductID);
    if (record == records.end()) continue;
    record->IsIAPSuccess = true;
    record->Payload = payload;
  }
  file_.Save(records);
}

void RecordPurchaseHistoryTxtModel::RemoveFirstPurchasedProduct() const {
  Records records = GetRecordPurchasedArray();
  if (!records.empty()) records.erase(records.begin());
  file_.Save(records);
}

void RecordPurchaseHistoryTxtModel::RemoveLastPurchasedProduct() const {
  Records records = GetRecordPurchasedArray();
  if (!records.empty()) records.pop_back();
  file_.Save(records);
}

}  // namespace zandrel
