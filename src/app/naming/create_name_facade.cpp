/*
 * Asks a new player for a first name and sends it only when the local rules accept it. Each
 * confirm runs `Submit_`, which sends the command or shows why the name is invalid. `OnAnswer_`
 * then stores the accepted name, runs the end callback and hides the dialog, while a refusal
 * leaves the dialog up for another try.
 */
#include "app/naming/create_name_facade.h"

#include "app/model/account_info.h"
#include "app/model/player_name_validator.h"
#include "app/naming/create_name_dialog.h"
#include "framework/audio/game_audio.h"
#include "net/answer_checks.h"
#include "net/protocols/common/call_result.h"
#include "ui/dialogs/dialog_observer.h"

namespace zandrel {

REGISTER_VIEW(PlayerCreateNameDialogView)

void PlayerCreateNameFacade::StartCreateNameFlow() {
  view_->View().RegisterOnNeedCreateName({this, &PlayerCreateNameFacade::Submit_});
  view_->View().Show();
  sounds_->Play(SoundClip::ScaleUI);
}

void PlayerCreateNameFacade::CloseDialog() {
  // A close before the dialog was ever built does nothing.
  if (view_->IsViewInstantiated()) view_->View().Hide();
}

void PlayerCreateNameFacade::Submit_(const std::string& name) {
  const PlayerNameValidateState state = PlayerNameValidator::Validate(name);
  if (state == PlayerNameValidateState::Valid) {
    createName_->Send({.Name = name}, {this, &PlayerCreateNameFacade::OnAnswer_});
  } else {
    dialogs_->ShowSimpleDialog({.UseMsgKey = true, .Content = PlayerNameValidator::TextKeyOf(state)});
  }
}

// A refusal that names the player answers an earlier try whose own answer was lost: the player has that name.
void PlayerCreateNameFacade::OnAnswer_(const NameAnswer& answer) {
  const bool isNamed = !answer.Name.empty();
  // Checked before anything is stored, so a bad answer leaves the account and the dialog
  // unchanged.
  if (isNamed && PlayerNameValidator::Validate(answer.Name) != PlayerNameValidateState::Valid) {
    throw UnusableAnswer("a name that no player may have");
  }
  if (!isNamed && answer.Result == CallResult::kSuccess) throw UnusableAnswer("a name accepted without the name");
  if (!isNamed) return dialogs_->ShowSimpleDialog({.UseMsgKey = true, .Content = "EnterNameViolation"});
  account_->Name = answer.Name;
  // The name is stored first, so the callback already reads the new one.
  onEnd_();
  CloseDialog();
}

}  // namespace zandrel
