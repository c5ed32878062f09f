/*
 * Puts a test scene's screen under the real connection views and gives the scene short ways to use
 * it. A derived loop hands its xml to SetUpScreen_, which fills screen_. On_ and Say_ then find
 * widgets in that screen by name, so they can be called only after it. LogIn_ sends the account
 * call and lets its answer decide the player id that the protocol hooks report.
 */
#include "tests/scenes/connected_scene.h"

#include <string>
#include <utility>

#include "engine/scene/object.h"
#include "framework/localization/localization.h"
#include "framework/view/game_canvas.h"
#include "net/connection/network_panel_view.h"
#include "net/connection/network_procedure.h"
#include "net/protocol_hooks.h"
#include "net/unheard_writes.h"
#include "ui/lobby_canvases.h"
#include "ui/screen/screen_views.h"
#include "ui/touch/touch_effects.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

// Marks are filled in the order given, each at its first occurrence, so a later part can fill a
// mark that an earlier part's xml brought in. A mark that the screen lacks makes replace throw
// std::out_of_range, as find then gives npos.
std::string FillMarks(std::string screen, std::initializer_list<std::pair<std::string_view, std::string>> parts) {
  for (const auto& [mark, xml] : parts) screen.replace(screen.find(mark), mark.size(), xml);
  return screen;
}

// As the main scene does, the unheard writes are read again once the server is sure to have done them.
void ConnectedSceneLoop::OnUpdate(float deltaTime) {
  network_->OnUpdate(deltaTime);
  unheardWrites_->OnUpdate(deltaTime);
}

void ConnectedSceneLoop::SetUpScreen_(std::string_view xml) {
  texts_->LoadLocalization();
  screen_ = InstantiateXml(xml, &canvas_->GetObject());
  PlaceView(*blocker_, canvas_->GetObject());
  PlaceView(*panel_, canvas_->GetObject());
  network_->SetUp();
}

void TouchedSceneLoop::SetUpTouchedScreen_(std::string_view xml) {
  SetUpScreen_(xml);
  PlaceView(*touchEffectsView_, canvas_->GetObject());
  touchEffects_->SetUp();
}

void ConnectedSceneLoop::LogIn_(std::string_view device, Callback<const CreateAccountResultPackage&> onAnswer) {
  createAccount_->Send({.DeviceID = std::string(device)},
                       [this, onAnswer = std::move(onAnswer)](const CreateAccountResultPackage& answer) {
                         // The id is copied into the hook, which outlasts the answer, and is set
                         // before onAnswer so that a call made from there already has its player.
                         hooks_->PlayerId = [id = answer.PlayerID] { return id; };
                         onAnswer(answer);
                       });
}

void ConnectedSceneLoop::On_(std::string_view button, Callback<> action) {
  detail::Adopt<UIButtonView>(*screen_->Find(button)).RegisterOnClick(std::move(action));
}

void ConnectedSceneLoop::Say_(std::string_view label, std::string_view text) {
  detail::Adopt<UITextView>(*screen_->Find(label)).SetLiteralText(text);
}

}  // namespace zandrel
