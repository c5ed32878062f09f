// A member's menu on a guild's detail, and the choice of a member's role.
#pragma once

#include <string>
#include <vector>

#include "engine/base/math.h"
#include "ui/lists/view_list.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/tap_outside_tip.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

// A member's options beside the row: the card, watching, the roles and the kick.
class GuildMemberMenuView : public TapOutsideTipView {
 public:
  // Sets all three flags on each call, so nothing lingers from the member shown before. The
  // identity button has no flag, and Open leaves it as it is.
  void Open(Vec2 worldPoint, bool canSpectate, bool canChangeRole, bool canKick);
  void RegisterOnClickIdentity(Callback<> action) { identity_->RegisterOnClick(std::move(action)); }
  void RegisterOnClickWatch(Callback<> action) { watch_->RegisterOnClick(std::move(action)); }
  void RegisterOnClickChangeRole(Callback<> action) { changeRole_->RegisterOnClick(std::move(action)); }
  void RegisterOnClickKick(Callback<> action) { kick_->RegisterOnClick(std::move(action)); }

 private:
  Child<UIButtonView> identity_{this, "identity"};
  Child<UIButtonView> watch_{this, "watch"};
  Child<UIButtonView> changeRole_{this, "change_role"};
  Child<UIButtonView> kick_{this, "kick"};
};

// Knows nothing of roles: Set gives it a text and an action, so the role to assign has to be bound
// into the action.
class GuildRoleButtonView : public UIViewBase {
 public:
  void Set(const std::string& text, Callback<> action);

 private:
  Child<UIButtonView> button_{this, "button"};
  Child<UITextView> label_{this, "button/label"};
};

// Stays hidden from set-up until Open. The close button only hides it and runs no role's action.
class GuildChangeMemberRoleView : public UIViewBase {
 public:
  // Each pair joins a button's text to its action, so the two can't get out of step.
  void Open(const std::string& title, const std::vector<std::pair<std::string, Callback<>>>& roles);

 private:
  void SetUpHook_() override;
  Child<UITextView> title_{this, "title"};
  Child<UIButtonView> close_{this, "close"};
  ViewList<GuildRoleButtonView> roles_{this, "roles", "social/guild/role_button"};
};

}  // namespace zandrel
