// The hub between the lobby and the battle room, and the flag that says which of the two is up.
#pragma once

#include <utility>

#include "engine/base/callback.h"

namespace zandrel {

struct TransitToBattleRoomData;
struct TransitToLobbyRoomData;

class TransitBattleRoomObserver {
 public:
  static constexpr bool kAutoBind = true;

  // The battle room registers these three, the last two only while a battle runs.
  void RegisterOnEnterBattleRoom(Callback<const TransitToBattleRoomData&> action) {
    onEnterBattle_ = std::move(action);
  }
  void RegisterOnPauseEvent(Callback<> action) { onPause_ = std::move(action); }
  void RegisterOnFocusEvent(Callback<> action) { onFocus_ = std::move(action); }
  // Whoever starts a battle says how it comes home.
  void RegisterOnEnterLobbyRoomEvent(Callback<const TransitToLobbyRoomData&> action) {
    onEnterLobby_ = std::move(action);
  }

  void InvokeEnterBattleRoom(const TransitToBattleRoomData& data) { onEnterBattle_(data); }
  void InvokeEnterLobbyRoom(const TransitToLobbyRoomData& data) { onEnterLobby_(data); }
  void InvokeOnPause() { onPause_(); }
  void InvokeOnFocus() { onFocus_(); }

 private:
  Callback<const TransitToBattleRoomData&> onEnterBattle_;
  Callback<const TransitToLobbyRoomData&> onEnterLobby_;
  Callback<> onPause_;
  Callback<> onFocus_;
};

class TransitBattleRoomLocalModel {
 public:
  static constexpr bool kAutoBind = true;

  void SetIsInBattleRoom(bool isInBattleRoom) { isInBattleRoom_ = isInBattleRoom; }
  bool CheckIsInBattleRoom() const { return isInBattleRoom_; }

 private:
  bool isInBattleRoom_ = false;
};

}  // namespace zandrel
