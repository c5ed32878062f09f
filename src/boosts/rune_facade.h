// The guild war's runes as other features reach them: the stronghold's attack asks for a deck's rune through
// `RuneObserver`, and hears through it that one was taken.
#pragma once

#include "engine/base/callback.h"
#include "framework/inject/inject.h"

namespace zandrel {

class DialogObserver;
class GuildWarRuneHandler;
class SelectRunesPresenter;

struct RuneObserver {
  static constexpr bool kAutoBind = true;

  void RegisterOnOpenSelectRunesPanel(Callback<int> action) { onOpenSelectRunesPanelEvent_ = std::move(action); }
  // For a deck's id.
  void OpenSelectRunesPanel(int deckId) { onOpenSelectRunesPanelEvent_(deckId); }
  // Before each opening: what starts the battle once a rune is taken.
  void RegisterOnSelectRunesOver(Callback<> action) { onSelectRunesOverEvnet_ = std::move(action); }
  void SelectRunesOver() { onSelectRunesOverEvnet_(); }

 private:
  Callback<int> onOpenSelectRunesPanelEvent_;
  Callback<> onSelectRunesOverEvnet_;
};

class RuneFacade {
 public:
  void RegisterOnNeedRefreshCurrency(Callback<> action);
  // On a new day.
  void RefreshPayment();
  void OpenFromGuildWar(int deckId);

 private:
  Inject<GuildWarRuneHandler> guildWarRuneHandler_;
};

}  // namespace zandrel
