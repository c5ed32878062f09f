// A chain that the player can't do without, such as a scene's loading: a failed request doesn't end it for good.
#pragma once

#include <vector>

#include "net/lanes.h"

namespace zandrel {

// Nothing is retried by itself. When the player confirms the connection panel, a step sends its failed read again, and
// goes on from there; a step whose write failed ends, since the server may have done it, and so does a claim whatever
// failed. A step's requests are those that it sends as it starts, and those that their answers lead to. Each owner
// keeps its own chain, as a plain field.
class ResumableChain {
 public:
  struct Step {
    Callback<Callback<>> Start;  // Calls its argument when it has ended.
    bool IsSkippedOnFailure = false;
  };

  static Step Read(Callback<Callback<>> start) { return {std::move(start)}; }
  static Step Claim(Callback<Callback<>> start) { return {std::move(start), true}; }
  // Ends at once, without waiting for anything that it sends.
  static Step Do(Callback<> action);

  // Abandons a run that is still under way.
  void Run(std::vector<Step> steps, Callback<> onEnd = {});

 private:
  void StartStep_(std::size_t index);

  Inject<ProtocolLanes> lanes_;
  std::vector<Step> steps_;
  Callback<> onEnd_;
  int turn_ = 0;  // Counts the steps started, so that one that is over can't act.
};

}  // namespace zandrel
