/*
 * Turns the tree of scene objects into what a script can name, press and check. FindWidgets
 * narrows the active objects step by step along a target's path, and AimAt reduces its matches to
 * one point, asking the hit test who would really take the press there. DescribeScreen prints the
 * tree with the same names, texts and reachability, and FindBlemishes gathers faults of labels,
 * sprites and layout. The functions read the current World at each call and hand out plain
 * pointers into it, so a result serves only while those objects live.
 */
#include "driver/screen.h"

#include <fmt/format.h>

#include <charconv>
#include <filesystem>
#include <set>

#include "driver/extension.h"
#include "driver/label_sight.h"
#include "driver/label_words.h"
#include "engine/base/checked.h"
#include "engine/input/hit_test.h"
#include "engine/scene/canvas.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/text/markup.h"
#include "engine/text/text_language.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "engine/widgets/text_field.h"
#include "framework/files/csv_table.h"
#include "framework/localization/language.h"
#include "framework/text/strings.h"

namespace zandrel {
namespace {

// A parent comes before its children, and an inactive or destroyed object hides everything below
// it.
void CollectActive(Object& object, std::vector<Object*>& out) {
  if (!object.IsActive() || object.IsDestroyed()) return;
  out.push_back(&object);
  for (Object* child : object.Children()) CollectActive(*child, out);
}

bool IsVisible(const Object& object) { return VisibleRect(object).has_value(); }

// A holder without a size of its own counts as shown while anything in it is.
bool ShowsAnything(const Object& object) {
  if (!object.IsActive() || object.IsDestroyed()) return false;
  return IsVisible(object) ||
         std::ranges::any_of(object.Children(), [](const Object* child) { return ShowsAnything(*child); });
}

const Text* LabelOf(const Object& object) {
  const Text* label = object.Get<Text>();
  return label && label->IsRunning() ? label : nullptr;
}

// What a label reads as: a no-break space, which some languages put around a number, reads as a space.
std::string ReadingOf(const Text& label) { return Replace(label.VisibleText(), "\u00A0", " "); }

// One step of a target's path.
struct Segment {
  bool Matches(const Object& object) const {
    if (!IsText) return object.Name() == Pattern;
    const Text* label = LabelOf(object);
    return label && MatchesPattern(ReadingOf(*label), Pattern);
  }

