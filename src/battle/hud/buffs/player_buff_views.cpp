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

Vec2 PlayerBuffView::GetSlotPosition(int slot) const {
  const Fields layout = Fields::Of(GetObject());
  const int perRow = layout.Int("perRow");
  const Vec2 origin = layout.Pair("origin");
  const Vec2 gap = layout.Pair("gap");
  slot = std::max(slot, 0);
  const int row = perRow > 0 ? slot / perRow : 0;
  return {origin.x + (slot - row * perRow) * gap.x, origin.y + row * gap.y};
}

void PlayerBuffView::ShowBuff(BuffType type, int slot) {
  BuffIconView& icon = Icon_(type);
  icon.GetRect().SetLocalPosition(GetSlotPosition(slot));
  icon.Show();
  icon.PlayIdleAnim();
}

void PlayerBuffView::HideBuff(BuffType type) {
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
  icon.SetLook(sprites_->GetIcon(type), AuraParseTool::BuffIsAura(type));
  icon.RegisterOnClick([this, type] { onClick_(type); });
  icons_.emplace(type, icon);
  return icon;
}

void DeBuffWardView::PlayWorkAnim() {
  if (animator_->IsRunning()) animator_->SetTrigger("Work");
}

}  // namespace zandrel
