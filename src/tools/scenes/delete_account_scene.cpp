// The scene "delete-account": makes a guest account, then asks the server to erase it; asked again, the server no
// longer knows it.
#include "framework/framework_modules.h"
#include "framework/text/format.h"
#include "net/connection/network_panel_view.h"
#include "net/connection/network_procedure.h"
#include "net/protocols/account/login.h"
#include "tools/delete_account_helper.h"
#include "tools/scenes/tool_screen.h"
#include "ui/screen/screen_modules.h"
#include "ui/screen/screen_views.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/text_view.h"

namespace zandrel {
namespace {

// The names account, create, delete and answer are the ones the view below binds by, so a rename
// has to be made in both places.
constexpr std::string_view kScreen = R"xml(
<Box name="delete_account" style="backdrop">
  <Text style="title" text="Delete account" top="40" height="60"/>
  <Panel left="40" right="40" top="180" layout="column" gap="20" align="top">
    <Text name="account" style="body" height="60" text="No account"/>
    <Button name="create" style="secondary" text="Make a guest"/>
    <Button name="delete" style="danger" text="Delete it"/>
    <Text name="answer" style="label" height="120" wrap="true"/>
  </Panel>
</Box>)xml";

struct DeleteAccountScreenView : UIViewBase {
  Child<UITextView> Account{this, "account"};
  Child<UIButtonView> Create{this, "create"};
  Child<UIButtonView> Delete{this, "delete"};
  Child<UITextView> Answer{this, "answer"};
};

class DeleteAccountSceneLoop : public ISceneLoop {
 public:
  // All handlers are in place before a tap can send anything, and both outcomes of a delete, the
  // server's text or an error, end in the one Answer text, the later replacing the earlier.
  void SetUp() override {
    view_ = Handle<DeleteAccountScreenView>(BuildToolScreen<DeleteAccountScreenView>(kScreen));
    PlaceView(*blocker_, canvas_->GetObject());
    PlaceView(*panel_, canvas_->GetObject());
    network_->SetUp();
    helper_.RegisterOnServerRespondEvent([this](const std::string& text) { view_->Answer->SetLiteralText(text); });
    helper_.RegisterOnReceivedErrorEvent(
        [this](const std::exception& error) { view_->Answer->SetLiteralText(Format("Error: {0}", error.what())); });
    view_->Create->RegisterOnClick([this] {
      // Nothing waits for the reply here: the id is stored only when the answer arrives, and until
      // then the delete button does nothing. The device id is fixed, so each tap sends the same
      // request.
      createAccount_->Send({.DeviceID = "delete-account-tool"}, [this](const CreateAccountResultPackage& answer) {
        playerId_ = answer.PlayerID;
        // Shows at most the first eight characters; a shorter id is shown whole, since substr
        // stops at the end of the string.
        view_->Account->SetLiteralText(Format("Account {0}", playerId_.substr(0, 8)));
      });
    });
    view_->Delete->RegisterOnClick([this] {
      // The id is kept after the request goes out, so a second tap sends the same id again, which
      // is how the scene gets the server's answer about an account already erased.
      if (!playerId_.empty()) helper_.SendDeleteAccountProtocol(playerId_);
    });
  }

  // Passes each frame's time on to the network procedure, which this scene has to drive itself.
  void OnUpdate(float deltaTime) override { network_->OnUpdate(deltaTime); }

 private:
  Inject<GameCanvas, LobbySystemCanvasAttr> canvas_;
  Inject<PlayerBehaviourBlock> blocker_;
  Inject<NetworkPanelView> panel_;
  Inject<NetworkProcedure> network_;
  Inject<CreateAccountCommand> createAccount_;
  // Its callbacks capture this loop and write through view_, so they rely on the loop and its view
  // being alive when an answer comes.
  DeleteAccountHelper helper_;
  Handle<DeleteAccountScreenView> view_;
  // Empty until the first account is made, which is what the delete button tests; a later reply
  // replaces it.
  std::string playerId_;
};

}  // namespace

void BuildDeleteAccountToolScene() {
  static constexpr SceneInjectModule kModules[] = {NetworkingModule, LocalizationModule, LobbyCanvasModule,
                                                   PlayerBehaviourBlockModule};
  ComposeScene<DeleteAccountSceneLoop>(kModules);
}

}  // namespace zandrel