  std::string Pattern;
  bool IsText = false;
  std::optional<int> Index;
};

// Takes one step off the front of the path. Of Shop/"Buy"[1] the first call gives the name Shop
// and leaves "Buy"[1]; the second gives the text Buy with index 1 and leaves nothing.
Segment TakeSegment(std::string_view& path) {
  const bool isQuoted = path.starts_with('"');
  // The last quote in the path closes the text, so the text may hold slashes, brackets and quotes,
  // and no later step may hold a quote.
  const size_t end = std::min(isQuoted ? path.rfind('"') + 1 : path.find_first_of("/["), path.size());
  Segment segment{std::string(path.substr(0, end)), isQuoted || path.starts_with('@'), std::nullopt};
  if (segment.IsText)
    segment.Pattern = isQuoted ? segment.Pattern.substr(1, end - 2) : PatternOfKey(segment.Pattern.substr(1));
  path.remove_prefix(end);
  if (path.starts_with('[')) {
    int index = 0;
    const auto [close, error] = std::from_chars(path.data() + 1, path.data() + path.size(), index);
    path.remove_prefix(static_cast<size_t>(close - path.data()));
    // "[]" fails on the error, since no digit was read, and "[2x]" on the bracket that doesn't
    // follow the number.
    if (error != std::errc() || !path.starts_with(']')) throw DriverError("an index is written as name[2]");
    path.remove_prefix(1);
    segment.Index = index;
  }
  if (path.starts_with('/')) path.remove_prefix(1);
  return segment;
}

// The object that takes a press at `point`, if that is the widget, a part of it, or the button that it lies on.
Object* PressOn(const Object& widget, Vec2 point) {
  Object* hit = HitTest(point);
  Object* pressed = PressTarget(hit);
  // Either the tap lands on a part of the widget, or the widget lies in the button that takes it:
  // a label counts as pressed when the tap lands on the icon beside it on the same button.
  return pressed && (hit->IsWithin(widget) || widget.IsWithin(*pressed)) ? pressed : nullptr;
}

// The middle first; then the sides, for cards that overlap.
constexpr Vec2 kAimPoints[] = {{0.5f, 0.5f}, {0.15f, 0.5f}, {0.85f, 0.5f}, {0.5f, 0.85f}, {0.5f, 0.15f}};

std::optional<Vec2> ReachablePoint(const Object& widget) {
  const std::optional<Rect> box = VisibleRect(widget);
  if (!box) return std::nullopt;
  for (const Vec2 fraction : kAimPoints) {
    // A visible box from (0, 0) of 200x100 is tried at (100, 50), then at (30, 50).
    const Vec2 point = box->min + box->Size() * fraction;
    if (PressOn(widget, point)) return point;
  }
  return std::nullopt;
}

std::string WhyUnreachable(const Object& widget) {
  // Reports on the middle alone, the first point that was tried, or on the whole box's middle when
  // no part of the widget is visible.
  const Object* hit = HitTest(VisibleRect(widget).value_or(widget.Rect().WorldRect()).Center());
  return hit ? fmt::format("a tap on {} lands on {}", widget.Path(), hit->Path())
             : fmt::format("nothing takes a tap on {}", widget.Path());
}

std::string Traits(const Object& object) {
  std::string traits;
  // {:?} quotes and escapes the text, so a line break in it doesn't break the listing's line.
  if (const Text* label = LabelOf(object)) traits += fmt::format(" {:?}", label->VisibleText());
  if (const auto* image = object.Get<Image>()) traits += fmt::format(" <{}>", image->GetSprite().Key());
  if (const auto* toggle = object.Get<Toggle>()) traits += toggle->IsOn() ? " [on]" : " [off]";
  if (object.Get<ScrollView>()) traits += " [scroll]";
  if (object.Get<TextField>()) traits += " [field]";
  if (object.Get<Button>())
    traits += !IsEnabled(object) ? " [disabled]" : ReachablePoint(object) ? " [button]" : " [covered]";
  return traits;
}

void Describe(const Object& object, int depth, std::string& out) {
  if (!ShowsAnything(object)) return;
  const std::string traits = Traits(object);
  // Nameless boxes and holders are scaffolding: no target can mention them.
  const bool isListed = !object.Name().empty() || !traits.empty();
  if (isListed) {
    const Rect box = object.Rect().WorldRect();
    const Vec2 corner = ToPicture({box.min.x, box.max.y});
    out += fmt::format("{:{}}{}{}  {},{} {}x{}\n", "", depth * 2, object.Name().empty() ? "-" : object.Name(), traits,
                       RoundToInt(corner.x), RoundToInt(corner.y), RoundToInt(box.Width()), RoundToInt(box.Height()));
  }
  // Below an unlisted holder the depth stays, so its children line up where it would have stood.
  for (const Object* child : object.Children()) Describe(*child, depth + (isListed ? 1 : 0), out);
}

// The keys that no language shows as they are: "ButtonConfirm", but not "Free".
const std::set<std::string>& TelltaleKeys() {
  // Built at the first call and kept for the rest of the run, whatever language follows.
  static const std::set<std::string> keys = [] {
    // A small letter before a capital or an underscore: nC in ButtonConfirm, or e_ in free_gift.
    const auto isHump = [](char a, char b) { return a >= 'a' && a <= 'z' && ((b >= 'A' && b <= 'Z') || b == '_'); };
    std::set<std::string> found;
    CsvTableLoader::ParseFile(LanguageSetting::GetLocalizationRootPath() + "/LocalizationText.csv",
                              [&](const CsvRow& row) {
                                const std::string key = row.Text(0);
                                if (key != row.Text(1) && std::ranges::adjacent_find(key, isHump) != key.end())
                                  found.insert(key);
                              });
    return found;
  }();
  return keys;
}

void CheckLabel(const Text& label, std::vector<std::string>& blemishes) {
  const std::string text = label.VisibleText();
  const auto report = [&](std::string_view problem) {
    blemishes.push_back(fmt::format("{} {:?} {}", label.GetObject().Path(), text, problem));
  };
  if (label.Overflows()) {
    const Vec2 size = label.GetObject().Rect().Size();
    report(fmt::format("overflows its box of {}x{}", RoundToInt(size.x), RoundToInt(size.y)));
  }
  if (const auto missing = label.MissingCharacter())
    report(fmt::format("has no glyph for U+{:04X}", static_cast<uint32_t>(*missing)));
  if (TelltaleKeys().contains(text)) report("is a raw text key");
  // A text with a number filled in is seldom a key's text as it stands; EnglishWordsOf then gives
  // 0 and the rules of a long text apply.
  if (!label.IsLiteral()) {
    if (const auto fault = WhereALineBreaksAWord(label, EnglishWordsOf(text))) report(*fault);
  }
  // Sought without the closing brace, so that a placeholder with a format, as {0:N0}, is caught
  // too.
  if (text.find("{0") != std::string::npos) report("has an unfilled placeholder");
}

// `TABLE:KEY:COLUMN`: a cell of one of the language's other text tables, TABLE.csv anywhere in its folder.
std::string TableText(std::string_view table, std::string_view keyAndColumn) {
  const size_t colon = keyAndColumn.find(':');
  if (colon == std::string_view::npos) throw DriverError("a table's text is named as @TABLE:KEY:COLUMN");
  const std::string_view key = keyAndColumn.substr(0, colon);
  const std::string_view column = keyAndColumn.substr(colon + 1);
  // The walk's order is unspecified, so a table's name has to be unique under this folder to be
  // sure of its file.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(LanguageSetting::GetLocalizationRootPath())) {
    if (entry.path().stem().string() != table || entry.path().extension() != ".csv") continue;
    const CsvTable rows = CsvTableLoader::Load(entry.path().string(), 0);
    const CsvRow header = rows.GetRow(0);
    int index = 1;
    while (index < header.Count() && header.Text(index) != column) ++index;
    if (index == header.Count()) throw DriverError(fmt::format("{} has no column {}", table, column));
    for (int i = 1; i < rows.GetTotalCounts(); ++i) {
      const CsvRow row = rows.GetRow(i);
      if (row.Text(0) == key) return row.EscapedText(index);
    }
    throw DriverError(fmt::format("{} has no row {}", table, key));
  }
  throw DriverError(fmt::format("there is no text table {}", table));
}

}  // namespace

