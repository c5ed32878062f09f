// The arcane's button on the player's panel, and the checks before a launch. The server decides what comes of it.
#pragma once

#include <string_view>

#include "battle/deploy/arcanes/used_arcanes.h"
#include "battle/link/send_commands.h"
#include "ui/widgets/button_view.h"

namespace zandrel {

class ArcaneParser;
class BattleRoleTypeParser;
class DeployTimePresenter;
class OpponentArcaneEffectPresenter;
class PopUpMessagePresenter;
class SelfArcaneEffectPresenter;
class SelfDeployFinishedStateModel;

// Two buttons in one place: one launches the arcane, the other tells why it cannot be launched.
class ArcaneButtonView : public UIViewBase {
 public:
  void SetOpen(bool isOpen);
  void SetAllButtonEnabled(bool isEnabled);
  void RegisterOnClickUsedArcane(Callback<> action) { use_->RegisterOnClick(std::move(action)); }
  void RegisterOnClickCanNotUseArcaneButton(Callback<> action) { cannotUse_->RegisterOnClick(std::move(action)); }

 private:
  void SetUpHook_() override { SetOpen(false); }

  Child<UIButtonView> use_{this, "use_arcane"};
  Child<UIButtonView> cannotUse_{this, "cannot_use_arcane"};
};

class ArcaneButtonPresenter {
 public:
  void RefreshButtonActive();
  void OpenButton() { view_->SetOpen(true); }
  void CloseButton() { view_->SetOpen(false); }
  void SetAllButtonEnable() { view_->SetAllButtonEnabled(true); }
  void SetAllButtonDisable() { view_->SetAllButtonEnabled(false); }
  bool IsArcanePassive() const;

  void RegisterOnClickArcaneButtonEvent(Callback<> action) { view_->RegisterOnClickUsedArcane(std::move(action)); }
  void RegisterOnClickCanNotUseArcaneButton(Callback<> action) {
    view_->RegisterOnClickCanNotUseArcaneButton(std::move(action));
  }

 private:
  Inject<ArcaneButtonView> view_;
  Inject<ArcaneParser> arcanes_;
  Inject<PlayerInfoProtocolModel> playerInfo_;
};

class ArcaneLaunchButtonHandler {
 public:
  void SetUp();
  void Initialize();
  // Offers the arcane if it can still be used in this round, also after a reconnection.
  void StartDeployFlow();
  void CloseDeployFlowEndUI();
  void ForceQuit();

 private:
  // Both give a text key; the first is empty when nothing speaks against a launch.
  std::string_view ObjectionToLaunch_() const;
  std::string_view ReasonForClosedButton_() const;
  void OnClickArcaneButton_();

  Inject<ArcaneButtonPresenter> button_;
  Inject<SelfArcaneEffectPresenter> selfEffect_;
  Inject<OpponentArcaneEffectPresenter> opponentEffect_;
  Inject<PopUpMessagePresenter> toast_;
  Inject<DeployTimePresenter> countdown_;
  Inject<PlayerInfoProtocolModel> playerInfo_;
  Inject<ArcaneDisplayedUsingLocalModel> displayed_;
  Inject<UsedArcaneParser> used_;
  Inject<SelfDeployFinishedStateModel> finished_;
  Inject<BattleRoleTypeParser> role_;
  Inject<UsePokerSkillSendCmd> launch_;
};

}  // namespace zandrel
