// Tells the player which saved files could not be read and were set aside, in words of what they kept: once the lobby
// is reached, and each found later as soon as nothing else is in front of the player, so that no notice is hidden
// behind another or goes by while the player reads one.
#pragma once

#include <string>
#include <vector>

#include "battle/transit_battle_room_observer.h"
#include "engine/base/callback.h"
#include "framework/inject/inject.h"

namespace zandrel {

class DialogObserver;
class LocalizationTextDefineModel;
class SimpleDialogPresenter;

class SetAsideFilesFacade {
 public:
  // Among the first entry's pop-ups: `next` runs once the player has read it, or at once when nothing was set aside.
  void TellFromEnterGame(Callback<> next);
  // Once the entry's pop-ups are over, which may have set files aside themselves.
  void OnEntryOver() { isEntering_ = false; }
  // A file set aside later is told out of a battle, once the entry's pop-ups are over and no other message is open.
  void OnUpdate();

  // The lines that name the files: what they kept, and each of their names.
  std::string DescribeFiles(const std::vector<std::string>& names) const;

 private:
  void Tell_(Callback<> next);

  Inject<DialogObserver> dialogs_;
  Inject<LocalizationTextDefineModel> texts_;
  Inject<SimpleDialogPresenter> messages_;
  Inject<TransitBattleRoomLocalModel> transit_;
  bool isEntering_ = true;
};

}  // namespace zandrel
