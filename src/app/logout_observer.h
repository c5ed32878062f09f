// Lets the game clock learn from the player settings whether the player is being sent back to the login.
#pragma once

#include <functional>
#include <utility>

namespace zandrel {

class LogoutObserver {
 public:
  void RegisterCheckReLoginEvent(std::function<bool()> check) { checkReLogin_ = std::move(check); }
  // True when the server has asked for a new login; the check has then opened the dialog that leads there.
  bool CheckReLogin() const { return checkReLogin_ && checkReLogin_(); }

 private:
  std::function<bool()> checkReLogin_;
};

}  // namespace zandrel
