#include "tests/sweeps/control_walker.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <ranges>
#include <regex>
#include <tuple>

#include "driver/journeys.h"
#include "driver/lockstep_server.h"
#include "driver/screen.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/app/app.h"
#include "engine/app/device.h"
#include "engine/assets/fields.h"
#include "engine/audio/mixer.h"
#include "engine/base/cause.h"
#include "engine/base/checked.h"
#include "engine/base/paths.h"
#include "engine/input/hit_test.h"
#include "engine/input/input.h"
#include "engine/input/input_handler.h"
#include "engine/scene/activations.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/widgets/box.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "engine/widgets/text_field.h"
#include "framework/text/strings.h"
#include "net/lanes.h"
#include "net/protocol_log.h"
#include "net/unheard_writes.h"
#include "tests/sweeps/entry_reader.h"
#include "ui/lists/recyclable_scroll_rect.h"
#include "ui/touch/touch_effects.h"
#include "ui/widgets/tabs.h"

namespace zandrel {
namespace {

// Long enough for a countdown to tick, so that what changes by itself is known before the tap.
constexpr double kStillness = 1.1;
// Long enough for a panel to pop in and for the answers that a tap asks for.
constexpr double kSettling = 1;
// The longest that a screen's entrance, or what a tap set going, such as a spin, may take to come to its end; and how
// long what is shown must stay as it is to have come to it.
constexpr double kLongestAnimation = 8;
constexpr double kStillWhile = 0.2;
// Of a path whose last taps each did the same deed on an entry of its own, as a hundred friends' rows that open their
// friend's profile, the rest are alike and left untapped; of one whose taps did deeds of their own, as a filter's
// options that light, each is tapped.
constexpr int kMostAlike = 4;
constexpr int kMostWaysOut = 4;
// The most values that a cycler of a form is stepped through before it comes back to its first.
constexpr int kMostValues = 16;
// What a control that rightly does nothing while its field is empty, as a send, is tapped again with.
// A word with a figure, which any field takes, a player's name too.
constexpr std::string_view kTyped = "Hello42";

// The buttons that leave a panel without doing its work, best first, as a spectator's leave of the battle watched;
// then those of a message with one button, or of a performance; then an unnamed area that a tap anywhere goes to.
constexpr std::string_view kWaysOut[] = {"cancel",  "close", "back",  "exit", "stop_watching",
                                         "outside", "no",    "later", "skip"};
constexpr std::string_view kLastWaysOut[] = {"confirm", "ok", "continue", "claim", "next"};
// Of those, the ones that may do a deed of their own, as a claim beside the screen.
constexpr std::string_view kDeedsOut[] = {"claim", "next"};
// The dialogs that one view shows for the deeds of many openers: the confirmation of every question asked before a
// deed that can't be undone, as kicking a member or signing out, and the purchase of whatever a store sells. Their
// buttons are controls of the screen whose control opened them, named by that control too, as their deed is that
// control's, and their deed, the button that does what they ask, does more than close them. What else they hold, as an
// award's tile, their own rows sweep.
struct SharedDialog {
  std::string_view Name;
  std::string_view Deed;
};
constexpr SharedDialog kSharedDialogs[] = {{"double_check_dialog", "confirm"}, {"purchase_dialog", "buy"}};
// Parts of a panel that every panel has, which say nothing of what it holds.
constexpr std::string_view kFrameParts[] = {"title", "close", "outside", "scrim", "plaque"};
// A panel shows more than its frame and one line, which alone says no more than a title does.
constexpr int kLeastContent = 2;
// A lost answer that tells a refusal: the server did nothing that a screen could show as before.
struct NotDone {};
// What the server held before a tap whose answer is lost, and after it, kept under these names beside its data.
constexpr const char* kBeforeLost = "before-lost";
constexpr const char* kAfterLost = "after-lost";
// What the server held once a screen's setup was done, before its way wrote anything.
constexpr const char* kAfterSetup = "after-setup";
// The lobby's pages that show what a write may change, by their tabs of the lower bar, in the order looked at: the bag,
// the store and the lobby's own, from which the ways to the screens start; the guild's and the challenges' show nothing
// that a write names.
constexpr int kLobbyPages[] = {1, 0, 2};
// How long the game may take to tell of a call whose connection was cut: it heard at once. And how long after the
// panel it may take to show what the server holds: a write that went unheard is done by then or never, and is read
// again by then at the latest.
constexpr double kPanelWait = 3;
constexpr double kLostSettling = UnheardWrites::kSettleSeconds + 1;
// A late write is done this long after its call: once the game has stopped waiting for its answer, and once the re-read
// that the connection panel, confirmed at once, sent has come.
constexpr double kLateSeconds = ProtocolLanes::kTimeoutSeconds + 5;
constexpr std::size_t kMostStaleNamed = 4;

using ControlKey = ControlWalker::Key;

bool IsShown(const Object& object) { return VisibleRect(object).has_value(); }

// Whether a way to a screen is the player's taps alone, as a store's tab and a card on it, which can be taken again
// without a start or a server's step.
bool IsPlayersWay(std::string_view steps) {
  constexpr std::string_view kPlayersSteps[] = {"tap ", "wait", "reveal ", "swipe ", "expect "};
  const std::vector<std::string> lines = SplitNonEmpty(steps, '\n');
  return !lines.empty() && std::ranges::all_of(lines, [&](const std::string& line) {
    return std::ranges::any_of(kPlayersSteps, [&](std::string_view step) { return line.starts_with(step); });
  });
}

// Whether a way to a screen can be taken again where the game stands, as a player comes back to the screen from the
// lobby: it sets nothing of the server's, the phone's or the player's files, and starts nothing again.
bool IsTakenAgainInPlace(std::string_view steps) {
  constexpr std::string_view kSteps[] = {"server ", "restart", "kill",     "phone ",  "file ",         "folder ",
                                         "link ",   "scene ",  "minimise", "restore", "include parts/"};
  return std::ranges::none_of(SplitNonEmpty(steps, '\n'), [&](const std::string& line) {
    const std::string_view step = std::string_view(line).substr(line.starts_with("if ") ? line.find(' ', 3) + 1 : 0);
    return std::ranges::any_of(kSteps, [&](std::string_view each) { return step.starts_with(each); });
  });
}

// The path of the shared dialog that a path lies at or under; empty if none.
std::string SharedDialogOf(std::string_view path) {
  const std::string inner = fmt::format("/{}/", path);
  for (const SharedDialog& dialog : kSharedDialogs) {
    if (const size_t at = inner.find(fmt::format("/{}/", dialog.Name)); at != std::string::npos)
      return std::string(path.substr(0, at + dialog.Name.size()));
  }
  return "";
}

// Whether a path is the deed of the shared dialog at `dialog`.
bool IsDeedOf(std::string_view dialog, std::string_view path) {
  const std::string_view name = dialog.substr(dialog.rfind('/') + 1);
  return std::ranges::any_of(kSharedDialogs, [&](const SharedDialog& shared) {
    return shared.Name == name && path.ends_with(fmt::format("/{}", shared.Deed));
  });
}

bool IsWayOut(std::string_view path) {
  return std::ranges::find(kWaysOut, path.substr(path.rfind('/') + 1)) != std::end(kWaysOut);
}

// The sparkle that every press shows under the finger, on whatever it lands: the press's own, and nothing that a
// control did.
bool IsFingerSparkle(const Object& object) {
  for (const Object* at = &object; at; at = at->Parent()) {
    if (at->Get<TouchScreenEFXContainerView>()) return true;
  }
  return false;
}

// A press target that covers the screen: a backdrop, a scrim, a tap anywhere.
bool IsGround(const Object& object) {
  const Rect box = VisibleRect(object).value_or(Rect{});
  return box.Width() * box.Height() >= kStageSize.x * kStageSize.y * 0.9f;
}

// A holder without a size of its own counts as shown while anything in it is.
bool ShowsAnything(const Object& object) {
  if (!object.IsActive() || object.IsDestroyed()) return false;
  return IsShown(object) ||
         std::ranges::any_of(object.Children(), [](const Object* child) { return ShowsAnything(*child); });
}

// Each active object's key: its path, and which of the objects of that path it is in the order of the scene, shown or
// not, so that scrolling and covering change no key.
std::map<const Object*, ControlKey> KeysOfActive() {
  std::map<const Object*, ControlKey> keys;
  std::map<std::string, int> seen;
  for (const Object* object : ActiveObjects()) {
    std::string path = object->Path();
    const int nth = seen[path]++;
    keys.emplace(object, ControlKey{std::move(path), nth});
  }
  return keys;
}

// The scroll views that hold an object, innermost first.
std::vector<ScrollView*> ScrollsAround(const Object& object) {
  std::vector<ScrollView*> scrolls;
  for (const Object* at = object.Parent(); at; at = at->Parent()) {
    if (auto* scroll = at->Get<ScrollView>(); scroll && scroll->IsRunning()) scrolls.push_back(scroll);
  }
  return scrolls;
}

// Shown, or in a shown scroll view that can bring it into sight.
bool IsInSight(const Object& object) {
  if (!object.IsActiveInHierarchy()) return false;
  if (VisibleRect(object)) return true;
  const std::vector<ScrollView*> scrolls = ScrollsAround(object);
  return !scrolls.empty() && VisibleRect(scrolls.back()->GetObject()).has_value();
}

// Whether an answer tells its call done: its `Result` is success, or true for a flag, or it holds none.
bool IsDone(std::string_view answer) {
  constexpr std::string_view kResult = "\"Result\":";
  const std::size_t at = answer.find(kResult);
  if (at == std::string_view::npos) return true;
  const std::string_view value = answer.substr(answer.find_first_not_of(' ', at + kResult.size()));
  return value.starts_with("true") || (value.starts_with('0') && !std::isdigit(static_cast<unsigned char>(value[1])));
}

// The keys of what the lists show in sight: the parts of their rows.
std::set<ControlKey> RowPartsShown() {
  std::set<ControlKey> rows;
  for (const auto& [object, key] : KeysOfActive()) {
    if (IsShown(*object) && !ScrollsAround(*object).empty()) rows.insert(key);
  }
  return rows;
}

// What a widget shows and, roughly, where: a panel that slides or a portrait that greets has done something.
ControlWalker::Look LookOf(const Object& object) {
  constexpr float kGrain = 4;
  const Rect box = VisibleRect(object).value_or(Rect{});
  ControlWalker::Look look;
  look.Place = fmt::format("{},{} {}x{}", RoundToInt(box.min.x / kGrain), RoundToInt(box.min.y / kGrain),
                           RoundToInt(box.Width() / kGrain), RoundToInt(box.Height() / kGrain));
  if (const auto* label = object.Get<Text>(); label && label->IsRunning())
    look.Rest += "\"" + label->VisibleText() + "\"";
  if (const auto* image = object.Get<Image>(); image && image->IsRunning()) look.Sprite = image->GetSprite().Key();
  if (const auto* toggle = object.Get<Toggle>()) look.Rest += toggle->IsOn() ? "[on]" : "[off]";
  if (const auto* button = object.Get<Button>(); button && !button->IsInteractable()) look.Rest += "[disabled]";
  return look;
}

// A text with its times left out, "1h 2m ago" and "45s ago" as "# ago", "04:09" as "#", as they tick.
std::string WithoutTimes(std::string_view text) {
  const auto isAlnum = [&](std::size_t at) {
    return at < text.size() && std::isalnum(static_cast<unsigned char>(text[at]));
  };
  const auto isDigit = [&](std::size_t at) { return at < text.size() && text[at] >= '0' && text[at] <= '9'; };
  std::string plain;
  for (std::size_t at = 0; at < text.size();) {
    std::size_t end = at;
    while (isDigit(end)) ++end;
    if (end == at) {
      plain += text[at++];
      continue;
    }
    const bool isStart = at == 0 || !std::isalnum(static_cast<unsigned char>(text[at - 1]));
    const bool isUnit =
        end < text.size() && std::string_view("dhms").find(text[end]) != std::string_view::npos && !isAlnum(end + 1);
    const bool isClock = (end < text.size() && text[end] == ':' && isDigit(end + 1)) ||
                         (at > 0 && text[at - 1] == ':' && isDigit(at - 2));
    if (!isStart || !(isUnit || isClock)) {
      plain += text.substr(at, end - at);
      at = end;
      continue;
    }
    // One mark for the whole time, whichever units it shows at the moment.
    if (!plain.ends_with("# ") && !plain.ends_with("#:")) plain += '#';
    if (plain.ends_with(' ') || plain.ends_with(':')) plain.pop_back();
    at = end + (isUnit ? 1 : 0);
  }
  return plain;
}

// What tells a control from others of its path, as a list's row by the name that it shows: its texts and pictures,
// but for the figures of the times that they show, which tick.
std::string IdentityOf(const Object& control) {
  std::string identity;
  const auto add = [&](const Object& object, const auto& recurse) -> void {
    if (!object.IsActive() || object.IsDestroyed()) return;
    if (const auto* label = object.Get<Text>(); label && label->IsRunning())
      identity += WithoutTimes(label->VisibleText()) + "|";
    if (const auto* image = object.Get<Image>(); image && image->IsRunning())
      identity += image->GetSprite().Key() + "|";
    for (const Object* child : object.Children()) recurse(*child, recurse);
  };
  add(control, add);
  return identity;
}

// The call's name, after the host and any area: "GetMailList".
std::string CallOfUrl(std::string_view url) { return std::string(url.substr(url.rfind('/') + 1)); }
// A call as the server routes it, its address past the host, with the area that some calls name: the season pass's
// "Player/ClaimPassAward".
std::string RouteOf(std::string_view url) {
  const std::size_t scheme = url.find("://");
  const std::size_t path = url.find('/', scheme == std::string_view::npos ? 0 : scheme + 3);
  return std::string(path == std::string_view::npos ? url : url.substr(path + 1));
}

// A list's rows: not the views that it keeps aside, far from its content, to measure or reuse.
std::vector<const Object*> RowsOf(const ScrollView& scroll) {
  const Rect content = scroll.Content().Rect().WorldRect();
  std::vector<const Object*> rows;
  for (const Object* row : scroll.Content().Children()) {
    const Rect box = row->Rect().WorldRect();
    const bool isAside = box.max.x < content.min.x || box.min.x > content.max.x || box.max.y < content.min.y ||
                         box.min.y > content.max.y;
    if (row->IsActive() && !row->IsDestroyed() && !isAside) rows.push_back(row);
  }
  return rows;
}

// The texts that a row reads, in sight or scrolled away; none if it holds no text nor picture. And where each stands
// in the row, by its path within the row, as "rank/label", and which of that path it is.
std::optional<std::vector<std::string>> TextsOf(const Object& row, std::vector<std::string>* places = nullptr,
                                                std::vector<std::pair<std::string, std::string>>* pictures = nullptr) {
  std::vector<std::string> texts;
  bool holdsAny = false;
  std::map<std::string, int> seen;
  const std::size_t within = row.Path().size() + 1;
  const auto add = [&](const Object& object, const auto& recurse) -> void {
    if (!object.IsActive() || object.IsDestroyed()) return;
    if (const auto* label = object.Get<Text>(); label && label->IsRunning() && !IsBlank(label->VisibleText())) {
      texts.push_back(label->VisibleText());
      holdsAny = true;
      if (places) {
        const std::string path = &object == &row ? "" : object.Path().substr(within);
        places->push_back(fmt::format("{}#{}", path, seen[path]++));
      }
    }
    if (const auto* image = object.Get<Image>(); image && image->IsRunning() && !image->GetSprite().Key().empty()) {
      holdsAny = true;
      if (pictures) {
        const std::string path = &object == &row ? "" : object.Path().substr(within);
        pictures->emplace_back(fmt::format("{}#{}", path, seen["picture " + path]++), image->GetSprite().Key());
      }
    }
    for (const Object* child : object.Children()) recurse(*child, recurse);
  };
  add(row, add);
  if (!holdsAny) return std::nullopt;
  return texts;
}

// A list as it stands. A list that shows a long one by a few views that move to the rows in sight holds the count of
// its data; another, the rows that it has built.
ShownList ListOf(const Object& list) {
  ShownList shown;
  // The rows as they stand, from the top and then from the left: a list that moves a few views to the rows in sight
  // holds them in any order.
  std::vector<const Object*> rows = RowsOf(*list.Get<ScrollView>());
  constexpr float kGrain = 8;
  std::ranges::stable_sort(rows, std::less(), [](const Object* row) {
    const Vec2 middle = row->Rect().WorldRect().Center();
    return std::pair(-RoundToInt(middle.y / kGrain), middle.x);
  });
  for (const Object* row : rows) {
    std::vector<std::string> places;
    std::vector<std::pair<std::string, std::string>> pictures;
    if (std::optional<std::vector<std::string>> texts = TextsOf(*row, &places, &pictures)) {
      shown.Rows.push_back(std::move(*texts));
      shown.Places.push_back(std::move(places));
      shown.Pictures.push_back(std::move(pictures));
    }
  }
  const auto* recycling = list.Get<RecyclableScrollRect>();
  shown.Count = recycling ? recycling->DataCount() : Count(shown.Rows);
  return shown;
}

// A scalar of an answer's entry, at any depth, and the member that holds it: a map's key is one, of no member.
struct Scalar {
  std::string Member;
  std::string Value;
  bool IsText = false;
};
using Entry = std::vector<Scalar>;

// Reads a JSON text from a place in it, as far as the sweep needs: scalars as they read, strings unescaped.
class JsonReader {
 public:
  JsonReader(std::string_view json, size_t at) : json_(json), at_(at) {}

  // The value here, its scalars added to `scalars` under `member`, and the reader past it; false if it is malformed.
  bool Value(std::string_view member, Entry& scalars) {
    SkipSpace_();
    if (at_ >= json_.size()) return false;
    const char c = json_[at_];
    if (c == '"') {
      std::string text;
      if (!String_(text)) return false;
      scalars.push_back({std::string(member), std::move(text), true});
      return true;
    }
    if (c == '[') return Elements_(']', [&] { return Value(member, scalars); });
    if (c == '{') return Members_([&](std::string key) { return Value(key, scalars); });
    const size_t end = json_.find_first_of(",]} \n\t\r", at_);
    scalars.push_back({std::string(member), std::string(json_.substr(at_, end - at_)), false});
    at_ = end == std::string_view::npos ? json_.size() : end;
    return true;
  }

  // The entries of the array or map here: an element, or a member's key and value.
  std::optional<std::vector<Entry>> Entries() {
    std::vector<Entry> entries;
    SkipSpace_();
    const bool isMap = at_ < json_.size() && json_[at_] == '{';
    const bool isRead = isMap ? Members_([&](std::string key) {
      Entry& entry = entries.emplace_back();
      entry.push_back({"", std::move(key), true});
      return Value("", entry);
    })
                              : Elements_(']', [&] { return Value("", entries.emplace_back()); });
    if (!isRead) return std::nullopt;
    return entries;
  }

 private:
  void SkipSpace_() {
    while (at_ < json_.size() && (json_[at_] == ' ' || json_[at_] == '\n' || json_[at_] == '\t' || json_[at_] == '\r'))
      ++at_;
  }

  template <class Each>
  bool Elements_(char close, Each each) {
    if (json_[at_] != '[') return false;
    ++at_;
    SkipSpace_();
    if (at_ < json_.size() && json_[at_] == close) return ++at_, true;
    while (each()) {
      SkipSpace_();
      if (at_ >= json_.size()) return false;
      if (json_[at_++] == close) return true;
      if (json_[at_ - 1] != ',') return false;
    }
    return false;
  }

  template <class Each>
  bool Members_(Each each) {
    if (json_[at_] != '{') return false;
    ++at_;
    SkipSpace_();
    if (at_ < json_.size() && json_[at_] == '}') return ++at_, true;
    for (;;) {
      SkipSpace_();
      std::string key;
      if (!String_(key)) return false;
      SkipSpace_();
      if (at_ >= json_.size() || json_[at_++] != ':' || !each(std::move(key))) return false;
      SkipSpace_();
      if (at_ >= json_.size()) return false;
      if (json_[at_++] == '}') return true;
      if (json_[at_ - 1] != ',') return false;
    }
  }

  bool String_(std::string& text) {
    if (at_ >= json_.size() || json_[at_] != '"') return false;
    for (++at_; at_ < json_.size(); ++at_) {
      const char c = json_[at_];
      if (c == '"') return ++at_, true;
      if (c != '\\') {
        text += c;
        continue;
      }
      if (++at_ >= json_.size()) return false;
      const char escaped = json_[at_];
      if (escaped != 'u') {
        text += escaped == 'n' ? '\n' : escaped == 't' ? '\t' : escaped == 'r' ? '\r' : escaped;
        continue;
      }
      if (at_ + 4 >= json_.size()) return false;
      unsigned code = std::stoul(std::string(json_.substr(at_ + 1, 4)), nullptr, 16);
      at_ += 4;
      // A pair of surrogates is one code point.
      if (code >= 0xD800 && code < 0xDC00 && json_.substr(at_ + 1, 2) == "\\u" && at_ + 6 < json_.size()) {
        const unsigned low = std::stoul(std::string(json_.substr(at_ + 3, 4)), nullptr, 16);
        code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        at_ += 6;
      }
      AppendUtf8_(text, code);
    }
    return false;
  }

  static void AppendUtf8_(std::string& text, unsigned code) {
    if (code < 0x80) {
      text += static_cast<char>(code);
    } else if (code < 0x800) {
      text += static_cast<char>(0xC0 | (code >> 6));
      text += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
      text += static_cast<char>(0xE0 | (code >> 12));
      text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      text += static_cast<char>(0x80 | (code & 0x3F));
    } else {
      text += static_cast<char>(0xF0 | (code >> 18));
      text += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
      text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      text += static_cast<char>(0x80 | (code & 0x3F));
    }
  }

