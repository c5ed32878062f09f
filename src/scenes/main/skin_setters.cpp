/*
 * Connects the skin pages of the bag, the hero skin choice and the skin store with the hints, bag,
 * store page and lobby portrait that depend on them. A tag switch opens one panel and closes the
 * others, while a changed or purchased hero skin goes through one shared redraw. The choice and
 * the store call each other through callbacks: the choice asks the store to purchase, and the
 * store asks the choice to open.
 */
#include "scenes/main/skin_setters.h"

#include "decks/player_bag_facade.h"
#include "heroes/model/hero_skins.h"
#include "lobby/lobby_facade.h"
#include "scenes/scene_services.h"
#include "skins/battle/skin_bag_facade.h"
#include "skins/store/select_hero_skin_facade.h"
#include "skins/store/skin_store_facade.h"
#include "store/page/store_hint_facade.h"
#include "store/page/store_refresh_observer.h"
#include "ui/pages/scrolling_screen_presenter.h"

namespace zandrel {
namespace {

void RefreshTips() {
  Get<SkinTagsFacade>().RefreshTagHints();
  Get<PlayerBagFacade>().RefreshBagHint();
}

// Closes whatever does not belong to the chosen tag. The hint callback is registered before
// OpenPanel, so a hint change raised while opening already reaches RefreshTips.
void SwitchTags(SkinTagType type) {
  auto& cards = Get<PokerSkinBagFacade>();
  auto& boards = Get<SkillBoardSkinBagFacade>();
  switch (type) {
    case SkinTagType::Poker:
      cards.RegisterOnRefreshTips(RefreshTips);
      cards.OpenPanel();
      boards.ClosePanel();
      break;
    case SkinTagType::SkillBoard:
      cards.ClosePanel();
      boards.RegisterOnRefreshTips(RefreshTips);
      boards.OpenPanel();
      break;
    // This tag has no panel to open here; it just clears the other two away.
    case SkinTagType::BattleInfoBg:
      cards.ClosePanel();
      boards.ClosePanel();
      break;
  }
}

void RefreshAfterHeroSkinsChanged() {
  Get<SelectHeroSkinFacade>().RefreshPanel();
  Get<PlayerBagFacade>().RebuildCurrentBag();
  Get<PlayerBagFacade>().RefreshBagHint();
  Get<StoreRefreshObserver>().RefreshStorePage();
  // The portrait is redrawn only for the lobby's own hero: with hero 7 selected and hero 3 in the
  // lobby, it stays as it is.
  if (Get<SelectHeroSkinFacade>().GetSelectSkinStatus().HeroID == Get<GetLobbyHeroProtocolModel>().GetCurrentHeroId()) {
    Get<ILobbyFacade>().RefreshPortraitFromProtocol();
  }
}

}  // namespace

void SkinSetter::SetUp() {
  auto& tags = Get<SkinTagsFacade>();
  tags.SetUp();
  tags.RegisterOnSwitchTags(SwitchTags);
  tags.RegisterOnClosePanel([] {
    Get<PokerSkinBagFacade>().ClosePanel();
    Get<SkillBoardSkinBagFacade>().ClosePanel();
  });
}

void SkinSetter::OnUpdate(float deltaTime) {
  // Time that passes on other pages is dropped, not saved up for the panels.
  if (!Get<ScrollingScreenPresenter>().IsAtPage(ScrollScreenSlotType::Bag)) return;
  Get<PokerSkinBagFacade>().OnUpdate(deltaTime);
  Get<SkillBoardSkinBagFacade>().OnUpdate(deltaTime);
}

void SkinStoreSetter::SetUp() {
  auto& choice = Get<SelectHeroSkinFacade>();
  choice.RegisterOnHeroSkinsChanged(RefreshAfterHeroSkinsChanged);
  // The purchase makes a round trip: the choice asks, the store buys, and success is reported back
  // to the choice.
  choice.RegisterOnNeedPurchaseSkin([](int heroId, int skinId) {
    Get<SkinStoreFacade>().PurchaseHeroSkin(heroId, skinId,
                                            [] { Get<SelectHeroSkinFacade>().OnPurchaseSkinSuccess(); });
  });
  auto& store = Get<SkinStoreFacade>();
  store.SetUp();
  store.RegisterOnNeedOpenHeroSkinPanel([](int heroId, int skinId) {
    // Opened from the store, the choice has nothing extra to run after a switch, so an empty
    // callback is handed in before it opens.
    Get<SelectHeroSkinFacade>().RegisterOnSwitchSkinSuccess({});
    Get<SelectHeroSkinFacade>().OpenPanelFromStore(heroId, skinId);
  });
  store.RegisterOnPurchased(RefreshAfterHeroSkinsChanged);
  store.RegisterOnSeen([] { Get<StoreHintFacade>().RefreshStoreHint(); });
}

}  // namespace zandrel
