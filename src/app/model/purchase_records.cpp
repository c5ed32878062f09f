#include "app/model/purchase_records.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <map>
#include <optional>
#include <set>

#include "app/model/account_info.h"
#include "engine/base/data_folder.h"
#include "engine/base/log.h"
#include "framework/files/encryption.h"
#include "framework/files/files.h"
#include "framework/text/format.h"

namespace zandrel {

namespace {

using Records = RecordPurchaseHistoryTxtModel::Records;

// What another player paid, or may yet have, waits in this folder, a file for each player.
constexpr std::string_view kUnsettledFolder = "UnsettledPurchases/";
// Early versions left an empty history unenciphered.
constexpr std::string_view kPlainEmptyHistory = R"({"Items":[]})";
// A line is the enciphered {"Items":[...],"Check":"..."}, whose check is the hash of {"Items":[...]}. Readers that know
// no check pass over the member.
constexpr std::string_view kCheckMember = R"(,"Check":")";
// A ticket's goods are the steps that it sells: the plain ticket (tier 1), the premium one and the upgrade to it (2).
constexpr int kPlainTicketGoods = 1;

std::string ToJsonBeforeTheCheck(const Records& records) {
  constexpr std::string_view kNoAwards = R"(,"Awards":[])";
  std::string json = JsonHelper::ToJson(records);
  for (std::size_t at = json.find(kNoAwards); at != std::string::npos; at = json.find(kNoAwards, at))
    json.erase(at, kNoAwards.size());
  return json;
}

std::string EncodeLine(const Records& records) {
  std::string json = JsonHelper::ToJson(records);
  json.insert(json.size() - 1, std::string(kCheckMember) + CheckOfText(json) + '"');
  return EncryptionTool::Encrypt(json);
}

// Throws for a damaged line: one bit flipped may still be JSON, but never passes for another record.
Records DecodeLine(std::string_view line) {
  if (line == kPlainEmptyHistory) return {};
  const std::string json = EncryptionTool::Decrypt(line);
  const std::size_t check = json.rfind(kCheckMember);
  if (check == std::string::npos) {
    // Written before the check: taken only as it would be written, so that a garbled name is no empty field. Such a
    // line holds no awards, which the check came before.
    Records records = JsonHelper::FromJson<RecordPurchaseData>(json);
    if (ToJsonBeforeTheCheck(records) != json) throw JsonError("The purchase history holds what it never writes");
    return records;
  }
  const std::string items = json.substr(0, check) + '}';
  if (std::string_view(json).substr(check + kCheckMember.size()) != CheckOfText(items) + "\"}")
    throw JsonError("The purchase history fails its check");
  return JsonHelper::FromJson<RecordPurchaseData>(items);
}

// A move between two files that a crash cut short leaves a record in both. One receipt may pay for several products.
void AppendOnce(Records& records, const RecordPurchaseData& record) {
  const auto isSame = [&](const RecordPurchaseData& other) {
    return other.IsIAPSuccess && other.Payload == record.Payload && other.IAPProductID == record.IAPProductID;
  };
  if (!record.IsIAPSuccess || std::ranges::none_of(records, isSame)) records.push_back(record);
}

// The records of the lines that read, in their order, and the lines that don't.
struct Reading {
  Records Kept;
  std::vector<std::string> Unreadable;
  std::vector<std::string> Faults;  // Why each of them doesn't read.
};

Reading Decode(const std::vector<std::string>& lines) {
  Reading reading;
  for (const std::string& line : lines) {
    if (line.empty()) continue;
    try {
      for (const RecordPurchaseData& record : DecodeLine(line)) AppendOnce(reading.Kept, record);
    } catch (const std::exception& error) {
      reading.Unreadable.push_back(line);
      reading.Faults.emplace_back(error.what());
    }
  }
  return reading;
}

void Save(const LocalFile& file, const Records& records) { file.WriteLines({EncodeLine(records)}); }

std::string JoinLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text.append(line).push_back('\n');
  return text;
}

