// Reads the screen as a player sees it: which widgets are there, where a finger reaches them, what is wrong with them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace zandrel {

class Object;

enum class Sight { Visible, AlsoScrolledAway };

// Every active object of the scene, back to front.
std::vector<Object*> ActiveObjects();

// The widgets that `target` names, back to front.
std::vector<Object*> FindWidgets(std::string_view target, Sight sight = Sight::Visible);

// The texts that a widget and its visible descendants show, joined by spaces; a no-break space reads as a space.
std::string TextOf(const Object& widget);
// In a pattern `*` stands for any run of characters.
bool MatchesPattern(std::string_view text, std::string_view pattern);
// A text key's text in the language being played, or `TABLE:KEY:COLUMN` of another of its text tables, as it is read,
// with a `*` in place of each placeholder.
std::string PatternOfKey(std::string_view key);

// False for a button or a text field that is not interactable, and for whatever lies within one.
bool IsEnabled(const Object& widget);

// Where to tap a target; or why that can't be done now.
struct Aim {
  std::optional<Vec2> Point;
  std::string Obstacle;
};
Aim AimAt(std::string_view target);

// Every enabled widget that takes presses and that a finger reaches, back to front.
struct Tappable {
  const Object* Widget;
  Vec2 Point;
};
std::vector<Tappable> FindTappables();

// Between world space and the pixels of a picture, which count from its top left corner.
Vec2 FromPicture(Vec2 pixel);
Vec2 ToPicture(Vec2 world);

// The visible widgets at and below `root`, or all of them, one a line.
std::string DescribeScreen(const Object* root = nullptr);

// Overflowing labels, missing glyphs, raw text keys and missing sprites; labels covered in part by what is drawn over
// them, and another language's texts (label_sight.h).
std::vector<std::string> FindBlemishes();

// The labels shown that the code filled with the text of one key, no other's in this language, each as a
// FilledLabel's line.
std::vector<std::string> FilledLabels();

}  // namespace zandrel
