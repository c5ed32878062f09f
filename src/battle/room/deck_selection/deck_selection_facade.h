// Drafting before a battle: a hero, the leader and the arcane, each against the clock, and then the wait for the
// opponent. No mode drafts yet, so no scene carries DeckSelectionModule.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/widgets/image.h"
#include "framework/inject/inject.h"
#include "framework/time/date_time.h"
#include "framework/time/event_invoker.h"
#include "ui/lists/view_list.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

class GameDateTimeRegulator;
class Kernel;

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

class DeckSelectionOptionView : public UIViewBase {
 public:
  void SetData(const DeckSelectionOption& option, Callback<> onSelect);

 private:
  Child<Image> icon_{this, "icon"};
  Child<Image> frame_{this, "frame"};
  Child<UITextView> level_{this, "level"};
  Child<Object> selected_{this, "selected"};
  Child<UIButtonView> select_{this, "select"};
};

// The panel of every step.
class DeckSelectionView : public UIViewBase {
 public:
  void Open(DeckSelectionStep step, const std::vector<DeckSelectionOption>& options, const Callback<int>& onSelect);
  void UpdateRemainTime(int seconds) { remainTime_->SetText(std::to_string(seconds)); }
  void RegisterOnClosePanelButtonClick(Callback<> action) { close_->RegisterOnClick(std::move(action)); }

 private:
  void SetUpHook_() override { Hide(); }

  Child<UITextView> title_{this, "title"};
  Child<UITextView> remainTime_{this, "remain_time"};
  Child<UIButtonView> close_{this, "close"};
  ViewList<DeckSelectionOptionView> options_{this, "options", "battle/room/deck_selection_option"};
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

// The scene places the DeckSelectionView.
void DeckSelectionModule(Kernel& kernel);

}  // namespace zandrel
