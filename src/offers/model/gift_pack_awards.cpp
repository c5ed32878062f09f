/*
 * Finds the awards of a gift pack and expands a draw into its possible outcomes. GetPackAwards
 * picks the model by pack type through FindPack_ and copies the awards out; GetShownAwards then
 * replaces a draw award by the contents of its drawing packet.
 */
#include "offers/model/gift_pack_awards.h"

#include "engine/base/checked.h"
#include "engine/base/log.h"
#include "framework/text/format.h"
#include "heroes/model/hero_skills.h"

namespace zandrel {
namespace {

const AwardDefine* FindDraw(const std::vector<AwardDefine>& awards) {
  return FindBy(awards, &AwardDefine::AwardType, static_cast<int>(CommonAwardType::DrawHero));
}

// Serves the offers that wrap their pack in a PackDefine member. The pointer leads into the
// caller's list, so it holds only while that list stays unchanged.
template <class Offer>
const PackDefine* FindOffered(const std::vector<Offer>& offers, int giftPackId) {
  for (const Offer& offer : offers) {
    if (offer.PackDefine.ID == giftPackId) return &offer.PackDefine;
  }
  return nullptr;
}

}  // namespace

bool GiftPackAwardParser::IsDrawHero(const std::vector<AwardDefine>& awards) { return FindDraw(awards) != nullptr; }

std::vector<AwardDefine> GiftPackAwardParser::GetPackAwards(GiftPackType packType, int giftPackId,
                                                            int scheduleId) const {
  if (const PackDefine* pack = FindPack_(packType, giftPackId, scheduleId)) return pack->Awards;
  // A value outside the enum falls through FindPack_'s switch to null and is told apart only here.
  if (!IsDefined(packType)) {
    LogError(Format("GetPackAwardDefines_ Failed, packType: {0} not define.", packType));
  } else if (packType == GiftPackType::Event) {
    Log(LogLevelEnum::Fatal, "Cannot find EventPackDefine with GetEventPackDefine_ in GiftPackContentParser");
  } else {
    LogError(Format("There is no {0} gift pack {1}", packType, giftPackId));
  }
  return {};
}

std::vector<AwardDefine> GiftPackAwardParser::GetShownAwards(const std::vector<AwardDefine>& awards) const {
  const AwardDefine* draw = FindDraw(awards);
  // A list without a draw comes back as it is. With one, the packet's awards stand in for the
  // whole list, so any award beside the draw isn't shown.
  if (!draw) return awards;
  std::vector<AwardDefine> outcomes;
  for (const PlainAwardDefine& award : packets_->GetDefine(draw->AwardItemID).AwardDefines)
    outcomes.push_back(
        {.AwardType = award.AwardType, .AwardItemID = award.AwardItemID, .AwardNumber = award.AwardNumber});
  return outcomes;
}

const PackDefine* GiftPackAwardParser::FindPack_(GiftPackType packType, int giftPackId, int scheduleId) const {
  switch (packType) {
    case GiftPackType::Daily:
      return FindBy(daily_->GetPackage().DailyPackDefines, &PackDefine::ID, giftPackId);
    case GiftPackType::Recommend:
      return FindOffered(recommended_->GetPackage().RecommendPack, giftPackId);
    case GiftPackType::Event:
      for (const EventGiftPackSchedule& event : events_->GetPackage().EventSchedule) {
        // The same pack may be offered in several schedules, so a match on the pack alone isn't
        // enough. With pack 5 in schedules 1 and 2 and scheduleId 2, the first hit is passed over
        // and the loop goes on.
        const PackDefine* pack = FindOffered(event.EventPackDefines, giftPackId);
        if (pack && event.Schedule.ScheduleID == scheduleId) return pack;
      }
  }
  return nullptr;
}

}  // namespace zandrel
