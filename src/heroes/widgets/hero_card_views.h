// The two small hero widgets that many screens share: the card ("heroes/card") and the avatar ("heroes/avatar").
#pragma once

#include <string>

#include "engine/animation/animator.h"
#include "engine/widgets/box.h"
#include "engine/widgets/image.h"
#include "heroes/model/hero_details.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

class CharacterContentView : public UIViewBase {
 public:
  static constexpr const char* kTemplate = "heroes/card";

  void SetContent(const CharacterContentData& data);
  void SetContentActive(bool isEmptyContent) { SetVisible(!isEmptyContent); }
  void SetAbilityActive(CharacterAbilityType abilityType);
  // In place of the content's. Without an action the card takes no taps.
  void RegisterOnClick(const Callback<>& onClick);
  void HideHint() { hint_->SetActive(false); }

  // The card wiggles to ask for a tap, until it is told to idle.
  void PlayCueAnim() { animator_->Play("Cue"); }
  void PlayIdleAnim() { animator_->Play("Idle"); }
  // Starts the experience bar's clip again, as its panel opens.
  void UpdateBarAnim() { expAnimator_->Play(expClip_); }

  Vec2 GetSize() const { return GetRect().Size(); }

 private:
  void SetExperience_(const CharacterContentData& data);
  void SetRoof_(const CharacterContentData& data);

  Child<Animator> animator_{this, ""};
  Child<UIButtonView> button_{this, "card"};
  Child<Image> avatar_{this, "avatar"};
  Child<Image> rarityFrame_{this, "rarity_frame"};
  Child<Image> evolvedFrame_{this, "evolved_frame"};
  Child<Object> hint_{this, "hint"};

  Child<Object> skill_{this, "skill"};
  Child<Image> skillIcon_{this, "skill_icon"};
  Child<Object> multiSkill_{this, "multi_skill"};

  Child<UITextView> level_{this, "level"};
  Child<Object> hp_{this, "health"};
  Child<Object> attack_{this, "attack"};
  Child<Object> shield_{this, "shield"};
  Child<UITextView> hpValue_{this, "health/value"};
  Child<UITextView> attackValue_{this, "attack/value"};
  Child<UITextView> shieldValue_{this, "shield/value"};

  Child<Object> roof_{this, "roof"};
  Child<Object> normalRoof_{this, "roof_normal"};
  Child<Object> lockedRoof_{this, "roof_locked"};
  Child<Object> evolvedRoof_{this, "roof_evolved"};
  Children<Object> stars_{this, "star"};

  Child<Animator> expAnimator_{this, "exp"};
  Child<Box> expFill_{this, "exp_fill"};
  Child<UITextView> expText_{this, "exp_text"};
  Child<Object> expFull_{this, "exp_full"};
  std::string expClip_ = "Idle";
};

// Takes no taps until it is given an action.
class HeroAvatarView : public UIViewBase {
 public:
  void SetAvatar(Sprite heroIcon, Sprite heroFrame);
  void RegisterOnClick(Callback<> action);
  void EnableButton() { button_->EnableButton(); }
  void DisableButton() { button_->DisableButton(); }

 private:
  void SetUpHook_() override { DisableButton(); }

  Child<UIButtonView> button_{this, ""};
  Child<Image> icon_{this, "icon"};
  Child<Image> frame_{this, "frame"};
};

}  // namespace zandrel
