// Shows what an arcane or a mastery talent does to life, shield, mana or attack while the cards are arranged.
#pragma once

#include "battle/link/recv_commands.h"
#include "battle/replay/services/buff_observer.h"
#include "framework/inject/inject.h"
#include "framework/time/event_invoker.h"

namespace zandrel {

class BuffNumberViewPoolFactory;
class GameSoundPlayer;
class PlayerInfoGroup;

class DeployingAtkChangeHandler {
 public:
  // The player's own heroes show their new attack. The opponent's are not on screen, and only get the icon.
  void ChangeAtk(PlayerType side, float multi);
  void PlayBuffIcon(PlayerType side, float multi);
  void OnUpdate(float deltaTime);
  void RegisterOnHeroNeedChangeAtkEvent(Callback<float> action) { onHeroNeedChangeAtk_ = std::move(action); }

 private:
  Inject<BuffObserver> buffs_;
  Inject<BattleMainStateModel> state_;
  Callback<float> onHeroNeedChangeAtk_;
};

class DeployingLiveChangeHandler {
 public:
  void SetUp();
  // Starts that side's running change afresh, and leaves the other side's alone.
  void StartLiveChange(const DeployingLifeTweeningData& data);
  void ForceQuit();
  void OnUpdate(float deltaTime);

 private:
  void PlayBuffNumbers_(const DeployingLifeTweeningData& data);

  Inject<DeployingLifeTweeningInfoLocalModel> values_;
  Inject<PlayerInfoGroup> panels_;
  Inject<BuffNumberViewPoolFactory> numbers_;
  Inject<GameSoundPlayer> sounds_;
  PerPlayer<EventInvoker> eventInvokers_;
};

class SwitchCardMasteryEffectHandler {
 public:
  void SetUp();

 private:
  Inject<SwitchCardMasteryEffectRecvCmd> effects_;
  Inject<DeployingLiveChangeHandler> life_;
  Inject<DeployingAtkChangeHandler> attack_;
};

}  // namespace zandrel
