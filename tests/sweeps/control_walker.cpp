#include "tests/sweeps/control_walker.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>

#include "driver/journeys.h"
#include "driver/lockstep_server.h"
#include "driver/screen.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/app/app.h"
#include "engine/app/device.h"
#include "engine/base/checked.h"
#include "engine/input/hit_test.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "engine/widgets/text_field.h"
#include "framework/text/strings.h"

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
// Of a long list, the first rows are tapped; the others are alike.
constexpr int kMostAlike = 4;
constexpr int kMostWaysOut = 4;

// The buttons that leave a panel without doing its work, best first; then those of a message with one button, or of
// a performance; then an unnamed area that a tap anywhere goes to.
constexpr std::string_view kWaysOut[] = {"cancel", "close", "back", "exit", "outside", "no", "later", "skip"};
constexpr std::string_view kLastWaysOut[] = {"confirm", "ok", "continue", "claim", "next"};
// Parts of a panel that every panel has, which say nothing of what it holds.
constexpr std::string_view kFrameParts[] = {"title", "close", "outside", "scrim", "plaque"};

using ControlKey = ControlWalker::Key;

bool IsShown(const Object& object) { return VisibleRect(object).has_value(); }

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

// What a widget shows and, roughly, where: a panel that slides or a portrait that greets has done something.
std::string Traits(const Object& object) {
  constexpr float kGrain = 4;
  const Rect box = VisibleRect(object).value_or(Rect{});
  std::string traits = fmt::format("{},{} {}x{}", RoundToInt(box.min.x / kGrain), RoundToInt(box.min.y / kGrain),
                                   RoundToInt(box.Width() / kGrain), RoundToInt(box.Height() / kGrain));
  if (const auto* label = object.Get<Text>(); label && label->IsRunning()) traits += "\"" + label->VisibleText() + "\"";
  if (const auto* image = object.Get<Image>(); image && image->IsRunning())
    traits += "<" + image->GetSprite().Key() + ">";
  if (const auto* toggle = object.Get<Toggle>()) traits += toggle->IsOn() ? "[on]" : "[off]";
  if (const auto* button = object.Get<Button>(); button && !button->IsInteractable()) traits += "[disabled]";
  return traits;
}

bool IsBlank(std::string_view text) { return text.find_first_not_of(" \n\t") == std::string_view::npos; }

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
  return isShownPart("title") || isShownPart("close");
}

// What a panel shows besides its frame: labels that read something, and controls. Also what came with it and lies over
// it from elsewhere, as a web page does over the panel that frames it.
int ContentOf(const Object& panel, const std::set<const Object*>& fresh) {
  const Rect area = VisibleRect(panel).value_or(Rect{});
  int content = 0;
  for (const Object* object : ActiveObjects()) {
    const std::optional<Rect> shown = VisibleRect(*object);
    if (object == &panel || !shown) continue;
    const bool isInside = object->IsWithin(panel) ? !IsWithinFramePart(*object, panel)
                                                  : fresh.contains(object) && area.Contains(shown->Center());
    if (!isInside) continue;
    const auto* label = object->Get<Text>();
    if (label && label->IsRunning() && !IsBlank(label->VisibleText())) ++content;
    if (object->Get<Button>() || object->Get<TextField>()) ++content;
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
  size_t start = path.size();
  for (int steps = 0; steps < 4 && start != std::string_view::npos && start > 0; ++steps)
    start = path.rfind('/', start - 1);
  return std::string(path.substr(start == std::string_view::npos ? 0 : start + 1));
}

// And which of its kind it is.
std::string ShortName(const ControlKey& key) {
  return ShortName(key.Path) + (key.Nth > 0 ? fmt::format("[{}]", key.Nth) : "");
}

// Whether a list of `name` and `parent/name`, space separated, names the control.
bool IsNamed(const ControlKey& control, std::string_view names) {
  return std::ranges::any_of(SplitNonEmpty(names, ' '), [&](std::string_view name) {
    return control.Path == name || control.Path.ends_with("/" + std::string(name));
  });
}

// What the screen shows is still on its way: a clip that ends by itself, or a tween.
bool IsAnimating() {
  return std::ranges::any_of(ActiveObjects(), [](const Object* object) {
    const auto* animator = object->Get<Animator>();
    return (animator && animator->IsPlayingOnce()) || Tween::IsRunning(*object);
  });
}

// With what a loop or decoration moves for good: the objects that play one, and all that they hold.
std::set<ControlKey> WithLooping(std::set<ControlKey> keys) {
  std::set<const Object*> looping;
  for (const Object* object : ActiveObjects()) {
    const auto* animator = object->Get<Animator>();
    if (animator && animator->IsPlaying() && !animator->IsPlayingOnce()) looping.insert(object);
  }
  for (const auto& [object, key] : KeysOfActive()) {
    for (const Object* at = object; at; at = at->Parent()) {
      if (looping.contains(at)) {
        keys.insert(key);
        break;
      }
    }
  }
  return keys;
}

HeadlessDevice& Device() { return dynamic_cast<HeadlessDevice&>(App::Current().GetDevice()); }

}  // namespace

