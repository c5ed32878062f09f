/*
 * Binds the handler that opens the playground page, and ties the view it shows to the
 * "modes/playground" template.
 */
#include "modes/playground/playground_module.h"

#include "battle/model/playground_modes.h"
#include "battle/widgets/playground_mode_view.h"
#include "framework/inject/kernel.h"
#include "framework/view/view_bindings.h"
#include "modes/playground/playground_handlers.h"

namespace zandrel {

void PlaygroundModule(Kernel& kernel) {
  kernel.Bind<PlaygroundModeHandler>();
  BindToTemplate<PlaygroundModeView>(kernel, "modes/playground");
}

}  // namespace zandrel
