#include "driver/label_sight.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <map>
#include <set>
#include <unordered_map>

#include "driver/extension.h"
#include "driver/screen.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/base/checked.h"
#include "engine/input/hit_test.h"
#include "engine/render/atlas.h"
#include "engine/render/graphic.h"
#include "engine/render/mesh.h"
#include "engine/scene/canvas.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_walk.h"
#include "engine/scene/world.h"
#include "engine/text/markup.h"
#include "engine/text/text_layout.h"
#include "engine/text/unicode.h"
#include "engine/widgets/box.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/particle_emitter.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "engine/widgets/text_field.h"
#include "framework/files/csv_table.h"
#include "framework/localization/language.h"
#include "framework/text/strings.h"

namespace zandrel {
namespace {

// What counts as drawn over a letter: as opaque as this at least. A shadow, a glow and a faint watermark are not.
constexpr float kOpaque = 0.5f;
// Letters are looked at every few units along each line, and at a few heights within the band of its letters.
constexpr float kSampleStep = 3;
constexpr int kSampleRows = 3;
// The band of a line's letters within its height, without the room above and below them.
constexpr float kBandInset = 0.15f;
constexpr size_t kFewestCovered = 2;
// A control this many times smaller than another that it stands on is a badge of it.
constexpr size_t kBadgeShare = 4;

using Corners = std::array<Vec2, 4>;

struct Drawn {
  const Object* Item;
  WalkState State;
};

// Everything drawn, in the order drawn, as the frame's draw list walks it.
void WalkDrawn(const Object& object, WalkState state, const Stage& stage, std::vector<Drawn>& out) {
  if (object.IsDestroyed() || state.Tint.a <= 0) return;
  if (const float scale = object.DrawScale(); scale != 1) {
    state.ToWorld = state.ToWorld * Affine{{scale, 0}, {0, scale}, state.Local.Center() * (1 - scale)};
  }
  out.push_back({&object, state});
  if (state.ChildClip.IsEmpty()) return;
  for (const Object* child : object.Children()) {
    if (IsWalkedWithParent(*child)) WalkDrawn(*child, state.Enter(*child, stage), stage, out);
  }
}

std::vector<Drawn> DrawnInOrder() {
  World& world = World::Current();
  world.UpdateLayout();
  const Stage& stage = world.GetStage();
  std::vector<Drawn> drawn;
  for (const Canvas* canvas : world.VisibleCanvases()) {
    const Object& root = canvas->GetObject();
    WalkDrawn(root, WalkState::Of(root, stage), stage, drawn);
  }
  return drawn;
}

const Text* ShownLabel(const Drawn& drawn) {
  const Text* label = drawn.Item->Get<Text>();
  if (!label || !label->IsRunning() || !label->IsEnabled()) return nullptr;
  if (drawn.State.Tint.a * label->DrawColor().a < kOpaque || Trim(label->VisibleText()).empty()) return nullptr;
  return label;
}

Corners InWorld(const Affine& toWorld, const Rect& local) {
  return {toWorld.Apply(local.min), toWorld.Apply({local.max.x, local.min.y}), toWorld.Apply(local.max),
          toWorld.Apply({local.min.x, local.max.y})};
}

Rect BoundsOf(const Corners& corners) {
  Rect bounds{corners[0], corners[0]};
  for (const Vec2 corner : corners) {
    bounds.min = {std::min(bounds.min.x, corner.x), std::min(bounds.min.y, corner.y)};
    bounds.max = {std::max(bounds.max.x, corner.x), std::max(bounds.max.y, corner.y)};
  }
  return bounds;
}

Rect BoundsOf(const std::vector<Vec2>& points) {
  Rect bounds{points.front(), points.front()};
  for (const Vec2 point : points) {
    bounds = {{std::min(bounds.min.x, point.x), std::min(bounds.min.y, point.y)},
              {std::max(bounds.max.x, point.x), std::max(bounds.max.y, point.y)}};
  }
  return bounds;
}

bool Encloses(const Corners& corners, Vec2 point) {
  bool hasLeft = false;
  bool hasRight = false;
  for (size_t i = 0; i < corners.size(); ++i) {
    const Vec2 from = corners[i];
    const Vec2 to = corners[(i + 1) % corners.size()];
    const float side = (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
    hasLeft |= side > 0;
    hasRight |= side < 0;
  }
  return !(hasLeft && hasRight);
}

// The band of each line's letters, in world space.
std::vector<Corners> InkOf(const Text& label, const WalkState& state) {
  const TextLayout& layout = label.GetLayout();
  const Vec2 corner = label.LayoutCorner();
  std::vector<Corners> ink;
  for (const TextLayout::Line& line : layout.Lines) {
    if (line.EndCharacter <= line.FirstCharacter) continue;
    const float left = corner.x + layout.CaretX(line, line.FirstCharacter);
    const float right = corner.x + layout.CaretX(line, line.EndCharacter);
    const float top = corner.y - line.Top - line.Height * kBandInset;
    const float bottom = corner.y - line.Top - line.Height * (1 - kBandInset);
    if (right - left < 1 || top - bottom < 1) continue;
    ink.push_back(InWorld(state.ToWorld, {{left, bottom}, {right, top}}));
  }
  return ink;
}

std::vector<Vec2> SamplesOf(const std::vector<Corners>& ink, const Rect& clip) {
  std::vector<Vec2> samples;
  for (const Corners& band : ink) {
    const Vec2 along = band[1] - band[0];
    const Vec2 up = band[3] - band[0];
    const int columns = std::max(2, static_cast<int>(along.Length() / kSampleStep));
    for (int column = 0; column < columns; ++column) {
      for (int row = 0; row < kSampleRows; ++row) {
        const Vec2 point = band[0] + along * ((column + 0.5f) / static_cast<float>(columns)) +
                           up * ((row + 0.5f) / static_cast<float>(kSampleRows));
        if (clip.Contains(point)) samples.push_back(point);
      }
    }
  }
  return samples;
}

// What an object draws, piece by piece in world space, with the clip that cuts it.
struct Piece {
  Corners Place;
  std::array<Vec2, 4> Uv;
  std::array<float, 4> Alpha;
  int Page = 0;
};

struct Cover {
  const Object* Item;
  std::vector<Piece> Pieces;
  Rect Bounds;
  Rect Clip;
};

// A glow, a halo or sparkles brighten what lies under them rather than hide it.
bool IsLight(const Graphic& graphic) {
  if (dynamic_cast<const ParticleEmitter*>(&graphic)) return true;
  const auto* box = dynamic_cast<const Box*>(&graphic);
  if (!box) return false;
  const BoxStyle& style = box->Style();
  return style.Additive || (style.Gradient == Gradient::Radial && style.Color2 && style.Color2->a <= 0);
}

// What a label may stand on: a box of any style, as a pill, a card or a button's face, or a picture stretched,
// sliced or tiled to a panel's size. A picture fitted to its place or covering it, as an icon or a hero's, is none.
bool IsPlate(const Graphic& graphic) {
  if (dynamic_cast<const Box*>(&graphic)) return true;
  const auto* image = dynamic_cast<const Image*>(&graphic);
  const ImageMode mode = image ? image->Style().Mode : ImageMode::Fit;
  return mode == ImageMode::Stretch || mode == ImageMode::Sliced || mode == ImageMode::Tiled;
}

std::optional<Cover> CoverOf(const Drawn& drawn, float pixelScale, bool platesOnly = false) {
  Cover cover{drawn.Item, {}, {}, drawn.State.Clip};
  for (Graphic* graphic : drawn.Item->Graphics()) {
    const float alpha = drawn.State.Tint.a * graphic->DrawColor().a;
    if (!graphic->IsEnabled() || alpha < kOpaque || IsLight(*graphic) || (platesOnly && !IsPlate(*graphic))) continue;
    const Mesh& mesh = graphic->MeshFor({drawn.State.Shape, pixelScale, drawn.State.Greyed});
    for (const Quad& quad : mesh.Quads()) {
      Piece piece{.Page = quad.Page};
      for (size_t i = 0; i < quad.Corners.size(); ++i) {
        piece.Place[i] = drawn.State.ToWorld.Apply(quad.Corners[i].Position);
        piece.Uv[i] = quad.Corners[i].Uv;
        piece.Alpha[i] = alpha * quad.Corners[i].Color.A / 255.f;
      }
      if (std::ranges::max(piece.Alpha) >= kOpaque) cover.Pieces.push_back(piece);
    }
  }
  if (cover.Pieces.empty()) return std::nullopt;
  cover.Bounds = BoundsOf(cover.Pieces.front().Place);
  for (const Piece& piece : cover.Pieces) {
    const Rect bounds = BoundsOf(piece.Place);
    cover.Bounds = {{std::min(cover.Bounds.min.x, bounds.min.x), std::min(cover.Bounds.min.y, bounds.min.y)},
                    {std::max(cover.Bounds.max.x, bounds.max.x), std::max(cover.Bounds.max.y, bounds.max.y)}};
  }
  cover.Bounds = cover.Bounds.Intersect(cover.Clip);
  return cover.Bounds.IsEmpty() ? std::nullopt : std::optional(std::move(cover));
}

// What is drawn, in order, and what each drawing covers, read once it is asked for.
class DrawnCovers {
 public:
  DrawnCovers() : drawn_(DrawnInOrder()), covers_(drawn_.size()), isRead_(drawn_.size()) {}

  const std::vector<Drawn>& Items() const { return drawn_; }
  const std::optional<Cover>& CoverAt(size_t index) {
    if (!isRead_[index]) {
      covers_[index] = CoverOf(drawn_[index], pixelScale_);
      isRead_[index] = true;
    }
    return covers_[index];
  }

 private:
  std::vector<Drawn> drawn_;
  float pixelScale_ = World::Current().GetStage().PixelScale();
  std::vector<std::optional<Cover>> covers_;
  std::vector<bool> isRead_;
};

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// How opaque a piece is at a point within it: its picture's alpha there, by the pixel that the renderer reads, times
// its corners' alpha between them.
float OpacityAt(const Piece& piece, Vec2 point) {
  if (!Encloses(piece.Place, point)) return 0;
  const Vec2 along = piece.Place[1] - piece.Place[0];
  const Vec2 up = piece.Place[3] - piece.Place[0];
  const float area = Cross(along, up);
  if (std::abs(area) < 1e-6f) return 0;
  const float s = Cross(point - piece.Place[0], up) / area;
  const float t = Cross(along, point - piece.Place[0]) / area;
  const auto between = [&](const auto& values) {
    return values[0] + (values[1] - values[0]) * s + (values[3] - values[0]) * t;
  };
  const std::vector<Atlas::Page>& pages = Atlas::Shared().Pages();
  if (!HasIndex(pages, piece.Page)) return 0;
  const Bitmap& image = At(pages, piece.Page).Image;
  if (image.Width == 0 || image.Height == 0) return 0;
  const Vec2 uv = between(piece.Uv);
  const int x = std::clamp(static_cast<int>(uv.x * static_cast<float>(image.Width)), 0, image.Width - 1);
  const int y = std::clamp(static_cast<int>(uv.y * static_cast<float>(image.Height)), 0, image.Height - 1);
  return between(piece.Alpha) * image.At(x, y).A / 255.f;
}

// A clip that ends by itself or a tween moves it, or what holds it: a card dealt, an award flying, a hit's flash.
bool IsOnItsWay(const Object& object) {
  for (const Object* at = &object; at; at = at->Parent()) {
    const auto* animator = at->Get<Animator>();
    if ((animator && animator->IsPlayingOnce()) || Tween::IsRunning(*at)) return true;
  }
  return false;
}

// What a label belongs to: the control it lies in, as a card, a tile, a row or a button, else what holds it beside
// its neighbours. A tip or a panel that opens over a page lies beside what holds the label, not within it.
const Object* HolderOf(const Object& label) {
  for (const Object* at = label.Parent(); at; at = at->Parent()) {
    if (at->Get<Button>()) return at;
  }
  return label.Parent();
}

// Whether what is drawn over a label at a point is a part of what the label belongs to, as a badge or a mark of its
// card, its tile or its button, a count's dot, another label beside it: not what lies over the screen as a panel, a
// menu, a tip or a speech bubble does, which lies beside what holds it or takes the touches there, nor a bar or a
// dialog of another canvas, nor what stands still over a list as its rows scroll under it, nor what is on its way.
bool IsDrawnOnItsScreen(const Object& cover, const Object& label, Vec2 point) {
  const Object* holder = HolderOf(label);
  if (!holder || !cover.IsWithin(*holder) || IsOnItsWay(cover) || IsOnItsWay(label)) return false;
  // A field's caret and typed text stand over its placeholder.
  if (const TextField* field = label.GetInParents<TextField>(); field && cover.IsWithin(field->GetObject()))
    return false;
  if (const ScrollView* scroll = label.GetInParents<ScrollView>(); scroll && !cover.IsWithin(scroll->GetObject()))
    return false;
  const Object* branch = &cover;
  while (branch->Parent() && !label.IsWithin(*branch->Parent())) branch = branch->Parent();
  const Object* hit = HitTest(point);
  return !hit || !hit->IsWithin(*branch);
}

bool Hides(const Cover& cover, Vec2 point) {
  return cover.Clip.Contains(point) && cover.Bounds.Contains(point) &&
         std::ranges::any_of(cover.Pieces, [&](const Piece& piece) { return OpacityAt(piece, point) >= kOpaque; });
}

// The scripts that tell one language's letters from another's.
enum class Script { None, Latin, Thai, Han, Kana, Hangul };

Script ScriptOf(char32_t c) {
  if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7) ||
      (c >= 0x1E00 && c <= 0x1EFF))
    return Script::Latin;
  if (c >= 0x0E01 && c <= 0x0E5B) return Script::Thai;
  if ((c >= 0x3041 && c <= 0x3096) || (c >= 0x30A1 && c <= 0x30FA) || (c >= 0x31F0 && c <= 0x31FF)) return Script::Kana;
  if ((c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0xF900 && c <= 0xFAFF)) return Script::Han;
  if ((c >= 0xAC00 && c <= 0xD7AF) || (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3131 && c <= 0x318E))
    return Script::Hangul;
  return Script::None;
}

constexpr std::string_view kScriptNames[] = {"", "Latin", "Thai", "Han", "kana", "Hangul"};

std::string Reading(std::string_view cell) { return Trim(Replace(StripMarkup(cell), "\u00A0", " ")); }

// A table's cell that names a web address, a picture or a file rather than shows a text.
bool IsShownText(std::string_view cell) {
  const bool isOneWord = cell.find_first_of(" \n") == std::string_view::npos;
  return cell.find("://") == std::string_view::npos &&
         !(isOneWord && cell.find_first_of("/_") != std::string_view::npos);
}

// A cell as a label reads it once filled: a `*` for each placeholder.
std::string PatternOf(std::string_view text) {
  std::string pattern;
  bool isInPlaceholder = false;
  for (const char byte : text) {
    if (!isInPlaceholder) pattern += byte == '{' ? '*' : byte;
    isInPlaceholder = byte == '{' || (isInPlaceholder && byte != '}');
  }
  return pattern;
}

// Texts looked up by the first few letters that they begin with, before any placeholder: a text that begins with a
// placeholder, or whose words are too few to tell a language by, as "OK", is no language's.
constexpr int kLeadingCharacters = 3;

std::string LeadOf(std::string_view text) {
  const int count = CharacterCount(text);
  return count < kLeadingCharacters ? "" : Substring(text, 0, kLeadingCharacters);
}

class TextIndex {
 public:
  // A language's own texts that begin with a placeholder, as "{0} teratas", still read a label as theirs: they are
  // kept apart and tried each in turn.
  explicit TextIndex(bool keepsPlaceholderLeads = false) : keepsPlaceholderLeads_(keepsPlaceholderLeads) {}

