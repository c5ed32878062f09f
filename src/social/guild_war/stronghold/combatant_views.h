// The members fighting at a stronghold, each with the button that watches the battle. Player names are other
// players' text: drawn literally.
#pragma once

#include <string>
#include <vector>

#include "engine/widgets/image.h"
#include "ui/lists/view_list.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

// What one card shows, plus the tag that its watch button reports.
struct GuildWarCombatantCardData {
  std::string PlayerTag;
  Sprite Avatar;
  std::string Name;
  std::string SpectateBattleText;
};

class GuildWarCombatantCardView : public UIViewBase {
 public:
  void SetData(const GuildWarCombatantCardData& data);
  // Set by the list view each time it fills a card.
  void RegisterOnWatch(Callback<const std::string&> action) { onWatch_ = std::move(action); }

 private:
  void SetUpHook_() override;

  Child<UITextView> name_{this, "name"};
  Child<Image> avatar_{this, "avatar"};
  Child<UIButtonView> watch_{this, "watch"};
  Child<UITextView> watchText_{this, "watch/label"};
  // Identifies the player when the button is clicked. It is not drawn on the card.
  std::string playerTag_;
  Callback<const std::string&> onWatch_;
};

class GuildWarCombatantsView : public UIViewBase {
 public:
  void SetContent(const std::vector<GuildWarCombatantCardData>& cards);
  // Switches the whole notice, whose text is a child of the same object and is set apart by
  // SetLocalization.
  void SetNoOneBattingActive(bool active) { noOne_->SetActive(active); }
  void ClearAllSlot() { cards_.Clear(); }
  void SetLocalization(const std::string& title, const std::string& noOneBatting);
  void RegisterOnClickExit(Callback<> action);
  // Cards reach this action through the view at the click, so it may be replaced while they are
  // shown.
  void RegisterOnSpectateButtonClick(Callback<const std::string&> action) { onWatch_ = std::move(action); }

 private:
  // Stays hidden until the presenter has filled the cards and calls Show.
  void SetUpHook_() override { Hide(); }

  Children<UIButtonView> exits_{this, "close"};
  // Creates its cards from the named layout, one for each entry passed to SetContent.
  ViewList<GuildWarCombatantCardView> cards_{this, "cards", "social/guild_war/combatant_card"};
  Child<Object> noOne_{this, "no_one"};
  Child<UITextView> title_{this, "title"};
  Child<UITextView> noOneText_{this, "no_one/text"};
  Callback<const std::string&> onWatch_;
};

}  // namespace zandrel
