// The form that founds a guild or changes its settings, with its badges and its options.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/sprites/sprite.h"
#include "engine/widgets/image.h"
#include "engine/widgets/scroll_view.h"
#include "ui/lists/view_list.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/input_view.h"
#include "ui/widgets/options.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

class GuildBadgeCellView : public UIViewBase {
 public:
  void Set(const Sprite& badge, Callback<> action);

 private:
  Child<UIButtonView> button_{this, "button"};
  Child<Image> badge_{this, "badge"};
};

// One row of choices: its values and their texts. The arrows wrap at both ends.
struct GuildFormOption {
  std::vector<std::pair<int, std::string>> Values;
  int Index = 0;
  int Value() const { return Values.empty() ? 0 : At(Values, Index).first; }
  // The value, or the first when it is not among them.
  void Select(int value);
  void Step(int step);
};

// Founding a guild, or changing the own guild's settings: the name is typed only when founding.
struct GuildFormData {
  enum Row { Policy, RequiredTrophies, RequiredPlayerLv, Language };
  bool IsFounding = true;
  std::string Name;
  std::string Description;
  int BadgeID = 0;
  bool InvitedOnly = false;
  std::string Price;                       // Founding only.
  Color PriceColor;                        // Whether the player's credits reach it.
  std::array<GuildFormOption, 4> Options;  // By Row, each at its current value.
};

class GuildFormView : public UIViewBase {
 public:
  void Open(const GuildFormData& data, const std::vector<std::pair<int, Sprite>>& badges);
  std::string Name() const { return name_->GetText(); }
  std::string Description() const { return description_->GetText(); }
  int BadgeID() const { return badgeId_; }
  bool InvitedOnly() const { return invitedOnly_; }
  int OptionValue(GuildFormData::Row row) const { return options_[row].Value(); }
  void RegisterOnClickConfirm(Callback<> action) { confirm_->RegisterOnClick(std::move(action)); }

 private:
  void SetUpHook_() override;
  void SelectBadge_(int badgeId, const Sprite& sprite);
  void SetInvitedOnly_(bool invitedOnly);
  void ShowOption_(int row);

  Child<UITextView> title_{this, "title"};
  Children<OptionView> optionRows_{this, "option"};
  std::array<GuildFormOption, 4> options_;
  Child<UIButtonView> close_{this, "close"};
  Child<UIInputView> name_{this, "name"};
  Child<UITextView> fixedName_{this, "fixed_name"};
  Child<UIInputView> description_{this, "description"};
  Child<Image> badge_{this, "badge"};
  ViewList<GuildBadgeCellView> badges_{this, "badges", "social/guild/badge_cell"};
  Child<ScrollView> badgeStrip_{this, "badges"};
  Child<UIButtonView> open_{this, "open"};
  Child<UIButtonView> review_{this, "review"};
  Child<Object> openOn_{this, "open/on"};
  Child<Object> reviewOn_{this, "review/on"};
  Child<UIButtonView> confirm_{this, "confirm"};
  Child<UITextView> confirmLabel_{this, "confirm/label"};
  Child<UITextView> price_{this, "price"};
  Child<Object> priceRow_{this, "price_row"};
  int badgeId_ = 0;
  bool invitedOnly_ = false;
};

}  // namespace zandrel
