// Reports when the game leaves the foreground and when it returns, once the player's data has been loaded.
#pragma once

#include "engine/app/app.h"
#include "engine/base/callback.h"
#include "engine/base/handle.h"

namespace zandrel {

class ApplicationFocusFacade : public Trackable {
 public:
  static constexpr bool kAutoBind = true;

  void SetUp() {
    App::Current().AddPauseListener(*this, [this](bool isPaused) {
      if (isLoginFinished_) (isPaused ? onPause_ : onFocus_)();
    });
  }

  void RegisterOnFocusEvent(Callback<> action) { onFocus_ = std::move(action); }
  void RegisterOnPauseEvent(Callback<> action) { onPause_ = std::move(action); }
  void LoginFinish() { isLoginFinished_ = true; }

 private:
  Callback<> onFocus_;
  Callback<> onPause_;
  bool isLoginFinished_ = false;
};

}  // namespace zandrel
