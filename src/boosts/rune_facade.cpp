#include "boosts/rune_facade.h"

#include "boosts/runes/rune_panel.h"
#include "framework/view/view_bindings.h"
#include "lobby/currency_bar_facade.h"
#include "ui/lobby_canvases.h"

namespace zandrel {

void RuneFacade::RegisterOnNeedRefreshCurrency(Callback<> action) {
  guildWarRuneHandler_->RegisterOnNeedRefreshCurrency(std::move(action));
}

void RuneFacade::RefreshPayment() { guildWarRuneHandler_->RefreshPayment(); }

void RuneFacade::OpenFromGuildWar(int deckId) { guildWarRuneHandler_->OpenPanel(deckId); }

void RuneSetter::SetUp() {
  runeObserver_->RegisterOnOpenSelectRunesPanel([this](int deckId) {
    runeFacade_->RegisterOnNeedRefreshCurrency([this] { currencyBarFacade_->RefreshCurrencyDirectly(); });
    runeFacade_->OpenFromGuildWar(deckId);
  });
}

void RuneModule(Kernel& kernel) {
  kernel.BindEach<RuneSetter, RuneFacade, GuildWarRuneHandler, RunesBuilder, SelectRunesPresenter>();
  BindToAssetKeyViewFactory<SelectRunesView, RuneDialogCanvasAttr>(kernel, "boosts/select_runes");
}

}  // namespace zandrel
