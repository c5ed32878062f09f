/*
 * Paints the season pass button and picks which of its three faces shows. A direct refresh takes
 * everything from the model, while an animated step paints the level and experience its caller
 * hands in. Both remember the pair they painted, so a count can start from what is on the screen
 * even when the model is already ahead. The face is chosen in the direct refresh alone, so a count
 * that ends on a new reward needs a refresh after it.
 */
#include "rewards/season_pass/enter_season_pass_button.h"

#include <algorithm>

#include "framework/localization/localization.h"
#include "framework/text/format.h"
#include "rewards/model/season_pass.h"

namespace zandrel {

REGISTER_VIEW(EnterSeasonPassButtonView)

void EnterSeasonPassButtonView::SetSeasonPassRank(std::string_view rank, const Sprite& frame) {
  seasonPassRank_->SetText(rank);
  seasonPassFrame_->SetSprite(frame);
}

// Each face compares the state with its own value, so exactly one is left active.
void EnterSeasonPassButtonView::SetBtnState(EnterSeasonPassButtonState state) {
  using enum EnterSeasonPassButtonState;
  seasonPassBtn_->GetObject().SetActive(state == Normal);
  claimSeasonPassBtn_->GetObject().SetActive(state == HasUnclaimed);
  collectGoldBtn_->GetObject().SetActive(state == CollectGold);
}

void EnterSeasonPassButtonView::SetCollectGoldText(std::string_view title, int current, int max, bool isPremium) {
  collectGoldTitle_->SetText(title);
  collectGoldValue1_->SetText(ToText(current));
  collectGoldValue2_->SetText("/" + ToText(max));
  collectGoldLock_->SetActive(!isPremium);
}

// The first two registrations copy the action and the last moves it; moving earlier would leave
// the remaining buttons with an emptied callback.
void EnterSeasonPassButtonView::RegisterOnClickSeasonPassEvent(Callback<> action) {
  seasonPassBtn_->RegisterOnClick(action);
  claimSeasonPassBtn_->RegisterOnClick(action);
  collectGoldBtn_->RegisterOnClick(std::move(action));
}

void EnterSeasonPassButtonPresenter::RefreshEnterSeasonPassButtonDirectly() {
  const SeasonPassInfoParser& rules = *seasonPassInfoParser_;
  view_->SetSeasonPassExp(rules.GetExpProgressText());
  view_->SetSeasonPassProgressBar(std::clamp(rules.GetExpProgress(), 0.f, 1.f));
  view_->SetSeasonPassRank(rules.GetNextLvMessage(), rules.GetLevelFrame());
  SetSeasonPassToClaim_(rules.HasUnclaimedAward());
  currentDisplayExp_ = info_->GetCurrentExp();
  currentDisplayLevel_ = info_->GetLevel();
}

void EnterSeasonPassButtonPresenter::PerformUpdateSeasonPassAnim(int level, int exp) {
  if (seasonPassInfoParser_->IsArriveMaximumLevel()) return;
  view_->SetSeasonPassExp(seasonPassInfoParser_->GetExpProgressTextByCurExpLevel(level, exp));
  view_->SetSeasonPassProgressBar(seasonPassInfoParser_->GetExpProgressByCurExpLevel(level, exp));
  // At level 4 the label reads 5, the level being worked towards, while the frame is looked up
  // with 4.
  view_->SetSeasonPassRank(ToText(level + 1), levelFrames_->GetSeasonPassLevelFrame(level));
  currentDisplayExp_ = exp;
  currentDisplayLevel_ = level;
}

// A waiting reward wins over gathering gold, so the gold face appears once nothing is left to
// claim.
void EnterSeasonPassButtonPresenter::SetSeasonPassToClaim_(bool hasUnclaimed) {
  using enum EnterSeasonPassButtonState;
  view_->SetClaimSeasonPassText(texts_->GetTextByKey("LobbyReceiveAward"));
  if (hasUnclaimed) return view_->SetBtnState(HasUnclaimed);
  if (!seasonPassInfoParser_->IsCollectingGold()) return view_->SetBtnState(Normal);
  view_->SetBtnState(CollectGold);
  view_->SetCollectGoldText(texts_->GetTextByKey("CollectGoldTitle"), info_->GetCurrentCollectCurrency(),
                            road_->GetOverflowDefine().AmountOfLimitCurrency, info_->IsPremiumUser());
}

}  // namespace zandrel
