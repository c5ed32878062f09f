/*
 * Fills the battle's player panels and damage displays with the values and icons handed in. The
 * only value kept between calls is the rank last shown, which tells a new rank from mere progress
 * within the same one.
 */
#include "battle/hud/panels/player_info_views.h"

#include "framework/text/format.h"
#include "heroes/model/hero_looks.h"

namespace zandrel {

REGISTER_VIEW(SelfPlayerInfoView)
REGISTER_VIEW(OpponentInfoView)
REGISTER_VIEW(BossInfoView)
REGISTER_VIEW(PlayerTotalDamageView)

void PlayerInfoViewBase::Initialize() {
  hp_->Initialize();
  shield_->Initialize();
  mana_->Initialize();
  switches_->SetSwitchPokerCount(0, /*limit=*/1);
  arcaneLock_->SetCount(0);
  switchLock_->SetCount(0);
}

void PlayerInfoViewBase::SetLeaderImage(const Sprite& headIcon) { leaderImage_->SetSprite(RoundHeadIcon(headIcon)); }

void SelfPlayerInfoView::SetArcaneIcon(const Sprite& icon) {
  PlayerInfoViewBase::SetArcaneIcon(icon);
  // The button's copy is optional: without a child of that name, only the panel's own icon
  // changes.
  if (Object* onButton = GetObject().Find("arcane_button_icon")) onButton->Get<Image>()->SetSprite(icon);
}

void RankDamageView::SetTotalDamage(int damage) { totalDamage_->SetText(ToText(damage)); }

void RankDamageView::SetDefaultDamageRank(const Sprite& icon) {
  // Stored directly, so neither the callback nor the animation runs, and a later call with E
  // counts as no change.
  lastDisplayRank_ = DamageRank::E;
  rankIcon_->SetSprite(icon);
  rankBar_->SetFillAmount(0);
}

void RankDamageView::SetDamageRank(DamageRank rank, const Sprite& icon, float progress) {
  if (rank != lastDisplayRank_) {
    // Runs before the icon changes, even when the animator isn't running. A repeated rank skips
    // this block and moves only the bar.
    onAnimStartPlaying_();
    rankIcon_->SetSprite(icon);
    if (animator_->IsRunning()) animator_->Play("Upgrade");
  }
  lastDisplayRank_ = rank;
  rankBar_->SetFillAmount(progress);
}

void PlayerTotalDamageView::SetTotalDamage(int damage) { totalDamage_->SetText(ToText(damage)); }

void PlayerTotalDamageView::SetUpHook_() {
  SetTotalDamage(0);
  Hide();
}

}  // namespace zandrel
