/*
 * Cuts the list of proposals into pages and passes the chosen deck on. The selection is an index
 * into the whole list, while the view knows only the slots of one page, so ShowPage_ and
 * OnClickSelection_ convert between the two. The hint handler is separate and opens its view after
 * a wait.
 */
#include "battle/deploy/cards/recommend_deck_presenter.h"

#include <algorithm>

#include "app/model/arena_standing.h"
#include "battle/deploy/model/card_arrangement.h"
#include "battle/deploy/widgets/recommend_deck_view.h"
#include "battle/model/state/room_state.h"

namespace zandrel {
namespace {

constexpr int kPageSize = RecommendDeckView::kSlotCount;
constexpr int kShowHintLimitRank = 2;
constexpr float kHintDelay = 10;

}  // namespace

void RecommendDeckPresenter::SetUp() {
  view_->RegisterOnClickRecommendSelection({this, &RecommendDeckPresenter::OnClickSelection_});
  // The range is checked in ShowPage_, so a step past either end does nothing.
  view_->RegisterOnClickNextPageButton([this] { ShowPage_(currentPage_ + 1); });
  view_->RegisterOnClickPrevPageButton([this] { ShowPage_(currentPage_ - 1); });
}

void RecommendDeckPresenter::Initialize() {
  ClearRecommendDecks();
  SetAllButtonDisable();
}

void RecommendDeckPresenter::Show() { view_->Show(); }

void RecommendDeckPresenter::Hide() { view_->Hide(); }

void RecommendDeckPresenter::ShowRecommendDeckOptions(std::span<const PokerCard> currentDeck) {
  // Outside these limits the earlier proposals and their page stay on the screen.
  if (Count(currentDeck) < kDeckCardCount || Count(currentDeck) > kCardsInPack) return;
  displayResultList_ = slotData_->GetSlotData(RecommendDeckTypeBuilder::GetRecommendDecks(currentDeck));
  // An old index would point to some other proposal in the new list.
  isSelectedDeckIndex_ = kNoSelection;
  ShowPage_(0);
}

void RecommendDeckPresenter::ClearRecommendDecks() {
  displayResultList_.clear();
  currentPage_ = 0;
  view_->Initialize();
}

// Only marks the first proposal. No event is raised, so the caller has to lay the cards out
// itself.
void RecommendDeckPresenter::SetDefaultSelection() {
  isSelectedDeckIndex_ = 0;
  ShowPage_(0);
}

void RecommendDeckPresenter::HideAllSelectFrame() { view_->HideAllSelectFrame(); }

void RecommendDeckPresenter::SetAllButtonEnable() {
  if (!finished_->CheckAlreadySendDeployResult()) view_->SetAllButtonEnable();
}

void RecommendDeckPresenter::SetAllButtonDisable() { view_->SetAllButtonDisable(); }

std::vector<PokerCard> RecommendDeckPresenter::GetFirstRecommendDeck() const {
  if (displayResultList_.empty()) return {};
  return PokerCardTool::GetCardsByDeck(displayResultList_.front().PokerDeck);
}

void RecommendDeckPresenter::ShowPage_(int page) {
  // Seven proposals give (7 - 1) / 3 = 2, so pages 0 to 2, the last with one entry. For an empty
  // list -1 / 3 is cut to 0, and page 0 is shown with nothing on it.
  const int lastPage = (Count(displayResultList_) - 1) / kPageSize;
  if (page < 0 || page > lastPage) return;
  currentPage_ = page;
  const int first = page * kPageSize;
  const int shown = std::min(kPageSize, Count(displayResultList_) - first);
  view_->SetRecommendDecks(std::span(displayResultList_).subspan(first, shown));
  // Index 4 is slot 1 on page 1. On page 0 it gives 4 and on page 2 it gives -2, both outside the
  // slots of the page.
  view_->SetSelectFrame(isSelectedDeckIndex_ - first);
  view_->SetChangePageButtonsActive(page > 0, page < lastPage);
}

void RecommendDeckPresenter::OnClickSelection_(int slot) {
  const int index = currentPage_ * kPageSize + slot;
  // The last page may have free slots, and a tap on one is ignored. With seven proposals, slot 1
  // on page 2 would be index 7.
  if (role_->CheckSelfIsSpectate() || !HasIndex(displayResultList_, index)) return;
  isSelectedDeckIndex_ = index;
  view_->SetSelectFrame(slot);
  onSelectRecommendDeckEvent_(PokerCardTool::GetCardsByDeck(displayResultList_[index].PokerDeck));
}

void RecommendDeckHintHandler::OpenHintAfterCheckNotLegal() {
  // From rank 3 on, or with legal cards, a hint that is shown or still waiting is closed.
  if (arena_->GetRank() > kShowHintLimitRank || cards_->IsLegal()) return CloseHint();
  // The cards are not checked again when the wait ends. Only CloseHint stops a hint that is
  // already due.
  timer_.Invoke(this, &RecommendDeckHintHandler::ShowHint_, kHintDelay);
}

void RecommendDeckHintHandler::CloseHint() {
  timer_.CancelAllInvoke();
  view_->Hide();
}

void RecommendDeckHintHandler::ShowHint_() { view_->Show(); }

}  // namespace zandrel