  void Add(const std::string& pattern, const std::string& origin) {
    const std::string lead = LeadOf(pattern);
    if (lead.empty()) return;
    if (lead.find('*') != std::string::npos && !keepsPlaceholderLeads_) return;
    std::vector<Entry>& entries = lead.find('*') == std::string::npos ? byLead_[lead] : placeholderLed_;
    if (std::ranges::find(entries, pattern, &Entry::Pattern) == entries.end()) entries.push_back({pattern, origin});
  }
  // The text that `text` reads as, and where it comes from; null if none.
  const std::pair<std::string, std::string>* Find(std::string_view text) const {
    const auto found = byLead_.find(LeadOf(text));
    if (found != byLead_.end()) {
      for (const Entry& entry : found->second) {
        if (MatchesPattern(text, entry.Pattern)) return &entry.Both;
      }
    }
    for (const Entry& entry : placeholderLed_) {
      if (MatchesPattern(text, entry.Pattern)) return &entry.Both;
    }
    return nullptr;
  }

 private:
  struct Entry {
    Entry(std::string pattern, std::string origin) : Pattern(pattern), Both(std::move(pattern), std::move(origin)) {}
    std::string Pattern;
    std::pair<std::string, std::string> Both;
  };
  bool keepsPlaceholderLeads_;
  std::unordered_map<std::string, std::vector<Entry>> byLead_;
  std::vector<Entry> placeholderLed_;
};

// What the tables of the language being played hold, and what only the other languages' tables hold.
struct LanguageTexts {
  std::set<Script> OwnScripts;
  TextIndex Own{true};
  // What every language's tables read alike, as a language's own name on the language panel: no one language's.
  TextIndex Everyones;
  TextIndex Foreign;
};

LanguageTexts ReadLanguageTexts(const std::filesystem::path& own) {
  namespace fs = std::filesystem;
  LanguageTexts texts;
  for (const auto& entry : fs::recursive_directory_iterator(own)) {
    if (entry.path().extension() != ".csv") continue;
    const fs::path relative = fs::relative(entry.path(), own);
    const CsvTable ownTable = CsvTableLoader::Load(entry.path().string(), 0);
    const int firstColumn = ownTable.GetTotalCounts() > 0 && ownTable.GetRow(0).Text(0) == "key" ? 1 : 0;
    for (int row = 1; row < ownTable.GetTotalCounts(); ++row) {
      const CsvRow cells = ownTable.GetRow(row);
      for (int column = firstColumn; column < cells.Count(); ++column) {
        const std::string text = Reading(cells.EscapedText(column));
        if (!IsShownText(text)) continue;
        texts.Own.Add(PatternOf(text), "");
      }
    }
    // How many other languages' tables read each cell alike, and how many languages there are besides.
    std::map<std::pair<int, int>, int> alike;
    int others = 0;
    for (const auto& other : fs::directory_iterator(own.parent_path())) {
      const fs::path path = other.path() / relative;
      if (other.path() == own || !fs::is_regular_file(path)) continue;
      const std::string language = other.path().filename().string();
      const CsvTable table = CsvTableLoader::Load(path.string(), 0);
      ++others;
      for (int row = 1; row < std::min(table.GetTotalCounts(), ownTable.GetTotalCounts()); ++row) {
        const CsvRow cells = table.GetRow(row);
        const CsvRow ownCells = ownTable.GetRow(row);
        for (int column = firstColumn; column < std::min(cells.Count(), ownCells.Count()); ++column) {
          const std::string text = Reading(cells.EscapedText(column));
          if (text == Reading(ownCells.EscapedText(column))) ++alike[{row, column}];
          if (text == Reading(ownCells.EscapedText(column)) || !IsShownText(text)) continue;
          texts.Foreign.Add(PatternOf(text), fmt::format("{} {}:{}", language, relative.string(), ownCells.Text(0)));
        }
      }
    }
    // A script is this language's where a text of its own holds it, one that no other language reads alike: a cell
    // that reads as another language's, as a Chinese text left in the Thai table, or as every language's, as a
    // language's own name, tells nothing of the language's letters.
    for (int row = 1; row < ownTable.GetTotalCounts(); ++row) {
      const CsvRow cells = ownTable.GetRow(row);
      for (int column = firstColumn; column < cells.Count(); ++column) {
        const std::string text = Reading(cells.EscapedText(column));
        const auto found = alike.find({row, column});
        const int readAlike = found == alike.end() ? 0 : found->second;
        if (!IsShownText(text)) continue;
        if (others > 0 && readAlike == others) texts.Everyones.Add(PatternOf(text), "");
        if (readAlike > 0) continue;
        for (size_t offset = 0; offset < text.size();) texts.OwnScripts.insert(ScriptOf(DecodeUtf8(text, offset)));
      }
    }
  }
  texts.OwnScripts.erase(Script::None);
  return texts;
}

const LanguageTexts& TextsOfLanguage() {
  static std::map<std::string, LanguageTexts> byFolder;
  const std::string folder = LanguageSetting::GetLocalizationRootPath();
  auto found = byFolder.find(folder);
  if (found == byFolder.end()) found = byFolder.emplace(folder, ReadLanguageTexts(folder)).first;
  return found->second;
}

// Why a label's text is another language's, if it is: a text of another language's tables that none of this
// language's reads alike, as the whole label, one of its lines, or what leads it up to a colon, as "Version: " before
// a number; or letters of a script that no text of this language holds.
std::string ForeignIn(const Text& label, const LanguageTexts& texts) {
  // A text shown as it was given, as a player typed it or a server sent it, a name, is no language's.
  if (label.IsLiteral()) return "";
  const std::string text = Reading(label.VisibleText());
  if (texts.Everyones.Find(text)) return "";
  std::vector<std::string> parts = {text};
  for (const std::string& line : SplitNonEmpty(text, '\n')) parts.push_back(Trim(line));
  for (const std::string_view colon : {":", "\uFF1A"}) {
    for (size_t at = text.find(colon); at != std::string::npos; at = text.find(colon, at + 1))
      parts.push_back(text.substr(0, at + colon.size()));
  }
  for (const std::string& part : parts) {
    const auto* found = texts.Foreign.Find(part);
    if (found && !texts.Own.Find(part)) return fmt::format("reads {:?} of {}", found->first, found->second);
  }
  for (size_t offset = 0; offset < text.size();) {
    const Script script = ScriptOf(DecodeUtf8(text, offset));
    if (script != Script::None && !texts.OwnScripts.contains(script)) {
      return fmt::format("has {} letters, which no text of this language holds",
                         kScriptNames[static_cast<size_t>(script)]);
    }
  }
  return "";
}

}  // namespace

