/*
 * Routes the buttons of a hero's card to the flows behind them and passes the scene's callbacks on
 * to the shared growth events. SetUp has to run before calls on the observer can reach the card.
 * Opening a card builds one set of actions for that hero, and those actions read the rest of their
 * state from the model when pressed. A change of form passes through SwitchForm_, which may unlock
 * the evolution first, and ends either in a request to the deck or in a write to the model
 * followed by a refresh.
 */
#include "heroes/hero_card_detail_facade.h"

#include "heroes/detail/card_popups.h"
#include "heroes/detail/card_presenter.h"
#include "heroes/detail/hero_viewer.h"
#include "heroes/growth/card_level_up.h"
#include "heroes/growth/evolution.h"

namespace zandrel {
namespace {

// Empty if `action` is.
Callback<> ForHero(const Callback<int>& action, int heroId) {
  // An empty callback wrapped in a lambda would count as set, and the card would show a button
  // that has no action.
  if (!action) return {};
  return [action, heroId] { action(heroId); };
}

}  // namespace

void HeroCardDetailFacade::SetUp() {
  levelUp_->SetUp();
  observer_->RegisterOnNeedOpenPanel(
      [this](const auto& required, const auto& optional) { OpenPanelWithOptionalData(required, optional); });
  observer_->RegisterOnNeedClosePanel([this] { ClosePanel_(); });
  observer_->RegisterOnNeedSetHeroTransState([this](HeroTransState form) { SetHeroTransState_(form); });
  viewer_->RegisterOnNeedSetLobbyHero([this](int heroId) { lobbyHero_->OnClickToBeLobbyHero(heroId); });
  lobbyHero_->RegisterOnNeedRefreshLobbyHero([this] {
    onRefreshLobbyHero_();
    RefreshPanel();
    viewer_->RefreshLobbyHeroState();
  });
}

void HeroCardDetailFacade::OnUpdate(float deltaTime) {
  keywords_->OnUpdate();
  viewer_->OnUpdate(deltaTime);
}

void HeroCardDetailFacade::OpenPanelWithOptionalData(const OpenHeroCardDetailRequiredData& required,
                                                     const OpenHeroCardDetailOptionalData& optional) {
  presenter_->OpenPanel({required, optional}, BuildActions_(required.HeroID));
}

void HeroCardDetailFacade::ShowLevelUp(int heroId, const Callback<>& raise) { levelUp_->ShowLevelUp(heroId, raise); }

void HeroCardDetailFacade::RefreshPanel() { presenter_->RefreshPanel(); }
void HeroCardDetailFacade::RefreshPanelIncludePortrait() { presenter_->RefreshPanelAndPortrait(); }

void HeroCardDetailFacade::RegisterOnShowPlayerInfoBar(Callback<> action) {
  growthEvents_->OnShowPlayerInfoBar = std::move(action);
}

void HeroCardDetailFacade::RegisterOnPlayerLevelUp(Callback<> action) {
  growthEvents_->OnPlayerLevelUp = std::move(action);
}

void HeroCardDetailFacade::RegisterUpdateNotification(Callback<> action) {
  growthEvents_->UpdateNotification = std::move(action);
}

void HeroCardDetailFacade::RegisterOnNeedResetPage(Callback<> action) {
  growthEvents_->OnNeedResetPage = std::move(action);
}

void HeroCardDetailFacade::RegisterOnUpdatePlayerLevelExp(Callback<> action) {
  growthEvents_->OnUpdatePlayerLevelExp = std::move(action);
}

HeroCardDetailActions HeroCardDetailFacade::BuildActions_(int heroId) {
  // The opener is told first, while the card's events are still in the model, and only then may
  // the card close.
  const auto thenClose = [this](auto tellOpener) {
    return [this, tellOpener] {
      tellOpener(model_->Options().EventsData);
      CloseIfAutomatic_();
    };
  };
  // ForHero copies the scene's callbacks at this point, so one registered later reaches only the
  // cards opened after it.
  return {.Close = [this] { ClosePanel_(); },
          .OpenStory = [this] { story_->OpenPanel(model_->GetAvatarID()); },
          .OpenHeroViewer = [this] { viewer_->OpenPanel(model_->GetAvatarID()); },
          .OpenSkillDescription = [this, heroId] { keywords_->OpenPanel(heroId, model_->Form()); },
          .OpenHeroAchievement = ForHero(onOpenAchievement_, heroId),
          .OpenEvolveIntro = onOpenEvoIntro_,
          .SelectSkin = ForHero(onSelectSkin_, heroId),
          .SetLobbyHero = [this, heroId] { lobbyHero_->OnClickToBeLobbyHero(heroId); },
          .SwitchForm = [this](HeroTransState form) { SwitchForm_(form); },
          .LevelUp = [this] { LevelUp_(); },
          .Remove = thenClose([](const OpenHeroCardDetailEventsData& opener) { opener.RemoveEvent(); }),
          .Swap = thenClose([this](const OpenHeroCardDetailEventsData& opener) { opener.SwapEvent(model_->Form()); }),
          .Confirm = thenClose([](const OpenHeroCardDetailEventsData& opener) { opener.ConfirmEvent(); })};
}

// The close button, the observer and the automatic close all end here, so the scene's two
// callbacks follow each of them.
void HeroCardDetailFacade::ClosePanel_() {
  presenter_->ClosePanel();
  onRefreshMainHeroBag_();
  openEvoIntroIfNeed_();
}

void HeroCardDetailFacade::CloseIfAutomatic_() {
  if (model_->Options().AutoClosePanelAfterInvokeEvents) ClosePanel_();
}

void HeroCardDetailFacade::SwitchForm_(HeroTransState form) {
  // Only a card that shows the player's own levels asks for the unlock. With
  // EnableOwnedRelatedInfo false, Evolve is shown at once, whatever the player has unlocked.
  const bool needsUnlock =
      form == HeroTransState::Evolve && model_->Options().EnableOwnedRelatedInfo && !model_->IsEvolveUnlocked();
  if (!needsUnlock) return OnNeedSetHeroTransState_(form);
  // The id is copied now, so the celebration is for the hero that was unlocked even if the model
  // has since moved to another.
  unlockEvo_->OpenPanel(model_->HeroId(), [this, heroId = model_->HeroId()] {
    // The player may have gone on to another hero while the data was read.
    if (model_->HeroId() == heroId) OnNeedSetHeroTransState_(HeroTransState::Evolve);
    evoLevelUp_->OpenPanel(heroId);
  });
}

void HeroCardDetailFacade::OnNeedSetHeroTransState_(HeroTransState form) {
  // A deck keeps the form of its own slot, so the model is left untouched here. Writing it as well
  // could leave card and slot showing different forms.
  if (model_->Type() == HeroBagGroupType::Deck) {
    model_->Options().EventsData.SetDeckHeroTransEvent(form);
  } else {
    SetHeroTransState_(form);
  }
}

// Skips both the unlock check and the deck, so a deck's answer that arrives through the observer
// does not set off another request.
void HeroCardDetailFacade::SetHeroTransState_(HeroTransState form) {
  model_->SetHeroTransState(form);
  RefreshPanel();
}

void HeroCardDetailFacade::LevelUp_() {
  // The form on show decides what the button raises: the evolution in Evolve, the hero's ordinary
  // level otherwise.
  if (model_->Form() == HeroTransState::Evolve) {
    evoLevelUp_->LevelUp(model_->HeroId());
  } else {
    levelUp_->StartLevelUpFlow(model_->HeroId());
  }
}

}  // namespace zandrel
