// The scene "connection": buttons that make calls under the real connection views, and a line that says what came back.
#include "driver/extension.h"
#include "framework/framework_modules.h"
#include "framework/inject/composition_root.h"
#include "framework/localization/localization.h"
#include "framework/view/game_canvas.h"
#include "net/connection/network_panel_view.h"
#include "net/connection/network_procedure.h"
#include "net/protocol_hooks.h"
#include "net/protocols/account/balances.h"
#include "net/protocols/account/login.h"
#include "net/protocols/account/profile.h"
#include "net/protocols/account/status.h"
#include "tests/scenes/connected_scene.h"
#include "ui/lobby_canvases.h"
#include "ui/screen/screen_modules.h"
#include "ui/screen/screen_views.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/text_view.h"

namespace zandrel {
namespace {

// Each word of the Repeat becomes both the name and the caption of a button. SetUp finds the
// buttons by these words, so a word changed here must change in its On_ call too.
constexpr std::string_view kScreen = R"(
<Box style="backdrop">
  <Panel fill="48" layout="column" gap="18" align="top">
    <Text name="status" style="heading" height="64" text="Signed out"/>
    <Repeat each="Login Coins Time Rename Both Poll"><Button name="$item" style="secondary" text="$item"/></Repeat>
  </Panel>
</Box>)";

// Each button sends one call or a pair, and each answer overwrites the one status line, so the
// line tells of the answer that came last. The answers' lambdas hold `this`, so the loop has to
// live until they have run.
class ConnectionSceneLoop : public ConnectedSceneLoop {
 public:
  void SetUp() override {
    SetUpScreen_(kScreen);
    On_("Login", [this] {
      LogIn_("test", [this](const CreateAccountResultPackage& answer) {
        Say_(answer.VerifyResult ? "Welcome" : "Welcome back");
      });
    });
    On_("Coins", [this] { AskCoins_(); });
    On_("Time", [this] { AskTime_(); });
    On_("Rename", [this] {
      rename_->Send({.Name = "Ada"}, [this](const NameAnswer& answer) { Say_(Format("Result {0}", answer.Result)); });
    });
    // As a flow does that must not be interrupted.
    On_("Both", [this] {
      // The block goes up before either call is sent, so it already covers the wait for the first
      // answer. Coins and time share the status line, and whichever answer lands second stays on
      // it.
      blocker_->Show();
      AskCoins_();
      AskTime_();
    });
    On_("Poll", [this] { poll_->Send({}, [this](const auto&) { Say_("Polled"); }); });
  }

 private:
  // This overload hides the base's Say_ with two arguments, so the base has to be named in full;
  // unqualified, the call would find only this one and fail to compile.
  void Say_(std::string_view text) { ConnectedSceneLoop::Say_("status", text); }

  void AskCoins_() {
    currency_->Send({}, [this](const auto& answer) { Say_(Format("{0} coins", answer.Currency.Credits)); });
  }
  void AskTime_() {
    time_->Send({}, [this](const auto& answer) {
      // Keeps what stands before the first colon: "10:22:33" gives "10". Without a colon find
      // gives npos, and substr then keeps the whole text.
      Say_(answer.ServerCurrentTime.substr(0, answer.ServerCurrentTime.find(':')));
    });
  }

  Inject<GetPlayerCurrencyCommand> currency_;
  Inject<GetServerTimeCommand> time_;
  Inject<ModifyPlayerNameCommand> rename_;
  Inject<IsInBattleNoResponseRequiredCommand> poll_;
};

constexpr SceneInjectModule kModules[] = {NetworkingModule, LocalizationModule, LobbyCanvasModule,
                                          PlayerBehaviourBlockModule};

// The constant exists for its initializer, which registers the scene while the program's statics
// are set up, with no call from elsewhere.
const bool kIsRegistered = RegisterTestScene("connection", [] { ComposeScene<ConnectionSceneLoop>(kModules); });

}  // namespace
}  // namespace zandrel
