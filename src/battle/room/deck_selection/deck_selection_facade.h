// Drafting before a battle: a hero, the leader and the arcane, each against the clock, and then the wait for the
// opponent.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/widgets/image.h"
#include "framework/inject/inject.h"
#include "framework/time/date_time.h"
#include "framework/time/event_invoker.h"

namespace zandrel {

class DeckSelectionView;
class GameDateTimeRegulator;

enum class DeckSelectionStep { SelectHero, SelectLeader, SelectArcane, WaitOpponent };

struct DeckSelectionOption {
  Sprite Icon;
  Sprite Frame;
  std::string Lv;
  bool IsSelected = false;
};

struct DeckSelectionOffer {
  std::vector<DeckSelectionOption> Heroes;
  std::vector<DeckSelectionOption> Leaders;
  std::vector<DeckSelectionOption> Arcanes;
};

class DeckSelectionFacade {
 public:
  // A step ends with a choice or when its time is up; the leader's also when it is closed.
  void StartFlow(DeckSelectionOffer offer = {});
  // Ends the wait, and with it the flow.
  void OnOpponentReady();
  void OnUpdate(float deltaTime) { eventInvoker_.OnUpdate(deltaTime); }

  // Hears the index of the chosen option.
  void RegisterOnSelected(Callback<DeckSelectionStep, int> action) { onSelected_ = std::move(action); }
  void RegisterOnFlowEnd(Callback<> action) { onFlowEnd_ = std::move(action); }

 private:
  void Open_(DeckSelectionStep step, const std::vector<DeckSelectionOption>& options);
  void CountDown_();
  void EndStep_();

  Inject<DeckSelectionView> view_;
  Inject<GameDateTimeRegulator> clock_;
  EventInvoker eventInvoker_;
  DeckSelectionOffer offer_;
  std::optional<DeckSelectionStep> step_;
  DateTime stepBeginTime_;
  Callback<DeckSelectionStep, int> onSelected_;
  Callback<> onFlowEnd_;
};

}  // namespace zandrel