std::vector<std::string> FindCoveredLabels() {
  DrawnCovers covers;
  const std::vector<Drawn>& drawn = covers.Items();
  std::vector<std::string> found;
  for (size_t index = 0; index < drawn.size(); ++index) {
    const Text* label = ShownLabel(drawn[index]);
    if (!label) continue;
    const std::vector<Corners> ink = InkOf(*label, drawn[index].State);
    std::vector<Vec2> samples = SamplesOf(ink, drawn[index].State.Clip);
    if (samples.empty()) continue;
    const Rect bounds = BoundsOf(samples);
    const size_t total = samples.size();
    const Object* first = nullptr;
    for (size_t later = index + 1; later < drawn.size() && !samples.empty(); ++later) {
      const std::optional<Cover>& cover = covers.CoverAt(later);
      if (!cover || cover->Bounds.Intersect(bounds.Expand(1)).IsEmpty()) continue;
      const auto hides = [&](Vec2 sample) { return Hides(*cover, sample); };
      const auto hidden = std::ranges::find_if(samples, hides);
      if (hidden == samples.end()) continue;
      if (!IsDrawnOnItsScreen(*cover->Item, label->GetObject(), *hidden)) {
        // Hidden whole by what lies over its screen, it is not read.
        if (std::ranges::all_of(samples, hides)) samples.clear();
        continue;
      }
      std::erase_if(samples, hides);
      if (!first) first = cover->Item;
    }
    // Hidden whole, it is not read: a dialog's dimming lies over the screen. A point or two is the edge of a badge
    // that meets a letter's corner.
    if (!first || samples.empty() || total - samples.size() < kFewestCovered) continue;
    found.push_back(fmt::format("{} {:?} is covered by {}, {} of its letters' {} points", label->GetObject().Path(),
                                label->VisibleText(), first->Path(), total - samples.size(), total));
  }
  return found;
}

