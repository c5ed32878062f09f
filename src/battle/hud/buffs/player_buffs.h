// Keeps each side's strip of buff icons in step with the battle. Others reach it through BuffObserver.
#pragma once

#include <span>
#include <vector>

#include "app/model/sides_and_rows.h"
#include "battle/model/effect_kinds.h"
#include "battle/replay/services/auras.h"
#include "battle/replay/services/buff_observer.h"
#include "framework/inject/inject.h"
#include "framework/time/event_invoker.h"

namespace zandrel {

// Forward declarations are enough here, because these types appear only behind references, as
// template arguments or in a return type. A source file that calls GetActiveBuffs or HandHeroes_
// must see the full HeroSlot, since std::span and std::vector need its size.
class ActiveBuffViewPoolFactory;
class BattleMainStateModel;
class DeBuffWardView;
class DeployOnHandHeroParser;
class DeployStatusAtkBuffLocalModel;
class GameSoundPlayer;
class PlayerBuffView;
class PlayerInfoProtocolModel;
class RemainCurseView;
class RoundBattleResultProtocolModel;
struct DeployingAtkBuffData;
struct HeroSlot;
struct PlayerInfoData;

// In the order in which they join the strip. Only the heroes still in the hand give auras.
std::vector<BuffType> GetActiveBuffs(const PlayerInfoData& player, const DeployingAtkBuffData& attack,
                                     std::span<const HeroSlot> handHeroes);

class PlayerBuffPresenter {
 public:
  PlayerBuffPresenter(PlayerType side, PlayerBuffView& strip, DeBuffWardView& ward, RemainCurseView& curse);

  void UpdateBuffFromServer();
  void CleanseBuff(bool isPositiveBuff);
  void PlayGetBuffAnim(BuffType type, float value);
  // Takes the value before the type, the reverse of PlayGetBuffAnim.
  void PlayActiveBuffAnim(float value, BuffType type);
  void PlayDeBuffWardWorkAnim();
  void EnableAuraRelatedBuff(BuffType type, bool enable);
  void Hide();
  // Timed steps booked with eventInvoker_ come due as this passes the time on to it.
  void OnUpdate(float deltaTime) { eventInvoker_.OnUpdate(deltaTime); }
  void RegisterOnBuffButtonClick(Callback<BuffType> action);

 private:
  std::vector<HeroSlot> HandHeroes_() const;
  void Record_(BuffType type);
  // Test for -1 before using the result as an index into buffRecorder_, whose subscript isn't
  // checked.
  int SlotOf_(BuffType type) const;  // -1 if it isn't recorded.
  void ShowRecorded_();
  void HideUnlessRegained_(BuffType type);

  Inject<PlayerInfoProtocolModel> playerInfo_;
  Inject<DeployStatusAtkBuffLocalModel> attackBuffs_;
  Inject<BattleMainStateModel> state_;
  Inject<RoundBattleResultProtocolModel> result_;
  Inject<ActiveBuffViewPoolFactory> popUps_;
  Inject<GameSoundPlayer> sounds_;
  Inject<DeployOnHandHeroParser> hand_;
  PlayerType side_;
  Handle<PlayerBuffView> strip_;
  Handle<DeBuffWardView> ward_;
  Handle<RemainCurseView> curse_;
  std::vector<BuffType> buffRecorder_;  // By slot.
  EventInvoker eventInvoker_;
};

class PlayerBuffGroup {
 public:
  // PlayerBuffPresenter has no default constructor, so both sides must be built in the initializer
  // list, with their views at hand.
  PlayerBuffGroup();

  // Connects the strips to BuffObserver, both ways.
  void Initialize();
  void EnableAuraRelatedBuff(PlayerType side, BuffType type, bool enable);

 private:
  // Tests for Self alone, so any other value of PlayerType reaches the opponent's strip.
  PlayerBuffPresenter& Of_(PlayerType side) { return side == PlayerType::Self ? self_ : opponent_; }
  void PlayAuraActiveAnim_(PlayerType side, AuraType aura);

  Inject<BuffObserver> observer_;
  Inject<AuraRecorder> auras_;
  // Declared after the injected members, so both presenters are built after them and destroyed
  // before them.
  PlayerBuffPresenter self_;
  PlayerBuffPresenter opponent_;
};

}  // namespace zandrel
