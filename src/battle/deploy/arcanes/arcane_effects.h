// What is seen and heard when an arcane goes off, while arranging or during the replay.
#pragma once

#include "boosts/widgets/boost_views.h"
#include "engine/animation/animator.h"
#include "framework/inject/inject.h"
#include "framework/time/event_invoker.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

class ArcaneParser;
class EnterBattleDefineModel;
class GameSoundPlayer;
class LocalizationTextDefineModel;
class PlayerInfoProtocolModel;
enum class ArcaneActiveType;

// The banner across the table.
class SelfInitiativeArcaneEffectView : public UIViewBase {
 public:
  void SetActiveArcane(std::string_view caption) { caption_->SetText(caption); }
  void SetArcane(const ArcaneDefine& arcane);

 private:
  void SetUpHook_() override { Hide(); }

  Child<UITextView> caption_{this, "caption"};
  Child<UITextView> name_{this, "name"};
  Child<ArcaneIconView> icon_{this, "arcane"};
};

// The light around the arcane on a player's panel. It ignores every call while that is hidden.
class ArcaneGlowView : public UIViewBase {
 public:
  void OpenEffect(ArcaneActiveType type);
  void CloseEffect() { Play_("Idle"); }

 private:
  void Play_(std::string_view state);

  Child<Animator> animator_{this, ""};
};

class SelfPassiveArcaneEffectView : public ArcaneGlowView {};
class OpponentArcaneEffectView : public ArcaneGlowView {};
class BossArcaneEffectView : public ArcaneGlowView {};

class SelfArcaneEffectPresenter {
 public:
  // A passive arcane stays lit until it is closed, and never calls back.
  void PlayLaunchEffect(Callback<> onEnd = {});
  void ClosePassiveEffect() { passiveView_->CloseEffect(); }
  void ForceQuit();
  void OnUpdate(float deltaTime) { eventInvoker_.OnUpdate(deltaTime); }

 private:
  void OnEffectEnd_();

  Inject<SelfInitiativeArcaneEffectView> initiativeView_;
  Inject<SelfPassiveArcaneEffectView> passiveView_;
  Inject<ArcaneParser> arcanes_;
  Inject<PlayerInfoProtocolModel> playerInfo_;
  Inject<LocalizationTextDefineModel> texts_;
  Inject<GameSoundPlayer> sounds_;
  EventInvoker eventInvoker_;
  Callback<> onEffectEnd_;
};

class OpponentArcaneEffectPresenter {
 public:
  void PlayLaunchEffect();
  void CloseEffect() { View_().CloseEffect(); }

 private:
  ArcaneGlowView& View_() const;

  Inject<OpponentArcaneEffectView> opponentView_;
  Inject<BossArcaneEffectView> bossView_;
  Inject<ArcaneParser> arcanes_;
  Inject<PlayerInfoProtocolModel> playerInfo_;
  Inject<EnterBattleDefineModel> entry_;
  Inject<GameSoundPlayer> sounds_;
};

}  // namespace zandrel