  std::string_view json_;
  size_t at_;
};

// The entries of the array, or of the map, of the first `member` at any depth of the JSON text; nothing if it holds
// neither.
std::optional<std::vector<Entry>> EntriesOf(std::string_view json, std::string_view member) {
  const std::string key = fmt::format("\"{}\"", member);
  for (size_t at = json.find(key); at != std::string_view::npos; at = json.find(key, at + 1)) {
    size_t index = json.find_first_not_of(" \n\t\r", at + key.size());
    if (index == std::string_view::npos || json[index] != ':') continue;
    index = json.find_first_not_of(" \n\t\r", index + 1);
    if (index == std::string_view::npos || (json[index] != '[' && json[index] != '{')) continue;
    return JsonReader(json, index).Entries();
  }
  return std::nullopt;
}

// Whether a row's text reads `name`: as the whole text, or as a word of it, such as a name beside its mark.
// A figure may stand against a letter, as in "x100".
bool Reads(std::string_view text, std::string_view name) {
  if (name.empty()) return false;
  const auto kind = [](char c) {
    if (c >= '0' && c <= '9') return 1;
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) return 2;
    return (c & 0x80) != 0 ? 3 : 0;
  };
  const auto isApart = [&](char outside, char inside) { return kind(outside) == 0 || kind(outside) != kind(inside); };
  for (size_t at = text.find(name); at != std::string_view::npos; at = text.find(name, at + 1)) {
    const size_t end = at + name.size();
    if ((at == 0 || isApart(text[at - 1], name.front())) && (end == text.size() || isApart(text[end], name.back())))
      return true;
  }
  return false;
}

bool IsFigure(std::string_view text) { return text.find_first_not_of("0123456789.,:-+ ") == std::string_view::npos; }

// A text as its figures read without the marks that group their thousands: "12,500" as "12500".
std::string Ungrouped(std::string_view text) {
  const auto isDigit = [&](size_t at) { return at < text.size() && text[at] >= '0' && text[at] <= '9'; };
  std::string plain;
  for (size_t at = 0; at < text.size(); ++at) {
    const bool isGrouping = (text[at] == ',' || text[at] == '.' || text[at] == ' ') && at > 0 && isDigit(at - 1) &&
                            isDigit(at + 1) && isDigit(at + 2) && isDigit(at + 3) && !isDigit(at + 4);
    if (!isGrouping) plain += text[at];
  }
  return plain;
}

// The figures that a row's entry holds, by member: whole numbers of two digits or more, which a row rarely shows by
// chance, as its trophies or a count. Of a member that an entry holds twice, the first.
std::map<std::string, std::string> FiguresOf(const Entry& entry) {
  std::map<std::string, std::string> figures;
  for (const Scalar& scalar : entry) {
    const std::string_view value = scalar.Value;
    const bool isWhole = !scalar.IsText && value.size() >= 2 && value.front() != '0' &&
                         value.find_first_not_of("0123456789") == std::string_view::npos;
    if (isWhole && !scalar.Member.empty()) figures.emplace(scalar.Member, value);
  }
  return figures;
}

// A text that is a figure alone, as a rank's "4", "#4" or a count's "x3", without the marks that group its
// thousands: its figure; nothing for any other text, as "Lv 5" or "1/3".
std::optional<long long> LoneFigure(std::string_view text) {
  std::string plain = Ungrouped(text);
  std::erase(plain, ' ');
  if (plain.starts_with('#') || plain.starts_with('x')) plain.erase(0, 1);
  const bool isWhole = !plain.empty() && plain.size() < 12 &&
                       plain.find_first_not_of("0123456789") == std::string::npos && (plain == "0" || plain[0] != '0');
  if (!isWhole) return std::nullopt;
  return std::stoll(plain);
}

// The whole numbers that an entry holds, by member, however short, as a rank of 4. Of a member that an entry holds
// twice, the first.
std::map<std::string, long long> WholesOf(const Entry& entry) {
  std::map<std::string, long long> wholes;
  for (const Scalar& scalar : entry) {
    if (scalar.IsText || scalar.Member.empty()) continue;
    const bool isWhole = scalar.Value.find_first_not_of("0123456789") == std::string::npos;
    if (const std::optional<long long> figure = LoneFigure(scalar.Value); figure && isWhole)
      wholes.emplace(scalar.Member, *figure);
  }
  return wholes;
}

// A guild member's role, 0 for the leader and rising to the plain members, rises with the rows that a guild numbers
// from the top without being their rank.
constexpr std::string_view kRoleFromTheLeader = "Role";

// Whether the members that rows numbered from the top, 1, 2, 3, show by place are their ranks moved by a distance of
// their own: a second page's 11 to 15 numbered 1 to 5, every rank one higher. Each rank is its place's and that
// distance, but where it ties the rank above it, as 11 12 12 14 15; a distance of a hundred or more is an id's, as a
// quest's 101.
bool IsRankMovedFromTheNumbering(const std::vector<std::pair<int, long long>>& rows,
                                 const std::function<long long(const std::pair<int, long long>&)>& ownOf) {
  if (rows.empty()) return false;
  const long long distance = ownOf(rows.front()) - rows.front().second;
  if (distance == 0 || std::llabs(distance) >= 100) return false;
  for (std::size_t at = 1; at < rows.size(); ++at) {
    const long long own = ownOf(rows[at]);
    if (own != ownOf(rows[at - 1]) && own - rows[at].second != distance) return false;
  }
  return true;
}

// Whether the members that rows numbered from the top show by place are ranks in an order of their own: a member that
// its name calls a rank, whose values there are the places of a board, one each, as ranks 3 1 2 5 4 or a second page's
// 13 11 12 15 14 numbered 1 to 5. A tier, which the players of a board share, is none.
bool IsRankInAnotherOrder(std::string_view member, const std::vector<std::pair<int, long long>>& rows,
                          const std::function<long long(const std::pair<int, long long>&)>& ownOf) {
  if (!member.ends_with("Rank")) return false;
  std::vector<long long> ranks;
  for (const auto& row : rows) ranks.push_back(ownOf(row));
  std::ranges::sort(ranks);
  return std::ranges::adjacent_find(ranks, [](long long one, long long next) { return next != one + 1; }) ==
         ranks.end();
}

// A figure that stands alone in one place of the rows, as a rank, is its entry's, one digit long too: the place shows a
// member of the entries where, of the rows that show a figure there, most show a figure that some entry's member holds,
// and the figures rise as the member does, row for row, as a rank that each row shows as its own, or as the next
// entry's. Then each row shows its own entry's there, unless another member that the place shows so is each row's own.
// A figure that no entry holds, as a level drawn in a badge or a page's number, holds the place to none.
void CheckFiguresInPlace(const ShownList& list, const std::vector<Entry>& entries, const std::vector<int>& entryOf,
                         std::set<int>& faulted, std::vector<std::string>& faults) {
  if (list.Places.size() != list.Rows.size()) return;
  std::vector<std::map<std::string, long long>> wholes;
  for (const Entry& entry : entries) wholes.push_back(WholesOf(entry));
  std::map<std::string, std::set<long long>> valuesOf;
  for (const auto& own : wholes) {
    for (const auto& [member, value] : own) valuesOf[member].insert(value);
  }
  // By place, each row that shows a figure alone there, with its figure.
  std::map<std::string, std::vector<std::pair<int, long long>>> byPlace;
  for (int row = 0; row < Count(list.Rows) && row < Count(entryOf); ++row) {
    if (entryOf[row] < 0 || list.Places[row].size() != list.Rows[row].size()) continue;
    for (std::size_t text = 0; text < list.Rows[row].size(); ++text) {
      if (const std::optional<long long> figure = LoneFigure(list.Rows[row][text]))
        byPlace[list.Places[row][text]].emplace_back(row, *figure);
    }
  }
  for (const auto& [place, shown] : byPlace) {
    const auto isNumbering = [&](long long from) {
      return std::ranges::all_of(shown, [&](const auto& row) { return row.second == row.first + from; });
    };
    // Figures that rise by one from row to row, where no entry holds them, are the list's own numbering: each row shows
    // its place from the top, 1, 2, 3, a medal's label counting as its rank, or, on a board's later page, from past
    // whole pages of as many rows as this one, as 11 on the second page of ten. Any other start, as 0 or 4, is the
    // numbering gone wrong. Figures that an entry holds are held to it first, as ranks one too low, numbered from 0.
    // Of a long list that moves a few views to the rows in sight, the first built may stand anywhere: its numbering
    // fails only a row or two off the top.
    const long long from = shown.front().second - shown.front().first;
    constexpr long long kNearTheTop = 2;
    const bool isEveryRowBuilt = list.Count == Count(list.Rows);
    const bool isLaterPage =
        from > 1 && (isEveryRowBuilt ? (from - 1) % std::max(list.Count, 1) == 0 : from - 1 > kNearTheTop);
    const bool isMisnumbered = shown.size() >= 2 && from != 1 && !isLaterPage && isNumbering(from);
    struct Held {
      std::string Member;
      int Own = 0;
      long long Off = 0;  // How far the figures shown are from the rows' own, all told.
      std::vector<std::pair<int, long long>> Rows;
    };
    std::vector<Held> held;
    for (const auto& [member, values] : valuesOf) {
      if (values.size() < 2 || member == kRoleFromTheLeader) continue;
      std::vector<std::pair<int, long long>> rows;
      std::ranges::copy_if(shown, std::back_inserter(rows),
                           [&](const auto& row) { return wholes[entryOf[row.first]].contains(member); });
      std::set<long long> figures;
      for (const auto& row : rows) figures.insert(row.second);
      if (rows.size() < 3 || figures.size() < 2) continue;
      const auto ownOf = [&](const std::pair<int, long long>& row) { return wholes[entryOf[row.first]].at(member); };
      const auto isHeld = [&](const auto& row) { return values.contains(row.second); };
      const bool isRankOfAnotherOrder = isNumbering(1) && IsRankInAnotherOrder(member, rows, ownOf);
      if (std::ranges::count_if(rows, isHeld) * 2 <= std::ssize(rows) &&
          !(isNumbering(1) && IsRankMovedFromTheNumbering(rows, ownOf)) && !isRankOfAnotherOrder)
        continue;
      // No two rows whose figures fall as their members rise, and some that rise together.
      bool isRising = false;
      bool isFalling = false;
      for (std::size_t one = 0; one < rows.size(); ++one) {
        for (std::size_t other = one + 1; other < rows.size(); ++other) {
          const auto sign = [](long long value) { return (value > 0) - (value < 0); };
          const int together =
              sign(rows[one].second - rows[other].second) * sign(ownOf(rows[one]) - ownOf(rows[other]));
          isRising = isRising || together > 0;
          isFalling = isFalling || together < 0;
        }
      }
      if ((!isRising || isFalling) && !isRankOfAnotherOrder) continue;
      const int own =
          static_cast<int>(std::ranges::count_if(rows, [&](const auto& row) { return row.second == ownOf(row); }));
      long long off = 0;
      for (const auto& row : rows) off += std::llabs(row.second - ownOf(row));
      held.push_back({member, own, off, std::move(rows)});
    }
    // Numbered from the top, 1, 2, 3, the rows show their places where no entry holds a rank that rises with them:
    // where one does, each row shows its entry's, a tie's and a later page's too.
    if (isNumbering(1) && held.empty()) continue;
    // Where most rows of three or more stand numbered from the top, and no entry holds their figures, the others are
    // the numbering gone wrong too, as one rank twice.
    const auto isInPlace = [](const auto& row) { return row.second == row.first + 1; };
    const auto inPlace = std::ranges::count_if(shown, isInPlace);
    const bool isMostlyNumbered = shown.size() >= 3 && inPlace * 2 > std::ssize(shown);
    if (held.empty() && (isMisnumbered || isMostlyNumbered)) {
      for (const auto& [row, figure] : shown) {
        if (isMostlyNumbered && figure == row + 1) continue;
        if (!faulted.insert(row).second) continue;
        faults.push_back(
            fmt::format("its row {} shows \"{}\" where it stands {} from the top: a list's own "
                        "numbering counts its rows from the top, 1, 2, 3",
                        row, fmt::join(list.Rows[row], "\", \""), row + 1));
      }
      continue;
    }
    if (held.empty() || std::ranges::any_of(held, [](const Held& each) { return each.Own == Count(each.Rows); }))
      continue;
    // Of those, the one that most rows show as their own, and the nearest.
    const Held& best =
        *std::ranges::min_element(held, std::less(), [](const Held& each) { return std::pair(-each.Own, each.Off); });
    for (const auto& [row, figure] : best.Rows) {
      const long long own = wholes[entryOf[row]].at(best.Member);
      if (figure == own || !faulted.insert(row).second) continue;
      faults.push_back(fmt::format("its row {} shows \"{}\", whose entry's {} is {}: a row's figures are its entry's",
                                   row, fmt::join(list.Rows[row], "\", \""), best.Member, own));
    }
  }
}

// A row's figures are its entry's: of a member whose figures most rows show, their own entry's or another's, each row
// shows its own entry's, and not another's, as a friend's trophies.
void CheckFigures(const ShownList& list, const std::vector<Entry>& entries, const std::vector<int>& entryOf,
                  std::vector<std::string>& faults) {
  std::vector<std::map<std::string, std::string>> figures;
  for (const Entry& entry : entries) figures.push_back(FiguresOf(entry));
  std::vector<std::vector<std::string>> texts;
  for (const std::vector<std::string>& row : list.Rows) {
    std::vector<std::string>& plain = texts.emplace_back();
    for (const std::string& text : row) plain.push_back(Ungrouped(text));
  }
  const auto reads = [&](int row, const std::string& figure) {
    return std::ranges::any_of(texts[row], [&](const std::string& text) { return Reads(text, figure); });
  };
  std::set<std::string> members;
  for (const auto& own : figures) {
    for (const auto& [member, value] : own) members.insert(member);
  }
  std::set<int> faulted;
  int matched = 0;
  for (const int entry : entryOf) matched += entry >= 0 ? 1 : 0;
  for (const std::string& member : members) {
    std::set<std::string> values;
    for (const auto& own : figures) {
      if (const auto value = own.find(member); value != own.end()) values.insert(value->second);
    }
    // A member of one figure for all says nothing of which entry a row shows.
    if (values.size() < 2) continue;
    int showing = 0;
    for (int row = 0; row < Count(entryOf); ++row) {
      if (entryOf[row] >= 0 && std::ranges::any_of(values, [&](const std::string& value) { return reads(row, value); }))
        ++showing;
    }
    if (showing < 2 || showing * 2 <= matched) continue;
    for (int row = 0; row < Count(entryOf); ++row) {
      if (entryOf[row] < 0) continue;
      const auto own = figures[entryOf[row]].find(member);
      if (own == figures[entryOf[row]].end() || reads(row, own->second)) continue;
      faulted.insert(row);
      faults.push_back(fmt::format("its row {} shows \"{}\", whose entry's {} is {}: a row's figures are its entry's",
                                   row, fmt::join(list.Rows[row], "\", \""), member, own->second));
    }
  }
  CheckFiguresInPlace(list, entries, entryOf, faulted, faults);
}

// Each row to an entry of its own, as many as can be: the entry of each row, or -1. A row may read several entries'
// names, so a row takes another's entry where that one has another to go to.
std::vector<int> MatchRows(const std::vector<std::vector<int>>& readable, int entries) {
  std::vector<int> rowOf(entries, -1);
  std::vector<int> entryOf(readable.size(), -1);
  for (int row = 0; row < Count(readable); ++row) {
    std::vector<bool> tried(entries, false);
    const auto place = [&](int at, const auto& recurse) -> bool {
      for (const int entry : readable[at]) {
        if (tried[entry]) continue;
        tried[entry] = true;
        if (rowOf[entry] < 0 || recurse(rowOf[entry], recurse)) {
          rowOf[entry] = at;
          entryOf[at] = entry;
          return true;
        }
      }
      return false;
    };
    place(row, place);
  }
  // Rows that read the same entries alike, as two of one name, take theirs in the order of the answer.
  std::map<std::vector<int>, std::vector<int>> alike;
  for (int row = 0; row < Count(readable); ++row) {
    if (entryOf[row] >= 0) alike[readable[row]].push_back(row);
  }
  for (const auto& [read, rows] : alike) {
    std::vector<int> taken;
    for (const int row : rows) taken.push_back(entryOf[row]);
    std::ranges::sort(taken);
    for (std::size_t at = 0; at < rows.size(); ++at) entryOf[rows[at]] = taken[at];
  }
  return entryOf;
}

// Whether an entry holds `Field=Value`, or `Field!=Value`: a scalar of that member and value, or none.
bool Holds(const Entry& entry, std::string_view where) {
  const size_t unequal = where.find("!=");
  const size_t equal = unequal == std::string_view::npos ? where.find('=') : unequal;
  const std::string_view member = where.substr(0, equal);
  const std::string_view value = where.substr(equal + (unequal == std::string_view::npos ? 1 : 2));
  const bool isHeld = std::ranges::any_of(
      entry, [&](const Scalar& scalar) { return scalar.Member == member && scalar.Value == value; });
  return isHeld == (unequal == std::string_view::npos);
}

// The scalars of the joined answers' entry of the same key, from the last answer that holds one.
void Join(Entry& entry, const ListSource& source) {
  const auto key = std::ranges::find(entry, source.JoinKey, &Scalar::Member);
  if (key == entry.end()) return;
  const std::string value = key->Value;
  for (auto answer = source.Joined.rbegin(); answer != source.Joined.rend(); ++answer) {
    const std::optional<std::vector<Entry>> others = EntriesOf(*answer, source.JoinedMember);
    if (!others) continue;
    const auto same = std::ranges::find_if(*others, [&](const Entry& other) {
      return std::ranges::any_of(
          other, [&](const Scalar& scalar) { return scalar.Member == source.JoinKey && scalar.Value == value; });
    });
    if (same == others->end()) continue;
    entry.insert(entry.end(), same->begin(), same->end());
    return;
  }
}

// A list of the table: `list=Call.Member[Where][&Key=Call.Member][>Order][:Field][+Besides]`, as `SweepScreen::Lists`
// says.
struct NamedList {
  std::string List, Call, Member, Where, JoinKey, JoinedCall, JoinedMember, OrderedBy, Field;
  int Besides = 0;
};

NamedList ParseList(const std::string& entry) {
  const auto malformed = [&] {
    return DriverError(
        "a list of the table is not named as list=Call.Member[Where][&Key=Call.Member][>Order][:Field][+N]: " + entry);
  };
  NamedList named;
  const size_t equals = entry.find('=');
  if (equals == std::string::npos) throw malformed();
  named.List = entry.substr(0, equals);
  std::string rest = entry.substr(equals + 1);
  if (const size_t plus = rest.rfind('+'); plus != std::string::npos) {
    const std::string count = rest.substr(plus + 1);
    if (count.empty() || count.find_first_not_of("0123456789") != std::string::npos) throw malformed();
    named.Besides = std::stoi(count);
    rest.resize(plus);
  }
  if (const size_t colon = rest.find(':'); colon != std::string::npos) {
    named.Field = rest.substr(colon + 1);
    rest.resize(colon);
  }
  if (const size_t way = rest.find_first_of("<>"); way != std::string::npos) {
    named.OrderedBy = rest.substr(way);
    if (named.OrderedBy.size() < 2) throw malformed();
    rest.resize(way);
  }
  if (const size_t ampersand = rest.find('&'); ampersand != std::string::npos) {
    const std::string join = rest.substr(ampersand + 1);
    const size_t keyEnd = join.find('=');
    const size_t dot = join.find('.', keyEnd);
    if (keyEnd == std::string::npos || dot == std::string::npos) throw malformed();
    named.JoinKey = join.substr(0, keyEnd);
    named.JoinedCall = join.substr(keyEnd + 1, dot - keyEnd - 1);
    named.JoinedMember = join.substr(dot + 1);
    rest.resize(ampersand);
  }
  if (const size_t bracket = rest.find('['); bracket != std::string::npos) {
    if (!rest.ends_with(']') || rest.find('=', bracket) == std::string::npos) throw malformed();
    named.Where = rest.substr(bracket + 1, rest.size() - bracket - 2);
    rest.resize(bracket);
  }
  const size_t dot = rest.find('.');
  if (dot == std::string::npos) throw malformed();
  named.Call = rest.substr(0, dot);
  named.Member = rest.substr(dot + 1);
  return named;
}

bool IsNamedOneOf(const Object& object, std::span<const std::string_view> names) {
  return std::ranges::find(names, object.Name()) != names.end();
}

bool IsWithinFramePart(const Object& object, const Object& panel) {
  for (const Object* at = &object; at && at != &panel; at = at->Parent()) {
    if (IsNamedOneOf(*at, kFrameParts)) return true;
  }
  return false;
}

// A panel or dialog, rather than a row, a toast or a page: it has a title or a close button.
bool IsPanel(const Object& object) {
  const auto isShownPart = [&](const char* name) {
    const Object* part = object.Find(name);
    return part && IsShown(*part);
  };
  // A row of a list may have a title of its own, but not the size of a panel.
  const Rect box = VisibleRect(object).value_or(Rect{});
  const bool isLarge = box.Width() * box.Height() >= kStageSize.x * kStageSize.y / 6;
  return (isShownPart("title") && isLarge) || isShownPart("close");
}

// What holds a control short of the panel that it lies in, innermost first: a menu's item, which closes its menu, lies
// in it. None for a way out, whose closing is what it does.
std::vector<std::string> HoldersShortOfAPanel(const Object& control) {
  std::vector<std::string> holders;
  if (IsNamedOneOf(control, kWaysOut) || IsNamedOneOf(control, kLastWaysOut)) return holders;
  for (const Object* at = control.Parent(); at && !IsPanel(*at); at = at->Parent()) holders.push_back(at->Path());
  return holders;
}

// The question that a way out leaves, by its path: the shared dialog that it lies in, or the nearest panel that holds
// it, where that asks before a deed, with the deed and a Cancel beside it, as a team's confirmation does. Empty for a
// way out of anything else, which may rightly do a panel's work as it closes it, as one of talents saves them; and for
// any other control.
std::string QuestionOf(const Object& control) {
  if (!IsNamedOneOf(control, kWaysOut)) return "";
  if (std::string shared = SharedDialogOf(control.Path()); !shared.empty()) return shared;
  const auto showsButton = [](const Object& panel, std::string_view name) {
    const Object* part = panel.Find(name);
    return part && part->Get<Button>() && IsShown(*part);
  };
  for (const Object* at = control.Parent(); at; at = at->Parent()) {
    if (!IsPanel(*at)) continue;
    const auto isDeed = [&](const SharedDialog& dialog) { return showsButton(*at, dialog.Deed); };
    return showsButton(*at, "cancel") && std::ranges::any_of(kSharedDialogs, isDeed) ? at->Path() : "";
  }
  return "";
}

// Whether a path lies at or under one of these.
bool IsAtOrUnder(const std::string& path, std::span<const std::string> tops) {
  return std::ranges::any_of(tops, [&](const std::string& top) { return path == top || path.starts_with(top + "/"); });
}

// What a panel shows besides its frame: labels that read something, controls, lists and icons, not the pictures that
// lie behind them. What it holds, and what the tap's own handling showed over it from elsewhere, as a web page over the
// panel that frames it: not all that lies within its rectangle, which for a dialog is the screen, with a badge that a
// poll lit meanwhile.
int ContentOf(const Object& panel, std::span<const std::string> caused) {
  const Rect area = VisibleRect(panel).value_or(Rect{});
  int content = 0;
  for (const Object* object : ActiveObjects()) {
    const std::optional<Rect> shown = VisibleRect(*object);
    if (object == &panel || !shown) continue;
    const bool isInside = object->IsWithin(panel)
                              ? !IsWithinFramePart(*object, panel)
                              : IsAtOrUnder(object->Path(), caused) && area.Contains(shown->Center());
    if (!isInside) continue;
    const auto* label = object->Get<Text>();
    if (label && label->IsRunning() && !IsBlank(label->VisibleText())) ++content;
    if (object->Get<Button>() || object->Get<TextField>() || object->Get<ScrollView>()) ++content;
    const auto* image = object->Get<Image>();
    const bool isIcon = shown->Width() * shown->Height() <= kStageSize.x * kStageSize.y / 16;
    const auto isInAButton = [&] {
      for (const Object* at = object; at && at != &panel; at = at->Parent()) {
        if (at->Get<Button>()) return true;
      }
      return false;
    };
    if (image && image->IsRunning() && !image->GetSprite().Key().empty() && isIcon && !isInAButton()) ++content;
  }
  return content;
}

std::string Slug(std::string_view text) {
  std::string slug;
  for (const char c : text) {
    const bool isPlain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (isPlain) {
      slug += c;
    } else if (!slug.empty() && slug.back() != '-') {
      slug += '-';
    }
  }
  while (!slug.empty() && slug.back() == '-') slug.pop_back();
  return slug;
}

std::string ShortName(std::string_view path) {
  // A shared dialog's control, by the control that opened it.
  if (const size_t by = path.find(" > "); by != std::string_view::npos)
    return ShortName(path.substr(0, by)) + " > " + ShortName(path.substr(by + 3));
  size_t start = path.size();
  for (int steps = 0; steps < 4 && start != std::string_view::npos && start > 0; ++steps)
    start = path.rfind('/', start - 1);
  return std::string(path.substr(start == std::string_view::npos ? 0 : start + 1));
}

// And which of its kind it is.
std::string ShortName(const ControlKey& key) {
  return ShortName(key.Path) + (key.Nth > 0 ? fmt::format("[{}]", key.Nth) : "");
}

// Whether a list of `name` and `parent/name`, space separated, names the control: by `name` or `parent/name`, one of
// them alone as `name[2]`, as a list's or a tab bar's third, or those of them that show a part of that name within
// them, as `name{locked}`, an award that shows its lock; the control's widget as it stands says which do.
bool IsNamed(const ControlKey& control, std::string_view names, const Object* widget = nullptr) {
  return std::ranges::any_of(SplitNonEmpty(names, ' '), [&](std::string name) {
    if (const size_t brace = name.rfind('{'); brace != std::string::npos && name.ends_with('}')) {
      const Object* part = widget ? widget->Find(name.substr(brace + 1, name.size() - brace - 2)) : nullptr;
      if (!part || !ShowsAnything(*part)) return false;
      name.resize(brace);
    }
    if (const size_t bracket = name.rfind('['); bracket != std::string::npos && name.ends_with(']')) {
      if (std::to_string(control.Nth) != name.substr(bracket + 1, name.size() - bracket - 2)) return false;
      name.resize(bracket);
    }
    return control.Path == name || control.Path.ends_with("/" + name);
  });
}

// What the screen shows is still on its way: a clip that ends by itself, or a tween.
bool IsAnimating() {
  return std::ranges::any_of(ActiveObjects(), [](const Object* object) {
    const auto* animator = object->Get<Animator>();
    return (animator && animator->IsPlayingOnce()) || Tween::IsRunning(*object);
  });
}

// What a loop or decoration moves for good: the place of what one of its curves moves, turns or scales, and of all that
// it holds; the picture of what it draws anew; all of what it shows and hides, or fades. Known from the clip itself,
// whatever its period, and not from how the screen looked a while apart, which a loop slower than the while passes.
enum Moved : unsigned { kPlace = 1, kSprite = 2, kPresence = 4 };

std::map<const Object*, unsigned> MovedByLoops() {
  std::map<const Object*, unsigned> moved;
  const auto mark = [&](const Object& object, unsigned what, bool isWhole, const auto& recurse) -> void {
    moved[&object] |= what;
    if (!isWhole) return;
    for (const Object* child : object.Children()) recurse(*child, what, true, recurse);
  };
  for (const Object* object : ActiveObjects()) {
    const auto* animator = object->Get<Animator>();
    const AnimationClip* clip = animator ? animator->PlayingClip() : nullptr;
    if (!clip || (!clip->Loops && !clip->Ambient)) continue;
    for (const ClipCurve& curve : clip->Curves) {
      const Object* target = curve.Target.empty() ? object : object->Find(curve.Target);
      if (!target) continue;
      switch (curve.Channel) {
        case Channel::X:
        case Channel::Y:
        case Channel::Rotation:
        case Channel::ScaleX:
        case Channel::ScaleY:
          mark(*target, kPlace, true, mark);
          break;
        case Channel::Alpha:
        case Channel::Tint:
        case Channel::Active:
          mark(*target, kPresence, true, mark);
          break;
        case Channel::Sprite:
          mark(*target, kSprite, false, mark);
          break;
        case Channel::Amount:
        case Channel::Color:
          break;
      }
    }
  }
  return moved;
}

// The strip that a tab lies in; none for a control that is no tab of one, as a filter's option that lights as it is
// chosen.
const TabStripView* StripOf(const Object& control) {
  for (const Object* at = control.Parent(); at && control.Get<UITabView>(); at = at->Parent()) {
    if (const auto* strip = at->Get<TabStripView>()) return strip;
  }
  return nullptr;
}

// The paths of the tabs of the strip that a tab lies in: what its tap lights or dims there is the strip's own, and not
// the page that the tab names.
std::vector<std::string> TabsBeside(const Object& control) {
  if (const TabStripView* strip = StripOf(control)) {
    std::vector<std::string> tabs;
    for (int index = 0; index < strip->TabCount(); ++index) tabs.push_back(strip->Tab(index).GetObject().Path());
    return tabs;
  }
  if (control.Name() == "tab") return {control.Path()};
  return {};
}

// A page of the row's `Tabs`: `tab=page[:Call]`, as `SweepScreen::Tabs` says.
struct NamedPage {
  std::string Tab, Page, Call;
  // `Call[Field=Value]`: what the request for the tab's own page holds, where the strip's tabs ask one call for theirs.
  std::string Where;
};

std::vector<NamedPage> PagesNamed(std::string_view tabs) {
  std::vector<NamedPage> pages;
  for (const std::string& entry : SplitNonEmpty(tabs, ' ')) {
    const size_t equals = entry.find('=');
    const size_t colon = entry.find(':', equals);
    if (equals == std::string::npos || equals + 1 >= entry.size() || colon == equals + 1)
      throw DriverError("a page of the table is not named as tab=page[:Call]: " + entry);
    NamedPage& page = pages.emplace_back();
    page.Tab = entry.substr(0, equals);
    page.Page = entry.substr(equals + 1, colon == std::string::npos ? std::string::npos : colon - equals - 1);
    if (colon != std::string::npos) page.Call = entry.substr(colon + 1);
    if (const size_t bracket = page.Call.find('['); bracket != std::string::npos) {
      if (!page.Call.ends_with(']') || page.Call.find('=', bracket) == std::string::npos)
        throw DriverError("a page of the table is not named as tab=page[:Call[Field=Value]]: " + entry);
      page.Where = page.Call.substr(bracket + 1, page.Call.size() - bracket - 2);
      page.Call.resize(bracket);
    }
  }
  return pages;
}

// Whether a widget of that name, or of that path's end, shows.
bool IsPageShown(std::string_view page) {
  return std::ranges::any_of(ActiveObjects(), [&](const Object* object) {
    const std::string path = object->Path();
    return (path == page || path.ends_with(fmt::format("/{}", page))) && ShowsAnything(*object);
  });
}

// The texts that the shown widgets of that name, or of that path's end, read.
std::vector<std::string> TextsOfPage(std::string_view page) {
  std::vector<std::string> texts;
  for (const Object* object : ActiveObjects()) {
    const std::string path = object->Path();
    if ((path == page || path.ends_with(fmt::format("/{}", page))) && ShowsAnything(*object)) {
      std::optional<std::vector<std::string>> shown = TextsOf(*object);
      if (shown) std::ranges::move(*shown, std::back_inserter(texts));
    }
  }
  return texts;
}

// The texts that an answer holds at any depth, but figures: the names of the players of a board.
std::set<std::string> TextsOfAnswer(std::string_view answer) {
  Entry scalars;
  std::set<std::string> texts;
  const size_t start = answer.find('{');
  if (start == std::string_view::npos || !JsonReader(answer, start).Value("", scalars)) return texts;
  for (const Scalar& scalar : scalars) {
    if (scalar.IsText && !IsBlank(scalar.Value) && !IsFigure(scalar.Value)) texts.insert(scalar.Value);
  }
  return texts;
}

// Whether a request, as it went out, holds `Field=Value`.
bool AsksFor(std::string_view sent, std::string_view where) {
  Entry scalars;
  const size_t start = sent.find('{');
  return start != std::string_view::npos && JsonReader(sent, start).Value("", scalars) && Holds(scalars, where);
}

// The view that a widget lies in, as a tap's deed on an entry changes it, whatever it shows of the entry: a hero's
// detail holds parts that another's lacks.
std::string ViewOf(std::string_view path) {
  const size_t canvas = path.find('/');
  const size_t view = canvas == std::string_view::npos ? canvas : path.find('/', canvas + 1);
  return std::string(path.substr(0, view));
}

// The text that a widget shows, as it reads; empty for none.
std::string TextOfLook(const ControlWalker::Look& look) {
  if (!look.Rest.starts_with('"')) return "";
  return look.Rest.substr(1, look.Rest.rfind('"') - 1);
}

// What a tap's deed shows of a widget's texts: not whether it is on, which a tap that undoes another's turns.
std::string TextsOfLook(const ControlWalker::Look& look) {
  std::string texts = look.Rest;
  for (const std::string_view state : {"[on]", "[off]", "[disabled]"}) {
    for (size_t at = texts.find(state); at != std::string::npos; at = texts.find(state)) texts.erase(at, state.size());
  }
  return texts;
}

// What each of these controls shows of its row, by their keys: the outermost of what holds it and no other control
// of its path, as a friend's card that holds the friend's name beside the button over it.
std::map<ControlKey, std::string> RowIdentitiesOf(const std::map<const Object*, ControlKey>& keys,
                                                  const std::set<ControlKey>& controls) {
  std::map<std::string, std::vector<const Object*>> byPath;
  for (const auto& [object, key] : keys) {
    if (controls.contains(key)) byPath[key.Path].push_back(object);
  }
  std::map<ControlKey, std::string> identities;
  for (const auto& [path, objects] : byPath) {
    for (const Object* object : objects) {
      const Object* row = object;
      while (objects.size() > 1 && row->Parent() && std::ranges::none_of(objects, [&](const Object* other) {
               return other != object && other->IsWithin(*row->Parent());
             }))
        row = row->Parent();
      identities[keys.at(object)] = IdentityOf(*row);
    }
  }
  return identities;
}

// A slider, as a volume bar: what takes drags of its own, a drag along which sets its value. It is moved, not tapped.
bool IsSlider(const Object& object) {
  const auto* pointer = object.Get<PointerListener>();
  return pointer && static_cast<bool>(pointer->OnDrag);
}

// Where along a slider a drag from its middle goes: near the end away from its knob, the narrowest of what it shows.
float DragShare(const Object& slider, const Rect& box) {
  constexpr float kNearStart = 0.2f;
  constexpr float kNearEnd = 0.8f;
  std::optional<Rect> knob;
  for (const Object* child : slider.Children()) {
    const std::optional<Rect> shown = VisibleRect(*child);
    if (shown && (!knob || shown->Width() < knob->Width())) knob = shown;
  }
  return knob && knob->Center().x < box.Center().x ? kNearEnd : kNearStart;
}

// What a slider shows its value by, its knob and its fill: what holds it.
std::string HolderOf(const std::string& path) { return path.substr(0, path.rfind('/')); }

// The marks that show a switch on: what a switch's tap lights is its own, and another switch's only dims.
constexpr std::string_view kSwitchMarks[] = {"selected", "on"};

// A control that shows itself on by a mark, lit or not: one of a pair of On and Off, or a switch of its own.
bool IsSwitch(const Object& control) {
  if (control.Get<Toggle>()) return true;
  const auto holdsMark = [](const Object& object, const auto& recurse) -> bool {
    return std::ranges::any_of(object.Children(), [&](const Object* child) {
      return IsNamedOneOf(*child, kSwitchMarks) || (!child->Get<Button>() && recurse(*child, recurse));
    });
  };
  return holdsMark(control, holdsMark);
}

// Whether a switch shows itself on, by its mark.
bool IsLit(const Object& control) {
  if (const auto* toggle = control.Get<Toggle>()) return toggle->IsOn();
  const auto isLit = [](const Object& object, const auto& recurse) -> bool {
    return std::ranges::any_of(object.Children(), [&](const Object* child) {
      return (IsNamedOneOf(*child, kSwitchMarks) && ShowsAnything(*child)) ||
             (!child->Get<Button>() && recurse(*child, recurse));
    });
  };
  return isLit(control, isLit);
}

// The parts of a control that are its own, not another control's within it, as a row's button.
template <typename Visit>
void ForEachOwnPart(const Object& control, const Visit& visit) {
  const auto walk = [&](const Object& object, const auto& recurse) -> void {
    for (const Object* child : object.Children()) {
      if (!child->IsActive() || child->IsDestroyed() || child->Get<Button>()) continue;
      visit(*child);
      recurse(*child, recurse);
    }
  };
  walk(control, walk);
}

// A template's cover that shows a control's disabled state, as a country's or a send's `disabled`.
bool IsDisabledCover(const Object& part) {
  const std::string& name = part.Name();
  return name == "disabled" || name.ends_with("_disabled");
}

// Whether a picture is one of the interface's own, as a button's icon that the theme or a template names (`ui/info`),
// rather than an entry's, as a hero's avatar set from what it stands for, or one that a table of the game names.
bool IsInterfacePicture(std::string_view sprite);

// How a control is drawn: bright; greyed, as a control that can't act now shows itself (it, what holds it or at least
// half of its face greyed, where it reads a text, as a claim or a price; or its disabled state shown over it); or
// greyed as a picture alone of what it stands for, as a hero's avatar or an emoticon not yet owned, whose tap may show
// what it is but not act on it.
enum class Drawn { Bright, Greyed, PictureGreyed };

// Calls that write whose answer the game reads for nothing, as their Parts have it: whatever it answers, what sent
// them goes on, as a language chosen, which the server is told of, or an advert's failure, which is logged before the
// chest that it was to open is claimed. Such a call is no outcome that a screen tells; the tap's next is.
constexpr std::string_view kReports[] = {"UpdatePlayerLang", "LogPlayerAdsError"};
bool IsReport(std::string_view call) { return std::ranges::find(kReports, call) != std::end(kReports); }

// Of a control that the row names as doing nothing: what its tap did all the same.
std::string NamedInertYetActed(const std::vector<std::string>& did) {
  return fmt::format(
      "it is named as doing nothing, but its tap did something ({}): the mark must name only those "
      "that do nothing, by their place or by a part that they show",
      fmt::join(did, ", "));
}

Drawn DrawnOf(const Object& control) {
  bool isGreyed = false;
  for (const Object* at = &control; at && !isGreyed; at = at->Parent()) isGreyed = at->IsGreyed();
  bool isCovered = false;
  if (const std::optional<Rect> face = VisibleRect(control)) {
    const float half = face->Width() * face->Height() / 2;
    ForEachOwnPart(control, [&](const Object& part) {
      if (!part.IsGreyed() && !IsDisabledCover(part)) return;
      const std::optional<Rect> shown = VisibleRect(part);
      if (!shown || shown->Width() * shown->Height() < half) return;
      (IsDisabledCover(part) ? isCovered : isGreyed) = true;
    });
  }
  if (isCovered) return Drawn::Greyed;
  if (!isGreyed) return Drawn::Bright;
  if (!IsBlank(TextOf(control))) return Drawn::Greyed;
  // A face of the interface's pictures alone, as an info button's icon, is a button greyed, not a picture of an entry.
  std::vector<std::string> sprites;
  const auto addSprite = [&](const Object& part) {
    if (const auto* image = part.Get<Image>(); image && image->IsRunning() && IsShown(part))
      sprites.push_back(image->GetSprite().Key());
  };
  addSprite(control);
  ForEachOwnPart(control, addSprite);
  const bool isAnIcon = !sprites.empty() && std::ranges::all_of(sprites, IsInterfacePicture);
  return isAnIcon ? Drawn::Greyed : Drawn::PictureGreyed;
}

// A red dot, as the theme draws one (`red-dot`, `count-dot`), whatever its name: a small round mark of the alert colour
// within a border, shown.
bool IsRedDot(const Object& object) {
  constexpr float kWidest = 64;
  const auto* box = object.Get<Box>();
  if (!box || !IsShown(object)) return false;
  static const Color kAlert = ThemeColor("alert");
  const BoxStyle& style = box->Style();
  const Rect rect = object.Rect().WorldRect();
  return style.Color == kAlert && style.Border > 0 && style.Radius * 2 >= std::min(rect.Width(), rect.Height()) &&
         std::max(rect.Width(), rect.Height()) <= kWidest;
}

// The control that a red dot tells of: the one that holds it, or else the one that it sits on, the smallest shown
// control whose face holds its centre.
const Object* ControlOfDot(const Object& dot, const std::vector<Object*>& objects) {
  if (const Button* holder = dot.Parent() ? dot.Parent()->GetInParents<Button>() : nullptr) return &holder->GetObject();
  const Vec2 centre = dot.Rect().WorldRect().Center();
  const Object* smallest = nullptr;
  float least = 0;
  for (const Object* object : objects) {
    if (!object->Get<Button>() || !IsShown(*object)) continue;
    const Rect face = object->Rect().WorldRect();
    const float area = face.Width() * face.Height();
    if (face.Contains(centre) && (!smallest || area < least)) {
      smallest = object;
      least = area;
    }
  }
  return smallest;
}

// The red dot that tells of this control; null if none does.
const Object* DotOn(const Object& control) {
  const std::vector<Object*> objects = ActiveObjects();
  for (const Object* object : objects) {
    if (IsRedDot(*object) && ControlOfDot(*object, objects) == &control) return object;
  }
  return nullptr;
}

// The words by which a control's name, or a part's of its own, tells a deed that waits for the player: a claim, a
// collection, a request to accept, a draw, a point to add, an upgrade, a reading, a buy that has come within reach, as
// a full piggy bank's.
constexpr std::string_view kWaitingDeeds[] = {"claim", "collect", "receive", "get",  "accept", "agree",
                                              "draw",  "add",     "upgrade", "read", "buy"};

bool NamesAWaitingDeed(std::string_view name) {
  // By its words, as `claim_all` or `CanReceive`, not by a part of one, as `ready`; nor one that tells it done or
  // not to be done, as `claimed` or `can_not_claim`.
  std::vector<std::string> words(1);
  for (std::size_t at = 0; at < name.size(); ++at) {
    const auto letter = static_cast<unsigned char>(name[at]);
    if (!std::isalnum(letter)) {
      words.emplace_back();
      continue;
    }
    if (std::isupper(letter) && at > 0 && std::islower(static_cast<unsigned char>(name[at - 1]))) words.emplace_back();
    words.back().push_back(static_cast<char>(std::tolower(letter)));
  }
  constexpr std::string_view kNot[] = {"not", "no", "un", "already", "used"};
  if (std::ranges::any_of(words,
                          [&](const std::string& word) { return std::ranges::find(kNot, word) != std::end(kNot); }))
    return false;
  return std::ranges::any_of(words, [](const std::string& word) {
    return std::ranges::any_of(kWaitingDeeds, [&](std::string_view deed) {
      return word == deed || (word.starts_with(deed) && !word.ends_with("ed"));
    });
  });
}

// A row flagged new, as an entry not yet seen: a mark named `new` shown within it.
bool IsNewFlag(const Object& object) {
  std::string lower(object.Name());
  std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return (lower == "new" || lower.starts_with("new_") || lower.ends_with("_new")) && ShowsAnything(object);
}

// A filter of the row's `Picks`: `confirm=list [clear] [-option ...]`, as `SweepScreen::Picks` says.
struct NamedPicks {
  std::string Confirm, List, Clear, KnownNone;
};

NamedPicks ParsePicks(std::string_view picks) {
  NamedPicks named;
  for (const std::string& entry : SplitNonEmpty(picks, ' ')) {
    if (entry.starts_with('-')) {
      named.KnownNone += entry.substr(1) + " ";
    } else if (const size_t equals = entry.find('='); equals != std::string::npos) {
      named.Confirm = entry.substr(0, equals);
      named.List = entry.substr(equals + 1);
    } else {
      named.Clear = entry;
    }
  }
  if (named.Confirm.empty() || named.List.empty())
    throw DriverError("a filter of the table is not named as confirm=list [clear] [-option ...]: " +
                      std::string(picks));
  return named;
}

// Whether two taps read much the same: of all that either read, three in four both did.
bool IsMostly(const std::set<std::string>& one, const std::set<std::string>& other) {
  std::vector<std::string> both;
  std::ranges::set_intersection(one, other, std::back_inserter(both));
  const std::size_t either = one.size() + other.size() - both.size();
  return both.size() * 4 >= either * 3;
}

HeadlessDevice& Device() { return dynamic_cast<HeadlessDevice&>(App::Current().GetDevice()); }

// The list of the table that holds a widget, as `SweepScreen::Lists` names it; nothing if none does.
std::optional<NamedList> ListHolding(const Object& widget, std::string_view lists,
                                     const std::map<const Object*, ControlKey>& keys) {
  if (lists.empty()) return std::nullopt;
  for (const Object* holder = widget.Parent(); holder; holder = holder->Parent()) {
    const auto key = keys.find(holder);
    if (!holder->Get<ScrollView>() || key == keys.end()) continue;
    for (const std::string& entry : SplitNonEmpty(lists, ' ')) {
      try {
        if (NamedList named = ParseList(entry); IsNamed(key->second, named.List)) return named;
      } catch (const DriverError&) {
        // Reported as the list is checked.
      }
    }
  }
  return std::nullopt;
}

// The entries of a list's answer that the list shows: those that its `Where` keeps, each joined to what another call
// answered of it.
std::optional<std::vector<Entry>> EntriesShown(const ListSource& source) {
  std::optional<std::vector<Entry>> entries = EntriesOf(source.Answer, source.Member);
  if (!entries) return std::nullopt;
  if (!source.Where.empty()) std::erase_if(*entries, [&](const Entry& entry) { return !Holds(entry, source.Where); });
  if (!source.JoinKey.empty()) {
    for (Entry& entry : *entries) Join(entry, source);
  }
  return entries;
}

// What names each entry: the value of its field, or a text that it alone holds, or no more than half of the entries
// do, as names that two guilds share, but for figures. What most entries hold, such as their guild, names none.
std::vector<std::set<std::string>> NamesOfEntries(const std::vector<Entry>& entries, std::string_view field) {
  std::map<std::string, int> holders;
  for (const Entry& entry : entries) {
    std::set<std::string> texts;
    for (const Scalar& scalar : entry) {
      if (scalar.IsText) texts.insert(scalar.Value);
    }
    for (const std::string& text : texts) ++holders[text];
  }
  std::vector<std::set<std::string>> names;
  for (const Entry& entry : entries) {
    std::set<std::string>& own = names.emplace_back();
    for (const Scalar& scalar : entry) {
      const int held = holders[scalar.Value];
      const bool isFew = held == 1 || held * 2 <= Count(entries);
      const bool isName = field.empty() ? scalar.IsText && isFew && !IsBlank(scalar.Value) && !IsFigure(scalar.Value)
                                        : scalar.Member == field && !IsBlank(scalar.Value);
      if (isName) own.insert(scalar.Value);
    }
  }
  return names;
}

// The entries that a request, as it went out, names by an id of theirs: a member whose value each entry holds apart
// from the others, as a player's code or a mail's number, held by the request under the same name, or as a text of
// two characters or more under any: by entry, the member and the value that name it.
std::map<int, std::string> EntriesNamedBy(std::string_view sent, const std::vector<Entry>& entries) {
  Entry request;
  const size_t start = sent.find('{');
  if (entries.size() < 2 || start == std::string_view::npos || !JsonReader(sent, start).Value("", request)) return {};
  // An entry joined to another call's holds the key twice.
  std::map<std::string, std::map<std::string, std::set<int>>> byMember;
  for (int index = 0; index < Count(entries); ++index) {
    for (const Scalar& scalar : entries[index]) {
      if (!scalar.Member.empty() && !IsBlank(scalar.Value)) byMember[scalar.Member][scalar.Value].insert(index);
    }
  }
  std::map<int, std::string> named;
  for (const auto& [member, values] : byMember) {
    const bool isId = std::ranges::all_of(values, [](const auto& value) { return value.second.size() == 1; }) &&
                      Count(values) == Count(entries);
    if (!isId) continue;
    for (const Scalar& asked : request) {
      const auto value = values.find(asked.Value);
      const bool isNamed =
          value != values.end() && (asked.Member == member || (asked.IsText && asked.Value.size() >= 2));
      if (isNamed) named.emplace(*value->second.begin(), fmt::format("{} {}", member, asked.Value));
    }
  }
  return named;
}

}  // namespace

