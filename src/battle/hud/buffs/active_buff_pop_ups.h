// The icon that swells over a buff when it is gained, acts or is cleansed, and the sounds that go with it.
#pragma once

#include "battle/hud/buffs/buff_icon_tables.h"
#include "engine/animation/animator.h"
#include "engine/widgets/image.h"
#include "framework/inject/inject.h"
#include "framework/view/view_pool.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

class GameSoundPlayer;

enum class ActiveBuffAnim { Show, Clean };
ENUM_NAMES(ActiveBuffAnim, Show, Clean)

class ActiveBuffView : public PooledView {
 public:
  void SetIcon(const Sprite& icon) { icon_->SetSprite(icon); }
  void EnableAuraEffect(bool enable) { aura_->SetActive(enable); }
  void SetValue(float value);  // 0 shows none.
  // It goes back to its pool when the clip is through.
  void StartDisplay(ActiveBuffAnim anim);

 private:
  void OnUpdate_(float deltaTime) override;

  Child<Animator> animator_{this, "body"};
  Child<Image> icon_{this, "icon"};
  Child<Object> aura_{this, "aura"};
  Child<UITextView> value_{this, "value"};
  float life_ = 0;
};

class ActiveBuffViewPool : public UIViewBase {
 public:
  ActiveBuffView& Get() { return pool_.Get(); }

 private:
  void SetUpHook_() override;

  SceneObjectPool<ActiveBuffView> pool_;
};

// Positions are measured from the middle of the stage. A type that has no icon throws.
class ActiveBuffViewPoolFactory {
 public:
  ActiveBuffView& GetActiveBuff(BuffType type, float value, Vec2 position);
  ActiveBuffView& GetActivePosBuff(PosBuffType type, float value, Vec2 position, ActiveBuffAnim anim);

  void PlayActiveBuffSound(BuffType type) { PlaySound_(buffs_->Find(type), "sound"); }
  void PlayBuffEffectValueSound(BuffType type) { PlaySound_(buffs_->Find(type), "effectSound"); }
  void PlayActivePosBuffSound(PosBuffType type);
  void PlayPosBuffEffectValueSound(PosBuffType type) { PlaySound_(posBuffs_->Find(type), "effectSound"); }

 private:
  ActiveBuffView& PopUp_(const Fields& kind, float value, Vec2 position, ActiveBuffAnim anim);
  bool PlaySound_(const Fields* kind, std::string_view field);

  Inject<ActiveBuffViewPool> pool_;
  Inject<GameSoundPlayer> sounds_;
  Inject<BuffIconSettingTable> buffs_;
  Inject<PosBuffIconSettingTable> posBuffs_;
};

}  // namespace zandrel
