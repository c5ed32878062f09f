/*
 * Turns a pack's awards into tiles, chance lines and the draw note. All three builders work from
 * the same filtered list, `GetShownAwards`, so for the same awards the chance lines match the
 * tiles one to one and the note's percentage fits them. The free function at the end swaps the
 * purchase dialog for a hero's card.
 */
#include "offers/widgets/gift_pack_content_builder.h"

#include "framework/localization/localization.h"
#include "framework/text/format.h"
#include "heroes/hero_card_detail_observer.h"
#include "rewards/common_award_observer.h"
#include "ui/dialogs/purchase_dialog_facade.h"
#include "ui/dialogs/purchase_probability.h"

namespace zandrel {

std::vector<Handle<Object>> GiftPackContentBuilder::BuildPackContent(const std::vector<AwardDefine>& awards,
                                                                     Callback<int> onClickHero) const {
  std::vector<Handle<Object>> tiles;
  for (const AwardDefine& award : packs_->GetShownAwards(awards)) {
    Callback<> onClick;
    // Without a caller's handler, or for an award of another type, `onClick` stays empty.
    if (onClickHero && award.Type() == CommonAwardType::Hero)
      onClick = [onClickHero, heroId = award.AwardItemID] { onClickHero(heroId); };
    tiles.emplace_back(awards_->GetInteractiveAwardObject(award, onClick));
  }
  return tiles;
}

std::vector<Handle<Object>> GiftPackContentBuilder::BuildDialogProbabilityViews(
    const std::vector<AwardDefine>& awards) const {
  if (!GiftPackAwardParser::IsDrawHero(awards)) return {};
  std::vector<Handle<Object>> lines(packs_->GetShownAwards(awards).size());
  // An empty list skips the loop, so the division never meets zero; four tiles give 0.25 each.
  for (Handle<Object>& line : lines)
    line = PurchaseDialogProbabilityView::Build(1.f / static_cast<float>(lines.size()));
  return lines;
}

std::string GiftPackContentBuilder::BuildDrawNote(const std::vector<AwardDefine>& awards) const {
  if (!GiftPackAwardParser::IsDrawHero(awards)) return {};
  const auto count = packs_->GetShownAwards(awards).size();
  // Guards the division below, where four tiles give 25.0%.
  if (count == 0) return {};
  return localization_->GetTextByKey("GiftPackDrawOneOf_1", Format("{0:N1}%", 100.f / static_cast<float>(count)));
}

void OpenHeroDetailOverDialog(HeroCardDetailObserver& heroDetail, PurchaseDialogFacade& dialog, int heroId) {
  // The close handler holds the facade by reference, so the dialog must outlive the hero's panel.
  heroDetail.OpenPanel(
      {.HeroID = heroId, .Type = HeroBagGroupType::Demo},
      {.EnableOwnedRelatedInfo = true, .EventsData = {.OnPanelClosedEvent = [&dialog] { dialog.Reopen(); }}});
  dialog.Hide();
}

}  // namespace zandrel
