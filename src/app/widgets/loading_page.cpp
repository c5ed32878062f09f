#include "app/widgets/loading_page.h"

#include "framework/view/view_bindings.h"

namespace zandrel {

REGISTER_VIEW(CheckLoginDataPageView)

void LoadingPageModule(Kernel& kernel) {
  kernel.Bind<CheckLoginDataPagePresenter>();
  BindToTemplate<CheckLoginDataPageView>(kernel, "app/loading_page");
}

}  // namespace zandrel
