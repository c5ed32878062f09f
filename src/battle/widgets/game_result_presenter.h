// Shows the result panel at the end of a battle, and opens its exit once the server has closed the room. The
// developer's auto battle presses that exit too.
#pragma once

#include "battle/room/ending/end_battle_game_facade.h"
#include "framework/inject/inject.h"
#include "net/protocols/common/battle_kinds.h"

namespace zandrel {

class GameResultView;
class GameSoundPlayer;
struct GameResultDisplayData;

class GameResultPresenter {
 public:
  // Hides the panel and forgets the last battle.
  void Initialize();
  void SetResultData(const GameResultDisplayData& data);
  void Show(Callback<> onClickExit);
  void OnExitButtonClick() { onClickExit_(); }
  void Hide();
  void OnUpdate(float deltaTime) { roomClose_.OnUpdate(deltaTime); }

 private:
  Inject<GameResultView> view_;
  Inject<GameSoundPlayer> sounds_;
  BattleRoomCloseLoopingChecker roomClose_;
  Callback<> onClickExit_;
  BattleResultType result_ = BattleResultType::NoResult;
};

}  // namespace zandrel
