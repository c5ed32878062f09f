/*
 * Binds the lobby's facades, presenters and views into the kernel, one function for each part, and
 * tells UnheardWrites what to show after a read. Most lookups sit in lambdas that fetch their
 * object when they run, and that hold the kernel by reference, so it must outlive them.
 * UnheardWrites and AccountDefaultDataCreator are fetched during the binding itself, so the kernel
 * must be able to supply them by then.
 */
#include "lobby/lobby_modules.h"

#include "app/model/account_default_data.h"
#include "app/model/account_info.h"
#include "app/model/account_steps.h"
#include "framework/inject/kernel.h"
#include "framework/records/json.h"
#include "framework/view/view_bindings.h"
#include "lobby/bars/bar_views.h"
#include "lobby/currency_bar_facade.h"
#include "lobby/currency_bar_presenter.h"
#include "lobby/lower_bar_menu_facade.h"
#include "lobby/manual/game_manual.h"
#include "lobby/notices/maintenance_facade.h"
#include "lobby/notices/ratings_app_facade.h"
#include "lobby/notices/set_aside_files_facade.h"
#include "lobby/notices/web_announcement_facade.h"
#include "lobby/notices/web_announcement_view.h"
#include "lobby/page/lobby_page.h"
#include "lobby/page/lobby_presenters.h"
#include "lobby/page/lobby_views.h"
#include "lobby/player_info_bar_facade.h"
#include "lobby/player_info_bar_presenters.h"
#include "lobby/settings/account_section.h"
#include "lobby/settings/player_game_setting_facade.h"
#include "lobby/settings/settings_views.h"
#include "net/protocols/account/login.h"
#include "net/protocols/account/profile.h"
#include "net/protocols/lobby/lobby.h"
#include "net/protocols/lobby/notifications.h"
#include "net/unheard_writes.h"
#include "rewards/claim/notification_goods_facade.h"
#include "rewards/widgets/flying_resources.h"
#include "ui/lobby_canvases.h"

