// Who is watching the battle: a badge with their number, their names by side, and a spectator's own controls.
#pragma once

#include "app/model/sides_and_rows.h"
#include "engine/animation/animator.h"
#include "framework/inject/inject.h"
#include "framework/time/event_invoker.h"
#include "ui/lists/view_list.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

class BattleRoleTypeParser;
class EnterSpectatingProtocolModel;
class PlayerInfoProtocolModel;

class SpectateCountView : public UIViewBase {
 public:
  // The badge goes away while nobody watches.
  void SetViewCount(int count);
  void EnableSpectateControlView(bool enable) { exit_->SetVisible(enable); }
  void RegisterOnExitButtonClick(Callback<> action) { exit_->RegisterOnClick(std::move(action)); }
  void RegisterOpenDetail(Callback<> action) { detail_->RegisterOnClick(std::move(action)); }

 private:
  void SetUpHook_() override { Hide(); }

  Child<Animator> animator_{this, ""};
  Child<UITextView> count_{this, "count"};
  Child<UIButtonView> detail_{this, "spectators"};
  Child<UIButtonView> exit_{this, "stop_watching"};
};

// One side's spectators: the first few, or all of them on request.
class SpectatorListView : public UIViewBase {
 public:
  void SetNames(const std::vector<std::string>& names);

 private:
  void ShowNames_(const std::vector<std::string>& names, int limit);

  ViewList<UITextView> names_{this, "names", "battle/hud/spectator_name"};
  Child<UIButtonView> showAll_{this, "show_all"};
};

class SpectateDetailView : public UIViewBase {
 public:
  SpectatorListView& List(PlayerType side) const { return lists_[side]; }

 private:
  void SetUpHook_() override;

  Children<SpectatorListView> lists_{this, "side"};
  Child<UIButtonView> close_{this, "close"};
  Child<UIButtonView> outside_{this, "outside"};
};

// Keeps a spectator's hands off the table.
class SpectateControlView : public UIViewBase {
  void SetUpHook_() override { Hide(); }
};

class SpectatorsPresenter {
 public:
  // The badge, for players and spectators alike. Only a spectator gets its exit button.
  void OpenPanel(Callback<> onExit);
  void RefreshPanel();
  void RefreshControls();
  void ClosePanels();
  void OnUpdate(float deltaTime) { eventInvoker_.OnUpdate(deltaTime); }

 private:
  void OpenDetail_();

  Inject<SpectateCountView> badge_;
  Inject<SpectateDetailView> detail_;
  Inject<SpectateControlView> controls_;
  Inject<EnterSpectatingProtocolModel> spectators_;
  Inject<PlayerInfoProtocolModel> playerInfo_;
  Inject<BattleRoleTypeParser> role_;
  EventInvoker eventInvoker_;
};

}  // namespace zandrel
