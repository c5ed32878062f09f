// The bindings of arranging a round.
#pragma once

namespace zandrel {

class Kernel;

// The stores and builders of `model/`, which the replay, the panels and the card tutorial read too.
void DeployModelModule(Kernel& kernel);
// The facade, with the table's handlers, presenters and views.
void DeployDeckCardModule(Kernel& kernel);
// The parts of DeployDeckCardModule: the arcanes, the switch of cards, and the rules' panel without its button.
void DeployArcanesModule(Kernel& kernel);
void SwitchPokerModule(Kernel& kernel);
void TutorialPokerRulesModule(Kernel& kernel);

}  // namespace zandrel
