// Small pieces that the battle's phases drive: the win stars, the card-switch button and the colour of an attack.
#pragma once

#include "battle/model/attack_colors.h"
#include "framework/inject/inject.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

class GetHeroSkillEffectDefineProtocolModel;
class PlayerInfoProtocolModel;
struct HeroSlot;

class DeployWinStarView : public UIViewBase {
 public:
  void SetWinStar(int count);

 private:
  void SetUpHook_() override { Hide(); }

  Child<UITextView> number_{this, "number"};
};

class DeployWinStarPresenter {
 public:
  void Initialize() { ClosePanel(); }
  // Only a hand with a hero that uses win stars shows them.
  void OpenPanel();
  void ClosePanel() { view_->Hide(); }

 private:
  bool HasWinStarSkill_(const HeroSlot& slot) const;

  Inject<DeployWinStarView> view_;
  Inject<PlayerInfoProtocolModel> playerInfo_;
  Inject<GetHeroSkillEffectDefineProtocolModel> effects_;
};

// A part of the player's own panel.
class UseNormalSkillButtonView : public UIViewBase {
 public:
  UIButtonView& UseSkillButton() const { return *button_; }

 private:
  Child<UIButtonView> button_{this, "switch_cards"};
};

class UseNormalSkillButtonPresenter {
 public:
  void SetAllButtonEnable() { view_->UseSkillButton().EnableAction(); }
  void SetAllButtonDisable() { view_->UseSkillButton().DisableAction(); }
  void RegisterOnClickUseSkillButtonEvent(Callback<> action) {
    view_->UseSkillButton().RegisterOnClick(std::move(action));
  }

 private:
  Inject<UseNormalSkillButtonView> view_;
};

}  // namespace zandrel