std::vector<std::string> FindLabelsPastTheirPlates() {
  const std::vector<Drawn> drawn = DrawnInOrder();
  const float pixelScale = World::Current().GetStage().PixelScale();
  std::unordered_map<const Object*, size_t> indexOf;
  for (size_t index = 0; index < drawn.size(); ++index) indexOf.emplace(drawn[index].Item, index);
  std::vector<std::string> found;
  for (const Drawn& each : drawn) {
    const Text* label = ShownLabel(each);
    if (!label || IsOnItsWay(*each.Item)) continue;
    const std::vector<Vec2> samples = SamplesOf(InkOf(*label, each.State), each.State.Clip);
    if (samples.empty()) continue;
    // The plate is the nearest one behind it that lies under its letters from their top to their bottom, at their
    // middle or anywhere along them, or from their left to their right at their top or their foot, however far they
    // run past it, as a pill that a label slid along or up, or that holds most of them. One that does none of those,
    // as a rule under a title or an icon beside which a caption stands, is not what they stand on.
    const Rect letters = BoundsOf(samples);
    for (const Object* at = each.Item->Parent(); at; at = at->Parent()) {
      const auto index = indexOf.find(at);
      if (index == indexOf.end()) continue;
      const std::optional<Cover> plate = CoverOf(drawn[index->second], pixelScale, true);
      if (!plate) continue;
      const auto hides = [&](Vec2 p) { return Hides(*plate, p); };
      const auto isUpright = [&](Vec2 p) {
        return hides({p.x, letters.min.y}) && hides({p.x, letters.Center().y}) && hides({p.x, letters.max.y});
      };
      const auto isAcross = [&](float y) {
        return hides({letters.min.x, y}) && hides({letters.Center().x, y}) && hides({letters.max.x, y});
      };
      const auto on = static_cast<size_t>(std::ranges::count_if(samples, hides));
      if (on * 2 < samples.size() && !isUpright(letters.Center()) && std::ranges::none_of(samples, isUpright) &&
          !isAcross(letters.min.y) && !isAcross(letters.max.y))
        continue;
      if (samples.size() - on >= kFewestCovered && !IsOnItsWay(*at)) {
        found.push_back(fmt::format("{} {:?} runs past {}, which it stands on, {} of its letters' {} points",
                                    each.Item->Path(), label->VisibleText(), at->Path(), samples.size() - on,
                                    samples.size()));
      }
      break;
    }
  }
  return found;
}

