// Who last played on this device, and whether they logged out.
#pragma once

#include <string>

#include "framework/files/txt_model.h"
#include "framework/records/record.h"

namespace zandrel {

// Keeps the last player's id and a logout flag in one small file, which the model below reads anew
// through Load for each question. The two setters each change one field through Update and leave
// the other as it was.
struct LoginStateData {
  std::string PlayerID = "empty";
  bool IsLogout = true;
  RECORD(PlayerID, IsLogout)
};

class LoginStateTxtModel : public TxtModel<LoginStateData> {
 public:
  LoginStateTxtModel() : TxtModel("LoginState.txt", FileForm::Bare) {}

  std::string GetPlayerId() const { return Load().PlayerID; }
  bool IsPlayerIdEmpty() const {
    const std::string id = GetPlayerId();
    // Three spellings mean that nobody is recorded: no text, the default "empty", and "-1".
    return id.empty() || id == "empty" || id == "-1";
  }
  bool IsLogout() const { return Load().IsLogout; }

  void RecordPlayerId(const std::string& id) const {
    Update([&](LoginStateData& state) { state.PlayerID = id; });
  }
  void SwitchPlayerLoginState(bool isLogout) const {
    Update([&](LoginStateData& state) { state.IsLogout = isLogout; });
  }
};

}  // namespace zandrel
