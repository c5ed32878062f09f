// How any feature opens a hero's card, and the records with which it says what to show and is called back.
#pragma once

#include <utility>

#include "engine/base/callback.h"
#include "net/protocols/common/loadout.h"

namespace zandrel {

// Where the hero is shown from: for information, from a slot of a deck, or from the pool beside a deck.
enum class HeroBagGroupType { Demo, Deck, BagPool };

struct OpenHeroCardDetailRequiredData {
  int HeroID = 0;
  HeroBagGroupType Type = HeroBagGroupType::Demo;
};

struct OpenHeroCardDetailEventsData {
  Callback<> OnPanelClosedEvent;
  Callback<> ConfirmEvent;
  // Asks a deck to change its slot's form. The card follows only when the deck answers with `SetHeroTransState`.
  Callback<HeroTransState> SetDeckHeroTransEvent;
  Callback<> RemoveEvent;
  Callback<HeroTransState> SwapEvent;  // Swap or use, with the form that is shown.
};

struct OpenHeroCardDetailOptionalData {
  bool AutoClosePanelAfterInvokeEvents = true;
  // The levels are the player's own, in place of `HeroLevel` and `EvolveLevel`.
  bool EnableOwnedRelatedInfo = false;
  bool DisableSwitchHeroTransState = false;
  bool UseSelfSkin = true;  // In place of `SkinID`.
  int HeroLevel = 0;
  int EvolveLevel = 0;
  int SkinID = 0;
  zandrel::HeroTransState HeroTransState = zandrel::HeroTransState::Normal;
  OpenHeroCardDetailEventsData EventsData;
};

// Does nothing in a scene without the hero screens.
class HeroCardDetailObserver {
 public:
  static constexpr bool kAutoBind = true;
  using OpenAction = Callback<const OpenHeroCardDetailRequiredData&, const OpenHeroCardDetailOptionalData&>;

  void OpenPanel(const OpenHeroCardDetailRequiredData& required, const OpenHeroCardDetailOptionalData& optional = {}) {
    onNeedOpenPanel_(required, optional);
  }
  void ClosePanel() { onNeedClosePanel_(); }
  void SetHeroTransState(HeroTransState state) { onNeedSetHeroTransState_(state); }

  void RegisterOnNeedOpenPanel(OpenAction action) { onNeedOpenPanel_ = std::move(action); }
  void RegisterOnNeedClosePanel(Callback<> action) { onNeedClosePanel_ = std::move(action); }
  void RegisterOnNeedSetHeroTransState(Callback<HeroTransState> action) {
    onNeedSetHeroTransState_ = std::move(action);
  }

 private:
  OpenAction onNeedOpenPanel_;
  Callback<> onNeedClosePanel_;
  Callback<HeroTransState> onNeedSetHeroTransState_;
};

}  // namespace zandrel
