// A test scene's screen under the real connection views: the network's panel and the hands-off block on the lobby's
// system canvas, the game's texts, and the calls' lanes ticked with every frame.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "engine/base/callback.h"
#include "engine/base/handle.h"
#include "framework/inject/composition_root.h"
#include "framework/inject/inject.h"
#include "net/protocols/account/login.h"

namespace zandrel {

class GameCanvas;
class LocalizationTextDefineModel;
class NetworkPanelView;
class NetworkProcedure;
class Object;
class PlayerBehaviourBlock;
class ProtocolHooks;
class TouchScreenEFXContainerView;
class TouchScreenEFXPresenter;
class UnheardWrites;
struct LobbySystemCanvasAttr;

// Puts each part's xml at its mark, as "{rows}", in a screen's xml.
std::string FillMarks(std::string screen, std::initializer_list<std::pair<std::string_view, std::string>> parts);

// The confirmation that one view shows for every question asked before a deed, hidden, with its question in `content`.
inline constexpr std::string_view kQuestionDialog = R"(
  <Use template="ui/dialog_frame" name="double_check_dialog" text="Sure?" active="false">
    <Text name="content" style="message" height="120" text="-"/>
    <Panel style="actions">
      <Button name="cancel" style="secondary" text="Cancel"/>
      <Button name="confirm" style="confirm" text="OK"/>
    </Panel>
  </Use>)";

class ConnectedSceneLoop : public ISceneLoop {
 public:
  void OnUpdate(float deltaTime) override;

 protected:
  // Loads the texts, shows the screen with the connection's views over it, and starts the connection.
  void SetUpScreen_(std::string_view xml);
  // Makes a guest of this device the player who calls, and passes on its answer.
  void LogIn_(std::string_view device, Callback<const CreateAccountResultPackage&> onAnswer = {});
  void On_(std::string_view button, Callback<> action);
  void Say_(std::string_view label, std::string_view text);

  Inject<GameCanvas, LobbySystemCanvasAttr> canvas_;
  Inject<PlayerBehaviourBlock> blocker_;
  Handle<Object> screen_;

 private:
  Inject<LocalizationTextDefineModel> texts_;
  Inject<NetworkPanelView> panel_;
  Inject<NetworkProcedure> network_;
  Inject<UnheardWrites> unheardWrites_;
  Inject<ProtocolHooks> hooks_;
  Inject<CreateAccountCommand> createAccount_;
};

// The same, with the ripple that a tap leaves on the screen, as the sweep's scenes show it.
class TouchedSceneLoop : public ConnectedSceneLoop {
 protected:
  void SetUpTouchedScreen_(std::string_view xml);

 private:
  Inject<TouchScreenEFXContainerView> touchEffectsView_;
  Inject<TouchScreenEFXPresenter> touchEffects_;
};

}  // namespace zandrel