void SweepRecord::Fault(const SweepScreen& at, const std::string& control, const std::string& what) {
  const std::string fault = fmt::format("{} ({}), {}: {}", at.Screen, at.State, control, what);
  if (std::ranges::find(faults_, fault) == faults_.end()) faults_.push_back(fault);
  fmt::print("FAULT {}\n", fault);
}

std::string SweepRecord::Report() const {
  std::string report;
  int tapped = 0;
  int unreached = 0;
  std::set<std::string> tappedAnywhere;
  for (const auto& [screen, controls] : screens_) tappedAnywhere.insert(controls.Tapped.begin(), controls.Tapped.end());
  for (const auto& [screen, controls] : screens_) {
    std::vector<std::string> tappedNames;
    std::vector<std::string> hidden;
    std::vector<std::string> outOfReach;
    for (const std::string& path : controls.Tapped) tappedNames.push_back(ShortName(path));
    for (const std::string& path : controls.Seen) {
      // A control of the menu over a page is its own screen's.
      if (tappedAnywhere.contains(path)) continue;
      (controls.Enabled.contains(path) ? outOfReach : hidden).push_back(ShortName(path));
    }
    tapped += Count(controls.Tapped);
    unreached += Count(hidden) + Count(outOfReach);
    report += fmt::format("SCREEN {}: {} tapped: {}\n", screen, tappedNames.size(), fmt::join(tappedNames, ", "));
    if (!hidden.empty())
      report += fmt::format("  {} that no state reached, hidden in each: {}\n", hidden.size(), fmt::join(hidden, ", "));
    if (!outOfReach.empty()) {
      report += fmt::format("  {} that no state reached, shown but disabled or covered: {}\n", outOfReach.size(),
                            fmt::join(outOfReach, ", "));
    }
  }
  report += fmt::format("SWEPT {} screens in {} states: {} taps on {} controls, {} controls never reached, {} faults\n",
                        screens_.size(), states_, taps_, tapped, unreached, faults_.size());
  return report;
}

void ControlWalker::Walk() {
  record_.CountState();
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
      driver_.RunFile(JourneyPath("parts/settle-in-lobby.drive"));
    }
    Reach_();
    Settle_(Take_(), {});
    NoteEveryControl_();
    CheckShown_(nullptr, "(as reached)");
    Shot_("reached");
    controls = Controls_();
  } catch (const DriverError& error) {
    fmt::print("{}", DescribeScreen());
    return record_.Fault(screen_, "(reaching it)", error.what());
  }
  if (controls.empty()) fmt::print("  no control to tap\n");
  try {
    TapEach_(controls);
  } catch (const DriverError& error) {
    record_.Fault(screen_, "(coming back)", error.what());
  }
}

void ControlWalker::Reach_() {
  // What the lobby shows by itself after a start, such as the performance of an award still to be seen.
  for (int attempt = 0; attempt < kMostWaysOut && !AimAt("lobby/battle").Point; ++attempt) {
    if (!TakeAWayOut_({})) break;
  }
  driver_.Run(screen_.Reach, ScriptName_("reach"));
  driver_.Wait(kSettling);
}

void ControlWalker::TapEach_(const std::vector<Key>& controls) {
  for (std::size_t index = 0; index < controls.size(); ++index) {
    const Key& control = controls[index];
    try {
      TapOne_(control);
      if (index + 1 < controls.size()) Return_(controls, std::span(controls).subspan(index + 1));
    } catch (const GameKilled&) {
      throw;
    } catch (const DriverError& error) {
      record_.Fault(screen_, ShortName(control), error.what());
      // Whatever the fault left on the screen, the next control is tapped on the screen as reached.
      ReachAgain_();
    }
  }
}

