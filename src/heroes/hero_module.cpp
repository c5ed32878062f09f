#include "heroes/hero_module.h"

#include "framework/view/view_bindings.h"
#include "heroes/detail/card_popups.h"
#include "heroes/detail/card_presenter.h"
#include "heroes/detail/hero_viewer.h"
#include "heroes/evo_intro_facade.h"
#include "heroes/growth/card_level_up.h"
#include "heroes/growth/evo_intro.h"
#include "heroes/growth/evolution.h"
#include "heroes/hero_card_detail_facade.h"
#include "heroes/portrait_test_facade.h"
#include "ui/lobby_canvases.h"

namespace zandrel {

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
  BindToAssetKeyViewFactory<UnlockEvoView, HeroDialogCanvasAttr>(kernel, "heroes/unlock_evo");
  BindToAssetKeyViewFactory<EvoIntroView, HeroDialogCanvasAttr>(kernel, "heroes/evo_intro");
  BindToAssetKeyViewFactory<EvoLevelUpView, HeroDialogCanvasAttr>(kernel, "heroes/evo_level_up");
  BindToAssetKeyViewFactory<HeroStoryView, HeroDialogCanvasAttr>(kernel, "heroes/hero_story");
  BindToAssetKeyViewFactory<HeroViewerView, HeroDialogCanvasAttr>(kernel, "heroes/hero_viewer");
  BindToLazyViewFactory<DoubleCheckPhotoView, HeroDialogCanvasAttr>(kernel, "heroes/hero_photo");
  BindToAssetKeyViewFactory<CardLevelUpPageView, HeroDialogCanvasAttr>(kernel, "heroes/hero_level_up");
  BindToAssetKeyViewFactory<HeroSkillEffectDescriptionView, HeroDialogCanvasAttr>(kernel, "heroes/hero_keywords");
}

}  // namespace zandrel
