/*
 * Wires the hero bag, the paged player bag and the rename dialog to the features around them,
 * purely by callbacks. An arcane or mastery change refreshes the hero bag's panel, the panel's
 * refresh event asks for a new bag hint, and the hint event lights or clears the mark on the lower
 * bar. The callbacks look their targets up when they fire, so a target's own set-up may come later
 * in the scene.
 */
#include "scenes/main/deck_setters.h"
#include "modes/challenges/challenge_facade.h"

#include "app/naming/modify_name_facade.h"
#include "boosts/arcane_facade.h"
#include "boosts/mastery_facade.h"
#include "decks/main_hero_bag_facade.h"
#include "decks/player_bag_facade.h"
#include "heroes/evo_intro_facade.h"
#include "lobby/currency_bar_facade.h"
#include "lobby/lower_bar_menu_facade.h"
#include "lobby/player_info_bar_facade.h"
#include "scenes/scene_services.h"
#include "skins/battle/skin_bag_facade.h"
#include "skins/battle/skin_bag_views.h"
#include "social/emoticons/emoticon_bag_facade.h"
#include "social/emoticons/emoticon_bag_views.h"
#include "social/friends/friend_panel_facade.h"
#include "social/guild/membership/guild_detail_facade.h"
#include "social/identity/player_identity_facade.h"
#include "ui/pages/scrolling_screen_presenter.h"

namespace zandrel {

void MainHeroBagSetter::SetUp() {
  auto& bag = Get<MainHeroBagFacade>();
  bag.SetUp();
  const auto refresh = [] { Get<MainHeroBagFacade>().RefreshPanel(); };
  Get<ArcaneFacade>().RegisterOnSwitchSelfArcaneSuccess(refresh);
  Get<ArcaneFacade>().RegisterOnMainBagArcaneModifyOver(refresh);
  Get<MasteryFacade>().RegisterOnRefreshTip(refresh);
  bag.RegisterOnNeedSelectArcane([] { Get<ArcaneFacade>().OpenMainPanelFromMainBag(); });
  bag.RegisterOnNeedOpenMastery([] { Get<MasteryFacade>().OpenMainMasteryPanelFromMainBag(); });
  bag.RegisterOnPanelRefreshed([] { Get<PlayerBagFacade>().RefreshBagHint(); });
  // The slot type limits this to switches that concern the bag's page; turning to other pages does
  // not ask for the intro.
  Get<ScrollingScreenPresenter>().AddRegisterOnSwitchPage([] { Get<EvoIntroFacade>().OpenEvoIntroIfNeed(); },
                                                          ScrollScreenSlotType::Bag);
}

void PlayerBagSetter::SetUp() {
  // Registered before SetUp, so the lower bar already listens if the set-up reports a hint.
  Get<PlayerBagFacade>().RegisterOnBagHintRefreshed([](bool lit) { Get<LowerBarMenuFacade>().SetBagHintActive(lit); });
  Get<PlayerBagFacade>().SetUp();
  // Tabs is read right here, so the view must already be bound, whereas the other members run
  // later on demand. Rebuild is the same call as Open: the page is rebuilt by opening its panel
  // again.
  Get<PlayerBagFacade>().AddPage(PlayerBagPageState::Emoticon,
                                 {.Tabs = Get<EmoticonBagPanelView>().Tabs(),
                                  .Open = [] { Get<EmoticonBagFacade>().OpenPanel(); },
                                  .Close = [] { Get<EmoticonBagFacade>().HidePanel(); },
                                  .Rebuild = [] { Get<EmoticonBagFacade>().OpenPanel(); },
                                  .HasHint = [] { return Get<EmoticonBagFacade>().HasHint(); }});
  Get<PlayerBagFacade>().AddPage(PlayerBagPageState::Poker,
                                 {.Tabs = Get<SkinTagsView>().Tabs(),
                                  .Open = [] { Get<SkinTagsFacade>().OpenPanel(); },
                                  .Close = [] { Get<SkinTagsFacade>().ClosePanel(); },
                                  .Rebuild = [] { Get<SkinTagsFacade>().OpenPanel(); },
                                  .HasHint = [] { return Get<SkinTagsFacade>().HasAnyHint(); }});
  Get<MainHeroBagFacade>().RegisterOnDeckSelected([] { Get<ChallengeFacade>().RefreshContent(); });
}

void PlayerModifyNameSetter::SetUp() {
  Get<PlayerModifyNameFacade>().RegisterOnChangeDisplayNameEvent([] {
    Get<PlayerInfoBarFacade>().UpdatePlayerName();
    Get<PlayerIdentityFacade>().UpdatePlayerName();
    Get<FriendPanelFacade>().RefreshFriendList();
    Get<GuildDetailFacade>().RefreshSelfInfoDirectly();
    auto& getCurrency = Get<GetPlayerCurrencyQueueCommand>();
    // The end handler goes in before Execute, so that the end cannot be missed. The currency bar
    // is redrawn only then, while the four name refreshes above do not wait for the request.
    getCurrency.RegisterOnEndOfExecuted([] { Get<CurrencyBarFacade>().RefreshCurrencyDirectly(); });
    getCurrency.Execute();
  });
}

}  // namespace zandrel