// The file's own lines: those that don't read are set aside, those that do are kept in one line. A line is set aside
// together with the rewrite that drops it: where the rewrite fails, as for another user's file, its copy is taken back
// and nothing is named, so that the line, still in the file, is set aside once, at the read whose rewrite goes through.
Records ReadLines(const LocalFile& file, std::string_view name) {
  const std::vector<std::string> lines = file.ReadLines();
  Reading reading = Decode(lines);
  if (!file.CheckFileIsExist() || lines == std::vector<std::string>{EncodeLine(reading.Kept)})
    return std::move(reading.Kept);
  std::optional<std::string> copy;
  const bool wasUntold = std::ranges::find(SetAsideFiles::Untold(), name) != SetAsideFiles::Untold().end();
  try {
    if (!reading.Unreadable.empty()) {
      Log(LogLevelEnum::Fatal, "Phone write purchase error, please connect to company.");
      for (const std::string& fault : reading.Faults) LogError(fault);
      SetAsideFiles::Add(name);
      copy = FreeUnreadablePath(file.GetFilePath());
      WriteWholeFile(*copy, JoinLines(reading.Unreadable));
    }
    Save(file, reading.Kept);
  } catch (const FileError&) {
    if (copy) DeleteFileIfExist(*copy);
    if (!wasUntold) SetAsideFiles::Forget(name);
    throw;
  }
  return std::move(reading.Kept);
}

// What tells a copy set aside from the same copy changed since, by its content or its rights.
struct CopyStamp {
  std::intmax_t Size = 0;
  std::intmax_t WrittenSeconds = 0;
  long WrittenNanoseconds = 0;
  mode_t Rights = 0;

  bool operator==(const CopyStamp&) const = default;
};

std::optional<CopyStamp> StampOf(const std::string& path) {
  struct stat found {};
  if (LookAt(path, found)) return std::nullopt;
  return CopyStamp{.Size = found.st_size,
                   .WrittenSeconds = found.st_mtim.tv_sec,
                   .WrittenNanoseconds = found.st_mtim.tv_nsec,
                   .Rights = found.st_mode & 07777};
}

// The copies that were read and stay unreadable as they are: one may be large, so it is read again only once it has
// changed, and not at every reading of the records.
std::map<std::string, CopyStamp>& StillUnreadableCopies() {
  static std::map<std::string, CopyStamp> copies;
  return copies;
}

bool IsKnownUnreadable(const std::string& copy) {
  const auto known = StillUnreadableCopies().find(copy);
  return known != StillUnreadableCopies().end() && StampOf(copy) == known->second;
}

void RememberUnreadable(const std::string& copy) {
  if (const std::optional<CopyStamp> stamp = StampOf(copy)) StillUnreadableCopies()[copy] = *stamp;
}

// The copies whose last reading failed as the disk or the system answered it then, not as their bytes do: they may read
// at the next reading as they are.
std::set<std::string>& CopiesUnreadableNow() {
  static std::set<std::string> copies;
  return copies;
}

// The file, and what was set aside from it and reads now: those records are kept in the file, and only what still
// can't be read stays aside.
Records Read(const LocalFile& file, std::string_view name) {
  Records records = ReadLines(file, name);
  for (const std::string& copy : UnreadableCopiesOf(file.GetFilePath())) {
    // A folder, a file that can't be opened, or one that may not be removed once it is taken back, another user's,
    // waits as it is, lest its records be taken again at each reading.
    if (!FileExists(copy) || IsAnotherUsers(copy) || IsKnownUnreadable(copy)) continue;
    std::vector<std::string> lines;
    try {
      lines = FileLoader::LoadFile(copy, kMostKeptAnswerBytes);
    } catch (const UnreadableFileError&) {
      // Not read now, as with no descriptor left, it may read at the next reading unchanged.
      CopiesUnreadableNow().insert(copy);
      continue;
    } catch (const FileError&) {
      CopiesUnreadableNow().erase(copy);
      RememberUnreadable(copy);
      continue;
    }
    CopiesUnreadableNow().erase(copy);
    Reading reading = Decode(lines);
    if (!reading.Kept.empty()) {
      for (const RecordPurchaseData& record : reading.Kept) AppendOnce(records, record);
      Save(file, records);
    }
    if (reading.Unreadable.empty()) {
      DeleteFileIfExist(copy);
      continue;
    }
    if (reading.Unreadable.size() < lines.size()) WriteWholeFile(copy, JoinLines(reading.Unreadable));
    RememberUnreadable(copy);
  }
  return records;
}

