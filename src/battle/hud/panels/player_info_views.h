// The panels at the top and the bottom of the battle: the player's, the opponent's, and a boss's in its place.
#pragma once

#include "battle/hud/panels/panel_gauges.h"
#include "battle/model/damage_rank.h"
#include "engine/widgets/image.h"
#include "ui/widgets/button_view.h"

namespace zandrel {

// The common part of the three player panels. It holds widgets and passes values on to them, but
// decides nothing: which numbers appear, and when the dying effect starts or ends, is up to the
// caller.
class PlayerInfoViewBase : public UIViewBase {
 public:
  // Empties every gauge.
  void Initialize();

  virtual void SetPlayerName(std::string_view name) { nameText_->SetLiteralText(name); }
  // Virtual because the player's own panel puts the same icon in a second place.
  virtual void SetArcaneIcon(const Sprite& icon) { pokerSkillIcon_->SetSprite(icon); }
  void SetLeaderImage(const Sprite& headIcon);

  // The gauges themselves are handed out, so callers change them directly and the panel keeps no
  // copy of their values.
  BarView& Hp() const { return *hp_; }
  BarView& Shield() const { return *shield_; }
  PokerManaBarView& Mana() const { return *mana_; }
  NormalSkillAmountView& Switches() const { return *switches_; }
  LockCountView& ArcaneLock() const { return *arcaneLock_; }
  LockCountView& SwitchPokerLock() const { return *switchLock_; }

  // This trigger and Idle go to the life animator, the next three to the body's, so a hit can be
  // played without touching the dying effect.
  void PlayHpAlmostDieAnim() { hpAnimator_->SetTrigger("AlmostDie"); }
  void PlayHpIdleAnim() { hpAnimator_->SetTrigger("Idle"); }
  void GetHurt() { animator_->SetTrigger("GetHurt"); }
  void PlayDieAnim() { animator_->SetTrigger("Die"); }
  void PlayDieOverAnim() { animator_->SetTrigger("DieOver"); }

  void SetBloodMutationEfxActive(bool active) { bloodMutation_->GetObject().SetActive(active); }
  void SetFortifiedShieldEfxActive(bool active) { fortifiedShield_->SetActive(active); }

  void RegisterOnClickStrengthenDetailBtn(Callback<> action) { strengthenDetail_->RegisterOnClick(std::move(action)); }

 private:
  // Stays hidden after set-up until something shows it.
  void SetUpHook_() override { Hide(); }

  Child<Animator> animator_{this, "body"};
  // Looks up the same child name as hp_, so renaming "life" in the template affects both the
  // animator and the bar.
  Child<Animator> hpAnimator_{this, "life"};
  Child<Animator> bloodMutation_{this, "blood_mutation"};
  Child<Object> fortifiedShield_{this, "fortified_shield"};
  Child<Image> leaderImage_{this, "leader"};
  Child<UITextView> nameText_{this, "name"};
  Child<Image> pokerSkillIcon_{this, "arcane_icon"};
  Child<BarView> hp_{this, "life"};
  Child<BarView> shield_{this, "shield"};
  Child<PokerManaBarView> mana_{this, "mana"};
  Child<NormalSkillAmountView> switches_{this, "switches"};
  Child<LockCountView> arcaneLock_{this, "arcane_lock"};
  Child<LockCountView> switchLock_{this, "switch_lock"};
  Child<UIButtonView> strengthenDetail_{this, "strengthen"};
};

// Differs from the base only in its arcane icon, which also goes on the button.
class SelfPlayerInfoView : public PlayerInfoViewBase {
 public:
  void SetArcaneIcon(const Sprite& icon) override;
};

class OpponentInfoView : public PlayerInfoViewBase {};

// The damage done to a boss, its rating, and the way to the next one.
class RankDamageView : public UIViewBase {
 public:
  void SetTotalDamage(int damage);
  void SetDefaultDamageRank(const Sprite& icon);
  void SetDamageRank(DamageRank rank, const Sprite& icon, float progress);
  // Lets a caller wait until the upgrade animation is over; the view itself doesn't report its
  // end.
  float GetDamageRankChangeAnimLength() const { return animator_->ClipLength("Upgrade"); }
  // Holds one callback: registering again replaces the earlier one.
  void RegisterOnAnimStartPlayingEvent(Callback<> action) { onAnimStartPlaying_ = std::move(action); }

 private:
  Child<UITextView> totalDamage_{this, "label"};
  Child<Image> rankIcon_{this, "rank"};
  Child<Box> rankBar_{this, "fill"};
  Child<Animator> animator_{this, ""};
  // Compared with each new rank to find a change. It starts at E, so a first SetDamageRank with E
  // sets no icon; SetDefaultDamageRank is what provides that one.
  DamageRank lastDisplayRank_ = DamageRank::E;
  // Called by SetDamageRank on a change of rank, in either direction.
  Callback<> onAnimStartPlaying_;
};

// An ordinary player panel with a damage rating and a button for the hand's heroes added, so code
// written for the base works on it too.
class BossInfoView : public PlayerInfoViewBase {
 public:
  RankDamageView& RankDamage() const { return *rankDamage_; }
  void RegisterOnClickHandHeroButton(Callback<> action) { handHeroes_->RegisterOnClick(std::move(action)); }

 private:
  Child<RankDamageView> rankDamage_{this, "rank_damage"};
  Child<UIButtonView> handHeroes_{this, "hand_heroes"};
};

class PlayerTotalDamageView : public UIViewBase {
 public:
  void SetTotalDamage(int damage);

 private:
  // Puts the number at 0 as well as hiding the panel, so no placeholder text shows when it first
  // opens.
  void SetUpHook_() override;

  Child<UITextView> totalDamage_{this, "label"};
};

}  // namespace zandrel
