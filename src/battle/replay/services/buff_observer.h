// The hub between the phases, which tell what happens to a player's buffs, and the panels that show them.
#pragma once

#include "app/model/sides_and_rows.h"
#include "battle/model/effect_kinds.h"
#include "engine/base/callback.h"

namespace zandrel {

// Each event has one callback, set by its Register method and called directly by the method that
// announces it. Nothing is queued or remembered, so whoever registers late misses what was
// announced before, and the announcer carries on after the callback has returned. Announcing is
// const and registering is not, so a const observer can announce but can't change who listens.
class BuffObserver {
 public:
  void OnBuffButtonClick(PlayerType player, BuffType type) const { onBuffButtonClick_(player, type); }
  void UpdateBuffFromServer(PlayerType player) const { onUpdateBuffFromServer_(player); }
  void CleanseBuff(PlayerType player, bool isPositiveBuff) const { onCleanseBuff_(player, isPositiveBuff); }
  void PlayGetBuffAnim(PlayerType player, BuffType type, float value) const { onPlayGetBuffAnim_(player, type, value); }
  // Value comes before type here, the reverse of PlayGetBuffAnim, and the registered callback
  // takes them in this order too.
  void PlayActiveBuffAnim(PlayerType player, float value, BuffType type) const {
    onPlayActiveBuffAnim_(player, value, type);
  }
  void PlayDeBuffWardWorkAnim(PlayerType player) const { onPlayDeBuffWardWorkAnim_(player); }
  void PlayActiveAuraAnim(PlayerType player, AuraType type) const { onPlayActiveAuraAnim_(player, type); }
  void ClosePanel() const { onClosePanel_(); }
  // The observer keeps no time itself and passes on the step it is given.
  void OnUpdate(float deltaTime) const { onUpdate_(deltaTime); }

  // Each replaces the one before.
  void RegisterOnBuffButtonClick(Callback<PlayerType, BuffType> action) { onBuffButtonClick_ = std::move(action); }
  void RegisterOnUpdateBuffFromServer(Callback<PlayerType> action) { onUpdateBuffFromServer_ = std::move(action); }
  void RegisterOnCleanseBuff(Callback<PlayerType, bool> action) { onCleanseBuff_ = std::move(action); }
  void RegisterOnPlayGetBuffAnim(Callback<PlayerType, BuffType, float> action) {
    onPlayGetBuffAnim_ = std::move(action);
  }
  void RegisterOnPlayActiveBuffAnim(Callback<PlayerType, float, BuffType> action) {
    onPlayActiveBuffAnim_ = std::move(action);
  }
  void RegisterOnPlayDeBuffWardWorkAnim(Callback<PlayerType> action) { onPlayDeBuffWardWorkAnim_ = std::move(action); }
  void RegisterOnPlayActiveAuraAnim(Callback<PlayerType, AuraType> action) {
    onPlayActiveAuraAnim_ = std::move(action);
  }
  void RegisterOnClosePanel(Callback<> action) { onClosePanel_ = std::move(action); }
  void RegisterOnUpdate(Callback<float> action) { onUpdate_ = std::move(action); }

 private:
  // A callback's parameters have to fit the call in its announcing method, in order as well as in
  // type.
  Callback<PlayerType, BuffType> onBuffButtonClick_;
  Callback<PlayerType> onUpdateBuffFromServer_;
  Callback<PlayerType, bool> onCleanseBuff_;
  Callback<PlayerType, BuffType, float> onPlayGetBuffAnim_;
  Callback<PlayerType, float, BuffType> onPlayActiveBuffAnim_;
  Callback<PlayerType> onPlayDeBuffWardWorkAnim_;
  Callback<PlayerType, AuraType> onPlayActiveAuraAnim_;
  Callback<> onClosePanel_;
  Callback<float> onUpdate_;
};

}  // namespace zandrel
