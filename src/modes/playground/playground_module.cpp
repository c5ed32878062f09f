#include "framework/inject/kernel.h"
#include "framework/view/view_bindings.h"
#include "modes/playground/model/playground_modes.h"
#include "modes/playground/playground_facade.h"
#include "modes/playground/widgets/playground_mode_view.h"

namespace zandrel {

void PlaygroundModule(Kernel& kernel) {
  kernel.Bind<PlaygroundModeHandler>();
  BindToTemplate<PlaygroundModeView>(kernel, "modes/playground");
}

void PlaygroundModelModule(Kernel& kernel) {
  kernel.BindEach<PlaygroundModeSettingTable, PlaygroundModeInfoBuilder>();
  kernel.Bind<PlaygroundModeLocalizationTable>().OnActivation<PlaygroundModeLocalizationTable>(
      [](PlaygroundModeLocalizationTable& table) { table.LoadLocalization(); });
}

}  // namespace zandrel
