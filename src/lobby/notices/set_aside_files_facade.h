// Tells the player which saved files could not be read and were set aside, in words of what they kept: once the lobby
// is reached, and as soon as the lobby finds another.
#pragma once

#include <string>
#include <vector>

#include "engine/base/callback.h"
#include "framework/inject/inject.h"

namespace zandrel {

class DialogObserver;
class LocalizationTextDefineModel;

class SetAsideFilesFacade {
 public:
  // Among the first entry's pop-ups: `next` runs once the player has read it, or at once when nothing was set aside.
  void TellFromEnterGame(Callback<> next);
  // Once the first entry has told, a file set aside later is told at once, without stopping the player.
  void OnUpdate();

  // The lines that name the files: what each kept, and its name.
  std::string DescribeFiles(const std::vector<std::string>& names) const;

 private:
  Inject<DialogObserver> dialogs_;
  Inject<LocalizationTextDefineModel> texts_;
  bool hasTold_ = false;
};

}  // namespace zandrel
