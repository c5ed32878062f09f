// The pictures of boosts that other features put on their screens: an arcane's icon, and the rows of a list of runes.
#pragma once

#include <string>

#include "engine/widgets/image.h"
#include "framework/view/view.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

struct ArcaneDefine;
struct ArcaneInfo;
struct RunesPropertyData;

// The template "boosts/arcane_icon", at any square size. Its frame tells the rarity.
class ArcaneIconView : public UIViewBase {
 public:
  // With its level, or greyed if it is not owned.
  void SetArcane(const ArcaneInfo& arcane);
  // The picture alone.
  void SetArcane(const ArcaneDefine& arcane);
  // A deck without an arcane.
  void SetEmpty();

 private:
  void Show_(const Sprite& icon, int rare);

  Children<Object> frames_{this, "frame"};
  Child<Image> icon_{this, "icon"};
  Child<Object> empty_{this, "empty"};
  Child<UITextView> level_{this, "level"};
};

// The template "boosts/deck_number", which tells the main deck that a panel edits.
class DeckNumberView : public UIViewBase {
 public:
  void SetDeck(bool isMainDeck, int displayDeckId);

 private:
  Child<UITextView> number_{this, "number"};
};

class RuneTitleSlotView : public UIViewBase {
 public:
  static constexpr const char* kTemplate = "boosts/rune_title";

  void SetTitle(const std::string& title);

 private:
  Child<UITextView> title_{this, "title"};
};

class RunePropertySlotView : public UIViewBase {
 public:
  static constexpr const char* kTemplate = "boosts/rune_row";

  void SetData(const RunesPropertyData& data);

 private:
  Child<Image> ruleTypeIcon_{this, "rule"};
  Child<Image> effectTypeIcon_{this, "effect"};
  Child<UITextView> description_{this, "description"};
};

struct RuneSlotCreater {
  static RuneTitleSlotView& CreateRuneTitleSlot(Object& parent);
  static RunePropertySlotView& CreateRunePropertySlot(Object& parent);
};

}  // namespace zandrel