void ControlWalker::TapOne_(const Key& control) {
  const std::string name = ShortName(control);
  const Snapshot first = Take_();
  driver_.Wait(kStillness);
  const Snapshot before = Take_();
  std::set<Key> restless;
  for (const auto& [key, shown] : before.Shown) {
    const auto earlier = first.Shown.find(key);
    if (earlier == first.Shown.end() || earlier->second != shown) restless.insert(key);
  }
  for (const auto& [key, shown] : first.Shown) {
    if (!before.Shown.contains(key)) restless.insert(key);
  }

  const std::optional<Vec2> point = Bring_(control);
  if (!point) {
    fmt::print("  {}: no longer there to tap\n", name);
    return;
  }
  driver_.PressAt(*point);
  record_.Tapped(screen_.Screen, control.Path);
  // What a tap plays may be over before the panels that it asks for have settled.
  driver_.Wait(kSettling / 4);
  const Snapshot soon = Take_();
  driver_.Wait(kSettling * 3 / 4);
  Snapshot after = Take_();
  if (IsAnimating() || !IsSameBut_(soon, after, WithLooping(restless))) after = Settle_(std::move(after), restless);

  std::vector<std::string> changes;
  for (const auto& [key, shown] : after.Shown) {
    const auto earlier = before.Shown.find(key);
    if (!restless.contains(key) && (earlier == before.Shown.end() || earlier->second != shown))
      changes.push_back(ShortName(key.Path));
  }
  for (const auto& [key, shown] : before.Shown) {
    if (!restless.contains(key) && !after.Shown.contains(key)) changes.push_back("-" + ShortName(key.Path));
  }
  std::vector<std::string> calls;
  const auto& paths = driver_.Service<LockstepServer>().RequestedPaths();
  for (std::size_t call = before.Calls; call < after.Calls && call < paths.size(); ++call) calls.push_back(paths[call]);
  const bool hasMoved = std::ranges::any_of(soon.Shown, [&](const auto& shown) {
    const auto earlier = before.Shown.find(shown.first);
    return !restless.contains(shown.first) && (earlier == before.Shown.end() || earlier->second != shown.second);
  });
  const bool happened = !changes.empty() || hasMoved || !calls.empty() || after.Urls != before.Urls ||
                        after.Clipboard != before.Clipboard || after.Focus != before.Focus;
  const std::vector<std::string> opened = CheckShown_(&before, name);
  fmt::print("  {}: {} changed{}{}{}{}\n", name, changes.size(), opened.empty() ? "" : ", opened ",
             fmt::join(opened, " "), calls.empty() ? "" : ", sent ", fmt::join(calls, " "));
  if (!happened && !IsNamed(control, screen_.Inert)) record_.Fault(screen_, name, "a tap on it does nothing");
  Shot_(name);
}

