/*
 * Loads, fills and takes down the two waiting panels of a search. A presenter's Show marks its
 * panel as wanted and starts the load; the callback then fills the view and reports the panel as
 * opened. Hide clears the mark, so a load that ends later removes the view instead of opening it.
 * The search for a stranger also runs a timer that changes its title as the wait grows.
 */
#include "battle/room/search/search_panels.h"

#include <algorithm>
#include <array>

#include "app/model/game_clock.h"
#include "app/model/trivia.h"
#include "battle/model/invite_cool_down.h"
#include "framework/localization/localization.h"
#include "heroes/model/hero_skins.h"
#include "heroes/model/hero_tables.h"

namespace zandrel {
namespace {

constexpr std::array kSearchingTitles{"BattleSearchingForOpponents", "BattleSearchingForOpponents1",
                                      "BattleSearchingForOpponents2", "BattleSearchingForOpponents3"};
constexpr int kSecondsPerTitle = 15;
constexpr float kTitleUpdateInterval = 1;

}  // namespace

REGISTER_VIEW(SearchOpponentView)
REGISTER_VIEW(InviteBattleWaitingPanelView)

void WaitingPanelViewBase::Open(std::string_view trivia, Callback<> onCancel) {
  trivia_->SetText(LocalizationRegulator::ParseRegulateContent(trivia));
  cancel_->EnableButton();
  cancel_->RegisterOnClick([this, onCancel] {
    // Disabled before the callback runs, so a second click can't cancel twice.
    cancel_->DisableButton();
    onCancel();
  });
  Show();
}

void SearchOpponentView::SetDisplayAvatarId(int avatarId) {
  portraits_->LoadSprite(this, avatarId, [this](const Sprite& sprite) {
    portrait_->SetSprite(sprite);
    portrait_->GetObject().SetActive(true);
  });
}

void SearchOpponentPresenter::Show(Callback<> onPanelOpened, Callback<> onClickCancel) {
  isWanted_ = true;
  view_->Load([this, onPanelOpened, onClickCancel] {
    if (!isWanted_) return Hide();
    SearchOpponentView& view = view_->View();
    view.SetDisplayAvatarId(skins_->GetSelfAvatarID(heroes_->GetRandomHeroId()));
    // Has to be asked before Open, which shows the view: after that it would count as already up,
    // and the title would never start.
    if (!view.IsActive()) {
      searchingBeginTime_ = clock_->GetAccuracyServerTime();
      UpdateTitle_();
    }
    view.Open(trivia_->GetRandomTrivia(), onClickCancel);
    onPanelOpened();
  });
}

void SearchOpponentPresenter::Hide() {
  isWanted_ = false;
  // The title's timer renews itself at each turn and writes to the view, so it has to end before
  // the view is destroyed.
  eventInvoker_.CancelAllInvoke();
  if (view_->IsViewInstantiated()) view_->View().ReleaseAllAssets();
  view_->Destroy();
}

void SearchOpponentPresenter::UpdateTitle_() {
  // After 32 seconds the state is 2, the third title; from 60 on the clamp holds the last one.
  const int state = clock_->GetPassSecondWithServerTime(searchingBeginTime_) / kSecondsPerTitle;
  view_->View().SetSearchingTitle(At(kSearchingTitles, std::clamp(state, 0, Count(kSearchingTitles) - 1)));
  eventInvoker_.Invoke(this, &SearchOpponentPresenter::UpdateTitle_, kTitleUpdateInterval);
}

void InviteBattleWaitingPanelPresenter::Show(Callback<> onPanelOpened, Callback<> onClickCancel) {
  isWanted_ = true;
  view_->Load([this, onPanelOpened, onClickCancel] {
    if (!isWanted_) return Hide();
    view_->View().Open(trivia_->GetRandomTrivia(), [this, onClickCancel] {
      lastCancel_->SetLastCancelTime(SystemClock::Monotonic());
      onClickCancel();
    });
    onPanelOpened();
  });
}

void InviteBattleWaitingPanelPresenter::Hide() {
  isWanted_ = false;
  view_->Destroy();
}

}  // namespace zandrel