// A player's id is a secret and comes from a server, so it is no file name; its hash is.
std::string UnsettledFileNameOf(std::string_view playerId) {
  return Format("{0}{1}.txt", kUnsettledFolder, HashOfText(playerId));
}

// Moves the records among `records` that `isMoved` picks into their players' files: the unpaid ones too, since the
// store may yet hand over their receipts when their players return.
template <class Picks>
void MoveToPlayersFiles(const Records& records, Picks isMoved) {
  for (const RecordPurchaseData& record : records) {
    if (!isMoved(record)) continue;
    const std::string name = UnsettledFileNameOf(record.PlayerID);
    const LocalFile unsettled(name, kMostKeptAnswerBytes);
    Records kept = ReadLines(unsettled, name);
    AppendOnce(kept, record);
    Save(unsettled, kept);
  }
}

constexpr std::string_view kHistoryName = "RecordPurchaseHistory.txt";

}  // namespace

void GetCashProductIDDefineProtocolModel::SetDefines(const std::vector<CashProductIDDefine>& defines) {
  ids_.clear();
  overlapping_.clear();
  for (const CashProductIDDefine& define : defines) {
    ids_[{define.ProductType, define.StoreProductID}] = define.ProductID;
    if (!define.Overlapping.empty()) overlapping_[define.ProductID] = define.Overlapping;
  }
}

