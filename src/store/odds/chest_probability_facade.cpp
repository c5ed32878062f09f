/*
 * Drives the odds screens: the store page's button opens the list at the player's own rank, the
 * arrows refill it for a neighbouring rank, and a tap on a chest opens its detail. The state
 * shared between these steps is displayedRank_, which has to be set before Fill_ reads it.
 */
#include "store/odds/chest_probability_facade.h"

#include <algorithm>

#include "store/odds/chest_probability_model.h"
#include "store/odds/chest_probability_views.h"

namespace zandrel {

void ChestProbabilityFacade::SetUp() {
  button_->RegisterOnNeedOpenList([this] { OpenList(); });
  // The button starts hidden and waits for a caller to show it.
  ShowButton(false);
}

void ChestProbabilityFacade::ShowButton(bool shown) { button_->SetVisible(shown); }

void ChestProbabilityFacade::OpenList() {
  ChestProbabilityListView& list = list_->View();
  list.RegisterOnNeedShowPreviousRank([this] {
    if (displayedRank_ <= 0) return;
    --displayedRank_;
    Fill_();
  });
  list.RegisterOnNeedShowNextRank([this] {
    if (displayedRank_ >= setting_->MaxDisplayRank) return;
    ++displayedRank_;
    Fill_();
  });
  // The capture refers to the view itself, not to the local name, so the view has to live as long
  // as this callback.
  list.RegisterOnNeedClose([&list] { list.Hide(); });
  list.Show();
  // A player of rank 18 starts on page 15, the last one.
  displayedRank_ = std::min(arena_->GetRank(), setting_->MaxDisplayRank);
  Fill_();
}

void ChestProbabilityFacade::Fill_() {
  ChestProbabilityListView& list = list_->View();
  list.SetRankTitle(model_->GetRankTitle(displayedRank_));
  // The rank is copied into the callback, so a tap opens the odds of the rank this list was filled
  // for.
  list.SetChests(model_->GetChests(displayedRank_),
                 [this, rank = displayedRank_](const ChestProbabilityChestData& chest) { OpenDetail_(rank, chest); });
}

void ChestProbabilityFacade::OpenDetail_(int rank, const ChestProbabilityChestData& chest) {
  ChestProbabilityDetailView& detail = detail_->View();
  detail.RegisterOnNeedClose([&detail] { detail.Hide(); });
  detail.SetListTitleData(model_->GetChestName(chest.Type), model_->GetRankTitle(rank));
  detail.SetRows(model_->BuildRows(rank, chest.Type, chest.ID));
  detail.Show();
}

}  // namespace zandrel
