/*
 * Runs one current state at a time and moves between states by transition name. States are held as
 * bare pointers, and adding one gives it a pointer back to the machine, so it can ask for a
 * transition itself. OnUpdate does nothing until SetInitState has chosen a state, while Transit
 * and EnterInitState throw.
 */
#include "framework/tools/state_machine.h"

#include <stdexcept>

#include "engine/base/checked.h"
#include "framework/text/format.h"

namespace zandrel {

void StateMachine::AddState(State& state) {
  if (Contains(states_, &state)) throw std::invalid_argument(Format("state {0} already added.", state.Name()));
  states_.push_back(&state);
  state.stateMachine_ = this;
}

void StateMachine::AddTransition(State& fromState, std::string transName, State& toState) {
  // Only the pair of source state and name must be unique, so several states may use one name for
  // different targets.
  if (FindTarget_(fromState, transName))
    throw std::invalid_argument(Format("Transition {0} already added.", transName));
  transitionMap_.push_back({std::move(transName), &fromState, &toState});
}

void StateMachine::SetUp() {
  for (State* state : states_) state->SetUp();
}

void StateMachine::OnUpdate() {
  if (currentState_) currentState_->OnUpdate();
}

void StateMachine::Transit(std::string_view transName) {
  State& source = GetCurrentState();
  State* target = FindTarget_(source, transName);
  if (!target)
    throw std::invalid_argument(Format("Transit failed! FromState:{0} transitName:{1}", source.Name(), transName));
  // The source leaves while it is still current. The target is current before it enters, so a
  // Transit made inside OnEnter starts from the target.
  source.OnLeave();
  currentState_ = target;
  target->OnEnter();
}

State& StateMachine::GetCurrentState() const {
  if (!currentState_) throw std::invalid_argument("Current State is null, initState not set?");
  return *currentState_;
}

State* StateMachine::FindTarget_(const State& fromState, std::string_view transName) const {
  for (const StateTransition& transition : transitionMap_) {
    if (transition.FromState == &fromState && transition.Name == transName) return transition.ToState;
  }
  return nullptr;
}

}  // namespace zandrel
