// A skill that a hero passes on waits as a badge beside its row, and flies to the next row's hero when that row starts.
#pragma once

#include "battle/model/view_tags.h"
#include "battle/replay/skills/relay_kinds.h"
#include "battle/result/skill_handler_base.h"
#include "engine/animation/animator.h"
#include "framework/inject/inject.h"
#include "framework/time/event_invoker.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

class CompareCardPresenter;
class GameSoundPlayer;
class GeneralAttackGroup;
class PlayerBattleResultInfoTweenGroup;

class RelaySkillView : public UIViewBase {
 public:
  // Written as the template's field `factor` says; kinds without one show none.
  void SetFactor(float factor);
  void PlayShowAnim() { animator_->Play("Show"); }
  // Returns the seconds that it takes.
  float PlayGiveToNextAnim();

 private:
  void SetUpHook_() override { Hide(); }

  Child<Animator> animator_{this, ""};
  Child<UITextView> factorText_{this, "factor"};
};

// One player's badges.
class RelaySkillsView : public UIViewBase {
 public:
  RelaySkillView& Of(AppendSkillEffectType kind) const { return badges_[kind]; }
  void HideAll();

 private:
  Children<RelaySkillView> badges_{this, "relay"};
};

class RelaySkillHandler : public SkillHandlerBase {
 public:
  void Initialize() override { Hide(); }
  void ForceQuit() override { Hide(); }
  void OnUpdate(float deltaTime) { eventInvoker_.OnUpdate(deltaTime); }

  // Shows what this row passes on.
  void DisplayRelaySkill();
  // Lands what this row receives.
  void StartRelaySkill();
  void Hide();

 private:
  RelaySkillsView& Badges_(PlayerType player) const { return player == PlayerType::Self ? *self_ : *opponent_; }
  void HandOver_(PlayerType player, const Callback<>& done);
  void Arrive_(PlayerType player, AppendSkillEffectType kind, const Callback<>& done);

  Inject<RelaySkillsView, SelfView_Tag> self_;
  Inject<RelaySkillsView, OpponentView_Tag> opponent_;
  Inject<PlayerBattleResultInfoTweenGroup> tweens_;
  Inject<CompareCardPresenter> compare_;
  Inject<GeneralAttackGroup> heroes_;
  Inject<GameSoundPlayer> sounds_;
  EventInvoker eventInvoker_;
};

}  // namespace zandrel