std::vector<Object*> ActiveObjects() {
  std::vector<Object*> objects;
  for (Object* root : World::Current().Roots()) CollectActive(*root, objects);
  return objects;
}

std::vector<Object*> FindWidgets(std::string_view target, Sight sight) {
  const std::vector<Object*> objects = ActiveObjects();
  std::vector<Object*> found;
  // Each step keeps the objects that lie, at any depth, within a match of the step before, in the
  // tree's order. An empty target finds nothing.
  for (bool isFirst = true; !target.empty(); isFirst = false) {
    const Segment segment = TakeSegment(target);
    const std::vector<Object*> outer = std::exchange(found, {});
    for (Object* object : objects) {
      if (!segment.Matches(*object) || (sight == Sight::Visible && !ShowsAnything(*object))) continue;
      // A text step may match the outer object itself, so Title/"Shop" finds a Title that is the
      // label; a named step has to go deeper, or A/A would match one object for both steps.
      const auto contains = [&](const Object* ancestor) {
        return object->IsWithin(*ancestor) && (object != ancestor || segment.IsText);
      };
      if (isFirst || std::ranges::any_of(outer, contains)) found.push_back(object);
    }
    if (!segment.Index) continue;
    // The index counts through the matches under all outer objects together. Of three matches, [0]
    // is the first, [-1] is 3 - 1 = 2, the last, and [3] finds nothing.
    const int index = *segment.Index < 0 ? Count(found) + *segment.Index : *segment.Index;
    found = HasIndex(found, index) ? std::vector{At(found, index)} : std::vector<Object*>();
  }
  return found;
}

// Its own text comes first, then its children's in order, with a space between; parts without text
// leave no double space.
std::string TextOf(const Object& widget) {
  const Text* label = LabelOf(widget);
  std::string text = label ? ReadingOf(*label) : "";
  for (const Object* child : widget.Children()) {
    const std::string part = ShowsAnything(*child) ? TextOf(*child) : "";
    text += (text.empty() || part.empty() ? "" : " ") + part;
  }
  return text;
}

std::string PatternOfKey(std::string_view key) {
  const size_t colon = key.find(':');
  const std::string text = colon == std::string_view::npos ? TextLanguage::Resolve(std::string(key))
                                                           : TableText(key.substr(0, colon), key.substr(colon + 1));
  std::string pattern;
  bool isInPlaceholder = false;
  // "Buy {0} for {1}!" becomes "Buy * for *!": the opening brace turns into the star, and the rest
  // up to the closing one is dropped. Going byte by byte works, since UTF-8 never has a brace's
  // byte inside a longer character.
  for (const char byte : StripMarkup(text)) {
    if (!isInPlaceholder) pattern += byte == '{' ? '*' : byte;
    isInPlaceholder = byte == '{' || (isInPlaceholder && byte != '}');
  }
  return pattern;
}

bool MatchesPattern(std::string_view text, std::string_view pattern) {
  const size_t star = pattern.find('*');
  if (star == std::string_view::npos) return text == pattern;
  if (!text.starts_with(pattern.substr(0, star))) return false;
  // The star takes nothing at first, then a byte more each time, up to the whole rest, so a star
  // at the end matches too. "Buy 3 for 5!" passes "Buy * for *!" once the first star has taken the
  // 3.
  for (size_t skip = star; skip <= text.size(); ++skip) {
    if (MatchesPattern(text.substr(skip), pattern.substr(star + 1))) return true;
  }
  return false;
}

