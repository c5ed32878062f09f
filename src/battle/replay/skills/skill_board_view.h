// The board that presents a row hero's skill, and the dimmed table behind the two boards.
#pragma once

#include "engine/animation/animator.h"
#include "engine/widgets/image.h"
#include "framework/inject/inject.h"
#include "framework/records/enum_names.h"
#include "heroes/widgets/hero_portraits.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

// The states of a board's animator. "Copied" is the board of a skill that doesn't act, but which the enemy copies.
enum class SkillBoardAnim {
  Show,
  Loop,
  Copy,
  CopyHand,
  Silence,
  SilenceHide,
  Hide,
  CopiedShow,
  CopiedLoop,
  CopiedHide
};
// Play looks animator states up by these names, so an enumerator and its state have to be renamed
// together.
ENUM_NAMES(SkillBoardAnim, Show, Loop, Copy, CopyHand, Silence, SilenceHide, Hide, CopiedShow, CopiedLoop, CopiedHide)

class RoundBattleResultActiveSkillViewBase : public UIViewBase {
 public:
  // Goes to a single animator: changes_ if it has a state of that name, otherwise animator_.
  void Play(SkillBoardAnim anim);
  // Destroys the skin that was there and takes this one as a child, so the next call destroys it
  // in turn. Pass an instance made for this board, not a shared one.
  void SetSkillBoardSkin(Object& skin);
  void SetSkillName(std::string_view name) { skillText_->SetText(name); }
  void SetSkillDescription(std::string_view description) { skillDescription_->SetText(description); }
  void SetSkillHeroPortrait(int avatarId) { LoadPortrait_(*skillBg_, avatarId); }
  void SetCopyHandSkillHeroPortrait(int avatarId) { LoadPortrait_(*copyHandSkillBg_, avatarId); }
  void EnableTriggerSkillIcon(bool enable) { triggerSkillObj_->SetActive(enable); }
  void EnableImprisonSkillIcon(bool enable) { imprisonSkillObj_->SetActive(enable); }
  // The images drop their sprites before the repository releases them, so neither still points at
  // a released one.
  void ReleaseAllAssets();

 private:
  void SetUpHook_() override { Hide(); }
  // The image stays inactive until its sprite arrives, so an old portrait doesn't show in the
  // meantime.
  void LoadPortrait_(Image& image, int avatarId);

  Inject<HeroPortraitAssetRepository> portraits_;
  Child<Animator> animator_{this, ""};
  Child<Animator> changes_{this, "changes"};
  Child<Image> skillBg_{this, "portrait"};
  Child<Image> copyHandSkillBg_{this, "copied_portrait"};
  Child<UITextView> skillText_{this, "skill_name"};
  Child<UITextView> skillDescription_{this, "description"};
  Child<Object> triggerSkillObj_{this, "triggered"};
  Child<Object> imprisonSkillObj_{this, "imprisoned"};
  Child<Object> skillBoardSkinParent_{this, "skin"};
};

// The two boards differ only in type, which lets each be registered and injected separately.
class RoundBattleResultActiveSelfSkillView : public RoundBattleResultActiveSkillViewBase {};
class RoundBattleResultActiveOpponentSkillView : public RoundBattleResultActiveSkillViewBase {};

// Adds nothing but starting hidden; whoever presents the boards has to show it.
class RoundBattleResultActiveSkillBackgroundView : public UIViewBase {
  void SetUpHook_() override { Hide(); }
};

}  // namespace zandrel
