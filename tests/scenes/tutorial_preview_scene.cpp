// The scenes "tutorial-card", "tutorial-battle" and so on: one section in the previewer.
#include "driver/extension.h"
#include "framework/inject/composition_root.h"
#include "framework/view/game_canvas.h"
#include "scenes/common_modules.h"
#include "scenes/scene_services.h"
#include "scenes/tutorial/tutorial_lobby.h"
#include "tutorial/framework/previewer.h"
#include "tutorial/framework/texts.h"
#include "tutorial/framework/tutorial_module.h"
#include "ui/lobby_canvases.h"

namespace zandrel {
namespace {

// Shows one tutorial section in the previewer, on the lobby's system canvas. The modules must be
// loaded before the first Get, and the texts are read in before the previewer is built. The canvas
// is fetched ahead of the backdrop, the dialogs and the previewer because all three are handed it.
template <class Section>
void BuildPreview() {
  constexpr SceneInjectModule kModules[] = {TutorialSceneModules};
  LoadSceneModules(kModules);
  Get<CommonSetter>().SetUp();
  Get<TutorialParser>().LoadLocalization();
  Object& canvas = Get<GameCanvas, LobbySystemCanvasAttr>().GetObject();
  Get<CommonSetter>().SetUpSystemViews(canvas);
  Instantiate("lobby/backdrops/lobby", &canvas);
  PlaceTutorialDialogs(canvas);
  BuildView<TutorialEditorSetter>("tutorial/previewer", canvas).SetSection(Get<TutorialSectionContainer, Section>());
}

// Nothing reads the array: it is there so that its initializers register the scenes during static
// initialization. Each tag makes its own BuildPreview, so a section is chosen at compile time.
[[maybe_unused]] const bool kRegistered[] = {
    RegisterTestScene("tutorial-card", BuildPreview<CardTutorialTag>),
    RegisterTestScene("tutorial-card_stop", BuildPreview<CardStopTutorialTag>),
    RegisterTestScene("tutorial-battle", BuildPreview<BattleTutorialTag>),
    RegisterTestScene("tutorial-win_battle", BuildPreview<WinBattleTutorialTag>),
    RegisterTestScene("tutorial-naming", BuildPreview<NamingTutorialTag>),
    RegisterTestScene("tutorial-add_new_hero", BuildPreview<AddNewHeroTutorialTag>),
};

}  // namespace
}  // namespace zandrel
