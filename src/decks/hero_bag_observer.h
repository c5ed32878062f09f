// How a feature edits a deck of its own in the reusable hero bag: it opens the bag with the deck, hears each edit as a
// request, sends its own call, and redraws the bag with the deck as it then stands. The bag changes nothing itself.
#pragma once

#include <string_view>

#include "decks/model/decks.h"
#include "decks/model/open_hero_bag_data.h"
#include "engine/base/callback.h"

namespace zandrel {

struct HeroBagObserver {
  static constexpr bool kAutoBind = true;

  // The opener to the bag.
  void OpenPanel(const OpenHeroBagData& data) { OnNeedOpenPanel(data); }
  // Keeps the scroll.
  void RefreshPanel(const OpenHeroBagData& data) { OnNeedRefreshPanel(data); }
  void ClosePanel() { OnNeedClosePanel(); }
  void UpdateDeckRemainTime(std::string_view text) { OnNeedUpdateDeckRemainTime(text); }
  // After a swap or a put, with the deck as it now stands.
  void OnSwapHeroSuccess(const OpenHeroBagData& data) { OnSwapHeroSuccessEvent(data); }

  // The bag's requests, which the opener answers. They stay as the last opener left them. Numbers are slots, except
  // for a deck's index among the selector's and a hero's id.
  Callback<int> OnNeedSelectDeck;
  Callback<> OnNeedSelectArcane;
  Callback<> OnNeedOpenMastery;
  Callback<int> OnNeedRemoveDeckHero;
  Callback<int, int> OnNeedSendSwapDeckHeroProtocol;                   // From a slot, to a slot.
  Callback<int, int, HeroTransState> OnNeedSendPutHeroToDeckProtocol;  // A hero, to a slot.
  Callback<int, HeroTransState> OnNeedSetDeckHeroTransState;
  Callback<> OnHeroCardDetailClosed;
  // A copy that fits the deck.
  Callback<const CopyBagHeroData&> OnNeedPaste;
  Callback<> OnPanelClosed;
  // Once the player has confirmed.
  Callback<> OnNeedClearDeck;

  // The bag's own, which its facade sets.
  Callback<const OpenHeroBagData&> OnNeedOpenPanel;
  Callback<const OpenHeroBagData&> OnNeedRefreshPanel;
  Callback<> OnNeedClosePanel;
  Callback<std::string_view> OnNeedUpdateDeckRemainTime;
  Callback<const OpenHeroBagData&> OnSwapHeroSuccessEvent;
};

}  // namespace zandrel
