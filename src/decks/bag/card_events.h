// What the hero cards of a bag ask for when they are tapped, and when the buttons behind them are.
#pragma once

#include "heroes/hero_card_detail_observer.h"

namespace zandrel {

struct HeroBagCardEvents {
  HeroCardDetailObserver::OpenAction OnNeedOpenHeroCardDetail;
  Callback<> OnHeroCardDetailClosed;
  // The numbers are slots, except for the hero that is put.
  Callback<int> OnNeedRemoveDeckHero;
  Callback<int> OnNeedSwapDeckHero;
  Callback<int, HeroTransState> OnNeedSetDeckHeroTransState;
  Callback<int, HeroTransState> OnNeedPutHeroToDeck;

  // The tap on the card in a slot.
  Callback<> OpenDeckHero(int heroId, int slot, OpenHeroCardDetailOptionalData options) const {
    options.EventsData = {
        .OnPanelClosedEvent = OnHeroCardDetailClosed,
        .SetDeckHeroTransEvent = [=, this](HeroTransState form) { OnNeedSetDeckHeroTransState(slot, form); },
        .RemoveEvent = [=, this] { OnNeedRemoveDeckHero(slot); },
        .SwapEvent = [=, this](HeroTransState) { OnNeedSwapDeckHero(slot); }};
    return [=, this] { OnNeedOpenHeroCardDetail({heroId, HeroBagGroupType::Deck}, options); };
  }
};

}  // namespace zandrel