bool IsEnabled(const Object& widget) {
  // A field is asked before a button around it, and a widget in neither counts as enabled.
  if (const auto* field = widget.GetInParents<TextField>()) return field->IsInteractable();
  const auto* button = widget.GetInParents<Button>();
  return !button || button->IsInteractable();
}

Aim AimAt(std::string_view target) {
  const std::vector<Object*> widgets = FindWidgets(target);
  if (widgets.empty()) return {std::nullopt, fmt::format("{} is not on the screen", target)};

  struct Candidate {
    Object* Pressed;
    Vec2 Point;
  };
  std::vector<Candidate> candidates;
  for (const Object* widget : widgets) {
    const std::optional<Vec2> point = ReachablePoint(*widget);
    Object* pressed = point ? PressOn(*widget, *point) : nullptr;
    // Two matches that press the same object, as a button's caption and its price, are one
    // candidate.
    if (pressed && !FindBy(candidates, &Candidate::Pressed, pressed)) candidates.push_back({pressed, *point});
  }
  if (candidates.empty()) return {std::nullopt, WhyUnreachable(*widgets.back())};
  // A title that reads like its dialog's button is "on" the dialog; the button is what is meant.
  const std::vector<Candidate> all = candidates;
  // Compares with the copy, since erase_if moves elements about while it runs. If the title's
  // press goes to the dialog and the button inside it matched too, the dialog is dropped.
  std::erase_if(candidates, [&](const Candidate& outer) {
    return std::ranges::any_of(all, [&](const Candidate& inner) {
      return inner.Pressed != outer.Pressed && inner.Pressed->IsWithin(*outer.Pressed);
    });
  });
  const Object& pressed = *candidates.front().Pressed;
  if (candidates.size() > 1) {
    return {std::nullopt, fmt::format("{} names {} widgets, such as {} and {}: add a parent or an [index]", target,
                                      candidates.size(), pressed.Path(), candidates[1].Pressed->Path())};
  }
  if (!IsEnabled(pressed)) return {std::nullopt, pressed.Path() + " is disabled"};
  return {candidates.front().Point, ""};
}

std::vector<Tappable> FindTappables() {
  std::vector<Tappable> tappables;
  for (Object* object : ActiveObjects()) {
    if (PressTarget(object) != object || !IsEnabled(*object)) continue;
    const std::optional<Vec2> point = ReachablePoint(*object);
    // The first reachable point may belong to a button inside this object or around it, so the one
    // that takes the press is compared.
    if (point && PressOn(*object, *point) == object) tappables.push_back({object, *point});
  }
  return tappables;
}

// A picture's origin is its upper left corner with y downwards, the stage's its middle with y
// upwards. On a stage of 720x1280 pixel (0, 0) is (-360, 640).
Vec2 FromPicture(Vec2 pixel) { return {pixel.x - kStageSize.x / 2, kStageSize.y / 2 - pixel.y}; }
Vec2 ToPicture(Vec2 world) { return {world.x + kStageSize.x / 2, kStageSize.y / 2 - world.y}; }

std::string DescribeScreen(const Object* root) {
  std::string out;
  if (root) {
    Describe(*root, 0, out);
  } else {
    for (const Object* each : World::Current().Roots()) Describe(*each, 0, out);
  }
  return out;
}

std::vector<std::string> FilledLabels() {
  std::vector<std::string> lines;
  for (const Object* object : ActiveObjects()) {
    const Text* label = LabelOf(*object);
    // A label with a key of its own or a literal text isn't one that the code filled from a key.
    if (!label || !label->GetKey().empty() || label->IsLiteral()) continue;
    // A text that several keys share in this language may be any of theirs, which other languages tell apart.
    const std::vector<std::string> keys = KeysOfText(label->VisibleText());
    if (keys.size() == 1) lines.push_back(FilledLabel::Of(*label, keys.front()).Line());
  }
  return lines;
}

std::vector<std::string> FindBlemishes() {
  std::vector<std::string> blemishes;
  for (const Object* object : ActiveObjects()) {
    // An object out of sight is passed over, but its children aren't: ActiveObjects lists them in
    // their own right.
    if (!IsVisible(*object)) continue;
    if (const Text* label = LabelOf(*object)) CheckLabel(*label, blemishes);
    const auto* image = object->Get<Image>();
    if (image && image->IsRunning() && image->GetSprite().IsMissing()) {
      blemishes.push_back(fmt::format("{} lacks its sprite '{}'", object->Path(), image->GetSprite().Key()));
    }
  }
  std::ranges::move(FindCoveredLabels(), std::back_inserter(blemishes));
  std::ranges::move(FindLabelsPastTheirPlates(), std::back_inserter(blemishes));
  std::ranges::move(FindControlsOverControls(), std::back_inserter(blemishes));
  std::ranges::move(FindForeignTexts(), std::back_inserter(blemishes));
  return blemishes;
}

}  // namespace zandrel
