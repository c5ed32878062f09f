/*
 * Binds the model, the facade, the setting and the three views to the kernel, with both dialogs on
 * the store's dialog canvas.
 */
#include "store/odds/chest_probability_module.h"

#include "framework/view/view_bindings.h"
#include "store/odds/chest_probability_facade.h"
#include "store/odds/chest_probability_model.h"
#include "store/odds/chest_probability_views.h"
#include "ui/lobby_canvases.h"

namespace zandrel {

void ChestProbabilityModule(Kernel& kernel) {
  kernel.BindEach<ChestProbabilityModel, ChestProbabilityFacade>();
  // The model and the facade inject this same setting, so the league's title and the last page
  // agree.
  kernel.BindConstant(ChestProbabilitySetting{});
  BindToTemplate<ShopChestProbabilityButtonView>(kernel, "store/odds/button");
  BindToLazyViewFactory<ChestProbabilityListView, StoreDialogCanvasAttr>(kernel, "store/odds/list");
  BindToLazyViewFactory<ChestProbabilityDetailView, StoreDialogCanvasAttr>(kernel, "store/odds/detail");
}

}  // namespace zandrel
