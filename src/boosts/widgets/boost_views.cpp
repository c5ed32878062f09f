/*
 * Fills the small views that show an arcane's icon, a deck's number and the rows of a rune list.
 * An arcane, owned or merely defined, and the empty state go through one drawing step, which
 * resets what an earlier use left on the icon.
 */
#include "boosts/widgets/boost_views.h"

#include <algorithm>

#include "boosts/model/arcane_parser.h"
#include "boosts/model/rune_tables.h"

namespace zandrel {

REGISTER_VIEW(ArcaneIconView)
REGISTER_VIEW(DeckNumberView)
REGISTER_VIEW(RuneTitleSlotView)
REGISTER_VIEW(RunePropertySlotView)

void ArcaneIconView::SetArcane(const ArcaneInfo& arcane) {
  Show_(arcane.Icon, arcane.Rare);
  // Must follow Show_, which hides the level and clears the grey.
  level_->SetText(arcane.LevelMsg);
  level_->SetVisible(arcane.Owned);
  GetObject().SetGreyed(!arcane.Owned);
}

void ArcaneIconView::SetArcane(const ArcaneDefine& arcane) { Show_(arcane.Icon, arcane.Rare); }

void ArcaneIconView::SetEmpty() { Show_({}, 0); }

void ArcaneIconView::Show_(const Sprite& icon, int rare) {
  // A rarity beyond the frames takes the nearest: with five frames, 7 shows frame 4.
  const int frame = std::clamp(rare, 0, Count(frames_) - 1);
  // Without a sprite no frame is lit, so the empty state has none.
  for (int i = 0; i < Count(frames_); ++i) frames_[i].SetActive(icon && i == frame);
  icon_->SetSprite(icon);
  empty_->SetActive(!icon);
  level_->Hide();
  GetObject().SetGreyed(false);
}

void DeckNumberView::SetDeck(bool isMainDeck, int displayDeckId) {
  SetVisible(isMainDeck);
  number_->SetText(ToText(displayDeckId));
}

void RuneTitleSlotView::SetTitle(const std::string& title) { title_->SetText(title); }

void RunePropertySlotView::SetData(const RunesPropertyData& data) {
  ruleTypeIcon_->SetSprite(data.RuleTypeIcon);
  effectTypeIcon_->SetSprite(data.EffectTypeIcon);
  description_->SetText(data.SummaryDescription);
}

RuneTitleSlotView& RuneSlotCreater::CreateRuneTitleSlot(Object& parent) {
  return BuildView<RuneTitleSlotView>(RuneTitleSlotView::kTemplate, parent);
}

RunePropertySlotView& RuneSlotCreater::CreateRunePropertySlot(Object& parent) {
  return BuildView<RunePropertySlotView>(RunePropertySlotView::kTemplate, parent);
}

}  // namespace zandrel
