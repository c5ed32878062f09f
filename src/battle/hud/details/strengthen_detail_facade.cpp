/*
 * Drives one panel for both sides: a tap on a portrait stores the side, opens the view and fills
 * the mastery page, and a change of tab swaps the page. The view hands out an emptied container,
 * and the rows are built into it here from the player's info. The stored side and page type carry
 * the choice from one callback to the next, so a page can be built only after OpenPanel has set
 * the side.
 */
#include "battle/hud/details/strengthen_detail_facade.h"

#include <algorithm>

#include "battle/hud/details/strengthen_detail.h"
#include "battle/hud/panels/player_info_group.h"
#include "battle/model/state/player_info.h"
#include "battle/model/state/room_state.h"
#include "boosts/model/mastery.h"
#include "boosts/model/rune_tables.h"
#include "boosts/widgets/boost_views.h"
#include "boosts/widgets/mastery_totals_view.h"
#include "engine/assets/fields.h"
#include "framework/localization/localization.h"

namespace zandrel {

void StrengthenDetailFacade::SetUp() {
  panels_->RegisterOnClickStrengthenDetailBtn({this, &StrengthenDetailFacade::OpenPanel});
  // The tab's index is cast straight to the enum: 0 is Mastery and 1 is Rune, so the strip's order
  // has to match it. A tap on the tab already shown rebuilds nothing.
  view_->RegisterOnSwitchTags([this](int tab) {
    const auto type = static_cast<StrengthenDetailType>(tab);
    if (type != currentType_) ShowPage_(type);
  });
}

void StrengthenDetailFacade::ClosePanel() { view_->Hide(); }

void StrengthenDetailFacade::OpenPanel(PlayerType side) {
  if (entry_->CheckIsTutorialMode()) return;
  side_ = side;
  view_->Open(side, names_->GetPlayerName(side), !playerInfo_->GetPlayerInfo(side).Runes.empty());
  // Skips the check on the current type, because the rows on the page may belong to the other
  // side.
  ShowPage_(StrengthenDetailType::Mastery);
}

void StrengthenDetailFacade::ShowPage_(StrengthenDetailType type) {
  currentType_ = type;
  Object& page = view_->ClearContent();
  type == StrengthenDetailType::Mastery ? ShowMastery_(page) : ShowRunes_(page);
}

void StrengthenDetailFacade::ShowMastery_(Object& page) const {
  const PlayerInfoData& player = playerInfo_->GetPlayerInfo(side_);
  BuildView<MasteryTotalsView>(MasteryTotalsView::kTemplate, page)
      .SetLines(mastery_->Summarize(player.MasterySet, player.PlayerLv));
}

void StrengthenDetailFacade::ShowRunes_(Object& page) const {
  std::vector<RuneDefineInfo> runes;
  for (const RuneDefine& rune : playerInfo_->GetPlayerInfo(side_).Runes)
    runes.push_back(runes_->GetRuneDefineInfo(rune.ID));
  // Stable, so runes of the same effect type keep the order in which the player brought them.
  std::ranges::stable_sort(runes, {}, &RuneDefineInfo::RuneEffectType);

  using enum RuneRuleType;
  // This is the order of the groups on the page. A rune whose rule is not listed here gets no row.
  for (const RuneRuleType rule : {AttributePromotion, FirstRound, EveryRound, DoubleRound}) {
    if (!FindBy(runes, &RuneDefineInfo::RuneRuleType, rule)) continue;
    RuneSlotCreater::CreateRuneTitleSlot(page).SetTitle(texts_->GetTextByKey(Format("RuneActiveRule{0:D}", rule)));
    for (const RuneDefineInfo& rune : runes) {
      if (rune.RuneRuleType == rule)
        RuneSlotCreater::CreateRunePropertySlot(page).SetData(runes_->GetPropertyData(rune.RuneID));
    }
  }
}

}  // namespace zandrel