bool GetCashProductIDDefineProtocolModel::AreOverlapping(const std::string& productId, const std::string& other) const {
  const auto found = overlapping_.find(productId);
  return found != overlapping_.end() && std::ranges::find(found->second, other) != found->second.end();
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

std::optional<ResumePurchaseDefine> GetCashProductIDDefineProtocolModel::FindGoodsOf(
    const std::string& productId) const {
  std::vector<std::pair<IAPProductType, int>> goods;
  for (const auto& [each, id] : ids_) {
    if (id == productId) goods.push_back(each);
  }
  if (goods.size() != 1) return std::nullopt;
  const auto [type, goodsId] = goods.front();
  switch (type) {
    case IAPProductType::Diamond:
      return ResumePurchaseDefineModel::BuildPersistentGoodsDefine(goodsId);
    case IAPProductType::MonthlyCard:
      return ResumePurchaseDefineModel::BuildMonthlyCardDefine(goodsId);
    case IAPProductType::MilestoneGiftPack:
      return ResumePurchaseDefineModel::BuildMilestoneGiftPackDefine(goodsId);
    // The receipt fixes what these paid for: the step a ticket sold, what a piggy bank held, the skin of the sale.
    case IAPProductType::Ticket:
      return ResumePurchaseDefineModel::BuildSeasonPassDefine(goodsId == kPlainTicketGoods ? 1 : 2, goodsId);
    case IAPProductType::PiggyBank:
      return ResumePurchaseDefineModel::BuildPiggyBankDefine();
    case IAPProductType::Skin:
      return ResumePurchaseDefineModel::BuildSkinStoreDefine(goodsId);
    case IAPProductType::GiftPack:
      // A gift pack's id is one of several kinds.
      return std::nullopt;
  }
  return std::nullopt;
}

std::optional<IAPProductType> GetCashProductIDDefineProtocolModel::FindKindOf(const std::string& productId) const {
  std::optional<IAPProductType> kind;
  for (const auto& [goods, id] : ids_) {
    if (id != productId) continue;
    if (kind && *kind != goods.first) return std::nullopt;
    kind = goods.first;
  }
  return kind;
}

void RecordPurchaseHistoryTxtModel::WriteDefaultData() const {
  if (!file_.CheckFileIsExist()) Save(file_, {});
}

void RecordPurchaseHistoryTxtModel::DeleteFile() const {
  MoveToPlayersFiles(ReadLines(file_, kHistoryName), [](const RecordPurchaseData&) { return true; });
  file_.DeleteFile();
}

void RecordPurchaseHistoryTxtModel::SetAsideOtherPlayersPurchases() const {
  const std::string playerId = account_->PlayerId();
  const auto isOthers = [&](const RecordPurchaseData& record) { return record.PlayerID != playerId; };
  Records records = GetRecordPurchasedArray();
  MoveToPlayersFiles(records, isOthers);
  std::erase_if(records, isOthers);
  Save(file_, records);
}

Records RecordPurchaseHistoryTxtModel::GetRecordPurchasedArray() const {
  Records records = Read(file_, kHistoryName);
  const std::string name = UnsettledFileNameOf(account_->PlayerId());
  const LocalFile unsettled(name, kMostKeptAnswerBytes);
  const Records waiting = Read(unsettled, name);
  if (unsettled.CheckFileIsExist()) {
    for (const RecordPurchaseData& record : waiting) AppendOnce(records, record);
    Save(file_, records);
    unsettled.DeleteFile();
  }
  return records;
}

std::vector<std::string> RecordPurchaseHistoryTxtModel::CopiesAside_() const {
  std::vector<std::string> copies = UnreadableCopiesOf(file_.GetFilePath());
  std::ranges::copy(UnreadableCopiesOf(LocalFile(UnsettledFileNameOf(account_->PlayerId())).GetFilePath()),
                    std::back_inserter(copies));
  return copies;
}

// What read was taken back from the copies at the last reading: a file among them holds what doesn't. A folder held no
// record of the history's, and was named to the player when it was set aside.
bool RecordPurchaseHistoryTxtModel::HasUnreadableRecords() const {
  return std::ranges::any_of(CopiesAside_(), FileExists);
}

bool RecordPurchaseHistoryTxtModel::HasRecordsUnreadableNow() const {
  return std::ranges::any_of(
      CopiesAside_(), [](const std::string& copy) { return CopiesUnreadableNow().contains(copy) && FileExists(copy); });
}

std::vector<std::string> RecordPurchaseHistoryTxtModel::DamagedCopies() const {
  const std::string folder = AccountDataPath("");
  std::vector<std::string> damaged;
  for (const std::string& copy : CopiesAside_()) {
    if (IsKnownUnreadable(copy)) damaged.push_back(copy.starts_with(folder) ? copy.substr(folder.size()) : copy);
  }
  return damaged;
}

void RecordPurchaseHistoryTxtModel::LeaveUnreadableToRestore() const {
  if (!HasUnreadableRecords()) return;
  SetAsideFiles::TellElsewhere(
      [](std::string_view name) { return name == kHistoryName || name.starts_with(kUnsettledFolder); });
}

void RecordPurchaseHistoryTxtModel::KeepAnotherUsersCopies() const {
  for (const std::string& path :
       {file_.GetFilePath(), LocalFile(UnsettledFileNameOf(account_->PlayerId())).GetFilePath()}) {
    for (const std::string& copy : UnreadableCopiesOf(path)) {
      if (FileExists(copy)) KeepAnotherUsers(copy, SaveError::Change::TakeBack);
    }
  }
}

void RecordPurchaseHistoryTxtModel::RecordPurchaseProduct(const RecordPurchaseData& record) const {
  Records records = GetRecordPurchasedArray();
  records.insert(records.begin(), record);
  Save(file_, records);
}

std::vector<std::string> RecordPurchaseHistoryTxtModel::RecordFirstPurchaseProductIAPSuccess(
    const std::vector<std::string>& productIds, const std::string& payload) const {
  Records records = GetRecordPurchasedArray();
  if (std::ranges::find(records, payload, &RecordPurchaseData::Payload) != records.end()) return {};
  // The store hands over the signed-in player's payments alone.
  const std::string playerId = account_->PlayerId();
  std::vector<std::string> unknown;
  for (const std::string& productId : productIds) {
    const auto record = std::ranges::find_if(records, [&](const RecordPurchaseData& each) {
      return each.PlayerID == playerId && each.IAPProductID == productId && !each.IsIAPSuccess;
    });
    if (record != records.end()) {
      record->IsIAPSuccess = true;
      record->IsPending = false;
      record->Payload = payload;
    } else if (const std::optional<ResumePurchaseDefine> goods = defines_->FindGoodsOf(productId)) {
      LogInfo("A payment that no record names is recorded anew: " + productId);
      records.insert(records.begin(), {.PlayerID = playerId,
                                       .IsIAPSuccess = true,
                                       .IAPProductID = productId,
                                       .PurchaseDefine = *goods,
                                       .Payload = payload,
                                       .Arg1 = -1});
    } else {
      unknown.push_back(productId);
    }
  }
  Save(file_, records);
  return unknown;
}

void RecordPurchaseHistoryTxtModel::RemovePurchasedProduct(const std::string& productId,
                                                           const std::string& payload) const {
  deliveredThisRun_.insert(payload);
  Records records = GetRecordPurchasedArray();
  const auto record = std::ranges::find_if(records, [&](const RecordPurchaseData& each) {
    return each.IsIAPSuccess && each.IAPProductID == productId && each.Payload == payload;
  });
  if (record == records.end()) return;
  records.erase(record);
  Save(file_, records);
}

void RecordPurchaseHistoryTxtModel::RemoveUnpaidPurchase(const std::string& productId) const {
  Records records = GetRecordPurchasedArray();
  const auto record = FindUnpaid_(records, productId);
  if (record == records.end()) return;
  records.erase(record);
  Save(file_, records);
}

void RecordPurchaseHistoryTxtModel::MarkUnpaidPurchasePending(const std::string& productId) const {
  Records records = GetRecordPurchasedArray();
  const auto record = FindUnpaid_(records, productId);
  if (record == records.end() || record->IsPending) return;
  record->IsPending = true;
  Save(file_, records);
}

void RecordPurchaseHistoryTxtModel::ForgetPendingPurchases() const {
  Records records = GetRecordPurchasedArray();
  const std::string playerId = account_->PlayerId();
  bool isForgotten = false;
  for (RecordPurchaseData& record : records) {
    if (record.PlayerID != playerId || record.IsIAPSuccess || !record.IsPending) continue;
    LogInfo("A payment that the store called pending was never taken: " + record.IAPProductID);
    record.IsPending = false;
    isForgotten = true;
  }
  if (isForgotten) Save(file_, records);
}

RecordPurchaseHistoryTxtModel::Records::iterator RecordPurchaseHistoryTxtModel::FindUnpaid_(
    Records& records, const std::string& productId) const {
  const std::string playerId = account_->PlayerId();
  return std::ranges::find_if(records, [&](const RecordPurchaseData& each) {
    return each.PlayerID == playerId && each.IAPProductID == productId && !each.IsIAPSuccess;
  });
}

ResumePurchaseDefine ResumePurchaseDefineModel::BuildPersistentGoodsDefine(int iapGoodsID) {
  return {ServerStoreType::PersistentGoods, 0, iapGoodsID};
}
ResumePurchaseDefine ResumePurchaseDefineModel::BuildEventGiftPackDefine(int giftPackID) {
  return {ServerStoreType::GiftPack, 0, giftPackID};
}
ResumePurchaseDefine ResumePurchaseDefineModel::BuildRecommandGiftPackDefine(int giftPackID) {
  return {ServerStoreType::GiftPack, 1, giftPackID};
}
ResumePurchaseDefine ResumePurchaseDefineModel::BuildDailyGiftPackDefine(int giftPackID) {
  return {ServerStoreType::GiftPack, 2, giftPackID};
}
ResumePurchaseDefine ResumePurchaseDefineModel::BuildTieredTopUpEventDefine(int giftPackID) {
  return {ServerStoreType::GiftPack, 3, giftPackID};
}
ResumePurchaseDefine ResumePurchaseDefineModel::BuildSeasonPassDefine(int ticketType, int ticketIAPGoodsId) {
  return {ServerStoreType::Ticket, ticketIAPGoodsId - 1, ticketType};
}
ResumePurchaseDefine ResumePurchaseDefineModel::BuildMonthlyCardDefine(int cardID) {
  return {ServerStoreType::MonthlyCard, cardID, -1};
}
ResumePurchaseDefine ResumePurchaseDefineModel::BuildMilestoneGiftPackDefine(int iapGoodsID) {
  constexpr int kArenaPackages = 10;
  if (iapGoodsID >= kArenaPackages) return {ServerStoreType::MilestoneGiftPack, 1, iapGoodsID - kArenaPackages};
  return {ServerStoreType::MilestoneGiftPack, 0, iapGoodsID};
}
ResumePurchaseDefine ResumePurchaseDefineModel::BuildPiggyBankDefine() { return {ServerStoreType::PiggyBank, 0, 0}; }
ResumePurchaseDefine ResumePurchaseDefineModel::BuildSkinStoreDefine(int skinGoodsID) {
  return {ServerStoreType::Skin, 0, skinGoodsID};
}

}  // namespace zandrel