std::optional<std::string> RequestNamesAnother(std::string_view sent, const std::vector<std::string>& rowTexts,
                                               const ListSource& source) {
  const std::optional<std::vector<Entry>> entries = EntriesShown(source);
  if (!entries) return std::nullopt;
  const std::map<int, std::string> named = EntriesNamedBy(sent, *entries);
  if (named.empty()) return std::nullopt;
  const std::vector<std::set<std::string>> names = NamesOfEntries(*entries, source.Field);
  const auto readsOf = [&](int entry) -> std::optional<std::string> {
    for (const std::string& name : names[entry]) {
      if (std::ranges::any_of(rowTexts, [&](const std::string& text) { return Reads(text, name); })) return name;
    }
    return std::nullopt;
  };
  std::vector<std::string> own;
  for (int entry = 0; entry < Count(*entries); ++entry) {
    if (const std::optional<std::string> read = readsOf(entry)) own.push_back(*read);
  }
  // A row that shows no entry's name says nothing of which it is.
  if (own.empty() || std::ranges::any_of(named, [&](const auto& entry) { return readsOf(entry.first).has_value(); }))
    return std::nullopt;
  std::vector<std::string> others;
  for (const auto& [entry, by] : named) {
    std::vector<std::string> shows;
    std::ranges::copy_if(names[entry], std::back_inserter(shows),
                         [&](const std::string& name) { return !by.ends_with(" " + name); });
    others.push_back(shows.empty() ? by : fmt::format("{}, the entry of {}", by, fmt::join(shows, ", ")));
  }
  return fmt::format("it names {}, and its row shows {}", fmt::join(others, "; "), fmt::join(own, ", "));
}

namespace {

// The entry that each row of a list shows, or -1, by the names that it reads, and those whose figures it reads too
// first, as two guilds of one name.
std::vector<int> EntriesOfRows(const ShownList& list, const std::vector<Entry>& entries,
                               const std::vector<std::set<std::string>>& names,
                               std::vector<std::vector<int>>& readable) {
  for (const std::vector<std::string>& texts : list.Rows) {
    std::vector<int>& entriesRead = readable.emplace_back();
    for (int entry = 0; entry < Count(names); ++entry) {
      const bool readsIt = std::ranges::any_of(names[entry], [&](const std::string& name) {
        return std::ranges::any_of(texts, [&](const std::string& text) { return Reads(text, name); });
      });
      if (readsIt) entriesRead.push_back(entry);
    }
  }
  std::vector<std::map<std::string, std::string>> figures;
  for (const Entry& entry : entries) figures.push_back(FiguresOf(entry));
  for (int row = 0; row < Count(readable); ++row) {
    const auto figuresRead = [&](int entry) {
      return std::ranges::count_if(figures[entry], [&](const auto& figure) {
        return std::ranges::any_of(list.Rows[row],
                                   [&](const std::string& text) { return Reads(Ungrouped(text), figure.second); });
      });
    };
    std::ranges::stable_sort(readable[row], std::greater(), figuresRead);
  }
  return MatchRows(readable, Count(entries));
}

}  // namespace