namespace {

// The points where a control is drawn, and where what is drawn after it begins.
struct ControlArea {
  std::vector<Vec2> Points;
  size_t End = 0;
};

// What a control stands on: the nearest card, panel or dialog that is drawn behind it, else what holds it. A control
// of the same plate, as a dialog's close button and its tabs, stands beside it however they are held.
const Object& PlateOf(const Object& control) {
  for (const Object* at = control.Parent(); at; at = at->Parent()) {
    if (std::ranges::any_of(at->Graphics(),
                            [](const Graphic* graphic) { return graphic->IsEnabled() && IsPlate(*graphic); }))
      return *at;
  }
  return *control.Parent();
}

ControlArea AreaOf(DrawnCovers& drawn, size_t first) {
  const Object& control = *drawn.Items()[first].Item;
  std::vector<const Cover*> covers;
  size_t end = first;
  for (; end < drawn.Items().size() && drawn.Items()[end].Item->IsWithin(control); ++end) {
    if (const std::optional<Cover>& cover = drawn.CoverAt(end)) covers.push_back(&*cover);
  }
  ControlArea area{{}, end};
  if (covers.empty()) return area;
  Rect bounds = covers.front()->Bounds;
  for (const Cover* cover : covers) {
    bounds = {{std::min(bounds.min.x, cover->Bounds.min.x), std::min(bounds.min.y, cover->Bounds.min.y)},
              {std::max(bounds.max.x, cover->Bounds.max.x), std::max(bounds.max.y, cover->Bounds.max.y)}};
  }
  for (float y = bounds.min.y + kSampleStep / 2; y < bounds.max.y; y += kSampleStep) {
    for (float x = bounds.min.x + kSampleStep / 2; x < bounds.max.x; x += kSampleStep) {
      const Vec2 point{x, y};
      if (std::ranges::any_of(covers, [&](const Cover* cover) { return Hides(*cover, point); }))
        area.Points.push_back(point);
    }
  }
  return area;
}

}  // namespace

