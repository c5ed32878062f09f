/*
 * Lays a player's buff icons out in one line and plays their idle and cleanse animations. Icons
 * are built on first use, kept by type and afterwards only shown, hidden or moved. The strip
 * doesn't remember slots: the caller passes slot and count each time, and when the count changes
 * it has to show all icons again to space them evenly.
 */
#include "battle/hud/buffs/player_buff_views.h"

#include <algorithm>

#include "battle/model/rules/hero_slot_rules.h"

namespace zandrel {

REGISTER_VIEW(PlayerBuffView)
REGISTER_VIEW(DeBuffWardView)
REGISTER_VIEW(RemainCurseView)

void BuffIconView::SetLook(const Sprite& icon, bool isAura) {
  icon_->SetSprite(icon);
  aura_->SetActive(isAura);
}

void BuffIconView::PlayCleanAnim() {
  if (animator_->IsRunning()) animator_->Play("Clean");
}

namespace {

constexpr float kIconTarget = 64;

}  // namespace

// A strip keeps to one line, so that it never covers the rows: once its icons would run past its span they stand
// closer, each target as wide as its step.
float PlayerBuffView::LineStep_(int count) const {
  const Fields layout = Fields::Of(GetObject());
  const float gap = layout.Float("gap");
  if (count <= 1) return gap;
  // A strip of n icons has n - 1 steps. With a gap of 60 and a span of 200, four icons keep 60,
  // while five close up to 50. The check above avoids dividing by zero.
  return std::min(gap, layout.Float("span") / static_cast<float>(count - 1));
}

Vec2 PlayerBuffView::GetSlotPosition(int slot, int count) const {
  const Fields layout = Fields::Of(GetObject());
  const Vec2 origin = layout.Pair("origin");
  return {origin.x + static_cast<float>(std::max(slot, 0)) * LineStep_(count), origin.y};
}

void PlayerBuffView::ShowBuff(BuffType type, int slot, int count) {
  BuffIconView& icon = Icon_(type);
  icon.GetRect().SetLocalPosition(GetSlotPosition(slot, count));
  // At a step of 50 the target shrinks from 64 to 50, so that it doesn't reach into its
  // neighbour's.
  icon.GetRect().SetWidth(std::min(kIconTarget, LineStep_(count)));
  icon.Show();
  icon.PlayIdleAnim();
}

void PlayerBuffView::HideBuff(BuffType type) {
  // Icon_ would build a missing icon, so the check keeps hiding from creating one.
  if (icons_.contains(type)) Icon_(type).Hide();
}

void PlayerBuffView::HideAllBuff() {
  for (const auto& [type, icon] : icons_) icon->Hide();
}

void PlayerBuffView::PlayCleanAnim(BuffType type) {
  if (icons_.contains(type)) Icon_(type).PlayCleanAnim();
}

BuffIconView& PlayerBuffView::Icon_(BuffType type) {
  if (const auto found = icons_.find(type); found != icons_.end()) return *found->second;
  auto& icon = BuildView<BuffIconView>("battle/hud/buff_icon", GetObject());
  icon.GetObject().SetName(Format("{0}BuffIconView", type));
  // Icon and aura depend on the type alone, so they are set once, when the icon is built.
  icon.SetLook(sprites_->GetIcon(type), AuraParseTool::BuffIsAura(type));
  // Reads onClick_ at the moment of the click, so a handler registered later also serves icons
  // that already exist.
  icon.RegisterOnClick([this, type] { onClick_(type); });
  icons_.emplace(type, icon);
  return icon;
}

void DeBuffWardView::PlayWorkAnim() {
  if (animator_->IsRunning()) animator_->SetTrigger("Work");
}

}  // namespace zandrel