namespace zandrel {

// The bars are bound straight to their templates, while the flights and the level-up page go
// through view factories that each name a canvas.
void LobbyBarsModule(Kernel& kernel) {
  kernel.BindEach<PlayerInfoBarFacade, PlayerLevelUpPagePresenter, CurrencyBarFacade, CurrencyBarPresenter,
                  LowerBarMenuFacade>();
  BindToTemplate<PlayerInfoBarView>(kernel, "lobby/player_bar");
  BindToTemplate<CurrencyBarView>(kernel, "lobby/currency_bar");
  BindToTemplate<LowerMenuBarView>(kernel, "lobby/lower_bar");
  BindToLazyViewFactory<PerformFlyingResourceView, ClaimRewardPerformanceCanvasAttr>(kernel, "lobby/flights");
  BindToAssetKeyViewFactory<PlayerLevelUpPageView, LevelUpDialogCanvasAttr>(kernel, "lobby/level_up");
  // The bars show the balances and the player's level as they are read again.
  UnheardWrites& unheard = kernel.Get<UnheardWrites>();
  unheard.ShowAfterRead<GetPlayerCurrencyQueueCommand>([&kernel] {
    CurrencyBarFacade& bar = kernel.Get<CurrencyBarFacade>();
    // Losses are closed first, so the next call finds only gains, and its callback stays quiet
    // after mere spending. With credits shown at 300 and owned at 250, and diamonds shown at 10
    // and owned at 30, the credits drop at once and 20 diamonds fly.
    bar.RefreshCurrencyWhenSpend();
    bar.RefreshCurrencyWithFlyAnim();
  });
  unheard.ShowAfterRead<GetMasterInfoQueueCommand>(
      [&kernel] { kernel.Get<PlayerInfoBarFacade>().UpdatePlayerInfoDirectly(); });
  unheard.ShowAfterRead<GetPlayerNameQueueCommand>([&kernel] { kernel.Get<PlayerInfoBarFacade>().UpdatePlayerName(); });
}

void LobbyPageModule(Kernel& kernel) {
  // Features ask for the interface, so they need not know LobbyFacade.
  kernel.BindTo<ILobbyFacade, LobbyFacade>();
  kernel.BindEach<LobbyPresenter, LobbyBackgroundPresenter, HolidayDoubleHandler, ForumPresenter>();
  BindToTemplate<LobbyBackgroundView>(kernel, "lobby/lobby_hero");
  BindToTemplate<LobbySideMenuSlotView>(kernel, "lobby/side_menus");
  BindToTemplate<EnterQuestButtonView>(kernel, "lobby/quest_button");
  BindToTemplate<RankingButtonView>(kernel, "lobby/ranking_button");
  BindToTemplate<LobbyView>(kernel, "lobby/lobby");
  BindToTemplate<LobbyMenuView>(kernel, "lobby/menu");
  BindToTemplate<ForumView>(kernel, "lobby/forum");
}

void LobbyNoticesModule(Kernel& kernel) {
  kernel.BindEach<MaintenanceFacade, NotificationGoodsFacade, RatingsAppFacade, SetAsideFilesFacade>();
  // Brings the web announcement's bindings along, so a kernel given this module needs no call of
  // its own for them.
  WebAnnouncementModule(kernel);

  // These two writes are given a reason in words, where PlayerGameSettingModule names a read for
  // each of its writes.
  kernel.Get<UnheardWrites>().NameUnseen<DismissNotificationCommand, SetRatingsAppCommand>(
      "a notice seen, or the rating asked for: at worst the next start shows it once more");
}

void GameManualModule(Kernel& kernel) {
  kernel.Bind<GameManualPresenter>();
  BindToTemplate<GameManualView>(kernel, "lobby/manual");
}

void PlayerGameSettingModule(Kernel& kernel) {
  kernel.BindEach<PlayerGameSettingFacade, PlayerGameSettingAccountPresenter, PlayerDeleteAccountHandler>();
  BindToAssetKeyViewFactory<PlayerGameSettingView>(kernel, "lobby/settings/settings");

  UnheardWrites& unheard = kernel.Get<UnheardWrites>();
  // Pairs the write with the read that brings back the option it changes.
  unheard.Name<SetAllowSpectateStateCommand>(UnheardReads::Of<GetPlayerOptionsQueueCommand>());
  // A sign-in linked shows in the account's type, which the player's id is read with.
  unheard.Name<BindAccountUserIDCommand>(UnheardReads::Of<GetPlayerIDQueueCommand>());
  // The name ties two calls together: Writes below must use the same "spectate". The lambda
  // ignores its argument, since the option is one value for the whole account.
  unheard.Entity(
      "spectate", [&kernel](std::string_view) { return ToJson(kernel.Get<PlayerOptionsProtocolModel>().IsAllowed()); },
      UnheardReads::Of<GetPlayerOptionsQueueCommand>());
  unheard.Entity(
      "sign_in",
      [&kernel](std::string_view) {
        const AccountInfo& account = kernel.Get<AccountInfo>();
        // Both parts go into the text, so it changes even when the type stays the same and only
        // the flag turns.
        return account.AccountType + "/" + ToJson(account.IsBindingThirdParty);
      },
      UnheardReads::Of<GetPlayerIDQueueCommand>());
  unheard.Writes<SetAllowSpectateStateCommand>({"spectate"});
  unheard.Writes<BindAccountUserIDCommand>({"sign_in"});
  unheard.ShowAfterRead(UnheardReads::Of<GetPlayerOptionsQueueCommand, GetPlayerIDQueueCommand>(),
                        [&kernel] { kernel.Get<PlayerGameSettingFacade>().ShowAsRead(); });
}

void WebAnnouncementModule(Kernel& kernel) {
  kernel.Bind<WebAnnouncementFacade>();
  BindToLazyViewFactory<WebAnnouncementView, WebAnnouncementCanvasAttr>(kernel, "lobby/news");
  // The lambda makes a model of its own when the creator runs it, so no model has to be kept from
  // here.
  kernel.Get<AccountDefaultDataCreator>().Register([] { WebAnnouncementAlreadySeenTxtModel().WriteDefaultData(); });
}

}  // namespace zandrel
