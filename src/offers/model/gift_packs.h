// The gift packs' server data: the texts of every pack, today's daily pack, the event schedules and their purchase
// counts, the recommended offers, and which of them pops up. A lookup of an unknown pack is logged and gives a
// placeholder that can't be bought.
#pragma once

#include <string>
#include <vector>

#include "app/model/notifications.h"
#include "framework/files/txt_model.h"
#include "framework/time/date_time.h"
#include "net/cached_define.h"
#include "net/protocols/store/cash.h"
#include "offers/model/gift_pack_awards.h"

namespace zandrel {

class GameDateTimeRegulator;

class GetAllGiftPackDefineProtocolModel {
 public:
  static constexpr bool kAutoBind = true;

  void SetDefines(std::vector<GiftPackDefine> defines) { defines_ = std::move(defines); }
  // Logged, and blank but for its id, for an unknown pack.
  GiftPackDefine GetData(int giftPackId) const;

 private:
  std::vector<GiftPackDefine> defines_;
};

// Each language keeps a file of its own, so a change of language asks again and a return to it does not.
class GetAllGiftPackDefineQueueCommand
    : public CachedDefineList<GetAllGiftPackDefineCommand, &GetAllGiftPackDefineResultPackage::Defines> {
 public:
  GetAllGiftPackDefineQueueCommand() : CachedDefineList({.LanguageFolder = "AllGiftPackDefine"}) {}

 private:
  void Store_(const Defines& defines) override { model_->SetDefines(defines); }
  Inject<GetAllGiftPackDefineProtocolModel> model_;
};

class GetDailyGiftPackDefineQueueCommand
    : public StoreDefine<GetDailyGiftPackDefineCommand, GetDailyGiftPackDefineProtocolModel> {};
class GetRecommendPackDefineQueueCommand
    : public StoreDefine<GetRecommendPackDefineCommand, GetRecommendPackDefineProtocolModel> {};

// The packs' prices and awards. A daily or recommended pack that the define lacks costs 1,000,000,000 diamonds and
// holds nothing, so that no one buys what the server can't name.
class GiftPackDefineParser {
 public:
  static constexpr bool kAutoBind = true;
  static constexpr float kPlaceholderPrice = 1000000000;

  PackDefine GetDailyPack(int giftPackId) const;
  PackDefine GetRecommendPack(int giftPackId) const;

 private:
  Inject<GetDailyGiftPackDefineProtocolModel> daily_;
  Inject<GetRecommendPackDefineProtocolModel> recommended_;
};

class GetDailyGiftPackInfoProtocolModel : public ProtocolModel<GetDailyGiftPackInfoResultPackage> {
 public:
  void SetPurchasedFromProtocol() { package_.Purchased = true; }
  // A swap brings a pack that is still to be bought.
  void SetPackageFromRefresh(const RefreshDailyGiftResultPackage& answer);
};
class GetDailyGiftPackInfoQueueCommand
    : public StoreStep<GetDailyGiftPackInfoCommand, GetDailyGiftPackInfoProtocolModel> {};

class GetEventGiftPackDefineQueueCommand
    : public StoreStep<GetEventGiftPackDefineCommand, GetEventGiftPackDefineProtocolModel> {};

class GetEventGiftPackPurchaseInfoProtocolModel : public ProtocolModel<GetEventGiftPackPurchaseInfoResultPackage> {
 public:
  // 0 without a record of the pair.
  int GetPurchaseCount(int scheduleId, int giftPackId) const;
  void SetPackageFromPurchaseProtocol(int scheduleId, int giftPackId);
};
class GetEventGiftPackPurchaseInfoQueueCommand
    : public StoreStep<GetEventGiftPackPurchaseInfoCommand, GetEventGiftPackPurchaseInfoProtocolModel> {};

class GetRecommendPackInfoProtocolModel : public ProtocolModel<GetRecommendPackInfoResultPackage> {
 public:
  // Logged, and a blank record, for an id that the list lacks.
  RecommendPackInfo GetPackDataById(int giftPackId) const;
  void SetPurchased(int giftPackId);
};

// Who asked for the offers: the return from a battle may pop one up, anyone else only on a store notice.
enum class RecommendPackCaller { BattleEnd, Other };

// Which recommended pack pops up next. A pack pops once after a battle; what any other request has seen offered does
// not pop after a battle, until an answer without offers forgets them all.
class GiftPackRecommendAppearAfterBattleLocalModel {
 public:
  static constexpr bool kAutoBind = true;

  void SetPackage(const std::vector<RecommendPackInfo>& infos, const std::vector<int>& needPopPackIds,
                  RecommendPackCaller caller);
  bool NeedAppear() const { return needAppear_; }
  const RecommendPackInfo& GetNeedAppearPack() const { return needAppearPack_; }
  void AlreadyAppearCurrentPack();

 private:
  bool IsDoNotAppear_(int giftPackId) const;

  std::vector<int> doNotAppear_;
  RecommendPackInfo needAppearPack_;
  bool needAppear_ = false;
};

class GetRecommendPackInfoQueueCommand : public RequestStep<GetRecommendPackInfoCommand> {
 public:
  explicit GetRecommendPackInfoQueueCommand(RecommendPackCaller caller = RecommendPackCaller::Other)
      : caller_(caller) {}

 private:
  void Store_(const Result& result) override;

  Inject<StoreNotifyParser> notices_;
  Inject<GetRecommendPackInfoProtocolModel> model_;
  Inject<GiftPackRecommendAppearAfterBattleLocalModel> appear_;
  RecommendPackCaller caller_;
};

// The same, on the return from a battle, which may pop a pack up.
class GetRecommendPackInfoAfterBattleQueueCommand : public GetRecommendPackInfoQueueCommand {
 public:
  GetRecommendPackInfoAfterBattleQueueCommand() : GetRecommendPackInfoQueueCommand(RecommendPackCaller::BattleEnd) {}
};

// The packs that the player has tapped, which lose their new mark.
struct SeenGiftPack {
  IAPProductType Type = IAPProductType::GiftPack;
  int Id = 0;
  RECORD(Type, Id)
};

class SeenGiftPackTxtModel {
 public:
  static constexpr bool kAutoBind = true;

  bool HasSeen(IAPProductType type, int id) const;
  // Once for each pair.
  void RecordSeenGiftPack(IAPProductType type, int id) const;
  void WriteDefaultData() const { file_.WriteDefaultData(); }

 private:
  TxtModel<std::vector<SeenGiftPack>> file_{"SeenGiftPack.txt"};
};

// The rules of the event schedules, at the game clock's time.
class GiftPackEventRules {
 public:
  static constexpr bool kAutoBind = true;

  // Those running that still have a pack to buy, in the answer's order.
  std::vector<EventGiftPackSchedule> GetAllShouldDisplaySchedules() const;
  int GetRemainCount(const EventGiftPackSchedule& schedule, const EventPackDefine& pack) const;
  // Running, and not bought up.
  bool CanPurchase(const EventGiftPackSchedule& schedule, const EventPackDefine& pack) const;
  // Not tapped yet, and not bought in this schedule.
  bool IsNewPack(const EventGiftPackSchedule& schedule, const EventPackDefine& pack) const;

 private:
  Inject<GetEventGiftPackDefineProtocolModel> defines_;
  Inject<GetEventGiftPackPurchaseInfoProtocolModel> purchases_;
  Inject<SeenGiftPackTxtModel> seen_;
  Inject<GameDateTimeRegulator> clock_;
};

}  // namespace zandrel