std::vector<std::string> ControlWalker::CheckShown_(const Snapshot* before, const std::string& control) {
  std::vector<std::string> opened;
  const auto keys = KeysOfActive();
  std::set<const Object*> fresh;
  for (Object* object : ActiveObjects()) {
    if (before && IsShown(*object) && !before->Shown.contains(keys.at(object))) fresh.insert(object);
  }
  for (const Object* object : fresh) {
    // The outermost of what the tap brought: a panel that opened.
    if (fresh.contains(object->Parent()) || !IsPanel(*object)) continue;
    opened.push_back(object->Name());
    if (ContentOf(*object, fresh) == 0)
      record_.Fault(screen_, control, object->Path() + " opened with nothing but its title and close button");
  }
  for (Object* object : ActiveObjects()) {
    const auto* scroll = object->Get<ScrollView>();
    if (!scroll || !scroll->IsRunning() || !object->Parent() || !IsShown(*object->Parent())) continue;
    // Its rows: not the views that a list keeps aside, far from its content, to measure or reuse.
    const Rect content = scroll->Content().Rect().WorldRect();
    std::vector<const Object*> rows;
    for (const Object* row : scroll->Content().Children()) {
      const Rect box = row->Rect().WorldRect();
      const bool isAside = box.max.x < content.min.x || box.min.x > content.max.x || box.max.y < content.min.y ||
                           box.min.y > content.max.y;
      if (row->IsActive() && !isAside) rows.push_back(row);
    }
    const auto active = std::ssize(rows);
    if (active > 0 && std::ranges::none_of(rows, [](const Object* row) { return ShowsAnything(*row); }))
      record_.Fault(screen_, control, fmt::format("{} holds {} rows and shows none", object->Path(), active));
  }
  return opened;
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

bool ControlWalker::TakeAWayOut_(const std::set<Key>& own) {
  std::optional<Vec2> way;
  std::size_t rank = std::size(kWaysOut) + std::size(kLastWaysOut) + 1;
  const auto keys = KeysOfActive();
  for (const Tappable& each : FindTappables()) {
    if (own.contains(keys.at(each.Widget))) continue;
    const std::string& name = each.Widget->Name();
    for (std::size_t index = 0; index < rank; ++index) {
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
    const bool isStill = !IsAnimating() && IsSameBut_(latest, now, WithLooping(restless));
    latest = std::move(now);
    if (isStill) return latest;
  }
  fmt::print("  still moving after {} s\n", kLongestAnimation);
  return latest;
}

bool ControlWalker::IsSameBut_(const Snapshot& one, const Snapshot& other, const std::set<Key>& restless) {
  const auto settled = [&](const Snapshot& snapshot) {
    std::map<Key, std::string> shown;
    for (const auto& [key, traits] : snapshot.Shown) {
      if (!restless.contains(key)) shown.emplace(key, traits);
    }
    return shown;
  };
  return settled(one) == settled(other);
}

void ControlWalker::ReachAgain_() {
  driver_.Restart();
  driver_.RunFile(JourneyPath("parts/settle-in-lobby.drive"));
  Reach_();
}

std::string ControlWalker::WhyNotBack_(const std::vector<Key>& screenControls, bool allOfThem) const {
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

std::string ControlWalker::CoveredInScope_(const std::vector<Key>& controls) const {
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
  const std::string inner = "/" + path + "/";
  return std::ranges::any_of(SplitNonEmpty(screen_.Scope, ' '), [&](std::string_view name) {
    return inner.find("/" + std::string(name) + "/") != std::string::npos;
  });
}

std::vector<ControlWalker::Key> ControlWalker::Controls_() const {
  std::vector<Key> controls;
  const auto keys = KeysOfActive();
  std::set<const Object*> reachable;
  for (const Tappable& each : FindTappables()) reachable.insert(each.Widget);
  for (Object* object : ActiveObjects()) {
    // A backdrop or a scrim that stops presses, or the area that closes a tip, is no control of the screen; nor is
    // what only stops presses, such as a panel's frame.
    const bool isControl = object->Get<Button>() || object->Get<TextField>();
    if (!isControl || PressTarget(object) != object || !IsEnabled(*object) || !IsInSight(*object)) continue;
    // In reach, or scrolled away; not what something lies over.
    if (IsShown(*object) && !reachable.contains(object)) continue;
    const Key& key = keys.at(object);
    if (IsInScope_(key.Path) && key.Nth < kMostAlike && !IsGround(*object)) controls.push_back(key);
  }
  // What closes the screen goes last but for what changes it for good.
  std::ranges::stable_partition(controls, [](const Key& key) {
    const std::string_view name = std::string_view(key.Path).substr(key.Path.rfind('/') + 1);
    return name != "toggle" && std::ranges::find(kWaysOut, name) == std::end(kWaysOut);
  });
  std::ranges::stable_partition(controls, [this](const Key& key) { return !IsNamed(key, screen_.Last); });
  return controls;
}

std::optional<Vec2> ControlWalker::Bring_(const Key& control) {
  const auto find = [&]() -> Object* {
    for (const auto& [object, key] : KeysOfActive()) {
      if (key == control) return const_cast<Object*>(object);
    }
    return nullptr;
  };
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
    if ((object.Get<Button>() || object.Get<TextField>()) && !isGround && IsInScope_(object.Path())) {
      record_.Saw(screen_.Screen, object.Path());
      if (IsInSight(object) && IsEnabled(object)) record_.SawEnabled(screen_.Screen, object.Path());
    }
    for (Object* child : object.Children()) recurse(*child, recurse);
  };
  for (Object* root : World::Current().Roots()) note(*root, note);
}

ControlWalker::Snapshot ControlWalker::Take_() const {
  Snapshot snapshot;
  for (const auto& [object, key] : KeysOfActive()) {
    if (IsShown(*object)) snapshot.Shown[key] = Traits(*object);
  }
  snapshot.Calls = driver_.Service<LockstepServer>().RequestedPaths().size();
  snapshot.Urls = Device().OpenedUrls.size();
  snapshot.Clipboard = Device().Clipboard;
  snapshot.Focus = Input::Current().Focus();
  return snapshot;
}

// Named as if it lay among the journeys, so that it can include their parts.
std::string ControlWalker::ScriptName_(std::string_view part) const {
  return JourneyPath(fmt::format("{}.{}.{}", Slug(screen_.Screen), Slug(screen_.State), part));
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

}  // namespace zandrel
