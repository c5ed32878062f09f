// What every scene that talks to the servers carries, and the set-up that those scenes share.
#pragma once

#include "app/model/web_addresses.h"
#include "framework/inject/inject.h"

namespace zandrel {

class CheckLoginDataPageView;
class DialogSetter;
class GameAudioSetter;
class GameSoundSetter;
class Kernel;
class LocalizationTextDefineModel;
class NetworkPanelView;
class NetworkProcedure;
class Object;
class PlayerBehaviourBlock;
class TextSetter;
class TouchScreenEFXContainerView;
class TouchScreenEFXPresenter;

// First in a scene's list: network, texts, audio, canvases, dialogs, account, clock and the loading page. The scene
// adds either TouchModule or TouchScreenEFXModule.
void CommonModules(Kernel& kernel);

class CommonSetter {
 public:
  // Texts, fonts, web addresses, button sounds and the saved volumes. Comes before anything that shows a view.
  void SetUp();
  // Puts the loading page, the dialogs, the touch block, the connection views and the touch effects in front of what
  // `systemCanvas` holds so far, and sets them up.
  void SetUpSystemViews(Object& systemCanvas);
  // The connection views, the dialogs and the music.
  void OnUpdate(float deltaTime);

 private:
  Inject<LocalizationTextDefineModel> texts_;
  Inject<TextSetter> fonts_;
  Inject<WebAddressTable> webAddresses_;
  Inject<GameSoundSetter> sounds_;
  Inject<GameAudioSetter> audio_;
  Inject<CheckLoginDataPageView> loadingPage_;
  Inject<DialogSetter> dialogs_;
  Inject<PlayerBehaviourBlock> touchBlock_;
  Inject<NetworkPanelView> networkPanel_;
  Inject<NetworkProcedure> network_;
  Inject<TouchScreenEFXContainerView> touchEffectsView_;
  Inject<TouchScreenEFXPresenter> touchEffects_;
};

}  // namespace zandrel
