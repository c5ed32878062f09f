/*
 * Registers the hero screens with the kernel: first the classes, then the views with their assets,
 * and last the recovery from writes whose answer was never heard. For that recovery, each write
 * names the reads that reveal its outcome and the keys of the state it touches. Hooks that run
 * after those reads then bring the lobby hero, the open card and the unlock page into line with
 * what the server holds.
 */
#include "heroes/hero_module.h"

#include "app/model/account_steps.h"
#include "app/model/entity_keys.h"
#include "framework/view/view_bindings.h"
#include "heroes/detail/card_popups.h"
#include "heroes/detail/card_presenter.h"
#include "heroes/detail/hero_viewer.h"
#include "heroes/evo_intro_facade.h"
#include "heroes/growth/card_level_up.h"
#include "heroes/growth/evo_intro.h"
#include "heroes/growth/evolution.h"
#include "heroes/hero_card_detail_facade.h"
#include "heroes/model/hero_skins.h"
#include "heroes/model/player_heroes.h"
#include "heroes/portrait_test_facade.h"
#include "net/protocols/heroes/heroes.h"
#include "net/unheard_writes.h"
#include "ui/lobby_canvases.h"

namespace zandrel {
namespace {

// An evolution spends the hero's own stones, which its state holds.
UnheardKeys EvoKeysOf(const HeroUpgradeRequest& request) { return {HeroKey(request.HeroID)}; }

}  // namespace

void HeroModule(Kernel& kernel) {
  kernel.BindEach<HeroCardDetailFacade, HeroCardDetailPresenter, HeroCardDetailLocalModel, HeroCardDetailSkillBuilder,
                  HeroCardDetailPreviewLvUpStatusParser, HeroLvUpButtonBuilder>();
  kernel.BindEach<HeroCardDetailSkillEffectDescriptionPresenter, HeroStoryPresenter, HeroViewerPresenter>();
  kernel.BindEach<HeroGrowthEvents, HeroGrowthUpdateInfoHandler, PressLevelUpCardHandler, CardLevelUpPagePresenter,
                  UnlockEvoHandler, EvoLevelUpHandler>();
  kernel.BindEach<EvoIntroFacade, EvoIntroPresenter, EvoIntroLocalTxtModel>();
  kernel.Bind<HeroPortraitTestFacade>();

  // From back to front.
  BindToAssetKeyViewFactory<HeroCardDetailView, HeroDialogCanvasAttr>(kernel, "heroes/hero_detail");
  // The order of these bindings is the stacking order, so moving a line changes which page covers
  // which. The celebration has to come after the unlock page and the card that lead to it.
  BindToAssetKeyViewFactory<UnlockEvoView, HeroDialogCanvasAttr>(kernel, "heroes/unlock_evo");
  BindToAssetKeyViewFactory<EvoIntroView, HeroDialogCanvasAttr>(kernel, "heroes/evo_intro");
  BindToAssetKeyViewFactory<EvoLevelUpView, HeroDialogCanvasAttr>(kernel, "heroes/evo_level_up");
  BindToAssetKeyViewFactory<HeroStoryView, HeroDialogCanvasAttr>(kernel, "heroes/hero_story");
  BindToAssetKeyViewFactory<HeroViewerView, HeroDialogCanvasAttr>(kernel, "heroes/hero_viewer");
  BindToLazyViewFactory<DoubleCheckPhotoView, HeroDialogCanvasAttr>(kernel, "heroes/hero_photo");
  BindToAssetKeyViewFactory<CardLevelUpPageView, HeroDialogCanvasAttr>(kernel, "heroes/hero_level_up");
  BindToAssetKeyViewFactory<HeroSkillEffectDescriptionView, HeroDialogCanvasAttr>(kernel, "heroes/hero_keywords");

  // A level or an evolution costs credits or evolution coins and raises the player's level; the hero's card shows
  // them as the heroes are read again.
  UnheardWrites& unheard = kernel.Get<UnheardWrites>();
  // These cover the same data, in the same order, as HeroGrowthUpdateInfoHandler reads after an
  // answer that is heard.
  unheard.Name<LevelUpHeroCommand, UnlockEvoHeroCommand, EvoLevelUpHeroCommand>(
      UnheardReads::Of<GetPlayerCurrencyQueueCommand, GetMasterInfoQueueCommand, GetPlayerAllHeroesInfoQueueCommand>());
  // The keys depend on the request, so they are built for each one: a level for hero 12 touches
  // HeroKey(12) and the credit balance, and no other hero.
  unheard.WritesFrom<LevelUpHeroCommand>([](const HeroUpgradeRequest& request) {
    return UnheardKeys{HeroKey(request.HeroID), BalanceKey(CurrencyType::Credit)};
  });
  unheard.WritesFrom<UnlockEvoHeroCommand>(EvoKeysOf);
  unheard.WritesFrom<EvoLevelUpHeroCommand>(EvoKeysOf);
  unheard.Name<SetLobbyHeroCommand>(UnheardReads::Of<GetLobbyHeroQueueCommand>());
  // There is a single lobby hero, so the key passed in is ignored. Its state is the current avatar
  // id as text, and the model is looked up when the state is asked for, not while binding.
  unheard.Entity(
      "lobby_hero",
      [&kernel](std::string_view) {
        return std::to_string(kernel.Get<GetLobbyHeroProtocolModel>().GetCurrentAvatarId());
      },
      UnheardReads::Of<GetLobbyHeroQueueCommand>());
  unheard.Writes<SetLobbyHeroCommand>({"lobby_hero"});
  unheard.ShowAfterRead<GetLobbyHeroQueueCommand>([&kernel] { kernel.Get<LobbyHeroHandler>().ShowAsRead(); });
  // The card is refreshed before the unlock page is settled, because settling may run the unlock's
  // callback, which changes the card's form and opens the celebration on top.
  unheard.ShowAfterRead<GetPlayerAllHeroesInfoQueueCommand>([&kernel] {
    kernel.Get<HeroCardDetailFacade>().RefreshPanel();
    kernel.Get<UnlockEvoHandler>().ShowAsRead();
  });
}

}  // namespace zandrel
