/*
 * Keeps one copied deck and tells the player how copying and pasting went. Copy checks the deck
 * and brings it to the full slot count before storing it; the getters return adjusted copies and
 * leave the stored one as it was.
 */
#include "decks/copy_bag_hero_observer.h"

#include <algorithm>

#include "boosts/model/arcane_parser.h"
#include "boosts/model/mastery.h"
#include "engine/base/checked.h"
#include "engine/base/log.h"
#include "framework/text/format.h"
#include "heroes/model/hero_ids.h"
#include "heroes/model/player_heroes.h"
#include "ui/dialogs/dialog_observer.h"

namespace zandrel {

// Empty slots may repeat: 4, 9, 4 is refused, while two kNoHero entries pass, as does an empty
// list.
bool CopyBagHeroObserver::CanCopy(const CopyBagHeroData& data) {
  return std::ranges::none_of(
      data.HeroIDs, [&](int heroId) { return heroId != kNoHero && std::ranges::count(data.HeroIDs, heroId) > 1; });
}

void CopyBagHeroObserver::Copy(CopyBagHeroData data) {
  if (!CanCopy(data)) return ShowCannotCopyPopMsg();
  if (Count(data.HeroIDs) != kDeckSlotCount) {
    LogWarn(Format("Wrong Copy Data: hero amount: {0} not equals {1}", Count(data.HeroIDs), kDeckSlotCount));
    // Cuts a long list and pads a short one with empty slots. Twins were looked for before the
    // cut, so one beyond the last slot still refuses the copy.
    data.HeroIDs.resize(kDeckSlotCount, kNoHero);
  }
  copy_ = std::move(data);
  Say_("CopeTeamSuccessMessage");
}

CopyBagHeroData CopyBagHeroObserver::GetCopyData(int masteryLv) const {
  CopyBagHeroData data = copy_.value();
  // A malformed set is returned unchanged, without being parsed.
  if (mastery_->CheckMasteryFormatIsCorrect(data.MasterySet))
    data.MasterySet = MasteryParser::ParseMasterySetToPlayerLevel(data.MasterySet, masteryLv);
  return data;
}

ValidateCopyBagHeroData CopyBagHeroObserver::GetValidateCopyData() const {
  const CopyBagHeroData& data = copy_.value();
  std::vector<int> heroIds = data.HeroIDs;
  // Replaces instead of erasing, so the other heroes keep their slots.
  std::ranges::replace_if(
      heroIds, [this](int heroId) { return heroId != kNoHero && !heroes_->CheckOwnedHeroById(heroId); }, kNoHero);
  return {.ContainsEmptyHero = Contains(data.HeroIDs, kNoHero),
          .OwnedArcane = data.ArcaneID != ArcaneIDType::None && arcanes_->CheckHaveTargetArcane(data.ArcaneID),
          .MasteryFormatCorrect = mastery_->CheckMasteryFormatIsCorrect(data.MasterySet),
          .OwnedOrEmptyHeroIDs = std::move(heroIds)};
}

void CopyBagHeroObserver::ShowPasteFinishPopMsg(const std::vector<int>& pastedHeroIds) {
  // Order and length count too. With nothing copied, the failure message is shown.
  if (copy_ && copy_->HeroIDs == pastedHeroIds) return ShowPasteSuccessPopMsg();
  Say_("PasteTeamFailMessage2");
}

void CopyBagHeroObserver::Say_(const char* key) { dialogs_->ShowPopMsgDialog({.UseMsgKey = true, .Content = key}); }

}  // namespace zandrel
