/*
 * Draws both sides' runes as one flat list in which a row is either a title or a rune. Build
 * empties the list, then adds a title row and the rune rows of each side in turn.
 */
#include "social/guild_war/stronghold/rune_list_views.h"

namespace zandrel {

REGISTER_VIEW(StrongholdRuneListEntryView)
REGISTER_VIEW(StrongholdRuneListView)

// The runes.

void StrongholdRuneListEntryView::SetTitle(const std::string& title) {
  // Title and rune share one row object, so each setter switches the other part off.
  subTitle_->SetActive(true);
  rune_->GetObject().SetActive(false);
  subTitleText_->SetText(title);
}

void StrongholdRuneListEntryView::SetRune(const RunesPropertyData& rune) {
  subTitle_->SetActive(false);
  rune_->GetObject().SetActive(true);
  rune_->SetData(rune);
}

void StrongholdRuneListView::SetUpHook_() {
  close_->RegisterOnClick([this] { Hide(); });
  Hide();
}

void StrongholdRuneListView::Build(const StrongholdRuneListData& data) {
  entries_.Clear();
  const auto side = [this](const std::string& title, const std::vector<RunesPropertyData>& runes) {
    // A side without runes gets no title either: 2 opponent runes and none of the player's give 3
    // rows, one title and two runes.
    if (runes.empty()) return;
    entries_.Add().SetTitle(title);
    for (const RunesPropertyData& rune : runes) entries_.Add().SetRune(rune);
  };
  side(data.OppoRuneTitle, data.OppoRunes);
  side(data.SelfRuneTitle, data.SelfRunes);
}

}  // namespace zandrel