namespace {

// Each element of content/data's files that holds attributes, by its file, as "store/chest_icons", its element's name
// and its attributes in turn.
using Attributes = std::vector<std::pair<std::string, std::string>>;
void ForEachDataElement(const std::function<void(const std::string&, const std::string&, const Attributes&)>& each) {
  const std::filesystem::path root = std::filesystem::path(ContentFolder()) / "data";
  static const std::regex kElement(R"re(<([A-Za-z]+)((?:\s+[A-Za-z]+="[^"]*")+)\s*/?>)re");
  static const std::regex kAttribute(R"re(([A-Za-z]+)="([^"]*)")re");
  for (const auto& file : std::filesystem::recursive_directory_iterator(root)) {
    if (file.path().extension() != ".xml") continue;
    std::ifstream in(file.path());
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string name = std::filesystem::relative(file.path(), root).replace_extension().string();
    for (auto element = std::sregex_iterator(text.begin(), text.end(), kElement); element != std::sregex_iterator();
         ++element) {
      const std::string attributes = (*element)[2];
      Attributes read;
      for (auto at = std::sregex_iterator(attributes.begin(), attributes.end(), kAttribute);
           at != std::sregex_iterator(); ++at)
        read.emplace_back((*at)[1], (*at)[2]);
      each(name, (*element)[1].str(), read);
    }
  }
}

bool IsIdKey(const std::string& key) { return key == "id" || key.ends_with("Id") || key.ends_with("ID"); }

bool IsSpriteKey(const std::string& value) {
  static const std::regex kSpriteKey(R"(^[a-z]+/[A-Za-z0-9_.-]+(:[A-Za-z0-9/._-]+)?$)");
  return std::regex_match(value, kSpriteKey);
}

}  // namespace

// The pictures that the game's tables name by an id, as its badges a guild's by its BadgeID: by table, as a file of
// content/data with the element and the attributes that hold them, each id's picture.
using PictureTable = std::map<long long, std::string>;
const std::map<std::string, PictureTable>& PictureTables() {
  static const std::map<std::string, PictureTable> tables = [] {
    std::map<std::string, PictureTable> found;
    ForEachDataElement([&](const std::string& name, const std::string& element, const Attributes& attributes) {
      std::vector<std::pair<std::string, long long>> ids;
      std::vector<std::pair<std::string, std::string>> pictures;
      for (const auto& [key, value] : attributes) {
        if (const std::optional<long long> id = LoneFigure(value); IsIdKey(key) && id && value == std::to_string(*id))
          ids.emplace_back(key, *id);
        if (IsSpriteKey(value)) pictures.emplace_back(key, value);
      }
      for (const auto& [idKey, id] : ids) {
        for (const auto& [pictureKey, picture] : pictures)
          found[fmt::format("{} {}.{}>{}", name, element, idKey, pictureKey)][id] = picture;
      }
    });
    std::erase_if(found, [](const auto& table) { return table.second.size() < 2; });
    return found;
  }();
  return tables;
}

namespace {

bool IsInterfacePicture(std::string_view sprite) {
  const auto withoutTint = [](std::string_view key) { return std::string(key.substr(0, key.find(':'))); };
  static const std::set<std::string> pictures = [&] {
    std::set<std::string> ofEntries;
    for (const auto& table : PictureTables() | std::views::values) {
      for (const std::string& picture : table | std::views::values) ofEntries.insert(withoutTint(picture));
    }
    std::set<std::string> found;
    static const std::regex kNamed(R"re(\b(?:icon|sprite)="([a-z]+/[^"$]+)")re");
    for (const char* folder : {"theme", "templates"}) {
      const std::filesystem::path root = std::filesystem::path(ContentFolder()) / folder;
      for (const auto& file : std::filesystem::recursive_directory_iterator(root)) {
        if (file.path().extension() != ".xml") continue;
        std::ifstream in(file.path());
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (auto named = std::sregex_iterator(text.begin(), text.end(), kNamed); named != std::sregex_iterator();
             ++named) {
          if (std::string key = withoutTint((*named)[1].str()); !ofEntries.contains(key)) found.insert(std::move(key));
        }
      }
    }
    return found;
  }();
  return pictures.contains(withoutTint(sprite));
}

}  // namespace

namespace {

// The pictures that the game's tables draw for their entries, by any id, as its chests' by their names: by table, as
// a file of content/data with the element and the attribute that holds them.
const std::map<std::string, std::set<std::string>>& EntryPictures() {
  static const std::map<std::string, std::set<std::string>> tables = [] {
    std::map<std::string, std::set<std::string>> found;
    ForEachDataElement([&](const std::string& name, const std::string& element, const Attributes& attributes) {
      if (std::ranges::none_of(attributes, [](const auto& attribute) { return IsIdKey(attribute.first); })) return;
      for (const auto& [key, value] : attributes) {
        if (IsSpriteKey(value))
          found[fmt::format("{} {}>{}", name, element, key)].insert(value.substr(0, value.find(':')));
      }
    });
    // Not what the interface draws besides, as a tab's icon that a table draws too: the glyphs and the interface's own
    // pictures, and those that the theme or a template names.
    std::set<std::string> interface;
    static const std::regex kNamed(R"re(\b(?:icon|sprite)="([a-z]+/[^"$:]+))re");
    for (const char* folder : {"theme", "templates"}) {
      for (const auto& file :
           std::filesystem::recursive_directory_iterator(std::filesystem::path(ContentFolder()) / folder)) {
        if (file.path().extension() != ".xml") continue;
        std::ifstream in(file.path());
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (auto named = std::sregex_iterator(text.begin(), text.end(), kNamed); named != std::sregex_iterator();
             ++named)
          interface.insert((*named)[1].str());
      }
    }
    for (auto& pictures : found | std::views::values) {
      std::erase_if(pictures, [&](const std::string& picture) {
        return interface.contains(picture) || picture.starts_with("ui/");
      });
    }
    std::erase_if(found, [](const auto& table) { return table.second.size() < 2; });
    return found;
  }();
  return tables;
}

}  // namespace

void ControlWalker::CheckDrawnAsOpened_(const Key& control, const std::string& name, const Snapshot& before,
                                        const Snapshot& after, const std::vector<std::string>& openedPaths) {
  if (openedPaths.empty()) return;
  const auto withoutTint = [](const std::string& key) { return key.substr(0, key.find(':')); };
  const auto isUnder = [](const std::string& path, const std::string& root) {
    return path == root || path.starts_with(root + "/");
  };
  const auto drawnUnder = [&](const Snapshot& snapshot, const auto& isIn) {
    std::set<std::string> drawn;
    for (const auto& [key, look] : snapshot.Shown) {
      if (!look.Sprite.empty() && isIn(key.Path)) drawn.insert(withoutTint(look.Sprite));
    }
    return drawn;
  };
  // The control's own pictures: those drawn within its rectangle, whoever holds them, as the badge beside a card's tap
  // area that covers the card; not those of its like of one path, as another chest slot.
  const std::set<std::string> own = [&] {
    std::set<std::string> drawn;
    const auto at = before.Shown.find(control);
    int x = 0, y = 0, width = 0, height = 0;
    if (at == before.Shown.end() || std::sscanf(at->second.Place.c_str(), "%d,%d %dx%d", &x, &y, &width, &height) != 4)
      return drawn;
    for (const auto& [key, look] : before.Shown) {
      int left = 0, top = 0, wide = 0, high = 0;
      if (look.Sprite.empty() || std::sscanf(look.Place.c_str(), "%d,%d %dx%d", &left, &top, &wide, &high) != 4)
        continue;
      if (left >= x && top >= y && left + wide <= x + width && top + high <= y + height)
        drawn.insert(withoutTint(look.Sprite));
    }
    return drawn;
  }();
  if (own.empty()) return;
  const std::set<std::string> opened = drawnUnder(after, [&](const std::string& path) {
    return std::ranges::any_of(openedPaths, [&](const std::string& root) { return isUnder(path, root); });
  });
  for (const auto& [table, ofTable] : EntryPictures()) {
    std::vector<std::string> ownDrawn;
    std::vector<std::string> openedDrawn;
    std::ranges::set_intersection(own, ofTable, std::back_inserter(ownDrawn));
    std::ranges::set_intersection(opened, ofTable, std::back_inserter(openedDrawn));
    if (ownDrawn.empty() || openedDrawn.empty() || std::ranges::find_first_of(ownDrawn, openedDrawn) != ownDrawn.end())
      continue;
    record_.Fault(screen_, name,
                  fmt::format("it draws {} of the table {}, and what it opened draws {}, none of them its own: what "
                              "a tap opens draws the entry that its control draws",
                              fmt::join(ownDrawn, ", "), table, fmt::join(openedDrawn, ", ")));
    return;
  }
}

namespace {

// A widget's rectangle as a snapshot writes its place, "x,y wxh".
std::optional<std::array<int, 4>> RectOfPlace(const std::string& place) {
  std::array<int, 4> box{};
  if (std::sscanf(place.c_str(), "%d,%d %dx%d", &box[0], &box[1], &box[2], &box[3]) != 4) return std::nullopt;
  return box;
}

// Of the widgets shown that `isIn` takes, each picture with the figure that stands nearest beside it, of the labels
// that share its holder and show a figure alone, as an attack's icon with its value: by the picture, the figures.
std::map<std::string, std::set<long long>> FiguresBesidePictures(
    const std::map<ControlWalker::Key, ControlWalker::Look>& shown,
    const std::function<bool(const std::string&)>& isIn) {
  const auto holderOf = [](const std::string& path) { return path.substr(0, path.rfind('/')); };
  std::map<std::string, std::vector<std::pair<std::array<int, 4>, long long>>> figuresIn;
  for (const auto& [key, look] : shown) {
    if (!look.Sprite.empty() || !isIn(key.Path)) continue;
    const std::optional<long long> figure = LoneFigure(TextOfLook(look));
    const auto box = RectOfPlace(look.Place);
    if (figure && box) figuresIn[holderOf(key.Path)].emplace_back(*box, *figure);
  }
  std::map<std::string, std::set<long long>> beside;
  for (const auto& [key, look] : shown) {
    const auto box = RectOfPlace(look.Place);
    const auto figures = figuresIn.find(holderOf(key.Path));
    if (look.Sprite.empty() || !box || figures == figuresIn.end() || !isIn(key.Path)) continue;
    const auto distance = [&](const std::pair<std::array<int, 4>, long long>& other) {
      const auto& [at, figure] = other;
      const long long dx = (at[0] * 2 + at[2]) - ((*box)[0] * 2 + (*box)[2]);
      const long long dy = (at[1] * 2 + at[3]) - ((*box)[1] * 2 + (*box)[3]);
      return dx * dx + dy * dy;
    };
    const auto nearest = std::ranges::min_element(figures->second, std::less(), distance);
    beside[look.Sprite.substr(0, look.Sprite.find(':'))].insert(nearest->second);
  }
  return beside;
}

}  // namespace

std::vector<std::string> FiguresShownOtherwise(const std::map<ControlWalker::Key, ControlWalker::Look>& control,
                                               const std::map<ControlWalker::Key, ControlWalker::Look>& opened) {
  const auto all = [](const std::string&) { return true; };
  const auto shown = FiguresBesidePictures(opened, all);
  std::vector<std::string> faults;
  for (const auto& [picture, figures] : FiguresBesidePictures(control, all)) {
    const auto there = shown.find(picture);
    // A price is the price rule's, which lets an upgrade open what asks the next one's. Where what it opened shows
    // several beside the picture, as a guild's members each their trophies, none need be the control's own.
    if (IsCurrencyIcon(picture) || figures.size() != 1 || there == shown.end() || there->second.size() != 1 ||
        there->second.contains(*figures.begin()))
      continue;
    faults.push_back(
        fmt::format("it shows {} beside {}, and what it opened shows {} beside it: what a tap opens "
                    "shows the figures that its control shows",
                    *figures.begin(), picture, fmt::join(there->second, ", ")));
  }
  return faults;
}

std::vector<std::string> NumberedFromZero(const std::map<ControlWalker::Key, ControlWalker::Look>& shown) {
  std::map<std::string, std::vector<std::tuple<int, int, long long>>> byPath;
  for (const auto& [key, look] : shown) {
    const auto box = RectOfPlace(look.Place);
    const std::string text = TextOfLook(look);
    const std::optional<long long> figure = LoneFigure(text);
    if (box && figure && text.find_first_not_of("0123456789") == std::string::npos)
      byPath[key.Path].emplace_back(-(*box)[1], (*box)[0], *figure);  // From the top, whose y is the highest.
  }
  std::vector<std::string> faults;
  for (auto& [path, figures] : byPath) {
    if (figures.size() < 3) continue;
    std::ranges::sort(figures);
    bool isFromZero = true;
    for (std::size_t at = 0; at < figures.size() && isFromZero; ++at)
      isFromZero = std::get<2>(figures[at]) == static_cast<long long>(at);
    if (isFromZero)
      faults.push_back(fmt::format("the {} labels {} read 0 to {} in turn: a numbering counts from 1", figures.size(),
                                   path, figures.size() - 1));
  }
  return faults;
}

void ControlWalker::CheckNumbering_(const std::string& name, const Snapshot& shown) {
  for (const std::string& fault : NumberedFromZero(shown.Shown)) {
    if (numberedFromZero_.insert(fault).second) record_.Fault(screen_, name, fault);
  }
}

void ControlWalker::CheckFiguresAsOpened_(const Key& control, const std::string& name, const Snapshot& before,
                                          const Snapshot& after, const std::vector<std::string>& openedPaths) {
  if (openedPaths.empty()) return;
  const auto at = before.Shown.find(control);
  const auto box = at == before.Shown.end() ? std::nullopt : RectOfPlace(at->second.Place);
  if (!box) return;
  const auto isUnder = [](const std::string& path, const std::string& root) {
    return path == root || path.starts_with(root + "/");
  };
  // The control's own: within it, not those of its like of one path, as another hero's card.
  std::map<Key, Look> within;
  for (const auto& [key, look] : before.Shown) {
    const auto place = RectOfPlace(look.Place);
    if (place && isUnder(key.Path, control.Path) && (*place)[0] >= (*box)[0] && (*place)[1] >= (*box)[1] &&
        (*place)[0] + (*place)[2] <= (*box)[0] + (*box)[2] && (*place)[1] + (*place)[3] <= (*box)[1] + (*box)[3])
      within.emplace(key, look);
  }
  std::map<Key, Look> opened;
  for (const auto& [key, look] : after.Shown) {
    if (std::ranges::any_of(openedPaths, [&](const std::string& root) { return isUnder(key.Path, root); }))
      opened.emplace(key, look);
  }
  for (const std::string& fault : FiguresShownOtherwise(within, opened)) record_.Fault(screen_, name, fault);
}

// A picture that stands in one place of the rows, as a guild's badge, is its entry's as a table of the game names it
// by an id of the entry's: the place shows a table's pictures of an id where most of its rows show a picture that the
// table names by that id of some entry; or, where every row shows one picture, where the table draws every row's entry
// as one picture too and the one shown is another of the table's, as guilds of one badge each showing the next id's.
// Not a picture for all that the table draws for none of the rows' ids, as a frame. Then each row shows its own
// entry's there, unless another table or id that the place shows so is each row's own.
void CheckPictures(const ShownList& list, const std::vector<Entry>& entries, const std::vector<int>& entryOf,
                   std::vector<std::string>& faults) {
  if (list.Pictures.size() != list.Rows.size()) return;
  std::vector<std::map<std::string, long long>> wholes;
  std::set<std::string> ids;
  for (const Entry& entry : entries) {
    wholes.push_back(WholesOf(entry));
    for (const auto& [member, value] : wholes.back()) {
      if (member.ends_with("ID") || member.ends_with("Id")) ids.insert(member);
    }
  }
  std::map<std::string, std::vector<std::pair<int, std::string>>> byPlace;
  for (int row = 0; row < Count(list.Rows) && row < Count(entryOf); ++row) {
    if (entryOf[row] < 0) continue;
    for (const auto& [place, picture] : list.Pictures[row]) byPlace[place].emplace_back(row, picture);
  }
  for (const auto& [place, shown] : byPlace) {
    std::set<std::string> distinct;
    for (const auto& each : shown) distinct.insert(each.second);
    if (shown.size() < 3) continue;
    const bool onePicture = distinct.size() < 2;
    struct Held {
      std::string Member, Table;
      int Own = 0;
      std::vector<std::pair<int, std::string>> Rows;
    };
    std::vector<Held> held;
    for (const std::string& member : ids) {
      for (const auto& [name, table] : PictureTables()) {
        std::set<std::string> ofEntries;
        for (const auto& own : wholes) {
          const auto id = own.find(member);
          if (id == own.end()) continue;
          if (const auto picture = table.find(id->second); picture != table.end()) ofEntries.insert(picture->second);
        }
        std::vector<std::pair<int, std::string>> rows;
        std::ranges::copy_if(shown, std::back_inserter(rows), [&](const auto& row) {
          const auto id = wholes[entryOf[row.first]].find(member);
          return id != wholes[entryOf[row.first]].end() && table.contains(id->second);
        });
        const auto isOfEntries = [&](const auto& row) { return ofEntries.contains(row.second); };
        const auto ownOf = [&](const auto& row) { return table.at(wholes[entryOf[row.first]].at(member)); };
        const auto isDrawnAlike = [&] {
          if (rows.empty() ||
              !std::ranges::any_of(table, [&](const auto& id) { return id.second == *distinct.begin(); }))
            return false;
          return std::ranges::all_of(rows, [&](const auto& row) { return ownOf(row) == ownOf(rows.front()); });
        };
        if (rows.size() < 3) continue;
        if (onePicture ? !isDrawnAlike() : std::ranges::count_if(rows, isOfEntries) * 2 <= std::ssize(rows)) continue;
        const int own = static_cast<int>(std::ranges::count_if(
            rows, [&](const auto& row) { return table.at(wholes[entryOf[row.first]].at(member)) == row.second; }));
        held.push_back({member, name, own, std::move(rows)});
      }
    }
    if (held.empty() || std::ranges::any_of(held, [](const Held& each) { return each.Own == Count(each.Rows); }))
      continue;
    const Held& best = *std::ranges::max_element(held, std::less(), &Held::Own);
    for (const auto& [row, picture] : best.Rows) {
      const long long id = wholes[entryOf[row]].at(best.Member);
      const std::string& own = PictureTables().at(best.Table).at(id);
      if (picture == own) continue;
      faults.push_back(
          fmt::format("its row {} shows \"{}\" with the picture {} at {}, whose entry's {} is {}, which "
                      "the table {} draws as {}: a row's pictures are its entry's",
                      row, fmt::join(list.Rows[row], "\", \""), picture, place, best.Member, id, best.Table, own));
    }
  }
}

// Whether the rows show an entry's figure of `member`: most of the rows whose entries hold one read it, as a board's
// damage. A yes or a no shows by a mark, as a friend online, and counts as shown.
bool ShowsFigureOf(const ShownList& list, const std::vector<Entry>& entries, const std::vector<int>& entryOf,
                   const std::string& member) {
  int holding = 0;
  int showing = 0;
  for (int row = 0; row < Count(entryOf) && row < Count(list.Rows); ++row) {
    if (entryOf[row] < 0) continue;
    const auto scalar = std::ranges::find(entries[entryOf[row]], member, &Scalar::Member);
    if (scalar == entries[entryOf[row]].end()) continue;
    if (scalar->Value == "true" || scalar->Value == "false") return true;
    ++holding;
    const std::string value = LoneFigure(scalar->Value) ? std::to_string(*LoneFigure(scalar->Value)) : scalar->Value;
    if (std::ranges::any_of(list.Rows[row], [&](const std::string& text) { return Reads(Ungrouped(text), value); }))
      ++showing;
  }
  return holding > 0 && showing * 2 > holding;
}

// The rows stand in an order of their entries: the answer's, or its reverse, as the newest first; or by one of the
// entries' figures that the rows show, rising or falling, where rows of one figure stand in the answer's order, its
// reverse, or by another figure, as friends by whether they are online and then by their trophies. Not one row before
// another by no rule, nor by a figure that no row shows. Where the server orders them by a figure, that figure holds:
// the one that the table names (`>Member` highest first, `<Member` lowest first), as the damage that a guild's members
// dealt, which the game orders itself; or one that the answer's entries stand by, of three values or more, and that the
// rows show, as a board's trophies. Not another that the rows show too, as the battles that each member fought.
void CheckOrder(const ShownList& list, const std::vector<Entry>& entries, const std::vector<int>& entryOf,
                std::string_view orderedBy, std::vector<std::string>& faults) {
  std::vector<int> rows;
  for (int row = 0; row < Count(entryOf); ++row) {
    if (entryOf[row] >= 0) rows.push_back(row);
  }
  if (rows.size() < 3) return;
  // Each entry's figures by member: numbers, and a yes or a no as 1 or 0.
  std::vector<std::map<std::string, double>> figures;
  std::set<std::string> members;
  std::set<std::string> yesOrNo;
  for (const Entry& entry : entries) {
    std::map<std::string, double>& own = figures.emplace_back();
    for (const Scalar& scalar : entry) {
      if (scalar.IsText || scalar.Member.empty()) continue;
      char* end = nullptr;
      const double value = scalar.Value == "true"    ? 1
                           : scalar.Value == "false" ? 0
                                                     : std::strtod(scalar.Value.c_str(), &end);
      if (end && *end != '\0') continue;
      own.emplace(scalar.Member, value);
      members.insert(scalar.Member);
      if (!end) yesOrNo.insert(scalar.Member);
    }
  }
  // A key of the order: an entry's place in the answer, or a member's figure; nothing where the entry holds none.
  using Key = std::function<std::optional<double>(int)>;
  std::vector<Key> keys = {[](int entry) { return static_cast<double>(entry); }};
  // Rows that tie stand by any figure of theirs; the order of all, by one that they show.
  std::vector<bool> isShown = {true};
  for (const std::string& member : members) {
    isShown.push_back(ShowsFigureOf(list, entries, entryOf, member));
    keys.emplace_back([&figures, member](int entry) -> std::optional<double> {
      const auto value = figures[entry].find(member);
      if (value == figures[entry].end()) return std::nullopt;
      return value->second;
    });
  }
  // The keys that the server orders by, each with its way, 1 rising and -1 falling, or 0 for either: the table's, or
  // the answer's own order and the figures shown that it stands by. None where the server's order is not known.
  std::map<std::size_t, int> servers;
  const auto indexOf = [&](std::string_view member) -> std::optional<std::size_t> {
    const auto found = members.find(std::string(member));
    if (found == members.end()) return std::nullopt;
    return 1 + static_cast<std::size_t>(std::distance(members.begin(), found));
  };
  if (!orderedBy.empty()) {
    const std::optional<std::size_t> index = indexOf(orderedBy.substr(1));
    if (!index) {
      faults.push_back(fmt::format("the table orders it by {}, which no entry holds", orderedBy.substr(1)));
      return;
    }
    servers[*index] = orderedBy.front() == '>' ? -1 : 1;
  } else {
    for (const std::string& member : members) {
      const std::size_t index = *indexOf(member);
      std::vector<double> values;
      for (const auto& own : figures) {
        if (const auto value = own.find(member); value != own.end()) values.push_back(value->second);
      }
      if (!isShown[index] || values.size() != entries.size() || std::set(values.begin(), values.end()).size() < 3)
        continue;
      if (std::ranges::is_sorted(values) || std::ranges::is_sorted(values, std::greater())) servers.emplace(index, 0);
    }
    if (!servers.empty()) servers.emplace(0, 0);
  }
  // Whether the rows from `from` to `to` stand by the key, one way or the other, and where they tie, by a later key.
  // Whether the rows from `from` to `to` stand by the key, one way or the other, and where they tie, by a later key.
  // Held to the server's order, `byServer`, a key is one of its own, or a yes or a no before it, as friends online
  // first, whose ties then stand by the server's.
  const auto isOrdered = [&](std::size_t from, std::size_t to, std::size_t depth, bool byServer,
                             const auto& recurse) -> bool {
    if (to - from < 2) return true;
    for (std::size_t index = 0; index < keys.size(); ++index) {
      if (depth == 0 && !isShown[index]) continue;
      const bool isServers = servers.contains(index);
      const bool isYesOrNo =
          index > 0 && yesOrNo.contains(*std::next(members.begin(), static_cast<std::ptrdiff_t>(index - 1)));
      if (byServer && !isServers && (depth > 0 || !isYesOrNo)) continue;
      const Key& key = keys[index];
      std::vector<double> values;
      for (std::size_t at = from; at < to; ++at) {
        const std::optional<double> value = key(entryOf[rows[at]]);
        if (!value) break;
        values.push_back(*value);
      }
      if (values.size() != to - from || std::ranges::adjacent_find(values, std::not_equal_to()) == values.end())
        continue;
      for (const int way : {1, -1}) {
        if (byServer && isServers && servers.at(index) == -way) continue;
        bool isSo = true;
        std::size_t run = from;
        for (std::size_t at = from + 1; at <= to && isSo; ++at) {
          if (at < to && values[at - from] == values[at - 1 - from]) continue;
          if (at < to && (values[at - from] - values[at - 1 - from]) * way < 0) isSo = false;
          // A run of rows that tie: by another key, once.
          if (isSo && at - run > 1 && depth == 0) isSo = recurse(run, at, depth + 1, byServer && !isServers, recurse);
          run = at;
        }
        if (isSo) return true;
      }
    }
    return false;
  };
  if (isOrdered(0, rows.size(), 0, !servers.empty(), isOrdered)) return;
  std::vector<int> inTurn;
  for (const int row : rows) inTurn.push_back(entryOf[row]);
  if (!servers.empty()) {
    std::vector<std::string> by;
    for (const auto& [index, way] : servers) {
      if (index == 0) continue;
      by.push_back(fmt::format("{}{}", *std::next(members.begin(), static_cast<std::ptrdiff_t>(index - 1)),
                               way < 0   ? ", highest first"
                               : way > 0 ? ", lowest first"
                                         : ""));
    }
    faults.push_back(
        fmt::format("its rows stand in no order of their entries by a figure that the server orders them by ({}): they "
                    "show the answer's entries {} in turn",
                    fmt::join(by, "; "), fmt::join(inTurn, ", ")));
    return;
  }
  faults.push_back(
      fmt::format("its rows stand in no order of their entries, neither the answer's nor by a figure of "
                  "theirs that they show: they show the answer's entries {} in turn",
                  fmt::join(inTurn, ", ")));
}

std::vector<std::string> AwardsToldOtherwise(const std::set<std::string>& told,
                                             const std::vector<std::string>& answers) {
  // The numbers that the answers hold as values, as an award's count.
  static const std::regex kValue(R"([:\[,]\s*(\d+)\s*(?=[,}\]]))");
  std::set<std::string> paid;
  for (const std::string& answer : answers) {
    for (std::sregex_iterator at(answer.begin(), answer.end(), kValue), end; at != end; ++at) paid.insert((*at)[1]);
  }
  // A count as the reward flow shows it: "x50", or before the name of what it counts, "50 Diamonds".
  static const std::regex kCount(R"(x ?(\d+)|(\d+) [^\d\s:/%].*)");
  std::vector<std::string> faults;
  for (const std::string& text : told) {
    std::smatch count;
    const std::string plain = Ungrouped(text);
    if (!std::regex_match(plain, count, kCount)) continue;
    const std::string figure = count[1].matched ? count[1].str() : count[2].str();
    if (paid.contains(figure)) continue;
    faults.push_back(
        fmt::format("it told \"{}\" once the server did its write, and no answer since its tap holds {}: "
                    "an award told is what the server paid",
                    text, figure));
  }
  return faults;
}

std::optional<ListAgainstAnswer> CompareList(const ShownList& list, const ListSource& source) {
  std::optional<std::vector<Entry>> entries = EntriesShown(source);
  if (!entries) return std::nullopt;
  const std::string_view field = source.Field;
  const int besides = source.Besides;
  ListAgainstAnswer compared{.Answered = Count(*entries)};
  if (list.Count != compared.Answered + besides)
    compared.Faults.push_back(fmt::format("it holds {} rows, and the answer {}{}{}", list.Count, compared.Answered,
                                          source.Where.empty() ? "" : fmt::format(" where {}", source.Where),
                                          besides ? fmt::format(" and {} besides", besides) : ""));
  const std::vector<std::set<std::string>> names = NamesOfEntries(*entries, field);
  std::vector<std::vector<int>> readable;
  const std::vector<int> entryOf = EntriesOfRows(list, *entries, names, readable);
  compared.Matched = Count(entryOf) - static_cast<int>(std::ranges::count(entryOf, -1));
  // Where no row reads a text of the answer, nor could, the rows are named by what the answer doesn't hold, such as a
  // reward's title: the table names the field that they show.
  const bool hasNames = std::ranges::any_of(names, [](const auto& own) { return !own.empty(); });
  if (!hasNames && field.empty() && compared.Answered > 0) {
    compared.Faults.push_back(
        "the answer's entries hold no text that a row could show: name the field that the rows show, as "
        "list=Call.Member:Field");
    return compared;
  }
  if (!hasNames && compared.Answered > 0) {
    compared.Faults.push_back(fmt::format("the answer's entries hold no {}", field));
    return compared;
  }
  CheckFigures(list, *entries, entryOf, compared.Faults);
  CheckOrder(list, *entries, entryOf, source.OrderedBy, compared.Faults);
  CheckPictures(list, *entries, entryOf, compared.Faults);
  // The rows besides the answer's, such as the player's own among friends, name none of its entries.
  int unnamed = 0;
  for (int row = 0; row < Count(entryOf); ++row) {
    if (entryOf[row] >= 0 || (readable[row].empty() && ++unnamed <= besides)) continue;
    const std::string shown = fmt::format("\"{}\"", fmt::join(list.Rows[row], "\", \""));
    compared.Faults.push_back(
        readable[row].empty() ? fmt::format("its row {} shows {}, which names none of the answer's entries", row, shown)
                              : fmt::format("its row {} shows {}, an entry that another row shows", row, shown));
  }
  return compared;
}

std::vector<std::string> FiguresAgainstAnswer(const ShownList& list, const ListSource& source) {
  const std::optional<std::vector<Entry>> entries = EntriesShown(source);
  if (!entries) return {};
  std::vector<std::vector<int>> readable;
  const std::vector<int> entryOf = EntriesOfRows(list, *entries, NamesOfEntries(*entries, source.Field), readable);
  std::vector<std::string> faults;
  CheckFigures(list, *entries, entryOf, faults);
  CheckPictures(list, *entries, entryOf, faults);
  return faults;
}

void SweepRecord::TappedRefused(std::string_view screen, const std::string& control, std::string call,
                                std::set<std::string> told) {
  screens_[std::string(screen)].RefusedOnly.insert(control);
  ++taps_;
  refused_.insert(std::string(screen) + '\t' + control);
  toldRefused_[std::string(screen) + '\t' + control] = {std::move(call), std::move(told)};
}

void SweepRecord::TappedUnheard(std::string_view screen, const std::string& control, Unheard how) {
  screens_[std::string(screen)].RefusedOnly.insert(control);
  ++taps_;
  ++unheardTaps_[how];
  unheard_.insert({std::string(screen) + '\t' + control, how});
}

std::string StaleFault(Unheard how, std::string_view call, std::string_view difference) {
  if (how == Unheard::Lost)
    return fmt::format(
        "its tap sent {}, which the server did, and its answer was lost: once the connection panel was confirmed, the "
        "screen {}",
        call, difference);
  return fmt::format(
      "its tap sent {}, whose answer timed out, and which the server did after the re-read: once the game could be "
      "sure of it, the screen {}",
      call, difference);
}

std::string SentWhileUnsureFault(std::string_view call, std::string_view sent) {
  return TappedAgainFault(Unheard::Late, call,
                          fmt::format("it sent {} again: nothing that a write may have changed is offered again until "
                                      "the screen shows what the server holds",
                                      sent));
}

std::string TappedAgainFault(Unheard how, std::string_view call, std::string_view what) {
  if (how == Unheard::Lost) return fmt::format("tapped again once the answer to {} was lost, {}", call, what);
  return fmt::format(
      "tapped again while {} was unsure, its answer timed out and the server done it after the re-read, {}", call,
      what);
}

std::optional<std::pair<std::string, std::set<std::string>>> SweepRecord::TakeToldRefused(std::string_view screen,
                                                                                          const std::string& control) {
  const auto told = toldRefused_.find(std::string(screen) + '\t' + control);
  if (told == toldRefused_.end()) return std::nullopt;
  auto taken = std::move(told->second);
  toldRefused_.erase(told);
  return taken;
}

void SweepRecord::LeaveToWalkAgain(std::string_view screen, const std::string& opener, const std::string& control) {
  std::tuple<std::string, std::string, std::string> left{screen, opener, control};
  if (std::ranges::find(left_, left) == left_.end()) left_.push_back(std::move(left));
}

std::vector<std::pair<std::string, std::string>> SweepRecord::LeftToWalkAgain() {
  std::vector<std::pair<std::string, std::string>> left;
  for (auto& [screen, opener, control] : std::exchange(left_, {})) {
    // Not what a walk of another state of its screen swept refused and tapped as itself meanwhile.
    if (WasSweptRefused(screen, control) && WasTapped(control)) continue;
    left.emplace_back(std::move(opener), std::move(control));
  }
  return left;
}

bool SweepRecord::WasTapped(const std::string& control) const {
  return std::ranges::any_of(screens_, [&](const auto& screen) { return screen.second.Tapped.contains(control); });
}

void SweepRecord::SweptByRows(std::string_view scope) {
  for (const std::string_view name : SplitNonEmpty(scope, ' ')) rowScopes_.emplace(name);
}

bool SweepRecord::IsSweptByARow(const std::string& path, std::string_view besides) const {
  const std::string inner = "/" + path + "/";
  const std::vector<std::string> own = SplitNonEmpty(besides, ' ');
  return std::ranges::any_of(rowScopes_, [&](const std::string& name) {
    return std::ranges::find(own, name) == own.end() && inner.find("/" + name + "/") != std::string::npos;
  });
}

void SweepRecord::Fault(const SweepScreen& at, const std::string& control, const std::string& what) {
  const std::string fault = fmt::format("{} ({}), {}: {}", at.Screen, at.State, control, what);
  if (std::ranges::find(faults_, fault) == faults_.end()) faults_.push_back(fault);
  fmt::print("FAULT {}\n", fault);
}

std::vector<SweepRecord::Unreached> SweepRecord::NeverReached() const {
  std::set<std::string> tappedAnywhere;
  for (const auto& [screen, controls] : screens_) tappedAnywhere.insert(controls.Tapped.begin(), controls.Tapped.end());
  std::vector<Unreached> unreached;
  for (const auto& [screen, controls] : screens_) {
    for (const std::string& path : controls.Seen) {
      // A control of the menu over a page is its own screen's.
      if (tappedAnywhere.contains(path)) continue;
      const auto how = controls.RefusedOnly.contains(path)  ? Unreached::How::RefusedOnly
                       : controls.Withheld.contains(path)   ? Unreached::How::Withheld
                       : controls.OutOfSight.contains(path) ? Unreached::How::OutOfSight
                       : !controls.Enabled.contains(path)   ? Unreached::How::Hidden
                       : controls.Gone.contains(path)       ? Unreached::How::Gone
                                                            : Unreached::How::DisabledOrCovered;
      unreached.push_back({screen, path, how});
    }
  }
  return unreached;
}

std::string SweepRecord::Report() const {
  constexpr std::string_view kHow[] = {"hidden in each",
                                       "shown but disabled or covered",
                                       "shown at first but gone by their turn",
                                       "a shared dialog's deed, shown where what opened it was not tapped last",
                                       "held by a list in sight, but brought into sight by no scrolling of it",
                                       "tapped once refused, but no way led back to them to tap them as themselves"};
  const std::vector<Unreached> unreached = NeverReached();
  std::string report;
  int tapped = 0;
  for (const auto& [screen, controls] : screens_) {
    std::vector<std::string> tappedNames;
    for (const std::string& path : controls.Tapped) tappedNames.push_back(ShortName(path));
    tapped += Count(controls.Tapped);
    report += fmt::format("SCREEN {}: {} tapped: {}\n", screen, tappedNames.size(), fmt::join(tappedNames, ", "));
    for (std::size_t how = 0; how < std::size(kHow); ++how) {
      std::vector<std::string> names;
      for (const Unreached& each : unreached) {
        if (each.Screen == screen && static_cast<std::size_t>(each.Stood) == how)
          names.push_back(ShortName(each.Control));
      }
      if (!names.empty())
        report += fmt::format("  {} that no state reached, {}: {}\n", names.size(), kHow[how], fmt::join(names, ", "));
    }
  }
  report += fmt::format(
      "SWEPT {} screens in {} states: {} taps on {} controls, {} of them with an answer lost, {} with it timed out and "
      "done after the re-read, {} rows left untapped as alike, {} controls never reached, {} faults\n",
      screens_.size(), states_, taps_, tapped,
      unheardTaps_.contains(Unheard::Lost) ? unheardTaps_.at(Unheard::Lost) : 0,
      unheardTaps_.contains(Unheard::Late) ? unheardTaps_.at(Unheard::Late) : 0, sampled_, unreached.size(),
      faults_.size());
  return report;
}

ControlWalker::ControlWalker(Driver& driver, const SweepScreen& screen, SweepRecord& record)
    : driver_(driver), screen_(screen), record_(record), figures_(driver) {
  ProtocolLanes::OnAnySent = [this](const SendPackage& package, std::uint64_t cause, CallKind kind) {
    calls_.push_back({CallOfUrl(package.Url), cause, kind == CallKind::Write, package.Json});
    figures_.Sent(package.Url, package.Json, cause);
    // The tap's first call that writes, but for a report, refused once: by its answer's `Result`, or where the answer
    // holds none, by the status by which the server turns such a call down.
    if (causedAfter_ && cause > *causedAfter_ && kind == CallKind::Write && firstWrite_.empty() &&
        !IsReport(calls_.back().Path)) {
      firstWrite_ = calls_.back().Path;
      auto& server = driver_.Service<LockstepServer>();
      const std::string route = RouteOf(package.Url);
      if (const std::optional<devserver::Fault> refusal = isRefusing_ ? server.RefusalOf(route) : std::nullopt) {
        server.SetFault(route, *refusal);
        // A call turned down by its status is logged as it fails, as any failed call is.
        if (refusal->What == devserver::Fault::Kind::Fail) driver_.AllowError("/" + route + " ");
        refusedCall_ = firstWrite_;
      } else if (unheard_) {
        // What the server holds before it, to go back to once the unheard answer has been looked at.
        server.KeepSaved(kBeforeLost);
        server.SetFault(route, *unheard_ == Unheard::Lost
                                   ? devserver::Fault{.What = devserver::Fault::Kind::Lose}
                                   : devserver::Fault{.What = devserver::Fault::Kind::Late, .Value = kLateSeconds});
        driver_.AllowError("/" + route + " ");
        lostCall_ = firstWrite_;
        lostRoute_ = route;
      }
    }
  };
  // The calls that the lists join their entries to keep every answer, as the game may keep what each brought.
  for (const std::string& entry : SplitNonEmpty(screen_.Lists, ' ')) {
    try {
      if (const NamedList named = ParseList(entry); !named.JoinedCall.empty()) joined_[named.JoinedCall];
    } catch (const DriverError&) {
      // Reported as the list is checked.
    }
  }
  // The calls whose requests tell the pages of a strip apart keep each answer, with what asked for it.
  std::set<std::string, std::less<>> requestedCalls;
  try {
    for (const NamedPage& page : PagesNamed(screen_.Tabs)) {
      if (!page.Where.empty()) requestedCalls.insert(page.Call);
    }
  } catch (const DriverError&) {
    // Reported as the tab is checked.
  }
  ProtocolLanes::OnAnyAnswer = [this, requestedCalls](const SendPackage& package, const std::string& body) {
    const std::string call = CallOfUrl(package.Url);
    if (call == firstWrite_ && !atAnswer_) {
      atAnswer_ = Take_();
      rowsAtAnswer_ = RowPartsShown();
      firstWriteAnswer_ = body;
    }
    if (requestedCalls.contains(call)) requested_.push_back({call, package.Json, body});
    answers_[call] = {++answered_, body};
    figures_.Answered(package.Url, package.Json, body);
    if (const auto joined = joined_.find(call); joined != joined_.end()) joined->second.push_back(body);
  };
  Activations::OnAny = [this](const Object& object) {
    if (causedAfter_ && Cause::Current() > *causedAfter_) caused_.push_back(object.Path());
  };
  Mixer::OnAnyPlayed = [this](const PlayedSound& played) {
    if (causedAfter_ && played.Cause > *causedAfter_) heard_.push_back(played);
  };
}

ControlWalker::~ControlWalker() {
  ProtocolLanes::OnAnySent = {};
  ProtocolLanes::OnAnyAnswer = {};
  Activations::OnAny = {};
  Mixer::OnAnyPlayed = {};
}

namespace {

// The panel or dialog that a control stands in, by its path; empty for one that stands in none, as a page's.
std::string PanelOf(const Object& control) {
  for (const Object* at = control.Parent(); at; at = at->Parent()) {
    if (IsPanel(*at)) return at->Path();
  }
  return "";
}

// The words that a control's face reads, its own labels' but figures, as "Take" and "Free" on a New Offer.
std::set<std::string> FaceOf(const Object& control) {
  std::set<std::string> face;
  ForEachOwnPart(control, [&](const Object& part) {
    const auto* label = part.Get<Text>();
    if (!label || !label->IsRunning() || !IsShown(part)) return;
    const std::string text = Trim(label->VisibleText());
    if (!IsBlank(text) && !LoneFigure(text) && WithoutTimes(text) == text) face.insert(text);
  });
  return face;
}

// A text's words as a player reads them, in small letters: "Go Monarch" go and monarch.
std::vector<std::string> WordsRead(std::string_view text) {
  std::vector<std::string> words(1);
  for (const char c : text) {
    if (std::isalpha(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) >= 0x80) {
      words.back() += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    } else if (!words.back().empty()) {
      words.emplace_back();
    }
  }
  if (words.back().empty()) words.pop_back();
  return words;
}

bool HoldsWord(std::string_view text, const std::string& word) {
  const std::vector<std::string> words = WordsRead(text);
  return std::ranges::find(words, word) != words.end();
}

bool HoldsText(std::string_view text, std::string_view part) {
  std::string lower(text);
  std::string lowerPart(part);
  for (std::string* each : {&lower, &lowerPart}) {
    std::ranges::transform(*each, each->begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  }
  return lower.find(lowerPart) != std::string::npos;
}

// The short lines that what holds a control shows outside its controls, its titles among them.
std::vector<std::string> TitlesWithin(const Object& holder) {
  std::vector<std::string> titles;
  constexpr std::size_t kTitleWords = 4;
  for (const Text* label : holder.GetAllInChildren<Text>()) {
    const Object& part = label->GetObject();
    if (!label->IsRunning() || !IsShown(part)) continue;
    bool isOnAControl = false;
    for (const Object* at = &part; at && at != &holder; at = at->Parent()) isOnAControl |= at->Get<Button>() != nullptr;
    const std::string text = Trim(label->VisibleText());
    if (!isOnAControl && !IsBlank(text) && !LoneFigure(text) && WordsRead(text).size() <= kTitleWords)
      titles.push_back(text);
  }
  return titles;
}

// Of the panel that holds a control, the titles that it shows, as a pass's "Season Pass" and "Monarch Pass" beside
// their buys; and those of the control's own card within it, the nearest of what holds it that shows any, as the
// Season Pass's beside its buy.
std::pair<std::vector<std::string>, std::vector<std::string>> TitlesBeside(const Object& control) {
  const Object* panel = control.Parent();
  while (panel && !IsPanel(*panel)) panel = panel->Parent();
  if (!panel) return {};
  std::vector<std::string> own;
  for (const Object* at = control.Parent(); at && at != panel && own.empty(); at = at->Parent())
    own = TitlesWithin(*at);
  return {TitlesWithin(*panel), std::move(own)};
}

// What a call does, by the first word of its name: "Select" of SelectStrongholdDeckRune, "Claim" of ClaimQuestTask.
std::string VerbOf(std::string_view call) {
  std::size_t end = 1;
  while (end < call.size() && std::islower(static_cast<unsigned char>(call[end]))) ++end;
  return std::string(call.substr(0, end));
}

}  // namespace

std::optional<std::string> WordsAgainstOpened(const std::set<std::string>& face, const std::vector<std::string>& titles,
                                              const std::vector<std::string>& opened, std::string_view what) {
  const auto isShownIn = [&](const std::string& title) {
    return std::ranges::any_of(opened, [&](const std::string& text) { return HoldsText(text, title); });
  };
  for (const std::string& text : face) {
    for (const std::string& word : WordsRead(text)) {
      // A word of one title alone, as "Monarch"; a word of no title, or of two, as "Pass", names none apart.
      std::vector<const std::string*> holding;
      for (const std::string& title : titles) {
        if (title != text && HoldsWord(title, word)) holding.push_back(&title);
      }
      if (holding.size() != 1 || isShownIn(*holding.front())) continue;
      // Another title of its kind, one that shares a word with it, as "Season Pass" beside "Monarch Pass".
      const std::vector<std::string> own = WordsRead(*holding.front());
      const auto other = std::ranges::find_if(titles, [&](const std::string& title) {
        const bool isOfItsKind =
            std::ranges::any_of(own, [&](const std::string& each) { return each != word && HoldsWord(title, each); });
        return title != text && isOfItsKind && !HoldsWord(title, word) && isShownIn(title);
      });
      if (other == titles.end()) continue;
      return fmt::format(
          "it reads \"{}\", a word of \"{}\" that its panel shows, but {} shows \"{}\" "
          "and not that: a control's words name what it does",
          text, *holding.front(), what, *other);
    }
  }
  return std::nullopt;
}

std::vector<std::pair<std::string, std::string>> LabelsAgainstDeeds(std::span<const LabelledDeed> deeds) {
  // By panel and by a word that faces read, the controls that read it.
  std::map<std::pair<std::string, std::string>, std::vector<const LabelledDeed*>> alike;
  for (const LabelledDeed& deed : deeds) {
    for (const std::string& text : deed.Face) alike[{deed.Panel, text}].push_back(&deed);
  }
  std::vector<std::pair<std::string, std::string>> faults;
  std::set<std::string> faulted;
  for (const auto& [where, reading] : alike) {
    std::map<std::string, int> byVerb;
    for (const LabelledDeed* deed : reading) ++byVerb[VerbOf(deed->Call)];
    if (byVerb.size() < 2) continue;
    const int most = std::ranges::max(byVerb | std::views::values);
    const bool isOneMost = std::ranges::count(byVerb | std::views::values, most) == 1;
    for (const LabelledDeed* deed : reading) {
      if (isOneMost && byVerb[VerbOf(deed->Call)] == most) continue;
      if (!faulted.insert(deed->Name).second) continue;
      const LabelledDeed* other = *std::ranges::find_if(
          reading, [&](const LabelledDeed* each) { return VerbOf(each->Call) != VerbOf(deed->Call); });
      faults.emplace_back(deed->Name,
                          fmt::format("it reads \"{}\" as {} does beside it, yet its tap sent {} where that one's sent "
                                      "{}: a label tells its control's deed apart from its neighbours'",
                                      where.second, other->Name, deed->Call, other->Call));
    }
  }
  return faults;
}

void ControlWalker::Walk() {
  if (screen_.Only.empty()) record_.CountState();
  // The pictures of this state's last sweep, which may have tapped other controls.
  const std::string prefix = fmt::format("{}-{}-", Slug(screen_.Screen), Slug(screen_.State));
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator(driver_.Options().ShotsDir, ignored)) {
    // Named PREFIX, the picture's number, a dash and the control.
    const std::string name = entry.path().filename().string();
    const size_t digits = name.find_first_not_of("0123456789", prefix.size());
    const bool isOurs =
        name.starts_with(prefix) && digits > prefix.size() && digits != std::string::npos && name[digits] == '-';
    if (isOurs) std::filesystem::remove(entry.path(), ignored);
  }
  fmt::print("STATE {} ({})\n", screen_.Screen, screen_.State);
  std::vector<Key> controls;
  try {
    if (!screen_.Setup.empty()) {
      driver_.Run(screen_.Setup, ScriptName_("setup"));
      driver_.Restart();
    }
    if (screen_.IsLateAfterItsWay) driver_.Service<LockstepServer>().KeepSaved(kAfterSetup);
    Home_();
    Reach_();
    Settle_(Take_(), {});
    NoteEveryControl_();
    CheckShown_(nullptr, "(as reached)");
    CheckLists_("(as reached)", 0);
    ReadFigures_("(as reached)");
    Shot_("reached");
    controls = LastRowsFirst_(Controls_());
  } catch (const DriverError& error) {
    fmt::print("{}", DescribeScreen());
    return record_.Fault(screen_, "(reaching it)", error.what());
  }
  // A row whose scope names nothing, or only what can't be tapped, sweeps nothing.
  if (screen_.ShowsNoControl) {
    if (!controls.empty()) record_.Fault(screen_, "(the screen)", "it shows a control, where it should show none");
    return;
  }
  if (controls.empty())
    return record_.Fault(screen_, "(the screen)", "it shows no control to tap in " + std::string(screen_.Scope));
  if (!screen_.Only.empty()) {
    try {
      TapOnly_(controls);
    } catch (const GameKilled&) {
      throw;
    } catch (const DriverError& error) {
      record_.Fault(screen_, "(walking it again)", error.what());
    }
    return;
  }
  try {
    TapEach_(controls);
  } catch (const DriverError& error) {
    record_.Fault(screen_, "(coming back)", error.what());
  }
  for (const auto& [control, fault] : LabelsAgainstDeeds(labelledDeeds_)) record_.Fault(screen_, control, fault);
  try {
    if (!screen_.Cyclers.empty()) StepCyclers_();
  } catch (const DriverError& error) {
    record_.Fault(screen_, "(stepping its cyclers)", error.what());
  }
  if (!screen_.Picks.empty()) {
    try {
      ConfirmEachAlone_(controls);
    } catch (const GameKilled&) {
      throw;
    } catch (const DriverError& error) {
      record_.Fault(screen_, "(confirming each option alone)", error.what());
    }
  }
  try {
    CheckDotsShownAgain_();
  } catch (const GameKilled&) {
    throw;
  } catch (const DriverError& error) {
    record_.Fault(screen_, "(its red dots, reached again)", error.what());
  }
  // A list of the table that the state never showed with its answer, as one named by a path that no list has, is
  // checked by nothing.
  for (const std::string& entry : SplitNonEmpty(screen_.Lists, ' ')) {
    const std::string list = entry.substr(0, entry.find('='));
    if (!comparedLists_.contains(list))
      record_.Fault(screen_, "(the screen)", "its list " + list + " was never shown with its answer");
  }
}

void ControlWalker::Home_() {
  if (screen_.Home.empty()) {
    driver_.RunFile(JourneyPath("parts/settle-in-lobby.drive"));
  } else {
    driver_.Run(screen_.Home, ScriptName_("home"));
  }
}

void ControlWalker::Reach_() {
  // What the lobby shows by itself after a start, such as the performance of an award still to be seen.
  for (int attempt = 0; screen_.Home.empty() && attempt < kMostWaysOut && !AimAt("lobby/battle").Point; ++attempt) {
    if (!TakeAWayOut_({})) break;
  }
  figures_.Glance();
  driver_.Run(screen_.Reach, ScriptName_("reach"));
  driver_.Wait(kSettling);
}

std::vector<ControlWalker::Key> ControlWalker::LastRowsFirst_(std::vector<Key> controls) const {
  constexpr std::ptrdiff_t kFewestRows = 3;
  const auto keys = KeysOfActive();
  std::set<std::string> moved;
  for (std::size_t index = 0; index < controls.size(); ++index) {
    const std::string path = controls[index].Path;
    const auto isOfPath = [&](const Key& key) { return key.Path == path; };
    const Object* widget = Find_(controls[index]);
    if (moved.contains(path) || std::ranges::count_if(controls, isOfPath) < kFewestRows || !widget ||
        !ListHolding(*widget, screen_.Lists, keys))
      continue;
    moved.insert(path);
    const auto last = std::find_if(controls.rbegin(), controls.rend(), isOfPath).base() - 1;
    std::rotate(controls.begin() + static_cast<std::ptrdiff_t>(index), last, last + 1);
  }
  return controls;
}

void ControlWalker::TapEach_(const std::vector<Key>& controls) {
  for (std::size_t index = 0; index < controls.size(); ++index) {
    const Key& control = controls[index];
    if (IsAlike_(control, controls)) continue;
    try {
      std::vector<Key> tapped = TapOne_(control);
      // Swept with its call refused, or its answer lost: back to the screen, to tap it as itself; else a walk again
      // does.
      while (std::exchange(tapAgain_, false)) {
        if (ReturnRefused_(controls, ToTap_(controls, index))) {
          tapped = TapOne_(control);
        } else if (screen_.Only.empty()) {
          record_.LeaveToWalkAgain(screen_.Screen, "", RecordedAs_(control, nullptr));
        }
      }
      const std::vector<Key> brought = LastRowsFirst_(std::move(tapped));
      if (!brought.empty()) TapBrought_(control, brought);
      if (index + 1 < controls.size()) Return_(controls, ToTap_(controls, index + 1));
    } catch (const GameKilled&) {
      throw;
    } catch (const DriverError& error) {
      record_.Fault(screen_, ShortName(control), error.what());
      // Whatever the fault left on the screen, the next control is tapped on the screen as reached.
      ReachAgain_();
    }
  }
}

bool ControlWalker::IsOnly_(const std::string& opener, const std::string& recorded) const {
  return std::ranges::find(screen_.Only, std::pair(opener, recorded)) != screen_.Only.end();
}

void ControlWalker::TapOnly_(const std::vector<Key>& controls) {
  bool isFirst = true;
  for (const auto& [opener, recorded] : screen_.Only) {
    const std::string& first = opener.empty() ? recorded : opener;
    const auto control = std::ranges::find_if(controls, [&](const Key& key) { return key.Path == first; });
    fmt::print("  walked again for {}\n", opener.empty() ? recorded : opener + ": " + recorded);
    // Not there, it stays reached by no state.
    if (control == controls.end()) continue;
    if (!std::exchange(isFirst, false)) ReachAgain_();
    std::vector<Key> brought = TapOne_(*control);
    while (std::exchange(tapAgain_, false) && ReturnRefused_(controls, std::span(&*control, 1)))
      brought = TapOne_(*control);
    // What it brought, as a top-level control's tap does; of its opener's, the control left alone.
    if (!opener.empty()) {
      std::erase_if(brought, [&](const Key& key) { return RecordedAs_(key, &*control) != recorded; });
      if (brought.size() > 1) brought.resize(1);
    }
    if (!brought.empty()) TapBrought_(*control, LastRowsFirst_(std::move(brought)));
  }
}

void ControlWalker::TapBrought_(const Key& opener, const std::vector<Key>& brought) {
  std::vector<std::string> names;
  for (const Key& key : brought) names.push_back(ShortName(key));
  fmt::print("  brought by {}: {}\n", ShortName(opener), fmt::join(names, ", "));
  struct Level {
    ~Level() {
      Walker.opener_.reset();
      Walker.openedScope_.clear();
    }
    ControlWalker& Walker;
  } level{*this};
  opener_ = opener;
  for (std::size_t index = 0; index < brought.size(); ++index) {
    if (!IsEntryControl_(opener, brought[index]) && IsAlike_(brought[index], brought)) continue;
    try {
      TapOne_(brought[index]);
    } catch (const GameKilled&) {
      throw;
    } catch (const DriverError& error) {
      record_.Fault(screen_, NameOf_(brought[index]), error.what());
    }
    // Swept with its call refused, or its answer lost: back to what the opener brought, to tap it as itself.
    while (std::exchange(tapAgain_, false)) {
      const auto leave = [&] {
        if (screen_.Only.empty())
          record_.LeaveToWalkAgain(screen_.Screen, opener.Path, RecordedAs_(brought[index], &opener));
      };
      try {
        if (ReturnRefused_(brought, ToTap_(brought, index))) {
          TapOne_(brought[index]);
        } else {
          leave();
        }
      } catch (const GameKilled&) {
        throw;
      } catch (const DriverError& error) {
        leave();
        fmt::print("  what {} brought is not there again: {}\n", ShortName(opener), error.what());
        for (const Key& key : std::span(brought).subspan(index))
          record_.Gone(screen_.Screen, RecordedAs_(key, &opener));
        break;
      }
    }
    if (index + 1 == brought.size()) break;
    try {
      Return_(brought, ToTap_(brought, index + 1));
    } catch (const GameKilled&) {
      throw;
    } catch (const DriverError& error) {
      // What a tap brings may not come again, as a free refresh once spent: the rest are gone by their turn.
      fmt::print("  what {} brought is not there again: {}\n", ShortName(opener), error.what());
      for (const Key& key : std::span(brought).subspan(index + 1))
        record_.Gone(screen_.Screen, RecordedAs_(key, &opener));
      break;
    }
  }
}

std::vector<ControlWalker::Key> ControlWalker::TapOne_(const Key& control) {
  const std::string name = NameOf_(control);
  const std::string recorded = RecordedAs_(control, opener_ ? &*opener_ : nullptr);
  const auto gone = [&] {
    // One that a list in sight holds, but that no scrolling of it brings into sight, is not reached as itself, whatever
    // others of its path were: a claim beyond the end of its list, or one that its list keeps clipped.
    if (const Object* found = Find_(control); found && IsEnabled(*found) && IsInSight(*found) && !IsShown(*found)) {
      fmt::print("  {}: in its list, but no scrolling brings it into sight\n", name);
      record_.OutOfSight(screen_.Screen, fmt::format("{}[{}]", recorded, control.Nth));
      return std::vector<Key>{};
    }
    fmt::print("  {}: no longer there to tap\n", name);
    record_.Gone(screen_.Screen, recorded);
    return std::vector<Key>{};
  };
  // A write to be swept late stands where its journey does: after the way's own writes, taken again, and beside what
  // the row has go on meanwhile, as a chest that ends unlocking while the write is unsure.
  if (record_.WasSweptRefused(screen_.Screen, recorded) && UnheardNext_(recorded) == Unheard::Late) {
    auto& server = driver_.Service<LockstepServer>();
    if (screen_.IsLateAfterItsWay) ReachAgain_([&server] { server.RestartFromKept(kAfterSetup); });
    if (!screen_.BesideLate.empty()) driver_.Run(screen_.BesideLate, ScriptName_("beside"));
  }
  // Scrolled into sight before the screen is taken, so that the scrolling is not counted as what the tap did, nor a
  // tap that scrolls back to where the screen was found as one that did nothing.
  if (!Bring_(control)) return gone();
  ReadScrolledRows_(control, name);
  const Snapshot first = Take_();
  driver_.Wait(kStillness);
  const Snapshot before = Take_();
  // What changed by itself meanwhile, as a clock that a poll sets; what a loop moves is known from its clip.
  const Changes meanwhile = Compare_(first, before);
  std::set<Key> restless(meanwhile.Shown.begin(), meanwhile.Shown.end());
  restless.insert(meanwhile.Gone.begin(), meanwhile.Gone.end());
  // What the taps before brought and left open, as a tip that any touch closes: closing it is the doing of a control
  // within it alone.
  std::erase_if(broughtOpen_, [&](const std::string& root) {
    return std::ranges::none_of(before.Shown, [&](const auto& shown) { return shown.first.Path == root; });
  });
  const auto isLeftOpenByAnother = [&](const Key& key) {
    return std::ranges::any_of(broughtOpen_, [&](const std::string& root) {
      return IsAtOrUnder(key.Path, std::span(&root, 1)) && !IsAtOrUnder(control.Path, std::span(&root, 1));
    });
  };

  const std::optional<Vec2> point = Bring_(control);
  if (!point) return gone();
  // As it stands before the tap: whether the table names it as rightly doing nothing, and what holds it.
  const Object* widget = Find_(control);
  const bool isInert = typedIn_.empty() && IsNamed(control, screen_.Inert, widget);
  const std::vector<std::string> holders = HoldersShortOfAPanel(*widget);
  const std::string parent = widget->Parent() ? widget->Parent()->Path() : "";
  // A tab's own light, and that of the tab it takes over from, is no sign of the page that it names.
  const std::vector<std::string> tabs = TabsBeside(*widget);
  // The question that it leaves, if it is a way out of one.
  const std::string question = QuestionOf(*widget);
  LabelledDeed labelled{.Name = name, .Panel = PanelOf(*widget), .Face = FaceOf(*widget)};
  const std::set<std::string> face = labelled.Face;
  const auto [titles, ownTitles] = TitlesBeside(*widget);
  const bool isStripTab = StripOf(*widget) != nullptr;
  // A tab lights itself among its strip's, which the page that it names is checked by.
  const bool isSwitch = !isStripTab && IsSwitch(*widget);
  const bool isSlider = IsSlider(*widget);
  // How it is drawn, bright or greyed, and whether a red dot tells of it.
  const Drawn drawn = DrawnOf(*widget);
  const bool isDotted = DotOn(*widget) != nullptr;
  // The empty field that one that rightly does nothing goes with, as a send: it is tapped again with a text in it.
  // And one that does something of its own with its field empty, as a rename that says the name is empty, is tapped
  // again with a text too, where it wrote nothing: what it does with the text is held to what the server holds.
  const std::optional<Key> emptyField =
      typedIn_.empty() && !widget->Get<TextField>() && !IsWayOut(control.Path) ? EmptyFieldOf_(*widget) : std::nullopt;
  // Each input event is a cause of its own, and the calls that the tap's handling sends, or that their answers send in
  // turn, go out for it; a poll goes out from its timer, for none (engine/base/cause.h). So the calls of this tap are
  // those whose cause came after this one, as nothing else takes input meanwhile.
  const std::uint64_t tappedAfter = Cause::Latest();
  const std::size_t callsBefore = calls_.size();
  const std::size_t answeredBefore = answered_;
  // The list of the table that holds it, with the answers that it shows as they stand before the tap, which may take
  // its entry from them, as a mail claimed.
  struct Holding {
    NamedList Named;
    std::string Answer;
    std::vector<std::string> Joined;
  };
  std::optional<Holding> holding;
  if (std::optional<NamedList> named = ListHolding(*widget, screen_.Lists, KeysOfActive())) {
    const auto answer = answers_.find(named->Call);
    const auto joined = joined_.find(named->JoinedCall);
    if (answer != answers_.end())
      holding =
          Holding{*named, answer->second.second, joined == joined_.end() ? std::vector<std::string>{} : joined->second};
  }
  caused_.clear();
  heard_.clear();
  causedAfter_ = tappedAfter;
  firstWrite_.clear();
  firstWriteAnswer_.clear();
  refusedCall_.clear();
  atAnswer_.reset();
  rowsAtAnswer_.clear();
  isRefusing_ = typedIn_.empty() && !record_.WasSweptRefused(screen_.Screen, recorded);
  unheard_ = UnheardNext_(recorded);
  lostCall_.clear();
  figures_.BeforeTap(*widget, [](const Object& other) { return IsWayOut(other.Name()); });
  if (isSlider) {
    // Dragged from its middle towards the end away from where it stands, as a finger moves a volume.
    constexpr float kDragSeconds = 0.4f;
    const Rect box = VisibleRect(*widget).value_or(widget->Rect().WorldRect());
    const Vec2 middle = box.Center();
    driver_.Swipe(middle, {box.min.x + box.Width() * DragShare(*widget, box), middle.y}, kDragSeconds,
                  kDragSeconds / 2);
  } else {
    driver_.PressAt(*point);
  }
  // What a tap plays may be over before the panels that it asks for have settled.
  driver_.Wait(kSettling / 4);
  const Snapshot soon = Take_();
  // What the screen told once the first call that writes was answered: a toast's, in the moment after, and what stays.
  // What changed by itself before the tap tells too where the tap's own handling showed it again, as a toast that an
  // earlier tap's left on its way out.
  const auto restlessOfOthers = [&] {
    std::set<Key> others = restless;
    std::erase_if(others, [&](const Key& key) { return IsAtOrUnder(key.Path, caused_); });
    return others;
  };
  std::set<std::string> told = atAnswer_ ? Told_(*atAnswer_, soon, restlessOfOthers()) : std::set<std::string>{};
  driver_.Wait(kSettling * 3 / 4);
  Snapshot after = Take_();
  if (IsAnimating() || !IsSameBut_(soon, after, restless)) after = Settle_(std::move(after), restless);
  isRefusing_ = false;
  const std::optional<Unheard> unheard = std::exchange(unheard_, std::nullopt);
  if (!firstWrite_.empty()) told.merge(Told_(atAnswer_ ? *atAnswer_ : before, after, restlessOfOthers()));
  if (!firstWrite_.empty()) told.merge(ToldAtTap_(before, after, restlessOfOthers()));
  // Swept with its call refused: what the screen told is kept, to be held against what it tells once the call is done,
  // and the control is tapped again, as itself.
  if (!refusedCall_.empty()) {
    causedAfter_.reset();
    fmt::print("  {}: with {} refused, it told \"{}\"\n", name, refusedCall_, fmt::join(told, "\", \""));
    CheckHeardRefused_(name);
    CheckRefusalTold_(recorded, name, told, ChangedBut_(before, after, restlessOfOthers(), control.Path));
    record_.TappedRefused(screen_.Screen, recorded, refusedCall_, std::move(told));
    refusedInWalk_.insert(recorded);
    CheckWhateverTheAnswer_(name, question, before, after, restless, tappedAfter, callsBefore, drawn == Drawn::Greyed,
                            drawn == Drawn::PictureGreyed, isInert);
    CheckSentOnce_(name, tappedAfter, callsBefore);
    beforeRefused_ = before;
    restlessRefused_ = restless;
    brightRefused_.reset();
    if (drawn == Drawn::Bright) brightRefused_ = control;
    brightRefusedHolder_ = parent;
    Shot_(name + " refused");
    tapAgain_ = true;
    return {};
  }
  // Swept with its answer unheard: back to before it, to be tapped again as itself.
  if (!lostCall_.empty() && unheard) {
    causedAfter_.reset();
    record_.TappedUnheard(screen_.Screen, recorded, *unheard);
    if (*unheard == Unheard::Lost) {
      CheckLost_(control, name, restless);
    } else {
      CheckLate_(control, name, restless);
    }
    beforeRefused_ = before;
    restlessRefused_ = restless;
    brightRefused_.reset();
    tapAgain_ = true;
    return {};
  }
  record_.Tapped(screen_.Screen, recorded);

  // What the control did of its own: a change in its screen, or what a panel that opened over it shows. A change
  // elsewhere, such as a badge or a toast that a poll brought, is not its doing.
  const Brought brought = CheckShown_(&before, name);
  const std::vector<const Object*>& opened = brought.Panels;
  std::vector<std::string> openedPaths;
  for (const Object* panel : opened) openedPaths.push_back(panel->Path());
  // A menu's item closes its menu, which is not all that it must do: the menu is the outermost of what holds the
  // item, short of a panel, that the tap took from sight, from the item out, and what changed in it doesn't count.
  std::vector<std::string> menu;
  for (const std::string& holder : holders) {
    const auto isInHolder = [&](const auto& shown) { return IsAtOrUnder(shown.first.Path, std::span(&holder, 1)); };
    if (std::ranges::any_of(after.Shown, isInHolder)) break;
    menu = {holder};
  }
  // A shared dialog's deed does more than close it, as its other buttons do.
  const std::string deedOf = opener_ && !IsWayOut(control.Path) ? SharedDialogOf(control.Path) : "";
  const auto isOwn = [&](const Key& key, bool isNew) {
    const auto isInOpened = [&] { return IsAtOrUnder(key.Path, openedPaths); };
    const bool isDeedsDialog = !deedOf.empty() && (key.Path == deedOf || key.Path.starts_with(deedOf + "/"));
    return !restless.contains(key) && !IsAtOrUnder(key.Path, menu) && !isDeedsDialog && !IsAtOrUnder(key.Path, tabs) &&
           (IsInScope_(key.Path) || (isNew && (isInOpened() || IsAtOrUnder(key.Path, caused_))));
  };
  const auto isInLeftOpen = [&](const Key& key) {
    return !restless.contains(key) && std::ranges::any_of(leftOpen_, [&](const std::string& panel) {
      return key.Path == panel || key.Path.starts_with(panel + "/");
    });
  };
  // Of what was left open, only what shows changed once all has settled: not a tip on its way out, nor one closed
  // by a touch outside it.
  const auto changesOf = [&](const Snapshot& later, bool hasSettled) {
    std::vector<std::string> changes;
    const Changes changed = Compare_(before, later);
    for (const Key& key : changed.Shown) {
      const bool isNew = !before.Shown.contains(key);
      const bool isOwnChange =
          hasSettled ? isOwn(key, isNew) || isInLeftOpen(key) : isOwn(key, isNew) && !isLeftOpenByAnother(key);
      if (isOwnChange) changes.push_back(ShortName(key.Path));
    }
    for (const Key& key : changed.Gone) {
      if (isOwn(key, false) && !isLeftOpenByAnother(key)) changes.push_back("-" + ShortName(key.Path));
    }
    return changes;
  };
  const std::vector<std::string> changes = changesOf(after, true);
  std::vector<std::string> calls;
  std::vector<std::string> others;
  for (std::size_t call = callsBefore; call < calls_.size(); ++call)
    (calls_[call].Cause > tappedAfter ? calls : others).push_back(calls_[call].Path);
  // A tab shows its page: a call that it sent, with the page that was there still shown, is not enough.
  const bool happened = !changes.empty() || !changesOf(soon, false).empty() || (!calls.empty() && tabs.empty()) ||
                        after.Urls != before.Urls || after.Clipboard != before.Clipboard || after.Focus != before.Focus;
  causedAfter_.reset();
  if (const auto write = std::ranges::find_if(
          calls_.begin() + static_cast<std::ptrdiff_t>(callsBefore), calls_.end(),
          [&](const Call& call) { return call.Cause > tappedAfter && call.Writes && !IsReport(call.Path); });
      write != calls_.end() && !labelled.Panel.empty() && !labelled.Face.empty()) {
    labelled.Call = write->Path;
    labelledDeeds_.push_back(std::move(labelled));
  }
  // What its words name, what it opened shows.
  std::vector<std::string> openedTexts;
  for (const Object* root : brought.Roots) {
    for (const Text* label : root->GetAllInChildren<Text>()) {
      if (label->IsRunning() && IsShown(label->GetObject())) openedTexts.push_back(label->VisibleText());
    }
  }
  // What its words name, its own card shows, and what it opened.
  if (const std::optional<std::string> why = WordsAgainstOpened(face, titles, ownTitles, "its own card"))
    record_.Fault(screen_, name, *why);
  if (const std::optional<std::string> why = WordsAgainstOpened(face, titles, openedTexts))
    record_.Fault(screen_, name, *why);
  CheckHeard_(control, name, before, after, openedPaths);
  CheckDrawnAsOpened_(control, name, before, after, openedPaths);
  CheckFiguresAsOpened_(control, name, before, after, openedPaths);
  CheckNumbering_(name, after);
  CheckRefused_(recorded, name, told, after);
  CheckQuietRefused_(recorded, name, ChangedBut_(before, after, restless, control.Path));
  CheckSentOnce_(name, tappedAfter, callsBefore);
  if (!typedIn_.empty()) CheckTypedShown_(name, soon, after);
  CheckAwardsToldPaid_(name, before, soon, after, answeredBefore);
  CheckLists_(name, answeredBefore);
  ReadFigures_(name, &openedPaths);
  std::vector<std::string> openedNames;
  for (const Object* panel : opened) openedNames.push_back(panel->Name());
  fmt::print("  {}: {} changed{}{}{}{}{}{}{}{}{}\n", name, changes.size(), menu.empty() ? "" : " besides closing ",
             menu.empty() ? "" : ShortName(menu.front()), opened.empty() ? "" : ", opened ",
             fmt::join(openedNames, " "), calls.empty() ? "" : ", sent ", fmt::join(calls, " "),
             others.empty() ? "" : ", meanwhile ", fmt::join(others, " "),
             question.empty() ? "" : ", leaving a question");
  if (!isInert) {
    const std::string typed = typedIn_.empty() ? "" : fmt::format("with \"{}\" typed in {}, ", kTyped, typedIn_);
    // What acts: of a control greyed, a call, a panel or a link; of one whose picture is greyed, a call that writes.
    std::vector<std::string> acted;
    for (std::size_t call = callsBefore; call < calls_.size(); ++call) {
      if (calls_[call].Cause > tappedAfter && (drawn == Drawn::Greyed || calls_[call].Writes))
        acted.push_back(calls_[call].Path);
    }
    if (drawn == Drawn::Greyed) {
      for (const std::string& panel : openedNames) acted.push_back("opened " + panel);
      if (after.Urls != before.Urls) acted.emplace_back("a link");
    }
    CheckLook_(name, drawn != Drawn::Bright, happened, acted,
               typed + (isSlider       ? "a drag along it does nothing"
                        : tabs.empty() ? "a tap on it does nothing"
                                       : "a tap on it lights it, but the page that it names doesn't show"));
  }
  // What a switch's dot tells of is its option, which the tap lights but need not settle; the tab of the page shown,
  // which its tap rightly leaves, opens nothing.
  if (isDotted && !isSwitch && !(isStripTab && isInert)) CheckDot_(control, name, before, opened, isStripTab);
  if (isStripTab && !isInert) CheckPage_(control, name, calls, changes);
  if (typedIn_.empty()) {
    Deed deed{.Nth = control.Nth, .Identity = identities_[control]};
    bool changesItsPath = false;
    // Whether a widget came or went, which a tap that undoes another's deed turns, and what closes what another tap
    // left open, count alike.
    const Changes changed = Compare_(before, after);
    // What a tap shows for a moment, as a clip that plays once in its cell and is gone once all has settled, is read
    // as it showed, but shapes no deed: a row that plays a clip did nothing that stays.
    const auto add = [&](const std::vector<Key>& keys, const Snapshot& shown, bool isShown, bool isMoment) {
      for (const Key& key : keys) {
        if (!isOwn(key, isShown && !before.Shown.contains(key)) && !isInLeftOpen(key)) continue;
        const Look& look = shown.Shown.at(key);
        deed.Exactly.insert(fmt::format("{}[{}] {} {}", key.Path, key.Nth, look.Sprite, TextsOfLook(look)));
        // What it reads: what came, and what shows otherwise where it stood, not what a widget that came or went
        // before it in the scene's order moved onto its key, as the next cell's picture.
        const auto was = before.Shown.find(key);
        if (isShown && (was == before.Shown.end() || was->second.Place == look.Place)) {
          if (!look.Sprite.empty()) deed.Read.insert(look.Sprite);
          if (std::string text = TextOfLook(look); !text.empty()) deed.Read.insert(std::move(text));
        }
        if (isMoment) continue;
        deed.Shape.insert(ViewOf(key.Path));
        changesItsPath = changesItsPath || IsAtOrUnder(key.Path, std::span(&control.Path, 1));
      }
    };
    add(changed.Shown, after, true, false);
    add(changed.Gone, before, false, false);
    const Changes moment = Compare_(before, soon);
    add(moment.Shown, soon, true, true);
    for (std::size_t call = callsBefore; call < calls_.size(); ++call) {
      if (calls_[call].Cause <= tappedAfter) continue;
      deed.Exactly.insert(fmt::format("sent {} {}", calls_[call].Path, calls_[call].Sent));
      deed.Shape.insert("sent " + calls_[call].Path);
    }
    for (std::size_t url = before.Urls; url < after.Urls; ++url)
      deed.Exactly.insert("opened " + Device().OpenedUrls[url]);
    if (after.Clipboard != before.Clipboard) deed.Exactly.insert("copied " + after.Clipboard);
    if (after.Focus != before.Focus) deed.Exactly.insert(fmt::format("focused {}", after.Focus));
    if (after.Urls != before.Urls || after.Clipboard != before.Clipboard || after.Focus != before.Focus)
      deed.Shape.emplace("a link, the clipboard or the focus");
    const bool broughtAny = std::ranges::any_of(
        brought.Roots, [&](const Object* root) { return !IsAtOrUnder(root->Path(), std::span(&control.Path, 1)); });
    deed.IsOnAnEntry = !changesItsPath && (deed.Shape.empty() || broughtAny || !calls.empty());
    // A row's tap does its entry's deed, and so does what it brought, as its friend's tip, whose profile names that
    // friend.
    const bool isRow = !NamesOfRow_(control).empty();
    if (CheckOwnEntry_(isRow || !opener_ ? control : *opener_, control, name, deed) && opener_ && !isRow)
      entryControls_[opener_->Path].insert(control.Path);
    // A call that a row of a list sent, where it names an entry of the list by an id of that entry's, as a player's
    // code or a mail's number, names the row's own.
    const auto row = rowIdentities_.find(control);
    for (std::size_t call = callsBefore; holding && row != rowIdentities_.end() && call < calls_.size(); ++call) {
      if (calls_[call].Cause <= tappedAfter) continue;
      const ListSource source{.Answer = holding->Answer,
                              .Member = holding->Named.Member,
                              .Field = holding->Named.Field,
                              .Where = holding->Named.Where,
                              .JoinKey = holding->Named.JoinKey,
                              .JoinedMember = holding->Named.JoinedMember,
                              .Joined = holding->Joined,
                              .OrderedBy = holding->Named.OrderedBy};
      if (const std::optional<std::string> why =
              RequestNamesAnother(calls_[call].Sent, SplitNonEmpty(row->second, '|'), source))
        record_.Fault(screen_, name,
                      fmt::format("its tap sent {}: {}: a row's deed is its own entry's", calls_[call].Path, *why));
    }
    CheckDeed_(control, name, std::move(deed), happened && !isInert);
  }
  if (isSwitch) CheckSwitch_(control, name, before, Compare_(before, after), restless);
  if (isSlider && happened) CheckSlider_(control, name, Compare_(before, after), restless);
  // A mark holds only where the control rightly does nothing, never for one of its path that does something of its
  // own for sure: a call that it sent, a panel that it opened, what its handling brought, a change in itself, a link,
  // the clipboard or the focus. Not a change elsewhere in a wide screen, which a clock may have made meanwhile.
  if (isInert) {
    std::vector<std::string> did = calls;
    for (const std::string& panel : openedNames) did.push_back("opened " + panel);
    const auto isItsOwn = [&](const Key& key) {
      return !restless.contains(key) && !IsAtOrUnder(key.Path, tabs) &&
             (key.Path == control.Path || key.Path.starts_with(control.Path + "/") || IsAtOrUnder(key.Path, caused_));
    };
    for (const Key& key : Compare_(before, after).Shown) {
      if (isItsOwn(key)) did.push_back(ShortName(key.Path));
    }
    if (after.Urls != before.Urls || after.Clipboard != before.Clipboard || after.Focus != before.Focus)
      did.emplace_back("a link, the clipboard or the focus");
    if (did.size() > 3) did.resize(3);
    if (!did.empty()) record_.Fault(screen_, name, NamedInertYetActed(did));
  }
  if (!question.empty()) CheckWayOut_(name, question, before, after, restless, tappedAfter, callsBefore);
  for (const Object* panel : opened) {
    if (!IsInScope_(panel->Path()) && std::ranges::find(leftOpen_, panel->Path()) == leftOpen_.end())
      leftOpen_.push_back(panel->Path());
  }
  LeaveOpen_(brought);
  Shot_(name);
  std::vector<Key> next = opener_ ? std::vector<Key>{} : Brought_(control, before, brought);
  // The mark holds while the field is empty: with a text typed in it, the control must do something of its own. One
  // that did something with it empty but write, as a rename that tells the name is empty, is tapped again with a
  // text, once what it told has been closed.
  const bool wrote = std::any_of(calls_.begin() + static_cast<std::ptrdiff_t>(callsBefore), calls_.end(),
                                 [&](const Call& call) { return call.Cause > tappedAfter && call.Writes; });
  // Not one whose tap brought controls of its own to tap, as a list of phrases, which the text is not for.
  if (!emptyField || (isInert ? happened : wrote || !next.empty())) return next;
  constexpr int kMostWaysOut = 3;
  for (int way = 0; way < kMostWaysOut && !isInert && !Bring_(*emptyField); ++way) {
    if (!TakeAWayOut_({}, false)) break;
    driver_.Wait(kSettling);
  }
  if (!TypeInto_(*emptyField)) return next;
  typedIn_ = ShortName(*emptyField);
  typedField_ = emptyField->Path;
  struct Typed {
    ~Typed() { Walker.typedIn_.clear(); }
    ControlWalker& Walker;
  } typed{*this};
  std::vector<Key> again = TapOne_(control);
  // What was typed and is still there is taken out again, so that the controls after it meet the field as it was.
  ClearTyped_(*emptyField);
  return again;
}

void ControlWalker::CheckLook_(const std::string& name, bool isGreyed, bool happened,
                               const std::vector<std::string>& acted, std::string_view doesNothing) {
  constexpr std::size_t kMostNamed = 3;
  if (!isGreyed) {
    if (!happened) record_.Fault(screen_, name, std::string(doesNothing));
    return;
  }
  if (acted.empty()) return;
  record_.Fault(screen_, name,
                fmt::format("it is drawn greyed, yet its tap acted ({}): a control drawn greyed does nothing, and one "
                            "drawn bright acts",
                            fmt::join(std::span(acted).first(std::min(acted.size(), kMostNamed)), ", ")));
}

void ControlWalker::CheckDot_(const Key& control, const std::string& name, const Snapshot& before,
                              const std::vector<const Object*>& opened, bool isTab) {
  const Object* widget = Find_(control);
  // Led elsewhere, or under what the tap brought, as an award's performance: what its dot does there is not seen. A
  // panel that the tap opened over it is what the dot tells of.
  const std::vector<Tappable> reachable = FindTappables();
  const bool isInReach =
      widget && std::ranges::any_of(reachable, [&](const Tappable& each) { return each.Widget == widget; });
  if (!widget || (!isInReach && opened.empty())) return;
  const Object* dot = DotOn(*widget);
  // A dot gone at a tap that showed what it told of, as news read in place, must stay gone; one gone as its panel
  // opened told of that panel, which may hold what waits still, as a gift not yet claimed.
  if (!dot) {
    if (opened.empty() && !isTab) seenDots_.push_back({opener_, control, name});
    return;
  }
  // The dot stays, or the tap opened what it tells of, a panel or a tab's page: what the tap showed holds what waits,
  // a red dot of its own one step nearer, a control drawn bright to claim, collect, upgrade or read, or a row flagged
  // new.
  std::vector<std::string> openedPaths;
  for (const Object* panel : opened) openedPaths.push_back(panel->Path());
  // A tab's page, which the table names, is what it opens, though it showed before, as the day shown at first.
  if (isTab && openedPaths.empty()) {
    for (const NamedPage& page : PagesNamed(screen_.Tabs)) {
      if (!IsNamed(control, page.Tab)) continue;
      for (const Object* object : ActiveObjects()) {
        const std::string path = object->Path();
        if (path == page.Page || path.ends_with("/" + page.Page)) openedPaths.push_back(path);
      }
    }
  }
  const auto isShownByTap = [&](const Key& key) {
    return openedPaths.empty() ? !before.Shown.contains(key) : IsAtOrUnder(key.Path, openedPaths);
  };
  // Of what can be pressed, in sight or scrolled to: a dot on a picture alone, as a copy of the control shown in its
  // panel, tells nothing new.
  const auto isPressable = [](const Object* object) {
    if (!object || !object->Get<Button>() || !IsEnabled(*object)) return false;
    for (const Object* at = object; at; at = at->Parent()) {
      if (!at->IsTouchable()) return false;
    }
    return true;
  };
  const std::vector<Object*> objects = ActiveObjects();
  const auto isDotOfATappable = [&](const Object& object) {
    return IsRedDot(object) && isPressable(ControlOfDot(object, objects));
  };
  const auto isWaitingDeed = [&](const Object& object) {
    if (!isPressable(&object) || DrawnOf(object) != Drawn::Bright) return false;
    bool names = NamesAWaitingDeed(object.Name());
    ForEachOwnPart(object, [&](const Object& part) { names = names || NamesAWaitingDeed(part.Name()); });
    return names;
  };
  const auto keys = KeysOfActive();
  const bool waits = std::ranges::any_of(keys, [&](const auto& each) {
    const Object& object = *each.first;
    if (&object == dot || &object == widget || !IsShown(object) || !isShownByTap(each.second)) return false;
    return isDotOfATappable(object) || IsNewFlag(object) || isWaitingDeed(object);
  });
  if (waits) return;
  if (opened.empty() && !isTab) {
    record_.Fault(screen_, name,
                  "its red dot stays once its tap has shown what the dot tells of, and nothing that the tap showed has "
                  "a red dot of its own: a red dot shows only where something waits");
    return;
  }
  // Else what it opened was what waited, to be read, as a chat's new messages: the dot goes once read.
  seenDots_.push_back({opener_, control, name,
                       opened.empty() ? "its page" : fmt::format("what it opened ({})", opened.front()->Name())});
}

void ControlWalker::CheckDotsShownAgain_() {
  std::vector<SeenDot> seen = std::move(seenDots_);
  seenDots_.clear();
  if (!seen.empty()) fmt::print("  red dots gone at their tap, looked at again from a start: {}\n", seen.size());
  while (!seen.empty()) {
    const std::optional<Key> opener = seen.front().Opener;
    const auto ofOpener = [&](const SeenDot& each) { return each.Opener == opener; };
    struct Level {
      ~Level() { Walker.opener_.reset(); }
      ControlWalker& Walker;
    } level{*this};
    opener_ = opener;
    ReachAgain_();
    Settle_(Take_(), {});
    for (const SeenDot& each : seen) {
      if (!ofOpener(each)) continue;
      const Object* widget = Find_(each.Control);
      if (!widget || !IsShown(*widget) || !DotOn(*widget)) continue;
      if (!each.Opened.empty()) {
        record_.Fault(screen_, each.Name,
                      fmt::format("it has a red dot, but {} holds nothing that waits: no red dot of its own, no "
                                  "control drawn bright to claim, collect, accept, draw, upgrade or read, no row "
                                  "flagged new, and the dot shows again as the screen is reached again, so it told "
                                  "of nothing to read: a red dot shows only where something waits",
                                  each.Opened));
        continue;
      }
      record_.Fault(screen_, each.Name,
                    "its red dot went once its tap showed what the dot told of, and shows again as the screen is "
                    "reached again: a red dot shows only where something waits");
    }
    std::erase_if(seen, ofOpener);
  }
}

void ControlWalker::StepCyclers_() {
  const std::string_view named = screen_.Cyclers;
  const std::size_t by = named.find('>');
  const std::string cyclers(named.substr(0, by));
  const std::string send(by == std::string_view::npos ? "" : named.substr(by + 1));
  const auto find = [this](std::string_view name) {
    std::vector<Key> found;
    std::ranges::copy_if(Controls_(), std::back_inserter(found), [&](const Key& key) { return IsNamed(key, name); });
    return found;
  };
  const auto press = [this](const Key& control) {
    const std::optional<Vec2> point = Bring_(control);
    if (!point) throw DriverError(ShortName(control) + " is not there to tap");
    driver_.PressAt(*point);
    driver_.Wait(kSettling);
    Settle_(Take_(), {});
  };
  // What a cycler shows of its value: the texts beside it.
  const auto valueOf = [this](const Key& cycler) {
    const Object* widget = Find_(cycler);
    const auto texts = widget && widget->Parent() ? TextsOf(*widget->Parent()) : std::nullopt;
    return texts ? fmt::format("{}", fmt::join(*texts, " ")) : std::string();
  };
  // The rows of the lists shown outside the form, in sight or scrolled away, each list the innermost of its place.
  const auto listsShown = [this] {
    std::vector<const Object*> lists;
    for (const Object* object : ActiveObjects()) {
      const auto* scroll = object->Get<ScrollView>();
      if (scroll && scroll->IsRunning() && IsShown(*object) && !IsInScope_(object->Path())) lists.push_back(object);
    }
    std::vector<std::string> rows;
    for (const Object* list : lists) {
      const std::string inner = list->Path() + "/";
      if (std::ranges::any_of(lists, [&](const Object* other) { return other->Path().starts_with(inner); })) continue;
      for (const std::vector<std::string>& row : ListOf(*list).Rows)
        rows.push_back(
            fmt::format("{}: {}", ShortName(list->Path()), WithoutTimes(fmt::format("{}", fmt::join(row, " ")))));
    }
    return rows;
  };
  ReachAgain_();
  const std::vector<Key> found = find(cyclers);
  if (found.empty() || send.empty() || find(send).empty())
    return record_.Fault(screen_, std::string(named), "the screen shows no such cycler, or no control that sends them");
  struct Sent {
    std::string Value;
    std::vector<std::string> Rows;
  };
  std::vector<Sent> sent;
  for (const Key& cycler : found) {
    if (&cycler != &found.front()) ReachAgain_();
    const std::string first = valueOf(cycler);
    std::string last = first;
    for (int step = 0; step < kMostValues; ++step) {
      press(cycler);
      const std::string value = valueOf(cycler);
      if (value == first || value == last) break;
      last = value;
      const std::vector<Key> senders = find(send);
      if (senders.empty()) throw DriverError(fmt::format("{} is not there to send \"{}\"", send, value));
      press(senders.front());
      const std::string name = fmt::format("{} at \"{}\"", ShortName(cycler), value);
      std::vector<std::string> rows = listsShown();
      fmt::print("  {}, sent by {}: {} rows shown\n", name, send, rows.size());
      const auto same = std::ranges::find(sent, rows, &Sent::Rows);
      if (same != sent.end())
        record_.Fault(screen_, name,
                      fmt::format("once {} sends it, the lists show the {} rows that they showed for {}: one value "
                                  "read as another's, or not sent",
                                  send, rows.size(), same->Value));
      sent.push_back({name, std::move(rows)});
      // The form again, with the value that it sent.
      driver_.Run(screen_.Reach, ScriptName_("reach"));
      driver_.Wait(kSettling);
    }
  }
}

void ControlWalker::ConfirmEachAlone_(const std::vector<Key>& controls) {
  const NamedPicks named = ParsePicks(screen_.Picks);
  // The options, the controls that light, each named by what it reads too.
  std::vector<Key> options;
  std::map<Key, std::string> names;
  std::optional<Key> confirm;
  std::optional<Key> clear;
  if (!OpenCleared_(controls, {}, nullptr)) return;
  for (const Key& control : controls) {
    const Object* widget = Find_(control);
    if (!widget) continue;
    if (IsNamed(control, named.Confirm)) confirm = control;
    if (!named.Clear.empty() && IsNamed(control, named.Clear)) clear = control;
    if (!IsSwitch(*widget)) continue;
    options.push_back(control);
    const std::vector<std::string> label = TextsOf(*widget).value_or(std::vector<std::string>{});
    names[control] = fmt::format("{} (\"{}\")", NameOf_(control), fmt::join(label, " "));
  }
  if (!confirm) throw DriverError("its filter shows no " + named.Confirm + " to confirm the picks with");
  struct Picked {
    std::string Name;
    std::set<std::string> Read;
    bool IsKnownNone = false;
  };
  std::vector<Picked> picked;
  for (const Key& option : options) {
    const std::string& name = names[option];
    if (!OpenCleared_(controls, options, clear ? &*clear : nullptr)) return;
    try {
      const std::optional<Vec2> point = Bring_(option);
      if (!point) throw DriverError("it is not there to tap in the filter opened again");
      driver_.PressAt(*point);
      record_.Tapped(screen_.Screen, RecordedAs_(option, nullptr));
      driver_.Wait(kSettling / 4);
      Settle_(Take_(), {});
      const std::vector<std::string> lit = LitAmong_(options);
      if (lit != std::vector<std::string>{ShortName(option)})
        throw DriverError(fmt::format("tapped alone in the filter cleared, it leaves {} lit",
                                      lit.empty() ? "none" : fmt::format("{}", fmt::join(lit, ", "))));
      const std::optional<Vec2> at = Bring_(*confirm);
      if (!at) throw DriverError(ShortName(*confirm) + " is not there to confirm it with");
      driver_.PressAt(*at);
      record_.Tapped(screen_.Screen, RecordedAs_(*confirm, nullptr));
      driver_.Wait(kSettling / 4);
      Settle_(Take_(), {});
      std::optional<std::set<std::string>> read = ReadWhole_(named.List);
      if (!read) throw DriverError(fmt::format("once it is confirmed, {} doesn't show", named.List));
      fmt::print("  {}: confirmed alone, {} shows {} texts and pictures\n", name, named.List, read->size());
      Picked own{name, std::move(*read), IsNamed(option, named.KnownNone)};
      const auto same = std::ranges::find_if(picked, [&](const Picked& other) {
        return other.Read == own.Read && !(other.IsKnownNone && own.IsKnownNone);
      });
      if (same != picked.end()) {
        // The one known to pick none is right to.
        const Picked& blamed = own.IsKnownNone ? *same : own;
        const Picked& other = own.IsKnownNone ? own : *same;
        // What it shows that not every option leaves, as the heroes picked.
        std::vector<std::string> shown;
        std::ranges::copy_if(own.Read, std::back_inserter(shown), [&](const std::string& each) {
          return std::ranges::any_of(picked, [&](const Picked& earlier) { return !earlier.Read.contains(each); });
        });
        if (shown.size() > 3) shown.resize(3);
        record_.Fault(screen_, blamed.Name,
                      fmt::format("confirmed alone, it leaves {} as {} does, an option that shows another{} ({})",
                                  named.List, other.Name, other.IsKnownNone ? " and is known to pick none" : "",
                                  shown.empty() ? "nothing that every option doesn't"
                                                : fmt::format("{}", fmt::join(shown, ", "))));
        Shot_(blamed.Name);
      }
      picked.push_back(std::move(own));
    } catch (const GameKilled&) {
      throw;
    } catch (const DriverError& error) {
      record_.Fault(screen_, name, error.what());
      ReachAgain_();
    }
  }
}

bool ControlWalker::OpenCleared_(const std::vector<Key>& screenControls, const std::vector<Key>& options,
                                 const Key* clear) {
  if (!WhyNotBack_(screenControls, true).empty()) {
    try {
      driver_.Run(screen_.Reach, ScriptName_("reach"));
      driver_.Wait(kSettling);
    } catch (const GameKilled&) {
      throw;
    } catch (const DriverError&) {
      // Where the last confirm left the game, the way to the screen doesn't lead to it: from a start again.
      ReachAgain_();
    }
  }
  Settle_(Take_(), {});
  if (const std::string why = WhyNotBack_(screenControls, true); !why.empty())
    throw DriverError("the filter can't be opened again: " + why);
  const std::vector<std::string> shown = LitAmong_(options);
  if (shown.empty()) return true;
  fmt::print("  the filter opens again with {} lit\n", fmt::join(shown, ", "));
  if (const std::optional<Vec2> point = clear ? Bring_(*clear) : std::nullopt) {
    driver_.PressAt(*point);
    record_.Tapped(screen_.Screen, clear->Path);
    driver_.Wait(kSettling / 4);
    Settle_(Take_(), {});
    if (LitAmong_(options).empty()) return true;
  }
  ReachAgain_();
  Settle_(Take_(), {});
  const std::vector<std::string> still = LitAmong_(options);
  if (still.empty()) return true;
  record_.Fault(screen_, "(confirming each option alone)",
                fmt::format("the filter shows {} lit as it opens again, {}and as the game starts it again",
                            fmt::join(still, ", "), clear ? "once " + ShortName(*clear) + " has cleared it " : ""));
  return false;
}

std::vector<std::string> ControlWalker::LitAmong_(const std::vector<Key>& options) const {
  std::vector<std::string> lit;
  for (const Key& option : options) {
    if (const Object* widget = Find_(option); widget && IsLit(*widget)) lit.push_back(ShortName(option));
  }
  return lit;
}

std::optional<std::set<std::string>> ControlWalker::ReadWhole_(std::string_view list) {
  const Object* widget = nullptr;
  for (const auto& [object, key] : KeysOfActive()) {
    if (!IsNamed(key, list) || !ShowsAnything(*object)) continue;
    if (widget) throw DriverError(fmt::format("the filter's list {} names more than one widget shown", list));
    widget = object;
  }
  if (!widget) return std::nullopt;
  std::set<std::string> read;
  const auto readInSight = [&] {
    for (const auto& [object, key] : KeysOfActive()) {
      if (!object->IsWithin(*widget) || !IsShown(*object)) continue;
      const Look look = LookOf(*object);
      const std::string texts = TextsOfLook(look);
      if (look.Sprite.empty() && texts.empty()) continue;
      read.insert(ShortName(key.Path) + (look.Sprite.empty() ? "" : " " + look.Sprite) +
                  (texts.empty() ? "" : " " + texts));
    }
  };
  const std::vector<ScrollView*> scrolls = ScrollsAround(*widget);
  ScrollView* scroll = scrolls.empty() ? nullptr : scrolls.front();
  if (!scroll) {
    readInSight();
    return read;
  }
  // A half of the viewport at a time, as a player's drags go, and back to where it stood.
  const Vec2 was = scroll->Offset();
  const float step = std::max(scroll->GetObject().Rect().Size().y / 2, 1.0f);
  for (float down = 0;; down += step) {
    scroll->SetOffset({was.x, down});
    driver_.Wait(kStillWhile);
    readInSight();
    if (down >= scroll->MaxOffset().y) break;
  }
  scroll->SetOffset(was);
  driver_.Wait(kStillWhile);
  return read;
}

std::set<std::string> ControlWalker::Told_(const Snapshot& atAnswer, const Snapshot& after,
                                           const std::set<Key>& restless) const {
  const auto keys = KeysOfActive();
  std::map<Key, const Object*> objects;
  for (const auto& [object, key] : keys) objects.emplace(key, object);
  std::set<std::string> shownAfter;
  for (const auto& [key, look] : after.Shown) shownAfter.insert(TextOfLook(look));
  std::set<std::string> shownAtAnswer;
  for (const auto& [key, look] : atAnswer.Shown) shownAtAnswer.insert(TextOfLook(look));
  std::set<std::string> told;
  const Changes changed = Compare_(atAnswer, after);
  for (const Key& key : changed.Shown) {
    const auto object = objects.find(key);
    const std::string text = TextOfLook(after.Shown.at(key));
    // A time, as a row's age, ticks whatever the answer; a text shown already, as a row's that moved up, or a comment
    // of a stream that scrolls on, tells nothing new.
    if (restless.contains(key) || object == objects.end() || IsBlank(text) || WithoutTimes(text) != text ||
        shownAtAnswer.contains(text))
      continue;
    // A new panel's title and buttons, as its OK, are those of any that it shows, as of a refusal's notice too.
    bool isFrame = false;
    for (const Object* at = object->second; at && !isFrame; at = at->Parent()) {
      const auto isNew = [&] {
        const auto keyOf = keys.find(at);
        return keyOf == keys.end() || !atAnswer.Shown.contains(keyOf->second);
      };
      isFrame = IsNamedOneOf(*at, kFrameParts) || (at->Get<Button>() && isNew());
    }
    if (!isFrame) told.insert(text);
  }
  for (const Key& key : changed.Gone) {
    const std::string text = TextOfLook(atAnswer.Shown.at(key));
    if (!restless.contains(key) && rowsAtAnswer_.contains(key) && !IsBlank(text) && WithoutTimes(text) == text &&
        !shownAfter.contains(text))
      told.insert("gone: " + text);
  }
  return told;
}

std::set<std::string> ControlWalker::ToldAtTap_(const Snapshot& before, const Snapshot& after,
                                                const std::set<Key>& restless) const {
  std::set<std::string> told;
  if (!atAnswer_) return told;
  std::map<Key, const Object*> objects;
  for (const auto& [object, key] : KeysOfActive()) objects.emplace(key, object);
  std::set<std::string> shownBefore;
  for (const auto& [key, look] : before.Shown) shownBefore.insert(TextOfLook(look));
  // A panel that the tap opened shows what it shows whatever the answer, as a mail's text; its frame and buttons tell
  // nothing, as a new panel's don't once answered.
  const auto isOwnPanelOrFrame = [&](const Key& key) {
    for (const std::string_view part : SplitNonEmpty(key.Path, '/')) {
      if (std::ranges::find(kFrameParts, part) != std::end(kFrameParts)) return true;
    }
    const auto object = objects.find(key);
    if (object == objects.end()) return false;
    if (object->second->Get<Button>()) return true;
    for (const Object* at = object->second->Parent(); at; at = at->Parent()) {
      if (IsPanel(*at) && std::ranges::none_of(before.Active, [&](const Key& was) { return was.Path == at->Path(); }))
        return true;
    }
    return false;
  };
  for (const Key& key : Compare_(before, *atAnswer_).Shown) {
    const std::string text = TextOfLook(atAnswer_->Shown.at(key));
    if (restless.contains(key) || IsBlank(text) || WithoutTimes(text) != text || shownBefore.contains(text) ||
        isOwnPanelOrFrame(key))
      continue;
    const auto later = after.Shown.find(key);
    const bool isNotice = IsAtOrUnder(key.Path, caused_);
    const bool stands = later != after.Shown.end() && TextOfLook(later->second) == text;
    if (isNotice || stands) told.insert(text);
  }
  return told;
}

bool ControlWalker::ReturnRefused_(const std::vector<Key>& screenControls, std::span<const Key> untapped) {
  if (Input::Current().Focus()) driver_.PressKey(zandrel::Key::Escape);
  // Out of what the refusal showed, as its notice, by no way out that does a deed of its own, as a claim.
  const std::set<Key> own(screenControls.begin(), screenControls.end());
  const std::vector<Key> left(untapped.begin(), untapped.end());
  const auto isBack = [&] { return WhyNotBack_(left, true).empty() && CoveredInScope_(left).empty(); };
  const std::string name = untapped.empty() ? std::string() : NameOf_(untapped.front());
  for (int attempt = 0; attempt < kMostWaysOut && !isBack(); ++attempt) {
    if (!TakeAWayOut_(own, false)) break;
    if (IsLeftGreyed_(name)) return true;
  }
  // As long as a toast shows.
  constexpr double kLongestNote = 3;
  std::vector<std::string> notes;
  for (const std::string& path : caused_) {
    if (!IsInScope_(path)) notes.push_back(path);
  }
  const auto isShowing = [&] {
    return std::ranges::any_of(
        ActiveObjects(), [&](const Object* object) { return IsShown(*object) && IsAtOrUnder(object->Path(), notes); });
  };
  for (double waited = 0; waited < kLongestNote && !notes.empty() && isShowing(); waited += kStillWhile)
    driver_.Wait(kStillWhile);
  if (IsLeftGreyed_(name)) return true;
  if (isBack() && IsSameBut_(beforeRefused_, Settle_(Take_(), restlessRefused_), restlessRefused_)) return true;
  fmt::print("  the refusal left the screen otherwise: reached again\n");
  // A screen that a start again leads past, as a battle's result that the server holds and shows first, whose
  // question comes again only on the way of its own row: its control is not tapped again.
  try {
    ReachAgain_();
    if (const std::string why = WhyNotBack_(screenControls); !why.empty()) throw DriverError(why);
  } catch (const GameKilled&) {
    throw;
  } catch (const DriverError& error) {
    fmt::print("  no way back to the screen after the refusal, to tap it again: {}\n", error.what());
    return false;
  }
  return true;
}

bool ControlWalker::IsLeftGreyed_(const std::string& name) {
  if (!brightRefused_) return false;
  // Greyed, not to be pressed, or gone from sight where what held it still shows.
  const auto isGreyed = [this] {
    const Object* widget = Find_(*brightRefused_);
    if (!widget || !IsShown(*widget)) {
      return !brightRefusedHolder_.empty() && std::ranges::any_of(KeysOfActive(), [&](const auto& each) {
        return each.second.Path == brightRefusedHolder_ && IsShown(*each.first);
      });
    }
    return !IsEnabled(*widget) || DrawnOf(*widget) != Drawn::Bright;
  };
  if (!isGreyed()) return false;
  // As the server holds it, which the refusal left as it was; reached so, it is tapped as itself.
  ReachAgain_();
  const bool isGreyedStill = isGreyed();
  brightRefused_.reset();
  if (isGreyedStill) return false;
  record_.Fault(screen_, name,
                "its tap was refused, which changed nothing that the server holds, and it was left greyed, not to be "
                "pressed or hidden, where a start again shows it bright");
  return true;
}

void ControlWalker::CheckLost_(const Key& control, const std::string& name, const std::set<Key>& restless) {
  auto& server = driver_.Service<LockstepServer>();
  const std::string call = std::exchange(lostCall_, {});
  const std::string route = std::exchange(lostRoute_, {});
  const auto backTo = [&server](const char* kept) {
    return std::function<void()>([&server, kept] { server.RestartFromKept(kept); });
  };
  // A call that the server turned down by its own rules, as a locked award's claim, changed nothing that a screen could
  // show as before.
  const bool isDone = IsDone(server.LastLostAnswer());
  try {
    // The player confirms the connection panel, as the only way on, and the game reads again what the server holds.
    if (driver_.WaitUntil([] { return !FindWidgets("connection_failed/confirm").empty(); }, kPanelWait)) {
      driver_.Tap("connection_failed/confirm");
    } else {
      fmt::print("  {}: with the answer to {} lost, no connection panel showed\n", name, call);
    }
    if (!isDone) throw NotDone{};
    driver_.Wait(kSettling);
    const Snapshot early = Settle_(Take_(), restless);
    driver_.Wait(kLostSettling);
    const Held reread = Hold_(early, Settle_(Take_(), restless), restless);
    Shot_(name + " lost");
    server.KeepSaved(kAfterLost);
    const std::optional<TappedAgain> again = TapAgain_(control, name + " lost", restless, false);
    // What a fresh start shows of what the server holds after the lost call, not the second tap. Where the way to the
    // screen no longer leads there, as to a chest's dialog once the chest is claimed, what it shows where it stops.
    try {
      ReachAgain_(again ? backTo(kAfterLost) : std::function<void()>());
    } catch (const GameKilled&) {
      throw;
    } catch (const DriverError& error) {
      fmt::print("  {}: once the answer to {} was lost, a fresh start doesn't reach the screen: {}\n", name, call,
                 error.what());
    }
    ScrollTo_(reread.Scrolled);
    const Snapshot fresh = Settle_(Take_(), {});
    const Object* shownAgain = Find_(control);
    const bool isOffered =
        shownAgain && IsShown(*shownAgain) && IsEnabled(*shownAgain) && DrawnOf(*shownAgain) == Drawn::Bright;
    const std::vector<std::string> stale = StaleAgainst_(reread.Shown, reread.Offered, fresh, reread.Unheld);
    FaultStale_(name, Unheard::Lost, call, stale);
    if (again && again->Spent) record_.Fault(screen_, name, TappedAgainFault(Unheard::Lost, call, *again->Spent));
    if (again && !again->Wrote.empty() && !stale.empty()) {
      record_.Fault(screen_, name,
                    TappedAgainFault(Unheard::Lost, call,
                                     fmt::format("it sent {} while the screen showed otherwise than the server holds: "
                                                 "a write is offered again once the screen shows what the server holds",
                                                 again->Wrote.front())));
    } else if (again && !again->Wrote.empty() && !isOffered) {
      record_.Fault(screen_, name,
                    TappedAgainFault(Unheard::Lost, call,
                                     fmt::format("it sent {}, where a fresh start shows no such control to press",
                                                 again->Wrote.front())));
    }
  } catch (const GameKilled&) {
    throw;
  } catch (const NotDone&) {
    fmt::print("  {}: {} was not done: {}\n", name, call, server.LastLostAnswer());
  } catch (const DriverError& error) {
    record_.Fault(screen_, name, fmt::format("with the answer to {} lost: {}", call, error.what()));
  }
  ReturnFromUnheard_(route, name);
}

void ControlWalker::CheckLate_(const Key& control, const std::string& name, const std::set<Key>& restless) {
  auto& server = driver_.Service<LockstepServer>();
  const std::string call = std::exchange(lostCall_, {});
  const std::string route = std::exchange(lostRoute_, {});
  try {
    // The player confirms the connection panel as soon as it shows, once the game has stopped waiting, and the game
    // reads again before the server has done the write.
    const auto isPanelShown = [] { return !FindWidgets("connection_failed/confirm").empty(); };
    if (driver_.WaitUntil(isPanelShown, ProtocolLanes::kTimeoutSeconds + kPanelWait)) {
      driver_.Tap("connection_failed/confirm");
    } else {
      fmt::print("  {}: with the answer to {} timed out, no connection panel showed\n", name, call);
    }
    if (!driver_.WaitUntil([&server] { return server.HeldCalls() == 0; }, kLateSeconds))
      throw DriverError("the server held it still");
    const TimeSpan doneAt = SystemClock::Monotonic();
    if (!IsDone(server.LastLostAnswer())) throw NotDone{};
    driver_.Wait(kSettling);
    Settle_(Take_(), restless);
    Shot_(name + " unsure");
    // Tapped again while the game can't yet be sure of what the server did, as a player who saw the screen of before.
    const std::optional<TappedAgain> again = TapAgain_(control, name + " unsure", restless, true);
    if (again && again->Spent) record_.Fault(screen_, name, TappedAgainFault(Unheard::Late, call, *again->Spent));
    if (again && !again->Wrote.empty()) {
      // What the screen then shows is the second write's doing too: the write sent again is the fault.
      record_.Fault(screen_, name, SentWhileUnsureFault(call, again->Wrote.front()));
    } else {
      // What its opener opened again for it is closed, as a player leaves it: the screen is held without it.
      for (int attempt = 0; again && again->Reopened && attempt < kMostWaysOut; ++attempt) {
        const Object* widget = Find_(control);
        if (!widget || !IsShown(*widget) || !TakeAWayOut_({}, false)) break;
      }
      // The lobby's pages as a player looks at them and comes back, where the way still leads back to the screen, as
      // it no longer does to a chest that the write claimed.
      const auto pagesAndBack = [&] {
        const bool isHeld = screen_.ArePagesHeldAfterLate && IsTakenAgainInPlace(screen_.Reach);
        std::vector<Page> pages = isHeld ? Pages_() : std::vector<Page>{};
        if (pages.empty()) return pages;
        try {
          Reach_();
        } catch (const GameKilled&) {
          throw;
        } catch (const DriverError& error) {
          fmt::print("  {}: once {} was done late, the way leads back to it no more: {}\n", name, call, error.what());
        }
        Settle_(Take_(), restless);
        return pages;
      };
      // Looked at once the server has done the write, while the game is unsure of it: a page changed meanwhile reads
      // again what it shows, so that a page drawn then shows it once sure.
      pagesAndBack();
      // Once the game has read again since the server did the write, as it does while a write is unsure, the screen
      // shows what the server holds, and so does each page of the lobby, whatever observes what the write changed, as
      // the heroes' cards in the bag after a chest.
      const double sure = (doneAt - SystemClock::Monotonic()).TotalSeconds() + kLostSettling;
      driver_.Wait(std::max(sure, kSettling));
      const std::vector<Page> pages = pagesAndBack();
      const Snapshot settling = Settle_(Take_(), restless);
      driver_.Wait(kSettling);
      const Held settled = Hold_(settling, Settle_(Take_(), restless), restless);
      Shot_(name + " sure");
      try {
        ReachAgain_();
      } catch (const GameKilled&) {
        throw;
      } catch (const DriverError& error) {
        fmt::print("  {}: once {} was done late, a fresh start doesn't reach the screen: {}\n", name, call,
                   error.what());
      }
      ScrollTo_(settled.Scrolled);
      FaultStale_(name, Unheard::Late, call,
                  StaleAgainst_(settled.Shown, settled.Offered, Settle_(Take_(), {}), settled.Unheld));
      if (!pages.empty()) FaultStale_(name, Unheard::Late, call, PagesStale_(pages, Pages_()));
    }
  } catch (const GameKilled&) {
    throw;
  } catch (const NotDone&) {
    fmt::print("  {}: {} was not done: {}\n", name, call, server.LastLostAnswer());
  } catch (const DriverError& error) {
    record_.Fault(screen_, name, fmt::format("with the answer to {} timed out and done late: {}", call, error.what()));
  }
  ReturnFromUnheard_(route, name);
}

ControlWalker::Held ControlWalker::Hold_(const Snapshot& earlier, Snapshot later, const std::set<Key>& restless) {
  Held held{.Shown = std::move(later), .Offered = Offered_(), .Unheld = restless, .Scrolled = ScrolledTo_()};
  // Not held to a fresh start: what went on changing meanwhile, as a live stream's comments and viewers, and what the
  // player types, which a fresh start's way to the screen types again: a field, and a send that goes with it.
  for (const Key& key : Compare_(earlier, held.Shown).Shown) held.Unheld.insert(key);
  for (const auto& [object, key] : KeysOfActive()) {
    if (object->GetInParents<TextField>() || (object->Get<Button>() && EmptyFieldOf_(*object))) held.Unheld.insert(key);
  }
  return held;
}

std::map<std::string, Vec2> ControlWalker::ScrolledTo_() {
  std::map<std::string, Vec2> offsets;
  for (Object* root : World::Current().Roots()) {
    for (ScrollView* scroll : root->GetAllInChildren<ScrollView>()) {
      if (scroll->IsRunning() && IsShown(scroll->GetObject())) offsets[scroll->GetObject().Path()] = scroll->Offset();
    }
  }
  return offsets;
}

void ControlWalker::ScrollTo_(const std::map<std::string, Vec2>& offsets) {
  bool isMoved = false;
  for (Object* root : World::Current().Roots()) {
    for (ScrollView* scroll : root->GetAllInChildren<ScrollView>()) {
      const auto offset = offsets.find(scroll->GetObject().Path());
      if (!scroll->IsRunning() || offset == offsets.end() || scroll->Offset() == offset->second) continue;
      scroll->SetOffset(offset->second);
      isMoved = true;
    }
  }
  if (isMoved) driver_.Wait(kSettling);
}

std::optional<Unheard> ControlWalker::UnheardNext_(const std::string& recorded) const {
  // Not where a walk again comes to a control that no way led back to after its refusal, as a battle's upload that a
  // start leads past: no way would lead back to it after its lost answer either.
  const bool mayGoUnheard =
      typedIn_.empty() &&
      (screen_.Only.empty() || !record_.WasSweptRefused(screen_.Screen, recorded) || refusedInWalk_.contains(recorded));
  for (const Unheard how : screen_.UnheardWays) {
    if (mayGoUnheard && !record_.WasSweptUnheard(screen_.Screen, recorded, how)) return how;
  }
  return std::nullopt;
}

std::vector<ControlWalker::Page> ControlWalker::Pages_() {
  for (int attempt = 0; attempt < kMostWaysOut && !AimAt("lower_bar/tab[0]").Point; ++attempt) {
    if (!TakeAWayOut_({})) break;
  }
  std::vector<Page> pages;
  for (const int tab : kLobbyPages) {
    const std::string path = fmt::format("lower_bar/tab[{}]", tab);
    const std::optional<Vec2> point = AimAt(path).Point;
    if (!point) break;
    driver_.PressAt(*point);
    driver_.Wait(kSettling);
    const Snapshot first = Settle_(Take_(), {});
    driver_.Wait(kStillness);
    Page page{.Tab = path, .Shown = Settle_(Take_(), {})};
    // What changed by itself meanwhile, as a countdown, or the store's banners turning.
    const Changes meanwhile = Compare_(first, page.Shown);
    page.Restless.insert(meanwhile.Shown.begin(), meanwhile.Shown.end());
    page.Restless.insert(meanwhile.Gone.begin(), meanwhile.Gone.end());
    pages.push_back(std::move(page));
  }
  // Back to the lobby's own page, with nothing over it, where the ways to the screens start.
  for (int attempt = 0; attempt < kMostWaysOut && !AimAt("lobby/battle").Point; ++attempt) {
    if (const std::optional<Vec2> lobby = AimAt("lower_bar/tab[2]").Point) {
      driver_.PressAt(*lobby);
      driver_.Wait(kSettling);
    } else if (!TakeAWayOut_({})) {
      break;
    }
  }
  fmt::print("  looked at the pages of {} tabs of the lower bar\n", pages.size());
  return pages;
}

std::vector<std::string> ControlWalker::PagesStale_(const std::vector<Page>& shown,
                                                    const std::vector<Page>& fresh) const {
  std::vector<std::string> stale;
  for (const Page& page : shown) {
    const auto again = std::ranges::find(fresh, page.Tab, &Page::Tab);
    if (again == fresh.end()) continue;
    std::set<Key> restless = page.Restless;
    restless.insert(again->Restless.begin(), again->Restless.end());
    for (const std::string& difference : StaleAgainst_(page.Shown, {}, again->Shown, restless))
      stale.push_back(fmt::format("on {}'s page, {}", page.Tab, difference));
  }
  return stale;
}

void ControlWalker::ReturnFromUnheard_(const std::string& route, const std::string& name) {
  driver_.ForbidError("/" + route + " ");
  // Back to before the tap, the server's and the game's, for it to be tapped as itself; where no way leads back, the
  // way back from it tells.
  try {
    auto& server = driver_.Service<LockstepServer>();
    ReachAgain_([&server] { server.RestartFromKept(kBeforeLost); });
  } catch (const GameKilled&) {
    throw;
  } catch (const DriverError& error) {
    fmt::print("  {}: no way back to the screen after the unheard answer: {}\n", name, error.what());
  }
}

std::optional<ControlWalker::TappedAgain> ControlWalker::TapAgain_(const Key& control, const std::string& name,
                                                                   const std::set<Key>& restless, bool reopens) {
  const auto pressable = [&]() -> std::optional<Vec2> {
    const Object* widget = FindWidgets("connection_failed").empty() ? Find_(control) : nullptr;
    if (!widget || !IsShown(*widget) || !IsEnabled(*widget) || DrawnOf(*widget) != Drawn::Bright) return std::nullopt;
    return Bring_(control);
  };
  std::optional<Vec2> point = pressable();
  TappedAgain again;
  // A dialog's deed whose dialog closed, as a chest's purchase, is reached again as a player does: by what opened it,
  // or by the row's way to it where that is the player's taps alone.
  if (!point && reopens && FindWidgets("connection_failed").empty()) {
    if (const std::optional<Vec2> opener = opener_ ? Bring_(*opener_) : std::nullopt) {
      driver_.PressAt(*opener);
    } else if (!opener_ && IsPlayersWay(screen_.Reach)) {
      // Where the way no longer leads there, as to a chest that the write opened, there is nothing to tap again.
      try {
        Reach_();
      } catch (const GameKilled&) {
        throw;
      } catch (const DriverError& error) {
        fmt::print("  {}: the way to it leads there no more: {}\n", name, error.what());
      }
    }
    driver_.Wait(kSettling);
    Settle_(Take_(), restless);
    point = pressable();
  }
  if (!point) {
    fmt::print("  {}: it can't be pressed again\n", name);
    return std::nullopt;
  }
  figures_.BeforeTap(*Find_(control), [](const Object& other) { return IsWayOut(other.Name()); });
  const std::optional<ShownFigure> price = figures_.PriceToPay();
  const std::vector<double> figures =
      FiguresOn(*Find_(control), [this](const std::string& path) { return IsInScope_(path); });
  const std::optional<Balances> heldBefore = figures_.Held();
  const std::uint64_t tappedAfter = Cause::Latest();
  const std::size_t callsBefore = calls_.size();
  driver_.PressAt(*point);
  driver_.Wait(kSettling);
  Settle_(Take_(), restless);
  const std::optional<Balances> heldAfter = figures_.Held();
  const std::optional<std::string> spent =
      heldBefore && heldAfter ? SpentOtherwise(price, figures, *heldBefore, *heldAfter) : std::nullopt;
  if (spent) {
    again.Spent = fmt::format(
        "{}, where the screen showed {}", *spent,
        price ? fmt::format("the price \"{}\" {} ({})", price->Text, price->Currency, ShortName(price->Path))
              : std::string("no price"));
  }
  for (std::size_t each = callsBefore; each < calls_.size(); ++each) {
    if (calls_[each].Cause > tappedAfter && calls_[each].Writes && !IsReport(calls_[each].Path))
      again.Wrote.push_back(calls_[each].Path);
  }
  fmt::print("  {}: tapped again, it sent {}\n", name,
             again.Wrote.empty() ? "no call that writes" : fmt::format("{}", fmt::join(again.Wrote, " ")));
  return again;
}

void ControlWalker::FaultStale_(const std::string& name, Unheard how, const std::string& call,
                                const std::vector<std::string>& stale) {
  const std::size_t named = std::min(stale.size(), kMostStaleNamed);
  for (const std::string& difference : std::span(stale).first(named))
    record_.Fault(screen_, name, StaleFault(how, call, difference));
  if (stale.size() > named)
    record_.Fault(
        screen_, name,
        StaleFault(how, call, fmt::format("shows {} more otherwise than a fresh start", stale.size() - named)));
}

std::set<ControlWalker::Key> ControlWalker::Offered_() const {
  std::set<Key> offered;
  for (const auto& [object, key] : KeysOfActive()) {
    const auto* button = object->Get<Button>();
    if (button && button->IsInteractable() && IsShown(*object) && IsInScope_(key.Path)) offered.insert(key);
  }
  return offered;
}

std::vector<std::string> ControlWalker::StaleAgainst_(const Snapshot& shown, const std::set<Key>& offered,
                                                      const Snapshot& fresh, const std::set<Key>& restless) const {
  const auto described = [](const Look& look) {
    const std::string text = TextOfLook(look);
    std::string described = !text.empty() ? fmt::format("\"{}\"", text) : look.Sprite;
    if (look.Rest.find("[on]") != std::string::npos) described += " on";
    return described.empty() ? std::string("nothing") : described;
  };
  const auto isOff = [](const Look& look) { return look.Rest.find("[disabled]") != std::string::npos; };
  // The widgets of a path that both show as many of, as a list's rows, are held to a fresh start together, whatever
  // their order: a list that keeps its order as a row is claimed, which a fresh start sorts anew, shows what the
  // server holds too.
  std::map<std::string, std::pair<int, int>, std::less<>> ofPath;
  for (const auto& [key, look] : shown.Shown) ++ofPath[key.Path].first;
  for (const auto& [key, look] : fresh.Shown) ++ofPath[key.Path].second;
  const auto isOfRows = [&](const Key& key) {
    const auto& [inShown, inFresh] = ofPath[key.Path];
    return inShown > 1 && inShown == inFresh;
  };
  std::map<std::string, std::pair<std::multiset<std::string>, std::multiset<std::string>>, std::less<>> rows;
  for (const auto& [snapshot, isFresh] : {std::pair{&shown, false}, std::pair{&fresh, true}}) {
    for (const auto& [key, look] : snapshot->Shown) {
      if (restless.contains(key) || !isOfRows(key)) continue;
      auto& [asShown, asFresh] = rows[key.Path];
      (isFresh ? asFresh : asShown).insert(fmt::format("{}{}", look.Sprite, WithoutTimes(look.Rest)));
    }
  }
  std::vector<std::string> stale;
  for (const auto& [path, looks] : rows) {
    std::vector<std::string> only, onlyFresh;
    std::ranges::set_difference(looks.first, looks.second, std::back_inserter(only));
    std::ranges::set_difference(looks.second, looks.first, std::back_inserter(onlyFresh));
    if (only.empty() && onlyFresh.empty()) continue;
    const auto first = [](const std::vector<std::string>& each) { return each.empty() ? "nothing" : each.front(); };
    stale.push_back(fmt::format("shows {} at {} of its rows, where a fresh start's show {}", first(only),
                                ShortName(path), first(onlyFresh)));
  }
  for (const auto& [key, look] : fresh.Shown) {
    const auto was = shown.Shown.find(key);
    if (restless.contains(key) || was == shown.Shown.end() || isOfRows(key)) continue;
    const auto looped = [&](const Snapshot& snapshot) {
      const auto at = snapshot.Looped.find(key);
      return at == snapshot.Looped.end() ? 0u : at->second;
    };
    const bool isSpriteLooped = ((looped(shown) | looped(fresh)) & kSprite) != 0;
    if (WithoutTimes(was->second.Rest) == WithoutTimes(look.Rest) &&
        (isSpriteLooped || was->second.Sprite == look.Sprite))
      continue;
    if (TextsOfLook(was->second) == TextsOfLook(look) && was->second.Sprite == look.Sprite) {
      stale.push_back(fmt::format("shows {} {}, where a fresh start shows it {}", ShortName(key),
                                  isOff(was->second) ? "not to be pressed" : "to be pressed",
                                  isOff(look) ? "not to be pressed" : "to be pressed"));
      continue;
    }
    stale.push_back(fmt::format("shows {} at {}, where a fresh start shows {}", described(was->second), ShortName(key),
                                described(look)));
  }
  for (const Key& key : offered) {
    if (restless.contains(key) || fresh.Shown.contains(key)) continue;
    stale.push_back(fmt::format("offers {}, which a fresh start doesn't show", ShortName(key)));
  }
  // A text of the screen that one shows and the other not, within what both show, its holder or the holder's, as
  // "Free" on a button where a fresh start shows the price: not a dialog that one of them shows whole, as one closed
  // once read again, nor a list whose rows go on changing by themselves, as a live stream's comments.
  const auto isWithinBoth = [&](const Key& key) {
    std::string holder = key.Path;
    for (int level = 0; level < 2 && holder.find('/') != std::string::npos; ++level) {
      holder.resize(holder.rfind('/'));
      const auto isHolder = [&](const auto& each) { return each.first.Path == holder; };
      if (std::ranges::any_of(shown.Shown, isHolder) && std::ranges::any_of(fresh.Shown, isHolder)) {
        const auto isRestless = [&](const Key& each) { return each.Path.starts_with(holder + "/"); };
        return std::ranges::none_of(restless, isRestless);
      }
    }
    return false;
  };
  const auto textsAlone = [&](const Snapshot& one, const Snapshot& other, std::string_view how) {
    for (const auto& [key, look] : one.Shown) {
      const std::string text = TextOfLook(look);
      if (other.Shown.contains(key) || restless.contains(key) || IsBlank(text) || !IsInScope_(key.Path) ||
          offered.contains(key) || !isWithinBoth(key))
        continue;
      stale.push_back(fmt::format(fmt::runtime(how), WithoutTimes(text), ShortName(key)));
    }
  };
  textsAlone(shown, fresh, "shows \"{}\" at {}, which a fresh start doesn't show");
  textsAlone(fresh, shown, "doesn't show \"{}\" at {}, which a fresh start shows");
  return stale;
}

namespace {

// Controls whose refused tap rightly tells nothing, by their screen and their control as the record names it, with why.
struct SilentRefusal {
  std::string_view Screen;
  std::string_view Control;
  std::string_view Why;
};
constexpr SilentRefusal kSilentRefusals[] = {
    {"store page", "content/daily_pack//refresh", "the daily pack's swap ignores a refusal: the pack stays as it was"},
    {"friends", "daily/state/slot/award_tile",
     "an invitation award's daily claim does nothing when refused: the award stays to be claimed"},
    {"deck menu", "deck_actions/frame//clear > double_check_dialog/frame//confirm",
     "a refused clear closes the menu as a clear does, and the deck stays in sight as it was, its heroes in it"},
    {"gift box", "content/gift//claim", "a refused claim draws the box again as the server holds it: the gift stays"},
    {"sweep-refusals", "//mail_named/claim",
     "the walker's own: a silence named is held to every other rule, as what its claim changes once done"},
};

}  // namespace

std::set<ControlWalker::Key> ControlWalker::ChangedBut_(const Snapshot& before, const Snapshot& after,
                                                        const std::set<Key>& restless, const std::string& path) const {
  // What held the control that the tap took from sight, as its question, and what held the control that opened that,
  // as the menu that asked it, tell nothing by closing: the outermost of what holds each that shows nothing once
  // settled.
  std::vector<std::string> closed;
  for (const std::string& held : {path, opener_ ? opener_->Path : path}) {
    closed.push_back(held);
    for (std::size_t end = held.find('/'); end != std::string::npos; end = held.find('/', end + 1)) {
      const std::string holder = held.substr(0, end);
      const auto isIn = [&](const auto& shown) { return IsAtOrUnder(shown.first.Path, std::span(&holder, 1)); };
      if (std::ranges::none_of(after.Shown, isIn)) {
        closed.back() = holder;
        break;
      }
    }
  }
  // Nor does a time drawn anew as it stands by then, as a gift's age when its box is drawn again.
  const auto isTimeAlone = [&](const Key& key) {
    const auto was = before.Shown.find(key);
    const auto is = after.Shown.find(key);
    return was != before.Shown.end() && is != after.Shown.end() && was->second.Place == is->second.Place &&
           was->second.Sprite == is->second.Sprite && WithoutTimes(was->second.Rest) == WithoutTimes(is->second.Rest);
  };
  const Changes changed = Compare_(before, after);
  std::set<Key> keys;
  for (const std::vector<Key>* each : {&changed.Shown, &changed.Gone}) {
    std::ranges::copy_if(*each, std::inserter(keys, keys.end()), [&](const Key& key) {
      return !restless.contains(key) && !IsAtOrUnder(key.Path, closed) && !isTimeAlone(key);
    });
  }
  return keys;
}

void ControlWalker::CheckRefusalTold_(const std::string& recorded, const std::string& name,
                                      const std::set<std::string>& told, std::set<Key> changed) {
  const auto isNamed = [&](const SilentRefusal& each) {
    return each.Screen == screen_.Screen && (each.Control == recorded || each.Control == name);
  };
  if (!told.empty()) return;
  // What a refusal named silent changed is still held against what the tap changes once done: the name excuses the
  // silence, not a gift that a refusal drops from its box.
  if (!changed.empty()) {
    quietRefusals_[recorded] = {refusedCall_, std::move(changed)};
    return;
  }
  if (std::ranges::any_of(kSilentRefusals, isNamed)) return;
  record_.Fault(screen_, name,
                fmt::format("its tap sent {}, which the server refused, and it told the player nothing: no notice, "
                            "no dialog, no control changed",
                            refusedCall_));
}

void ControlWalker::CheckQuietRefused_(const std::string& recorded, const std::string& name,
                                       const std::set<Key>& changed) {
  const auto quiet = quietRefusals_.find(recorded);
  if (quiet == quietRefusals_.end()) return;
  const auto [call, changedRefused] = std::move(quiet->second);
  quietRefusals_.erase(quiet);
  if (firstWrite_ != call || !IsDone(firstWriteAnswer_) || !std::ranges::includes(changed, changedRefused)) return;
  record_.Fault(screen_, name,
                fmt::format("its tap sent {}, which the server refused, and it told the player nothing of it: no "
                            "text, and nothing changed but what changes once {} is done",
                            call, call));
}

void ControlWalker::CheckSentOnce_(const std::string& name, std::uint64_t tappedAfter, std::size_t callsBefore) {
  std::map<std::string, std::string> sent;
  for (std::size_t call = callsBefore; call < calls_.size(); ++call) {
    const Call& each = calls_[call];
    if (each.Cause <= tappedAfter || !each.Writes || IsReport(each.Path)) continue;
    const auto [first, isFirst] = sent.emplace(each.Path, each.Sent);
    if (isFirst) continue;
    record_.Fault(
        screen_, name,
        fmt::format("its tap sent {} twice with {}: a write goes once for a tap", each.Path,
                    first->second == each.Sent ? std::string("the same request")
                                               : fmt::format("another request, {} after {}", MaskSecrets(each.Sent),
                                                             MaskSecrets(first->second))));
    return;
  }
}

void ControlWalker::CheckRefused_(const std::string& recorded, const std::string& name,
                                  const std::set<std::string>& told, const Snapshot& after) {
  const auto refused = record_.TakeToldRefused(screen_.Screen, recorded);
  if (!refused) return;
  const auto& [call, toldRefused] = *refused;
  if (firstWrite_ != call) return;
  // A call that the server turned down by its own rules, as a locked award's claim, shows nothing of it done.
  if (!IsDone(firstWriteAnswer_)) {
    fmt::print("  {}: {} was not done: {}\n", name, call, firstWriteAnswer_);
    return;
  }
  std::vector<std::string> both;
  std::ranges::set_intersection(told, toldRefused, std::back_inserter(both));
  fmt::print("  {}: with {} done, it told \"{}\"\n", name, call, fmt::join(told, "\", \""));
  if (both.empty()) return;
  // What goes on changing by itself a while later, as the comments of a live stream that scroll on, came whatever the
  // answer; not what only goes, as a toast.
  driver_.Wait(kStillness);
  const Snapshot later = Take_();
  std::set<std::string> restless;
  for (const Key& key : Compare_(after, later).Shown) {
    const std::string text = TextOfLook(later.Shown.at(key));
    const auto was = after.Shown.find(key);
    if (was == after.Shown.end()) {
      restless.insert(text);
    } else if (TextOfLook(was->second) != text) {
      restless.insert(TextOfLook(was->second));
      restless.insert(text);
    }
  }
  std::erase_if(both, [&](const std::string& text) { return restless.contains(text); });
  if (both.empty()) return;
  record_.Fault(screen_, name,
                fmt::format("its tap sent {}, which the server refused, and the screen told what it tells once {} is "
                            "done: \"{}\"",
                            call, call, fmt::join(both, "\", \"")));
}

// The roots of the screens that the reward flow shows once a claim or a purchase pays, as its list of rewards: each
// template of its folder, whose root is named after its file.
const std::set<std::string>& RewardFlowRoots() {
  static const std::set<std::string> roots = [] {
    std::set<std::string> names;
    const std::filesystem::path folder = std::filesystem::path(ContentFolder()) / "templates" / "rewards" / "claim";
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
      if (file.path().extension() == ".xml") names.insert(file.path().stem().string());
    }
    return names;
  }();
  return roots;
}

namespace {

// Whether a path lies in a screen of the reward flow, which shows what the server gave wherever the tap stood.
bool IsInRewardFlow(const std::string& path) {
  return std::ranges::any_of(SplitNonEmpty(path, '/'),
                             [](std::string_view part) { return RewardFlowRoots().contains(std::string(part)); });
}

}  // namespace

void ControlWalker::CheckAwardsToldPaid_(const std::string& name, const Snapshot& before, const Snapshot& soon,
                                         const Snapshot& after, std::size_t answeredBefore) {
  if (firstWrite_.empty() || firstWriteAnswer_.empty() || !IsDone(firstWriteAnswer_)) return;
  // What the reward flow came to show for the tap, in the moment after it or once settled.
  std::set<std::string> told;
  for (const Snapshot* shown : {&soon, &after}) {
    for (const auto& [key, look] : shown->Shown) {
      const auto was = before.Shown.find(key);
      if (IsInRewardFlow(key.Path) && (was == before.Shown.end() || was->second != look)) told.insert(TextOfLook(look));
    }
  }
  if (told.empty()) return;
  std::vector<std::string> answers;
  for (const auto& [call, answer] : answers_) {
    if (answer.first > answeredBefore) answers.push_back(answer.second);
  }
  for (const std::string& fault : AwardsToldOtherwise(told, answers)) record_.Fault(screen_, name, fault);
}

void ControlWalker::CheckWhateverTheAnswer_(const std::string& name, const std::string& question,
                                            const Snapshot& before, const Snapshot& after,
                                            const std::set<Key>& restless, std::uint64_t tappedAfter,
                                            std::size_t callsBefore, bool isGreyed, bool isPictureGreyed,
                                            bool isInert) {
  if (!question.empty()) CheckWayOut_(name, question, before, after, restless, tappedAfter, callsBefore);
  std::vector<std::string> sent;
  for (std::size_t call = callsBefore; call < calls_.size(); ++call) {
    if (calls_[call].Cause > tappedAfter && (!isPictureGreyed || calls_[call].Writes))
      sent.push_back(calls_[call].Path);
  }
  if (sent.empty()) return;
  if (isGreyed || isPictureGreyed) CheckLook_(name, true, true, sent, "");
  if (isInert && !isGreyed && !isPictureGreyed) record_.Fault(screen_, name, NamedInertYetActed(sent));
}

void ControlWalker::CheckWayOut_(const std::string& control, const std::string& question, const Snapshot& before,
                                 const Snapshot& after, const std::set<Key>& restless, std::uint64_t tappedAfter,
                                 std::size_t callsBefore) {
  std::vector<std::string> did;
  for (std::size_t call = callsBefore; call < calls_.size(); ++call) {
    if (calls_[call].Cause > tappedAfter && calls_[call].Writes)
      did.push_back(fmt::format("sent {}, which writes", calls_[call].Path));
  }
  // What the screen under the question shows, as it stood before the tap and after: its pictures and texts, and
  // whether they show, not where, as what the question covered may move as it goes, nor the times that tick, as a
  // countdown that turns a minute meanwhile. What came to be shown counts where the tap's own handling showed it, not a
  // poll.
  const auto withoutPlaces = [](Snapshot snapshot) {
    for (auto& [key, look] : snapshot.Shown) {
      look.Place.clear();
      look.Rest = WithoutTimes(look.Rest);
    }
    return snapshot;
  };
  const auto isUnder = [&](const Key& key) {
    return !restless.contains(key) && IsInScope_(key.Path) && !IsAtOrUnder(key.Path, std::span(&question, 1)) &&
           !IsAtOrUnder(key.Path, openedScope_);
  };
  const Changes changed = Compare_(withoutPlaces(before), withoutPlaces(after));
  std::vector<std::string> under;
  for (const Key& key : changed.Shown) {
    if (isUnder(key) && (before.Shown.contains(key) || IsAtOrUnder(key.Path, caused_))) under.push_back(ShortName(key));
  }
  // Of what went, the outermost, which the keys' order puts before what it holds.
  std::vector<std::string> gone;
  for (const Key& key : changed.Gone) {
    if (!isUnder(key) || IsAtOrUnder(key.Path, gone)) continue;
    gone.push_back(key.Path);
    under.push_back("-" + ShortName(key));
  }
  if (!under.empty()) {
    if (under.size() > 3) under.resize(3);
    did.push_back(fmt::format("changed what the screen under it shows ({})", fmt::join(under, ", ")));
  }
  if (!did.empty())
    record_.Fault(screen_, control,
                  fmt::format("it leaves a question, yet its tap {}: a way out of a question changes nothing of the "
                              "account",
                              fmt::join(did, " and ")));
}

bool ControlWalker::IsOfRowsAlike_(const Key& control) const {
  const auto deeds = deeds_.find(control.Path);
  if (deeds == deeds_.end() || std::ssize(deeds->second) < kMostAlike) return false;
  const std::span<const Deed> last = std::span(deeds->second).last(kMostAlike);
  return std::ranges::all_of(last,
                             [&](const Deed& deed) { return deed.IsOnAnEntry && deed.Shape == last.front().Shape; });
}

bool ControlWalker::IsSpread_(const Key& control, std::span<const Key> controls) {
  std::vector<Key> path;
  std::ranges::copy_if(controls, std::back_inserter(path), [&](const Key& key) { return key.Path == control.Path; });
  const auto at = std::ranges::find(path, control);
  if (at == path.end()) return false;
  const std::ptrdiff_t nth = at - path.begin();
  const std::ptrdiff_t last = std::ssize(path) - 1;
  return nth == last || nth == (kMostAlike + last) / 2;
}

std::vector<ControlWalker::Key> ControlWalker::ToTap_(std::span<const Key> controls, std::size_t from) const {
  std::vector<Key> left;
  for (const Key& key : controls.subspan(from)) {
    if (!IsOfRowsAlike_(key) || IsSpread_(key, controls)) left.push_back(key);
  }
  return left;
}

bool ControlWalker::IsAlike_(const Key& control, std::span<const Key> controls) {
  if (!IsOfRowsAlike_(control)) return false;
  if (IsSpread_(control, controls)) {
    fmt::print("  {}: alike to the last {} of its path tapped, but tapped as one spread through its rows\n",
               NameOf_(control), kMostAlike);
    return false;
  }
  fmt::print("  {}: alike to the last {} of its path tapped, which each did the same deed on an entry of their own\n",
             NameOf_(control), kMostAlike);
  record_.Sampled();
  return true;
}

bool ControlWalker::IsEntryControl_(const Key& opener, const Key& control) const {
  const auto controls = entryControls_.find(opener.Path);
  return controls != entryControls_.end() && controls->second.contains(control.Path);
}

void ControlWalker::CheckDeed_(const Key& control, const std::string& name, Deed deed, bool isDone) {
  std::vector<Deed>& deeds = deeds_[control.Path];
  const auto same = std::ranges::find_if(
      deeds, [&](const Deed& other) { return other.Identity != deed.Identity && other.Exactly == deed.Exactly; });
  if (isDone && !deed.IsOnAnEntry && !deed.Exactly.empty() && same != deeds.end()) {
    std::vector<std::string> what(deed.Exactly.begin(), deed.Exactly.end());
    if (what.size() > 3) what.resize(3);
    record_.Fault(screen_, name,
                  fmt::format("it does what {}[{}] does, an option that shows another ({})", ShortName(control.Path),
                              same->Nth, fmt::join(what, ", ")));
  }
  deeds.push_back(std::move(deed));
}

std::set<std::string> ControlWalker::NamesOfRow_(const Key& row) const {
  const auto tokens = [](const std::string& identity) {
    std::vector<std::string> split = SplitNonEmpty(identity, '|');
    return std::set<std::string>(split.begin(), split.end());
  };
  const auto own = rowIdentities_.find(row);
  if (own == rowIdentities_.end()) return {};
  std::set<std::string> names = tokens(own->second);
  bool hasOthers = false;
  for (const auto& [key, identity] : rowIdentities_) {
    if (key.Path != row.Path || key == row) continue;
    hasOthers = true;
    for (const std::string& token : tokens(identity)) names.erase(token);
  }
  if (!hasOthers) return {};
  // A name holds a letter: not a count, as "1/3".
  std::erase_if(names, [](const std::string& name) {
    return std::ranges::none_of(name,
                                [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c & 0x80); });
  });
  return names;
}

bool ControlWalker::CheckOwnEntry_(const Key& row, const Key& control, const std::string& name, const Deed& deed) {
  const auto readsAny = [&](const std::set<std::string>& names) -> std::optional<std::string> {
    for (const std::string& shown : deed.Read) {
      for (const std::string& each : names) {
        if (Reads(shown, each)) return each;
      }
    }
    return std::nullopt;
  };
  const std::set<std::string> own = NamesOfRow_(row);
  if (own.empty() || IsRelaid_(row)) return false;
  std::set<std::string>& read = reads_[{row, control.Path}];
  read = deed.Read;
  if (readsAny(own)) return true;
  // Another row's name read where that row's own tap read otherwise, as a chest's tip that shows the credits that the
  // day before awards, is no sign of that row's deed; read where it read much the same, it is.
  for (const auto& [key, identity] : rowIdentities_) {
    if (key.Path != row.Path || key == row) continue;
    const auto itsOwn = reads_.find({key, control.Path});
    if (itsOwn != reads_.end() && !IsMostly(read, itsOwn->second)) continue;
    if (const std::optional<std::string> other = readsAny(NamesOfRow_(key))) {
      record_.Fault(screen_, name,
                    fmt::format("its tap showed {}, which {} shows, and nothing that its own row {} shows ({}): a "
                                "row's deed is its own entry's",
                                *other, ShortName(key), ShortName(row), fmt::join(own, ", ")));
      return false;
    }
  }
  return false;
}

bool ControlWalker::IsRelaid_(const Key& row) const {
  std::set<Key> path;
  for (const auto& [key, identity] : rowIdentities_) {
    if (key.Path == row.Path) path.insert(key);
  }
  const std::map<Key, std::string> now = RowIdentitiesOf(KeysOfActive(), path);
  if (!now.contains(row)) return true;
  for (const auto& [key, identity] : now) {
    const auto was = rowIdentities_.find(key);
    if (was == rowIdentities_.end() || was->second == identity) continue;
    if (key == row) return true;
    const auto isAnothers = [&](const auto& other) { return other.first != key && other.second == identity; };
    if (std::ranges::any_of(rowIdentities_, isAnothers)) return true;
  }
  return false;
}

void ControlWalker::CheckSwitch_(const Key& control, const std::string& name, const Snapshot& before,
                                 const Changes& changed, const std::set<Key>& restless) {
  const std::string holder = control.Path.substr(0, control.Path.rfind('/'));
  std::vector<std::string> lit;
  for (const Key& key : changed.Shown) {
    const std::string_view mark = std::string_view(key.Path).substr(key.Path.rfind('/') + 1);
    const bool isMark = std::ranges::find(kSwitchMarks, mark) != std::end(kSwitchMarks);
    if (!isMark || before.Shown.contains(key) || restless.contains(key) || !IsInScope_(key.Path) ||
        IsAtOrUnder(key.Path, std::span(&holder, 1)))
      continue;
    lit.push_back(ShortName(key));
  }
  if (!lit.empty())
    record_.Fault(screen_, name,
                  fmt::format("its tap lit {}, another switch's: a switch lights its own", fmt::join(lit, ", ")));
}

void ControlWalker::CheckSlider_(const Key& control, const std::string& name, const Changes& changed,
                                 const std::set<Key>& restless) {
  const std::string own = HolderOf(control.Path);
  std::set<std::string> others;
  for (const auto& [object, key] : KeysOfActive()) {
    if (key.Path != control.Path && IsSlider(*object) && IsInScope_(key.Path)) others.insert(HolderOf(key.Path));
  }
  others.erase(own);
  bool isMoved = false;
  std::vector<std::string> moved;
  const auto note = [&](const std::vector<Key>& keys) {
    for (const Key& key : keys) {
      if (restless.contains(key)) continue;
      isMoved = isMoved || IsAtOrUnder(key.Path, std::span(&own, 1));
      for (const std::string& other : others) {
        if (IsAtOrUnder(key.Path, std::span(&other, 1))) moved.push_back(ShortName(key));
      }
    }
  };
  note(changed.Shown);
  note(changed.Gone);
  if (!moved.empty())
    record_.Fault(screen_, name,
                  fmt::format("its drag moved {}, another slider's{}: a slider sets its own", fmt::join(moved, ", "),
                              isMoved ? "" : ", and left it where it was"));
  else if (!isMoved)
    record_.Fault(screen_, name, "a drag along it leaves it where it was: a slider shows the value that it is set to");
}

void ControlWalker::CheckPage_(const Key& control, const std::string& name, const std::vector<std::string>& calls,
                               const std::vector<std::string>& changes) {
  const std::vector<NamedPage> pages = PagesNamed(screen_.Tabs);
  const Object* widget = Find_(control);
  const TabStripView* strip = widget ? StripOf(*widget) : nullptr;
  if (!strip) return;
  const auto own = std::ranges::find_if(pages, [&](const NamedPage& page) { return IsNamed(control, page.Tab); });
  if (own == pages.end()) {
    std::vector<std::string> shown(changes.begin(), changes.begin() + std::min<std::size_t>(changes.size(), 3));
    record_.Fault(screen_, name,
                  fmt::format("a tab whose page the table's Tabs doesn't name, as tab=page (its tap changed {})",
                              shown.empty() ? "nothing" : fmt::format("{}", fmt::join(shown, ", "))));
    return;
  }
  // The pages that the strip's other tabs name.
  const auto keys = KeysOfActive();
  std::vector<std::string> others;
  for (int index = 0; index < strip->TabCount(); ++index) {
    const Key& tab = keys.at(&strip->Tab(index).GetObject());
    if (tab == control) continue;
    for (const NamedPage& page : pages) {
      if (IsNamed(tab, page.Tab) && page.Page != own->Page && IsPageShown(page.Page))
        others.push_back(fmt::format("{}, which {} names", page.Page, ShortName(tab)));
    }
  }
  const std::string shown = fmt::format("{}", fmt::join(others, "; "));
  if (!IsPageShown(own->Page)) {
    record_.Fault(screen_, name,
                  fmt::format("its page {} doesn't show{}", own->Page, others.empty() ? "" : "; it shows " + shown));
  } else if (!others.empty()) {
    record_.Fault(screen_, name, fmt::format("it shows its page {}, and {} too", own->Page, shown));
  }
  if (!own->Where.empty()) return CheckBoard_(own->Page, own->Call, own->Where, name);
  if (!own->Call.empty() && std::ranges::find(calls, own->Call) == calls.end())
    record_.Fault(screen_, name,
                  fmt::format("its page {} shows what the call {} answers, but its tap sent {}", own->Page, own->Call,
                              calls.empty() ? "none" : fmt::format("{}", fmt::join(calls, " "))));
}

void ControlWalker::CheckBoard_(const std::string& page, const std::string& call, const std::string& where,
                                const std::string& name) {
  const NamedPage own{.Page = page, .Call = call, .Where = where};
  // The last answer to each request of the call, the tab's own and the others'.
  const std::string* ownAnswer = nullptr;
  std::map<std::string, const std::string*> others;
  for (const Requested& each : requested_) {
    if (each.Call != own.Call) continue;
    if (AsksFor(each.Sent, own.Where)) {
      ownAnswer = &each.Answer;
    } else {
      others[each.Sent] = &each.Answer;
    }
  }
  const std::string asked = fmt::format("{}[{}]", own.Call, own.Where);
  if (!ownAnswer) {
    record_.Fault(screen_, name,
                  fmt::format("its page {} shows what {} answers, but nothing asked for it", own.Page, asked));
    return;
  }
  // What only the tab's own answer names, and what only another's does, as the players of two boards.
  const std::set<std::string> ownAll = TextsOfAnswer(*ownAnswer);
  std::set<std::string> ownOnly = ownAll;
  std::set<std::string> othersOnly;
  for (const auto& [sent, answer] : others) {
    for (const std::string& text : TextsOfAnswer(*answer)) {
      ownOnly.erase(text);
      if (!ownAll.contains(text)) othersOnly.insert(text);
    }
  }
  const std::vector<std::string> shown = TextsOfPage(own.Page);
  const auto firstRead = [&](const std::set<std::string>& names) -> std::optional<std::string> {
    for (const std::string& text : shown) {
      for (const std::string& each : names) {
        if (Reads(text, each)) return each;
      }
    }
    return std::nullopt;
  };
  const std::optional<std::string> other = firstRead(othersOnly);
  if (other && !firstRead(ownOnly))
    record_.Fault(screen_, name,
                  fmt::format("its page {} shows \"{}\", which another request of {} answered, and nothing that "
                              "{} answered: a tab's page is its own",
                              own.Page, *other, own.Call, asked));
}

std::optional<ControlWalker::Key> ControlWalker::EmptyFieldOf_(const Object& control) const {
  // The nearest of what holds the control that holds a field or a list.
  std::vector<const Object*> fields;
  bool holdsAList = false;
  const auto gather = [&](const Object& object, const auto& recurse) -> void {
    if (!object.IsActive() || object.IsDestroyed()) return;
    if (object.Get<TextField>()) return fields.push_back(&object);
    if (object.Get<ScrollView>()) holdsAList = true;
    for (const Object* child : object.Children()) recurse(*child, recurse);
  };
  for (const Object* at = control.Parent(); at && fields.empty() && !holdsAList; at = at->Parent()) gather(*at, gather);
  if (fields.size() != 1 || holdsAList) return std::nullopt;
  const Object& field = *fields.front();
  const auto* input = field.Get<TextField>();
  if (!input->IsInteractable() || !input->GetText().empty() || !IsEnabled(field) || !IsShown(field))
    return std::nullopt;
  const auto keys = KeysOfActive();
  const auto key = keys.find(&field);
  if (key == keys.end() || !IsInScope_(key->second.Path)) return std::nullopt;
  return key->second;
}

void ControlWalker::CheckTypedShown_(const std::string& name, const Snapshot& soon, const Snapshot& after) {
  // What the server holds of it: the answer of its write, done, that holds the text as typed as a name, as a new
  // name or a guild's. (A comment goes on the stream's own time, as the server tells it.)
  static const std::regex kAsAName(fmt::format(R"("\w*Name"\s*:\s*"{}")", kTyped));
  if (firstWrite_.empty() || !IsDone(firstWriteAnswer_) || !std::regex_search(firstWriteAnswer_, kAsAName)) return;
  // Drawn in the moment after the answer, once all has settled, or within a while after, as a comment that flies in
  // from beyond the screen's edge; not in the field.
  const auto isOutOfTheField = [&](const std::string& path) {
    return path != typedField_ && !path.starts_with(typedField_ + "/");
  };
  for (const Snapshot* shown : {&soon, &after}) {
    for (const auto& [key, look] : shown->Shown) {
      if (isOutOfTheField(key.Path) && look.Rest.find(kTyped) != std::string::npos) return;
    }
  }
  constexpr double kDrawnWithin = 8;
  const bool isDrawn = driver_.WaitUntil(
      [&] {
        return std::ranges::any_of(World::Current().Roots(), [&](const Object* root) {
          return std::ranges::any_of(root->GetAllInChildren<Text>(), [&](const Text* label) {
            return label->IsRunning() && IsShown(label->GetObject()) && isOutOfTheField(label->GetObject().Path()) &&
                   label->VisibleText().find(kTyped) != std::string::npos;
          });
        });
      },
      kDrawnWithin);
  if (isDrawn) return;
  record_.Fault(screen_, name,
                fmt::format("with \"{}\" typed in {}, {} was done and its answer holds it, but no label shows it: what "
                            "a player types and the server holds is drawn",
                            kTyped, typedIn_, firstWrite_));
}

void ControlWalker::ClearTyped_(const Key& field) {
  // Even where what the tap opened covers it, as a list of phrases over a comment's field.
  Object* widget = Find_(field);
  auto* input = widget ? widget->Get<TextField>() : nullptr;
  if (input && input->GetText() == kTyped) input->SetText("");
  driver_.Wait(kSettling / 4);
}

bool ControlWalker::TypeInto_(const Key& field) {
  const InputHandler* focus = Input::Current().Focus();
  const std::optional<Vec2> point = Bring_(field);
  if (!point) return false;
  driver_.PressAt(*point);
  driver_.Wait(kSettling / 4);
  const auto* typedIn = Find_(field) ? Find_(field)->Get<TextField>() : nullptr;
  if (!typedIn || Input::Current().Focus() != typedIn) return false;
  driver_.Type(std::string(kTyped));
  // The focus as it was, so that the tap is not counted as taking it from the field.
  if (!focus) driver_.PressKey(zandrel::Key::Escape);
  driver_.Wait(kSettling / 4);
  return !typedIn->GetText().empty();
}

std::string ControlWalker::RecordedAs_(const Key& control, const Key* opener) const {
  if (!opener || SharedDialogOf(control.Path).empty()) return control.Path;
  return opener->Path + " > " + control.Path;
}

std::string ControlWalker::NameOf_(const Key& control) const {
  return ShortName(RecordedAs_(control, opener_ ? &*opener_ : nullptr)) +
         (control.Nth > 0 ? fmt::format("[{}]", control.Nth) : "");
}

std::vector<ControlWalker::Key> ControlWalker::Brought_(const Key& opener, const Snapshot& before,
                                                        const Brought& shown) {
  // A shared dialog is swept with each control that opens it, though a row sweeps it as a screen of its own too. What
  // the tap's own handling showed elsewhere is the tap's too, a panel or not, as a tip of buttons beside a row.
  std::vector<std::string> scope;
  for (const Object* root : shown.Roots) {
    const bool isPanel = std::ranges::find(shown.Panels, root) != shown.Panels.end();
    const bool isItsOwn = isPanel || (IsAtOrUnder(root->Path(), caused_) && !IsInScope_(root->Path()));
    if (isItsOwn && !record_.IsSweptByARow(root->Path())) {
      scope.push_back(root->Path());
      continue;
    }
    // A shared dialog, or a canvas that came to be shown with one.
    const auto addShared = [&](const Object& object, const auto& recurse) -> void {
      if (!object.IsActive() || object.IsDestroyed()) return;
      const bool isShared =
          std::ranges::any_of(kSharedDialogs, [&](const SharedDialog& dialog) { return object.Name() == dialog.Name; });
      if (isShared && IsShown(object)) return scope.push_back(object.Path());
      for (const Object* child : object.Children()) recurse(*child, recurse);
    };
    if (isItsOwn) addShared(*root, addShared);
  }
  openedScope_ = scope;
  const bool isOpenerLast = IsNamed(opener, screen_.Last);
  std::vector<Key> brought;
  std::vector<Key> deeds;
  for (const Key& key : Controls_()) {
    const std::string recorded = RecordedAs_(key, &opener);
    // Built, or made active, by the tap: not what was only scrolled away or covered before it.
    if (before.Active.contains(key) || (record_.WasTapped(recorded) && !IsEntryControl_(opener, key))) continue;
    // Not what a row of its own sweeps, unless it lies in this screen, as a tab's page does, or in a shared dialog:
    // nor where it lies in a canvas that the tap brought, as a hero's card among a panel's, so that what a row sweeps
    // is swept so in every group and row of it alike, not as the rows before it left it tapped.
    const std::string dialog = SharedDialogOf(key.Path);
    const bool isSweptElsewhere = dialog.empty() && record_.IsSweptByARow(key.Path, screen_.Scope);
    const bool isInOpened = !isSweptElsewhere && std::ranges::any_of(scope, [&](const std::string& panel) {
      return key.Path.starts_with(panel + "/");
    });
    const bool isInScreen = IsInScope_(key.Path) && !record_.IsSweptByARow(key.Path, screen_.Scope);
    if (!isInOpened && !isInScreen) continue;
    // Of a shared dialog, its ways out and its deed alone.
    const bool isDeed = !dialog.empty() && !IsWayOut(key.Path);
    if (isDeed && !IsDeedOf(dialog, key.Path)) continue;
    // Seen, so that the report names it as tapped or as not reached, as one gone by its turn. A shared dialog's deed
    // is tapped after its ways out, and only where what it does is safe to do: where its opener goes last.
    record_.Saw(screen_.Screen, recorded);
    if (isDeed && !isOpenerLast && !IsOnly_(opener.Path, recorded)) {
      record_.Withheld(screen_.Screen, recorded);
      // Refused, what it does changes nothing that the server holds: a walk again sweeps it so, and then as itself.
      if (screen_.Only.empty() && !record_.WasSweptRefused(screen_.Screen, recorded))
        record_.LeaveToWalkAgain(screen_.Screen, opener.Path, recorded);
      continue;
    }
    record_.SawEnabled(screen_.Screen, recorded);
    (isDeed ? deeds : brought).push_back(key);
  }
  std::ranges::move(deeds, std::back_inserter(brought));
  return brought;
}

ControlWalker::Brought ControlWalker::CheckShown_(const Snapshot* before, const std::string& control) {
  Brought brought;
  const auto keys = KeysOfActive();
  const std::map<const Object*, unsigned> looped = MovedByLoops();
  std::set<const Object*> fresh;
  for (Object* object : ActiveObjects()) {
    const auto moved = looped.find(object);
    const bool isBlinking = moved != looped.end() && (moved->second & kPresence) != 0;
    if (before && IsShown(*object) && !before->Shown.contains(keys.at(object)) && !isBlinking &&
        !IsFingerSparkle(*object))
      fresh.insert(object);
  }
  for (const Object* object : fresh) {
    // The outermost of what the tap brought, not a block of a list that only scrolled into sight; and of those, the
    // panels that opened.
    const bool isScrolledIn = before->Active.contains(keys.at(object)) && !ScrollsAround(*object).empty();
    if (fresh.contains(object->Parent()) || isScrolledIn) continue;
    brought.Roots.push_back(object);
    if (!IsPanel(*object)) continue;
    brought.Panels.push_back(object);
    if (ContentOf(*object, caused_) < kLeastContent)
      record_.Fault(screen_, control,
                    object->Path() + " opened with nothing but its title, its close button and a line");
  }
  for (Object* object : ActiveObjects()) {
    const auto* scroll = object->Get<ScrollView>();
    if (!scroll || !scroll->IsRunning() || !object->Parent() || !IsShown(*object->Parent())) continue;
    const std::vector<const Object*> rows = RowsOf(*scroll);
    const auto active = std::ssize(rows);
    if (active > 0 && std::ranges::none_of(rows, [](const Object* row) { return ShowsAnything(*row); }))
      record_.Fault(screen_, control, fmt::format("{} holds {} rows and shows none", object->Path(), active));
  }
  return brought;
}

void ControlWalker::CheckLists_(const std::string& control, std::size_t answeredBefore) {
  for (const std::string& entry : SplitNonEmpty(screen_.Lists, ' ')) {
    const NamedList named = ParseList(entry);
    // Against an answer that came in meanwhile: one that came before may since have been changed by what the player
    // did, as a claimed mail leaves its list.
    const auto answer = answers_.find(named.Call);
    const bool isFresh = answer != answers_.end() && answer->second.first > answeredBefore;
    const auto joined = joined_.find(named.JoinedCall);
    const ListSource source{.Answer = isFresh ? std::string_view(answer->second.second) : "",
                            .Member = named.Member,
                            .Field = named.Field,
                            .Besides = named.Besides,
                            .Where = named.Where,
                            .JoinKey = named.JoinKey,
                            .JoinedMember = named.JoinedMember,
                            .Joined = joined == joined_.end() ? std::span<const std::string>() : joined->second,
                            .OrderedBy = named.OrderedBy};
    for (const auto& [object, key] : KeysOfActive()) {
      const auto* scroll = object->Get<ScrollView>();
      if (!scroll || !scroll->IsRunning() || !IsShown(*object) || !IsNamed(key, named.List)) continue;
      const ShownList shown = ListOf(*object);
      const std::optional<ListAgainstAnswer> compared = isFresh ? CompareList(shown, source) : std::nullopt;
      // A tap that asked for no answer of the list leaves it as it was.
      if (!compared && answeredBefore > 0) continue;
      if (!compared) {
        fmt::print("  {}: {} rows, {} built; no answer to {} with {} came\n", ShortName(key), shown.Count,
                   shown.Rows.size(), named.Call, named.Member);
        continue;
      }
      fmt::print("  {}: {} rows, {} built, {} of them showing an entry of their own by {}; {} in the answer to {}{}\n",
                 ShortName(key), shown.Count, shown.Rows.size(), compared->Matched,
                 named.Field.empty() ? "its texts" : named.Field, compared->Answered, named.Call,
                 named.Where.empty() ? "" : " where " + named.Where);
      comparedLists_.insert(named.List);
      comparedWith_[named.List] = {answer->second.second,
                                   joined == joined_.end() ? std::vector<std::string>{} : joined->second};
      for (const std::string& fault : compared->Faults)
        record_.Fault(screen_, control, fmt::format("{} against the answer to {}: {}", key.Path, named.Call, fault));
    }
  }
}

void ControlWalker::ReadScrolledRows_(const Key& control, const std::string& name) {
  const Object* widget = Find_(control);
  if (!widget) return;
  const auto keys = KeysOfActive();
  const std::optional<NamedList> named = ListHolding(*widget, screen_.Lists, keys);
  if (!named) return;
  const auto with = comparedWith_.find(named->List);
  if (with == comparedWith_.end()) return;
  const ListSource source{.Answer = with->second.Answer,
                          .Member = named->Member,
                          .Field = named->Field,
                          .Besides = named->Besides,
                          .Where = named->Where,
                          .JoinKey = named->JoinKey,
                          .JoinedMember = named->JoinedMember,
                          .Joined = with->second.Joined,
                          .OrderedBy = named->OrderedBy};
  for (const Object* holder = widget->Parent(); holder; holder = holder->Parent()) {
    const auto key = keys.find(holder);
    if (!holder->Get<ScrollView>() || key == keys.end() || !IsNamed(key->second, named->List)) continue;
    for (const std::string& fault : FiguresAgainstAnswer(ListOf(*holder), source)) {
      // A row in sight at several scrollings is told once; its place among the rows built varies.
      const std::string told = fault.substr(fault.find(" shows "));
      if (!scrolledFaults_.insert(told).second) continue;
      record_.Fault(
          screen_, name,
          fmt::format("{} scrolled to it, against the answer to {}: {}", key->second.Path, named->Call, fault));
    }
    return;
  }
}

void ControlWalker::Return_(const std::vector<Key>& screenControls, std::span<const Key> untapped) {
  if (Input::Current().Focus()) driver_.PressKey(zandrel::Key::Escape);
  const std::set<Key> own(screenControls.begin(), screenControls.end());
  const std::vector<Key> left(untapped.begin(), untapped.end());
  // Out of what covers the screen, or lies over controls still to be tapped, such as a panel of its own.
  for (int attempt = 0;
       attempt < kMostWaysOut && (!WhyNotBack_(screenControls).empty() || !CoveredInScope_(left).empty()); ++attempt) {
    if (!TakeAWayOut_(own)) break;
  }
  if (WhyNotBack_(left, true).empty() && CoveredInScope_(left).empty()) return;
  // Led elsewhere, or the tap hid what is still to be tapped: the lobby again, and the screen from there. What a tap
  // has hidden for good is no longer there when its turn comes.
  ReachAgain_();
  if (const std::string why = WhyNotBack_(screenControls); !why.empty())
    throw DriverError("the screen can't be reached again: " + why);
}

bool ControlWalker::TakeAWayOut_(const std::set<Key>& own, bool isAnyDeedToo) {
  std::optional<Vec2> way;
  std::size_t rank = std::size(kWaysOut) + std::size(kLastWaysOut) + 1;
  const auto keys = KeysOfActive();
  for (const Tappable& each : FindTappables()) {
    if (own.contains(keys.at(each.Widget))) continue;
    const std::string& name = each.Widget->Name();
    for (std::size_t index = 0; index < rank; ++index) {
      if (!isAnyDeedToo && std::ranges::find(kDeedsOut, name) != std::end(kDeedsOut)) break;
      const bool isWanted = index < std::size(kWaysOut) ? name == kWaysOut[index]
                            : index < std::size(kWaysOut) + std::size(kLastWaysOut)
                                ? name == kLastWaysOut[index - std::size(kWaysOut)]
                                : name.empty() && IsGround(*each.Widget);
      if (isWanted) {
        rank = index;
        way = each.Point;
      }
    }
  }
  if (!way) return false;
  driver_.PressAt(*way);
  driver_.Wait(kSettling);
  return true;
}

ControlWalker::Snapshot ControlWalker::Settle_(Snapshot latest, const std::set<Key>& restless) {
  for (double waited = 0; waited < kLongestAnimation; waited += kStillWhile) {
    driver_.Wait(kStillWhile);
    Snapshot now = Take_();
    const bool isStill = !IsAnimating() && IsSameBut_(latest, now, restless);
    latest = std::move(now);
    if (isStill) return latest;
  }
  fmt::print("  still moving after {} s\n", kLongestAnimation);
  return latest;
}

ControlWalker::Changes ControlWalker::Compare_(const Snapshot& from, const Snapshot& to) {
  const auto movedOf = [&](const Key& key) {
    unsigned moved = 0;
    for (const Snapshot* snapshot : {&from, &to}) {
      if (const auto at = snapshot->Looped.find(key); at != snapshot->Looped.end()) moved |= at->second;
    }
    return moved;
  };
  Changes changes;
  for (const auto& [key, look] : to.Shown) {
    const unsigned moved = movedOf(key);
    const auto earlier = from.Shown.find(key);
    if (earlier == from.Shown.end()) {
      if (!(moved & kPresence)) changes.Shown.push_back(key);
      continue;
    }
    const bool isOtherwise = ((moved & kPlace) == 0 && earlier->second.Place != look.Place) ||
                             ((moved & kSprite) == 0 && earlier->second.Sprite != look.Sprite) ||
                             earlier->second.Rest != look.Rest;
    if (isOtherwise) changes.Shown.push_back(key);
  }
  for (const auto& [key, look] : from.Shown) {
    if (!to.Shown.contains(key) && !(movedOf(key) & kPresence)) changes.Gone.push_back(key);
  }
  return changes;
}

bool ControlWalker::IsSameBut_(const Snapshot& one, const Snapshot& other, const std::set<Key>& restless) {
  const Changes changes = Compare_(one, other);
  const auto isRestless = [&](const Key& key) { return restless.contains(key); };
  return std::ranges::all_of(changes.Shown, isRestless) && std::ranges::all_of(changes.Gone, isRestless);
}

void ControlWalker::LeaveOpen_(const Brought& brought) {
  for (const Object* root : brought.Roots) {
    if (IsShown(*root) && std::ranges::find(broughtOpen_, root->Path()) == broughtOpen_.end())
      broughtOpen_.push_back(root->Path());
  }
}

void ControlWalker::ReachAgain_(const std::function<void()>& meanwhile) {
  leftOpen_.clear();
  broughtOpen_.clear();
  driver_.Restart(meanwhile);
  Home_();
  Reach_();
  if (!opener_) return;
  // One level down: what the opener's tap brought, left open again.
  const Snapshot before = Settle_(Take_(), {});
  const std::optional<Vec2> point = Bring_(*opener_);
  if (!point) throw DriverError(ShortName(*opener_) + ", which brought the controls being tapped, is not there again");
  driver_.PressAt(*point);
  driver_.Wait(kSettling);
  Settle_(Take_(), {});
  LeaveOpen_(CheckShown_(&before, NameOf_(*opener_)));
}

std::vector<ControlWalker::Key> ControlWalker::Current_(const std::vector<Key>& controls) const {
  const auto keys = KeysOfActive();
  std::map<Key, const Object*> objects;
  for (const auto& [object, key] : keys) objects.emplace(key, object);
  std::vector<Key> current;
  for (const Key& control : controls) {
    // Where it stands as it was found, as most do, without a search of the whole screen for each.
    const auto same = objects.find(control);
    if (same != objects.end() && IsEnabled(*same->second) && IsInSight(*same->second)) {
      current.push_back(control);
      continue;
    }
    const Object* found = Find_(control);
    current.push_back(found ? keys.at(found) : control);
  }
  return current;
}

std::string ControlWalker::WhyNotBack_(const std::vector<Key>& controlsAsFound, bool allOfThem) const {
  const std::vector<Key> screenControls = Current_(controlsAsFound);
  const auto keys = KeysOfActive();
  std::set<Key> reachable;
  for (const Tappable& each : FindTappables()) reachable.insert(keys.at(each.Widget));
  // Controls in sight, and those that something of another screen lies over; not one that its own screen has stopped
  // taking taps on.
  std::set<Key> inSight;
  std::map<Key, std::string> covered;
  for (Object* object : ActiveObjects()) {
    if (PressTarget(object) != object || !IsEnabled(*object) || !IsInSight(*object)) continue;
    const Key& key = keys.at(object);
    inSight.insert(key);
    const std::optional<Rect> shown = VisibleRect(*object);
    const Object* hit = shown ? HitTest(shown->Center()) : nullptr;
    if (hit && !IsInScope_(hit->Path())) covered[key] = ShortName(key) + " is covered by " + hit->Path();
  }
  int back = 0;
  for (const Key& control : screenControls) {
    if (covered.contains(control)) return covered[control];
    if (reachable.contains(control)) {
      ++back;
    } else if (allOfThem && !inSight.contains(control)) {
      return ShortName(control) + " is not there";
    }
  }
  return back > 0 || (allOfThem && screenControls.empty()) ? "" : "none of its controls is there";
}

std::string ControlWalker::CoveredInScope_(const std::vector<Key>& controlsAsFound) const {
  const std::vector<Key> controls = Current_(controlsAsFound);
  const auto keys = KeysOfActive();
  std::set<Key> reachable;
  for (const Tappable& each : FindTappables()) reachable.insert(keys.at(each.Widget));
  const std::set<Key> wanted(controls.begin(), controls.end());
  for (Object* object : ActiveObjects()) {
    const Key& key = keys.at(object);
    if (!wanted.contains(key) || reachable.contains(key) || PressTarget(object) != object || !IsEnabled(*object))
      continue;
    const std::optional<Rect> shown = VisibleRect(*object);
    if (!shown) continue;
    Object* hit = HitTest(shown->Center());
    if (hit && IsInScope_(hit->Path()) && PressTarget(hit) != object)
      return ShortName(key) + " is covered by " + hit->Path();
  }
  return "";
}

bool ControlWalker::IsInScope_(const std::string& path) const {
  if (screen_.Scope.empty()) return true;
  if (std::ranges::any_of(openedScope_, [&](const std::string& panel) { return path.starts_with(panel + "/"); }))
    return true;
  const std::string inner = "/" + path + "/";
  return std::ranges::any_of(SplitNonEmpty(screen_.Scope, ' '), [&](std::string_view name) {
    return inner.find("/" + std::string(name) + "/") != std::string::npos;
  });
}

std::vector<ControlWalker::Key> ControlWalker::Controls_() {
  std::vector<Key> controls;
  const auto keys = KeysOfActive();
  std::set<const Object*> reachable;
  for (const Tappable& each : FindTappables()) reachable.insert(each.Widget);
  for (Object* object : ActiveObjects()) {
    // A backdrop or a scrim that stops presses, or the area that closes a tip, is no control of the screen; nor is
    // what only stops presses, such as a panel's frame.
    const bool isControl = object->Get<Button>() || object->Get<TextField>() || IsSlider(*object);
    if (!isControl || PressTarget(object) != object || !IsEnabled(*object) || !IsInSight(*object)) continue;
    // In reach, or scrolled away; not what something lies over.
    if (IsShown(*object) && !reachable.contains(object)) continue;
    const Key& key = keys.at(object);
    if (IsInScope_(key.Path) && !IsGround(*object)) {
      controls.push_back(key);
      identities_[key] = IdentityOf(*object);
    }
  }
  const std::set<Key> found(controls.begin(), controls.end());
  for (const auto& [key, identity] : RowIdentitiesOf(keys, found)) rowIdentities_[key] = identity;
  // What closes the screen goes last but for what changes it for good.
  std::ranges::stable_partition(controls, [](const Key& key) {
    const std::string_view name = std::string_view(key.Path).substr(key.Path.rfind('/') + 1);
    return name != "toggle" && std::ranges::find(kWaysOut, name) == std::end(kWaysOut);
  });
  std::ranges::stable_partition(controls, [this](const Key& key) { return !IsNamed(key, screen_.Last); });
  return controls;
}

Object* ControlWalker::Find_(const Key& control) const {
  const auto keys = KeysOfActive();
  const auto isLive = [](const Object& object) { return IsEnabled(object) && IsInSight(object); };
  Object* same = nullptr;
  for (const auto& [object, key] : keys) {
    if (key == control) same = const_cast<Object*>(object);
  }
  if (same && isLive(*same)) return same;
  // The screen built anew may hold the rows of a list in another order, or behind views that it keeps aside: the
  // control of the same path that shows the same.
  const auto identity = identities_.find(control);
  if (identity == identities_.end()) return same;
  for (const auto& [object, key] : keys) {
    if (key.Path == control.Path && PressTarget(const_cast<Object*>(object)) == object && isLive(*object) &&
        IdentityOf(*object) == identity->second)
      return const_cast<Object*>(object);
  }
  return same;
}

std::optional<Vec2> ControlWalker::Bring_(const Key& control) {
  const auto find = [&] { return Find_(control); };
  Object* widget = find();
  if (!widget) return std::nullopt;
  // Scrolled into sight, as a drag would; the scroll views from the outermost in.
  const std::vector<ScrollView*> scrolls = ScrollsAround(*widget);
  for (auto scroll = scrolls.rbegin(); scroll != scrolls.rend(); ++scroll) (*scroll)->Reveal(*widget);
  if (!scrolls.empty()) {
    driver_.WaitUntil([&] { return std::ranges::none_of(ScrollsAround(*widget), &ScrollView::IsMoving); }, 3);
    widget = find();
    if (!widget) return std::nullopt;
  }
  for (const Tappable& each : FindTappables()) {
    if (each.Widget == widget) return each.Point;
  }
  return std::nullopt;
}

void ControlWalker::NoteEveryControl_() {
  const auto note = [this](Object& object, const auto& recurse) -> void {
    if (object.IsDestroyed()) return;
    const bool isGround = object.Name().ends_with("backdrop") || object.Name() == "outside" || object.Name() == "scrim";
    const bool isControl = object.Get<Button>() || object.Get<TextField>() || IsSlider(object);
    if (isControl && !isGround && IsInScope_(object.Path())) {
      record_.Saw(screen_.Screen, object.Path());
      if (IsInSight(object) && IsEnabled(object)) record_.SawEnabled(screen_.Screen, object.Path());
    }
    for (Object* child : object.Children()) recurse(*child, recurse);
  };
  for (Object* root : World::Current().Roots()) note(*root, note);
}

ControlWalker::Snapshot ControlWalker::Take_() const {
  Snapshot snapshot;
  const std::map<const Object*, unsigned> looped = MovedByLoops();
  for (const auto& [object, key] : KeysOfActive()) {
    if (IsFingerSparkle(*object)) continue;
    snapshot.Active.insert(key);
    if (IsShown(*object)) snapshot.Shown[key] = LookOf(*object);
    if (const auto moved = looped.find(object); moved != looped.end()) snapshot.Looped[key] = moved->second;
  }
  snapshot.Urls = Device().OpenedUrls.size();
  snapshot.Clipboard = Device().Clipboard;
  snapshot.Focus = Input::Current().Focus();
  return snapshot;
}

// Named as if it lay among the journeys, so that it can include their parts.
std::string ControlWalker::ScriptName_(std::string_view part) const {
  return JourneyPath(fmt::format("{}.{}.{}", Slug(screen_.Screen), Slug(screen_.State), part));
}

void ControlWalker::ReadFigures_(const std::string& control, const std::vector<std::string>* openedByTap) {
  std::vector<std::string> faults = openedByTap ? figures_.AfterTap(*openedByTap) : std::vector<std::string>{};
  std::ranges::move(figures_.ReadCountdowns([this](const std::string& path) { return IsInScope_(path); }, openedByTap),
                    std::back_inserter(faults));
  ReadEntryFigures_(faults);
  std::ranges::move(figures_.ReadBalances([this](const std::string& path) { return IsInScope_(path); }),
                    std::back_inserter(faults));
  for (const std::string& fault : faults) record_.Fault(screen_, control, fault);
}

void ControlWalker::Shot_(const std::string& control) {
  const std::string name =
      fmt::format("{}-{}-{:02}-{}", Slug(screen_.Screen), Slug(screen_.State), shots_++, Slug(control));
  try {
    driver_.Shot(name);
  } catch (const DriverError& error) {
    record_.Fault(screen_, control, error.what());
  }
}

void ControlWalker::ReadEntryFigures_(std::vector<std::string>& faults) {
  const std::vector<std::string> answers = figures_.Answers();
  const std::vector<ShownLabel> shown = ShownLabelsOf([this](const std::string& path) { return IsInScope_(path); });
  std::vector<std::string> found = FiguresAgainstEntries(shown, answers, IdsOfTableTexts());
  std::ranges::move(TopsAgainstEntries(shown, answers), std::back_inserter(found));
  // What the reward flow shows of what a deed gave, over whichever screen it stands, is that entry's too: a card won
  // shows its own level. It shows one thing at a time, so a card's name there, as a hero's, names that card's entry.
  std::ranges::move(FiguresAgainstEntries(ShownLabelsOf(IsInRewardFlow), answers, IdsOfTableCells()),
                    std::back_inserter(found));
  // Of the pictures, those of what they stand for: not the interface's own, as an upgrade's arrow greyed on a card.
  std::vector<ShownPicture> pictures = ShownPicturesOf([this](const std::string& path) { return IsInScope_(path); });
  std::erase_if(pictures, [](const ShownPicture& picture) { return IsInterfacePicture(picture.Sprite); });
  std::ranges::move(GreyedAgainstEntries(pictures, shown, answers, IdsOfTableCells()), std::back_inserter(found));
  for (std::string& fault : found) {
    // A card in sight at several taps is told once.
    if (entryFaults_.insert(fault).second) faults.push_back(std::move(fault));
  }
}

}  // namespace zandrel
