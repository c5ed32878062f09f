// What each gift pack holds.
#pragma once

#include <vector>

#include "framework/inject/inject.h"
#include "net/protocol_model.h"
#include "net/protocols/offers/gift_packs.h"

namespace zandrel {

class GetDrawingPacketDefineProtocolModel;

enum class GiftPackType { Daily, Event, Recommend };
ENUM_NAMES(GiftPackType, Daily, Event, Recommend)

// Filled by the steps of offers/model/gift_packs.h.
class GetDailyGiftPackDefineProtocolModel : public ProtocolModel<GetDailyGiftPackDefineResultPackage> {};
class GetEventGiftPackDefineProtocolModel : public ProtocolModel<GetEventGiftPackDefineResultPackage> {};
class GetRecommendPackDefineProtocolModel : public ProtocolModel<GetRecommendPackDefineResultPackage> {};

class GiftPackAwardParser {
 public:
  static constexpr bool kAutoBind = true;

  // Such a pack pays one award of a drawing packet, each with the same chance.
  static bool IsDrawHero(const std::vector<AwardDefine>& awards);

  // Empty, and logged, for an unknown pack. Only event packs have a schedule.
  std::vector<AwardDefine> GetPackAwards(GiftPackType packType, int giftPackId, int scheduleId = 0) const;
  // The awards themselves, or for a draw all that may come of it.
  std::vector<AwardDefine> GetShownAwards(const std::vector<AwardDefine>& awards) const;

 private:
  const PackDefine* FindPack_(GiftPackType packType, int giftPackId, int scheduleId) const;

  Inject<GetDailyGiftPackDefineProtocolModel> daily_;
  Inject<GetEventGiftPackDefineProtocolModel> events_;
  Inject<GetRecommendPackDefineProtocolModel> recommended_;
  Inject<GetDrawingPacketDefineProtocolModel> packets_;
};

}  // namespace zandrel