std::vector<std::string> FindControlsOverControls() {
  DrawnCovers covers;
  const std::vector<Drawn>& drawn = covers.Items();
  std::vector<std::string> found;
  for (size_t index = 0; index < drawn.size(); ++index) {
    const Object& under = *drawn[index].Item;
    if (!under.Get<Button>() || IsOnItsWay(under) || !under.Parent()) continue;
    ControlArea area = AreaOf(covers, index);
    std::vector<Vec2>& points = area.Points;
    const size_t total = points.size();
    const ScrollView* scroll = under.GetInParents<ScrollView>();
    const Object* over = nullptr;
    size_t overlaid = 0;
    for (size_t later = area.End; later < drawn.size() && !points.empty(); ++later) {
      const std::optional<Cover>& cover = covers.CoverAt(later);
      if (!cover) continue;
      const auto hides = [&](Vec2 point) { return Hides(*cover, point); };
      const auto hidden = static_cast<size_t>(std::ranges::count_if(points, hides));
      if (hidden == 0) continue;
      // Another control beside it in what holds it, at rest, in the same list or outside any. What lies over the
      // screen, as a dialog, a panel or a tip, hides it whole or leaves it be.
      const Object& item = *cover->Item;
      const auto* button = item.GetInParents<Button>();
      const bool isNeighbour = button && !under.IsWithin(button->GetObject()) &&
                               (item.IsWithin(*under.Parent()) || item.IsWithin(PlateOf(under))) && !IsOnItsWay(item) &&
                               item.GetInParents<ScrollView>() == scroll;
      if (!isNeighbour && hidden == points.size()) {
        overlaid = 0;
        break;
      }
      if (isNeighbour) {
        // Where it takes the taps meant for this one: icons that stand closer, each tapped on its own step, pass.
        const Rect target = under.Rect().WorldRect();
        const auto overlays = static_cast<size_t>(std::ranges::count_if(points, [&](Vec2 point) {
          const Object* hit = HitTest(point);
          return hides(point) && target.Contains(point) && hit && hit->IsWithin(button->GetObject());
        }));
        overlaid += overlays;
        if (!over && overlays > 0) over = &button->GetObject();
      }
      std::erase_if(points, hides);
    }
    if (!over || overlaid < kFewestCovered) continue;
    // A small button on a larger one's rim, as a talent's info on its circle, is a badge of it, held beside it; one of
    // another part of their plate, as a dialog's close button, is none.
    const auto overAt = std::ranges::find(drawn, over, &Drawn::Item);
    if (overAt != drawn.end() && over->IsWithin(*under.Parent()) &&
        AreaOf(covers, static_cast<size_t>(overAt - drawn.begin())).Points.size() * kBadgeShare < total)
      continue;
    found.push_back(fmt::format("{} stands over {}, {} of its {} points", over->Path(), under.Path(), overlaid, total));
  }
  return found;
}

std::vector<std::string> FindForeignTexts() {
  // A test scene's own words are English in any language.
  if (LanguageSetting::GetLanguage() == Language::English ||
      DriverRegistry::Get().Scenes.contains(World::Current().SceneName()))
    return {};
  const LanguageTexts& texts = TextsOfLanguage();
  std::vector<std::string> found;
  for (const Drawn& drawn : DrawnInOrder()) {
    const Text* label = ShownLabel(drawn);
    if (!label) continue;
    if (const std::string why = ForeignIn(*label, texts); !why.empty())
      found.push_back(fmt::format("{} {:?} {}", drawn.Item->Path(), label->VisibleText(), why));
  }
  return found;
}

}  // namespace zandrel
