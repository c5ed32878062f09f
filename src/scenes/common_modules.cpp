/*
 * Binds the services that the scenes share and runs their common set-up in two stages. SetUp
 * readies the texts, fonts and sound without needing a canvas; SetUpSystemViews then stacks the
 * shared views on the canvas it is given. OnUpdate passes the frame time on to the network, the
 * dialogs and the audio.
 */
#include "scenes/common_modules.h"

#include "app/account_modules.h"
#include "app/app_module.h"
#include "app/model/player_game_setting.h"
#include "app/model/web_addresses.h"
#include "app/widgets/loading_page.h"
#include "engine/app/device.h"
#include "framework/audio/game_audio.h"
#include "framework/framework_modules.h"
#include "framework/inject/kernel.h"
#include "framework/localization/localization.h"
#include "framework/view/view_bindings.h"
#include "net/connection/network_panel_view.h"
#include "net/connection/network_procedure.h"
#include "ui/dialogs/dialogs_module.h"
#include "ui/lobby_canvases.h"
#include "ui/screen/screen_modules.h"
#include "ui/screen/screen_views.h"
#include "ui/touch/touch_effects.h"
#include "ui/widgets/font_settings.h"

namespace zandrel {

namespace {

constexpr SceneInjectModule kCommonModules[] = {
    NetworkingModule,  LocalizationModule,         TextModule,    AudioModule,       BGMModule,  SoundModule,
    LobbyCanvasModule, PlayerBehaviourBlockModule, DialogsModule, AccountDataModule, TimeModule, LoadingPageModule,
};

VolumeLevels ReadSavedLevels() {
  const PlayerGameSettingTxtModel settings;
  return {.Music = settings.GetBgmVolume(), .Effects = settings.GetSoundVolume()};
}

}  // namespace

void CommonModules(Kernel& kernel) {
  for (const SceneInjectModule load : kCommonModules) load(kernel);
  kernel.Bind<CommonSetter>();
}

void CommonSetter::SetUp() {
  IDevice::Current().SetKeepAwake(true);
  texts_->LoadLocalization();
  fonts_->SetUp();
  webAddresses_->LoadLocalization();
  sounds_->SetUp();
  // Hands over the function and not its result, and does so before the audio's own SetUp, so that
  // the reader is in place by the time that runs.
  audio_->ReadSavedLevels = ReadSavedLevels;
  audio_->SetUp();
}

void CommonSetter::SetUpSystemViews(Object& systemCanvas) {
  // Placed back to front: the dialogs cover the loading page, and the touch effects lie over the
  // rest. The network and touch presenters are set up last, once their views stand on the canvas.
  PlaceView(*loadingPage_, systemCanvas);
  dialogs_->SetUp(systemCanvas);
  PlaceView(*touchBlock_, systemCanvas);
  PlaceView(*networkPanel_, systemCanvas);
  PlaceView(*touchEffectsView_, systemCanvas);
  network_->SetUp();
  touchEffects_->SetUp();
}

void CommonSetter::OnUpdate(float deltaTime) {
  network_->OnUpdate(deltaTime);
  dialogs_->OnUpdate(deltaTime);
  audio_->OnUpdate(deltaTime);
}

}  // namespace zandrel
