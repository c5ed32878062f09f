// A state machine whose transitions have names. Misuse throws std::invalid_argument and changes nothing.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zandrel {

class StateMachine;

class State {
 public:
  explicit State(std::string name) : name_(std::move(name)) {}
  virtual ~State() = default;

  const std::string& Name() const { return name_; }

  virtual void SetUp() {}
  virtual void OnEnter() = 0;
  virtual void OnUpdate() = 0;
  virtual void OnLeave() = 0;

 protected:
  StateMachine* stateMachine_ = nullptr;  // Set when the state is added.

 private:
  friend class StateMachine;
  std::string name_;
};

// The states belong to the machine's owner and must live as long as the machine.
class StateMachine {
 public:
  void AddState(State& state);
  void AddTransition(State& fromState, std::string transName, State& toState);
  void SetUp();

  void SetInitState(State& initState) { currentState_ = &initState; }
  void EnterInitState() { GetCurrentState().OnEnter(); }
  void OnUpdate();
  void Transit(std::string_view transName);
  State& GetCurrentState() const;

 private:
  struct StateTransition {
    std::string Name;
    State* FromState;
    State* ToState;
  };

  State* FindTarget_(const State& fromState, std::string_view transName) const;

  std::vector<State*> states_;
  std::vector<StateTransition> transitionMap_;
  State* currentState_ = nullptr;
};

}  // namespace zandrel
