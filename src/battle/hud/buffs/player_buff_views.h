// The strip of buff icons along a player's panel, and the two markers that go with it.
#pragma once

#include <map>

#include "battle/hud/buffs/buff_icon_tables.h"
#include "engine/animation/animator.h"
#include "engine/widgets/image.h"
#include "framework/inject/inject.h"
#include "ui/widgets/button_view.h"

namespace zandrel {

class BuffIconView : public UIViewBase {
 public:
  void SetLook(const Sprite& icon, bool isAura);
  void PlayIdleAnim() { animator_->Stop(); }
  void PlayCleanAnim();
  void RegisterOnClick(Callback<> action) { button_->RegisterOnClick(std::move(action)); }

 private:
  Child<Animator> animator_{this, "face"};
  Child<UIButtonView> button_{this, ""};
  Child<Image> icon_{this, "icon"};
  Child<Object> aura_{this, "aura"};
};

class PlayerBuffView : public UIViewBase {
 public:
  // From the middle of the stage, in a strip of `count` icons. A negative slot is the first.
  Vec2 GetSlotPosition(int slot, int count) const;
  void ShowBuff(BuffType type, int slot, int count);
  void HideBuff(BuffType type);
  void HideAllBuff();
  void PlayCleanAnim(BuffType type);
  void RegisterOnBuffButtonClick(Callback<BuffType> action) { onClick_ = std::move(action); }

 private:
  void SetUpHook_() override { Hide(); }
  BuffIconView& Icon_(BuffType type);
  // How far apart the icons stand: their gap, or closer once that would run past the strip's span.
  float LineStep_(int count) const;

  Inject<BuffIconSettingTable> sprites_;
  std::map<BuffType, Handle<BuffIconView>> icons_;  // Each is made when it is first shown.
  Callback<BuffType> onClick_;
};

// The bubble around a leader's portrait while debuffs are warded off.
class DeBuffWardView : public UIViewBase {
 public:
  void PlayWorkAnim();

 private:
  void SetUpHook_() override { Hide(); }

  Child<Animator> animator_{this, "ward"};
};

// The haze around a leader's portrait while its heroes are cursed.
class RemainCurseView : public UIViewBase {
  void SetUpHook_() override { Hide(); }
};

}  // namespace zandrel
