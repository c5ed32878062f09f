// The steps that every script may use; docs/testing.md describes them.
#include <fmt/format.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <utility>

#include "app/model/invitation_checker.h"
#include "driver/driver.h"
#include "driver/screen.h"
#include "engine/app/app.h"
#include "engine/assets/templates.h"
#include "engine/audio/mixer.h"
#include "engine/base/checked.h"
#include "engine/base/draft_file.h"
#include "engine/base/paths.h"
#include "engine/base/plain_file.h"
#include "engine/input/hit_test.h"
#include "engine/scene/canvas.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"
#include "framework/files/files.h"
#include "framework/inject/composition_root.h"
#include "framework/localization/localization.h"

namespace zandrel {
namespace {

constexpr double kHoldSeconds = 1;
constexpr double kSwipeSeconds = 0.2;
constexpr float kSwipeDistance = 400;
constexpr double kDragSeconds = 0.4;
constexpr double kDragRestSeconds = 0.25;
// An expectation is about now, give or take the frames that an answer or a load takes.
constexpr double kExpectationGrace = 0.5;
// Long enough for a panel to pop in.
constexpr double kShotSettling = 0.5;

double NumberOr(StepArguments& arguments, double fallback) {
  return arguments.NextIsNumber() ? arguments.Number() : fallback;
}

Vec2 CentreOf(const Object& widget) { return VisibleRect(widget).value_or(widget.Rect().WorldRect()).Center(); }

// Two numbers, as in a picture, or the middle of a widget.
Vec2 ReadPlace(Driver& driver, StepArguments& arguments) {
  if (!arguments.NextIsNumber()) return CentreOf(driver.WaitFor(arguments.Target()));
  const auto x = static_cast<float>(arguments.Number());
  return FromPicture({x, static_cast<float>(arguments.Number())});
}

std::optional<Vec2> ReadDirection(StepArguments& arguments) {
  constexpr std::pair<std::string_view, Vec2> kDirections[] = {
      {"left", {-1, 0}}, {"right", {1, 0}}, {"up", {0, 1}}, {"down", {0, -1}}};
  for (const auto& [name, direction] : kDirections) {
    if (arguments.Accept(name)) return direction;
  }
  return std::nullopt;
}

void Press(Driver& driver, StepArguments& arguments, double usualSeconds) {
  if (arguments.Accept("at")) {
    const Vec2 place = ReadPlace(driver, arguments);
    driver.PressAt(place, NumberOr(arguments, usualSeconds));
  } else {
    const std::string target = arguments.Target();
    driver.Hold(target, NumberOr(arguments, usualSeconds));
  }
}

void Swipe(Driver& driver, StepArguments& arguments) {
  std::optional<Vec2> direction = ReadDirection(arguments);
  const Vec2 from = direction ? Vec2{} : ReadPlace(driver, arguments);
  if (!direction) direction = ReadDirection(arguments);
  if (direction) {
    const auto distance = static_cast<float>(NumberOr(arguments, kSwipeDistance));
    driver.Swipe(from, from + *direction * distance, NumberOr(arguments, kSwipeSeconds));
    return;
  }
  if (!arguments.Accept("to")) throw DriverError("expected left, right, up, down or to");
  const Vec2 to = ReadPlace(driver, arguments);
  driver.Swipe(from, to, NumberOr(arguments, kDragSeconds), kDragRestSeconds);
}

// Drags the widget's scroll view until the widget is in its middle, or as near as the content allows. A page that
// rebuilds its rows meanwhile, as after a refresh, is looked through again for the widget.
void Reveal(Driver& driver, StepArguments& arguments) {
  constexpr float kReach = 0.4f;  // Of the viewport, in one drag.
  constexpr float kNearEnough = 30;
  constexpr int kMostDrags = 40;
  const std::string target = arguments.Target();
  Handle<Object> widget;
  Handle<ScrollView> scroll;
  const auto find = [&] {
    if (widget && scroll) return;
    if (!driver.WaitUntil([&] { return !FindWidgets(target, Sight::AlsoScrolledAway).empty(); }))
      throw DriverError("there is no " + target);
    widget = FindWidgets(target, Sight::AlsoScrolledAway).front();
    scroll = widget->GetInParents<ScrollView>();
    if (!scroll) throw DriverError(widget->Path() + " is in no scroll view");
  };
  bool hasMoved = true;
  for (int drags = 0; hasMoved && drags < kMostDrags; ++drags) {
    find();
    const Rect viewport = scroll->GetObject().Rect().WorldRect();
    const Vec2 wanted = viewport.Center() - widget->Rect().WorldRect().Center();
    const Vec2 reach = viewport.Size() * kReach;
    const Vec2 way = {scroll->IsHorizontal() ? std::clamp(wanted.x, -reach.x, reach.x) : 0,
                      scroll->IsVertical() ? std::clamp(wanted.y, -reach.y, reach.y) : 0};
    if (way.Length() < kNearEnough) break;
    const Vec2 before = scroll->Offset();
    driver.Swipe(viewport.Center(), viewport.Center() + way, kSwipeSeconds, kDragRestSeconds);
    driver.WaitUntil([&] { return !scroll || !scroll->IsMoving(); });
    // A rebuilt page starts again from where it now stands.
    hasMoved = !widget || !scroll || (scroll->Offset() - before).Length() >= 1;
  }
  find();
  if (!VisibleRect(*widget)) throw DriverError(widget->Path() + " cannot be scrolled into view");
}

void PressKey(Driver& driver, StepArguments& arguments) {
  constexpr std::pair<std::string_view, Key> kKeys[] = {
      {"enter", Key::Enter}, {"escape", Key::Escape}, {"backspace", Key::Backspace}, {"delete", Key::Delete},
      {"left", Key::Left},   {"right", Key::Right},   {"home", Key::Home},           {"end", Key::End}};
  constexpr std::pair<std::string_view, Key> kShortcuts[] = {
      {"select-all", Key::A}, {"copy", Key::C}, {"cut", Key::X}, {"paste", Key::V}};
  for (const auto& [name, key] : kKeys) {
    if (arguments.Accept(name)) return driver.PressKey(key);
  }
  for (const auto& [name, key] : kShortcuts) {
    if (arguments.Accept(name)) return driver.PressKey(key, true);
  }
  throw DriverError("unknown key");
}

void Wait(Driver& driver, StepArguments& arguments) {
  if (arguments.NextIsNumber()) return driver.Wait(arguments.Number());
  const bool isForGone = arguments.Accept("no");
  const std::string target = arguments.Target();
  const double seconds = NumberOr(arguments, Driver::kPatience);
  if (isForGone) return driver.WaitUntilGone(target, seconds);
  driver.WaitFor(target, seconds);
}

// What is wrong with the widgets that a target names, or nothing.
using Complaint = std::function<std::string(const std::vector<Object*>&)>;

Complaint ReadExpectation(StepArguments& arguments) {
  const auto anyIs = [](std::string complaint, auto holds) -> Complaint {
    return [=](const std::vector<Object*>& widgets) { return std::ranges::any_of(widgets, holds) ? "" : complaint; };
  };
  if (arguments.AtEnd()) return anyIs("", [](const Object*) { return true; });
  if (arguments.Accept("enabled")) return anyIs("is disabled", [](const Object* widget) { return IsEnabled(*widget); });
  if (arguments.Accept("disabled"))
    return anyIs("is enabled", [](const Object* widget) { return !IsEnabled(*widget); });
  for (const bool isOn : {true, false}) {
    if (!arguments.Accept(isOn ? "on" : "off")) continue;
    return anyIs("is no toggle in that state", [isOn](const Object* widget) {
      const auto* toggle = widget->GetInChildren<Toggle>();
      return toggle && toggle->IsOn() == isOn;
    });
  }
  if (arguments.Accept("count")) {
    return [count = arguments.Int()](const std::vector<Object*>& widgets) {
      return Count(widgets) == count ? "" : fmt::format("is there {} times", widgets.size());
    };
  }
  // Texts in quotes and `@Key`s, the texts of those keys in the language being played, read one after another.
  std::string pattern;
  while (!arguments.AtEnd()) {
    const bool isKey = StepArguments(arguments).Target().starts_with('@');
    const std::string text = arguments.Text();
    pattern += isKey ? PatternOfKey(text.substr(1)) : text;
  }
  return [pattern](const std::vector<Object*>& widgets) {
    const auto reads = [&](const Object* widget) { return MatchesPattern(TextOf(*widget), pattern); };
    return std::ranges::any_of(widgets, reads) ? "" : fmt::format("reads {:?}", TextOf(*widgets.front()));
  };
}

void Expect(Driver& driver, StepArguments& arguments) {
  if (arguments.Accept("no")) return driver.WaitUntilGone(arguments.Target(), kExpectationGrace);
  const std::string target = arguments.Target();
  const Complaint complain = ReadExpectation(arguments);
  std::string complaint;
  const auto holds = [&] {
    const std::vector<Object*> widgets = FindWidgets(target);
    complaint = widgets.empty() ? "is not on the screen" : complain(widgets);
    return complaint.empty();
  };
  if (!driver.WaitUntil(holds, kExpectationGrace)) throw DriverError(target + " " + complaint);
}

// phone utc expect ...: a read of what the game rightly shows in the phone's zone, as a chat's day row, written as
// it reads with the phone at UTC. With the phone elsewhere from the start (--zone) it is left out, and must then read
// otherwise: a mark on a line that the phone's zone doesn't change would only hide what that line holds.
void ExpectAtUtc(Driver& driver, StepArguments& arguments) {
  if (!arguments.Accept("expect")) throw DriverError("phone utc marks an expect, a read of what is shown");
  if (driver.Options().ZoneHours == 0) return Expect(driver, arguments);
  const bool isGone = arguments.Accept("no");
  const std::string target = arguments.Target();
  const Complaint complain = isGone ? Complaint() : ReadExpectation(arguments);
  const auto holds = [&] {
    const std::vector<Object*> widgets = FindWidgets(target);
    return isGone ? widgets.empty() : !widgets.empty() && complain(widgets).empty();
  };
  // Read in this frame, as the read at UTC takes none where it holds at once: the run's frames stay those of that run.
  const bool isAlike = holds();
  // What it reads shows the phone's zone, from now on: a shot holds the rest to the run at UTC.
  driver.MarkShownInPhonesZone(target);
  if (isAlike)
    throw DriverError(
        fmt::format("{} reads with the phone {:+g} h from UTC as with it at UTC: the phone's zone doesn't "
                    "change it, so it is read in every zone, unmarked",
                    target, driver.Options().ZoneHours));
}

void ExpectLog(Driver& driver, StepArguments& arguments) {
  const std::string part = arguments.Text();
  if (!driver.WaitUntil([&] { return driver.HasLogged(part); }, kExpectationGrace))
    throw DriverError("nothing like that was logged");
}

// expect heard music "music/Lobby" at 0.5 [muted]: what the source was last asked to play, device or none: its clip,
// and the volume that it started at, where given, muted or not.
void ExpectHeard(Driver& driver, StepArguments& arguments) {
  const std::string source = arguments.Text();
  const std::string clip = arguments.Text();
  const std::optional<double> volume = arguments.Accept("at") ? std::optional(arguments.Number()) : std::nullopt;
  const bool isMuted = arguments.Accept("muted");
  constexpr double kRounding = 0.05;
  const auto isHeard = [&](float played, bool muted) {
    return (!volume || std::abs(played - *volume) < kRounding) && muted == isMuted;
  };
  std::string heard = "nothing";
  const auto holds = [&] {
    const std::deque<PlayedSound>& played = World::Current().Service<Mixer>().Played();
    const auto last =
        std::find_if(played.rbegin(), played.rend(), [&](const PlayedSound& sound) { return sound.Source == source; });
    if (last == played.rend()) return false;
    heard = fmt::format("\"{}\"{} at {:.2f}{}", last->Clip, last->Entry.empty() ? "" : " of " + last->Entry,
                        last->Volume, last->IsMuted ? ", muted" : "");
    return MatchesPattern(last->Clip, clip) && isHeard(last->Volume, last->IsMuted);
  };
  if (!driver.WaitUntil(holds, kExpectationGrace)) throw DriverError("the " + source + " played " + heard);
}

// expect quit: the game has ended itself, as a confirm that closes it does.
void ExpectQuit(Driver& driver, StepArguments&) {
  if (!driver.WaitUntil([] { return App::Current().IsQuitting(); }, kExpectationGrace))
    throw DriverError("the game goes on");
}

void Shot(Driver& driver, StepArguments& arguments) {
  const std::string name = arguments.Text();
  if (!arguments.Accept("now")) driver.Wait(kShotSettling);
  fmt::print("{}\n", driver.Shot(name));
}

void PrintTree(Driver& driver, StepArguments& arguments) {
  driver.Frame();
  fmt::print("{}", DescribeScreen(arguments.AtEnd() ? nullptr : &driver.WaitFor(arguments.Target())));
}

// A template by itself, with the game's texts but without its presenter.
void Preview(Driver& driver, StepArguments& arguments) {
  driver.LoadScene([key = arguments.Text()] {
    constexpr SceneInjectModule kModules[] = {[](Kernel& kernel) { kernel.Bind<LocalizationTextDefineModel>(); }};
    LoadSceneModules(kModules).Get<LocalizationTextDefineModel>().LoadLocalization();
    Object& canvas = Object::Create("preview");
    canvas.Add<Canvas>();
    InstantiateXml(R"(<Box name="ground" color="#1a1f4a"/>)", &canvas);
    Instantiate(key, &canvas).SetActive(true);
  });
}

void Repeat(Driver& driver, StepArguments& arguments) {
  const int times = arguments.Int();
  const std::string step = arguments.Rest();
  for (int i = 0; i < times; ++i) driver.RunStep(step);
}

void If(Driver& driver, StepArguments& arguments) {
  const bool isShown = !FindWidgets(arguments.Target()).empty();
  const std::string step = arguments.Rest();
  if (isShown) driver.RunStep(step);
}

void Until(Driver& driver, StepArguments& arguments) {
  constexpr int kMostRounds = 200;
  const std::string target = arguments.Target();
  const std::string step = arguments.Rest();
  for (int round = 0; !driver.WaitUntil([&] { return !FindWidgets(target).empty(); }, kExpectationGrace); ++round) {
    if (round == kMostRounds) throw DriverError(target + " never appeared");
    driver.RunStep(step);
  }
}

// The files whose reads fail as a failing disk's do.
std::set<std::string>& FailingFiles() {
  static std::set<std::string> files;
  return files;
}

// The folders that folder readonly made so, until folder writable.
std::set<std::string>& ReadonlyFolders() {
  static std::set<std::string> folders;
  return folders;
}

// file folder NAME: a folder, holding a file, stands in the place of the player's file NAME. file damage NAME: a line
// that the game never wrote comes before the file's own. file unreadable NAME: nobody may read or write the file, not
// even root. file failing NAME: it opens, but a read fails midway through it, as at a bad sector. file readable NAME:
// its owner may read it again, and its reads go through. file others NAME: it is another user's (nobody's), as after a
// start with other rights, and any user may read it; made where it is missing. file own NAME: it is the game's user's
// again.
void DamageFile(Driver&, StepArguments& arguments) {
  const std::string how = arguments.Text();
  const std::string path = AccountDataPath(arguments.Text());
  const auto failReads = [](bool isFailing, const std::string& file) {
    if (isFailing) {
      FailingFiles().insert(file);
    } else {
      FailingFiles().erase(file);
    }
    // A copy: pictures are read on a thread of their own.
    PlainFileReader::FailReadsWhere([files = FailingFiles()](const std::string& read) { return files.contains(read); });
  };
  if (how == "folder") {
    DeleteFileIfExist(path);
    WriteWholeFile(path + "/kept", "kept");
  } else if (how == "damage") {
    WriteWholeFile(path, "damaged\n" + (FileExists(path) ? ReadWholeFile(path) : ""));
  } else if (how == "failing") {
    if (!FileExists(path)) WriteWholeFile(path, "kept");
    failReads(true, path);
  } else if (how == "unreadable" || how == "readable") {
    const bool isReadable = how == "readable";
    if (isReadable) failReads(false, path);
    if (!isReadable && !FileExists(path)) WriteWholeFile(path, "kept");
    SetRightToReadAnyFile(false);
    if (chmod(path.c_str(), isReadable ? S_IRUSR | S_IWUSR : 0) != 0) throw DriverError(path + " keeps its rights");
  } else if (how == "others" || how == "own") {
    if (!FileExists(path)) WriteWholeFile(path, "kept");
    const bool isOthers = how == "others";
    constexpr uid_t kNobody = 65534;
    if (chown(path.c_str(), isOthers ? kNobody : geteuid(), isOthers ? kNobody : getegid()) != 0 ||
        chmod(path.c_str(), isOthers ? 0644 : 0600) != 0)
      throw DriverError(path + " keeps its owner");
  } else {
    throw DriverError("a file is made a folder, damaged, unreadable, failing, readable, others or own, not " + how);
  }
}

// folder readonly [NAME]: the player's folder, or its folder NAME, may be read but not written (the driver gives up
// root's right over any file first). folder file: a plain file stands in its place, and the folder is kept beside it.
// folder full, folder readonly-disk: each file that the game writes whole fails as on a disk that is full, or that may
// only be read. folder failing-moves: each move of a damaged file aside fails as on a disk that answers it EIO. folder
// aside: the whole data folder is moved aside while the game runs, as a player may move it. folder
// replaced: it is moved aside, copied back to its name and the aside removed, as a move to another file system and back
// does, so that the folder that the game holds is removed. folder records-aside, folder records-removed: the player's
// folder is moved aside in the data folder, or removed, as rm -rf removes it, a copy kept beside. folder writable: the
// folder is back in its place, and may be written, as is each folder made readonly; the data folder or the player's
// folder moved aside, or the player's folder removed, comes back, unless the game made another in its place.
// The driver reaches the player's folder by its name, not as the game reaches the folder that it holds.
void ChangeFolder(Driver&, StepArguments& arguments) {
  namespace fs = std::filesystem;
  const std::string how = arguments.Text();
  const std::string folder = AccountDataFolder();
  const std::string kept = folder + ".kept";
  const std::string data = DataFolder();
  const std::string aside = data + ".aside";
  const std::string recordsAside = folder + ".aside";
  const auto putBack = [](const std::string& from, const std::string& to) {
    if (fs::is_directory(from) && fs::is_directory(to))
      throw DriverError("a folder was made in the place of " + to + ", moved aside or removed");
    std::error_code error;
    fs::remove(to, error);
    if (std::rename(from.c_str(), to.c_str()) != 0) throw DriverError(to + " can't be put back");
  };
  if (how == "records-aside") {
    if (std::rename(folder.c_str(), recordsAside.c_str()) != 0) throw DriverError(folder + " can't be moved aside");
  } else if (how == "records-removed") {
    // The copy of a folder removed before, which the game has made again since, gives way.
    std::error_code error;
    fs::remove_all(kept, error);
    if (!error) fs::copy(folder, kept, fs::copy_options::recursive, error);
    if (!error) fs::remove_all(folder, error);
    if (error) throw DriverError(folder + " can't be removed: " + error.message());
  } else if (how == "aside" || how == "replaced") {
    if (std::rename(data.c_str(), aside.c_str()) != 0) throw DriverError(data + " can't be moved aside");
    if (how == "replaced") {
      std::error_code error;
      std::filesystem::copy(aside, data, std::filesystem::copy_options::recursive, error);
      if (!error) std::filesystem::remove_all(aside, error);
      if (error) throw DriverError(data + " can't be copied back: " + error.message());
    }
  } else if (how == "readonly") {
    const std::string readonly = arguments.AtEnd() ? folder : AccountDataPath(arguments.Text());
    SetRightToReadAnyFile(false);
    if (chmod(readonly.c_str(), 0555) != 0) throw DriverError(readonly + " keeps its rights");
    ReadonlyFolders().insert(readonly);
  } else if (how == "file") {
    if (std::rename(folder.c_str(), kept.c_str()) != 0) throw DriverError(folder + " can't be moved");
    if (!(std::ofstream(folder) << "not a folder\n")) throw DriverError(folder + " can't be written");
  } else if (how == "full" || how == "readonly-disk") {
    FailDraftsWith(how == "full" ? ENOSPC : EROFS);
  } else if (how == "failing-moves") {
    FailMovesAsideWith(EIO);
  } else if (how == "writable") {
    FailDraftsWith(0);
    FailMovesAsideWith(0);
    if (std::filesystem::is_directory(aside)) {
      if (std::filesystem::exists(data))
        throw DriverError("a folder was made in the place of " + data + ", moved aside");
      if (std::rename(aside.c_str(), data.c_str()) != 0) throw DriverError(data + " can't be put back");
    }
    for (const std::string& away : {kept, recordsAside}) {
      if (fs::exists(fs::symlink_status(away))) putBack(away, folder);
    }
    if (chmod(folder.c_str(), 0755) != 0) throw DriverError(folder + " can't be made writable");
    for (const std::string& readonly : std::exchange(ReadonlyFolders(), {})) {
      if (chmod(readonly.c_str(), 0755) != 0) throw DriverError(readonly + " can't be made writable");
    }
  } else {
    throw DriverError(
        "a folder is moved aside, replaced, records-aside, records-removed, made readonly, a file, full, "
        "readonly-disk, failing-moves or writable, not " +
        how);
  }
}

constexpr std::pair<std::string_view, StepFunction> kSteps[] = {
    {"tap", [](Driver& driver, StepArguments& arguments) { Press(driver, arguments, 0); }},
    {"hold", [](Driver& driver, StepArguments& arguments) { Press(driver, arguments, kHoldSeconds); }},
    {"swipe", Swipe},
    {"reveal", Reveal},
    {"type", [](Driver& driver, StepArguments& arguments) { driver.Type(arguments.Text()); }},
    {"key", PressKey},
    {"wait", Wait},
    {"expect", Expect},
    {"expect log", ExpectLog},
    {"expect heard", ExpectHeard},
    {"expect quit", ExpectQuit},
    {"phone utc", ExpectAtUtc},
    {"allow", [](Driver& driver, StepArguments& arguments) { driver.AllowError(arguments.Text()); }},
    {"shot", Shot},
    {"tree", PrintTree},
    {"restart", [](Driver& driver, StepArguments&) { driver.Restart(); }},
    {"minimise", [](Driver&, StepArguments&) { App::Current().SetPaused(true); }},
    {"restore", [](Driver&, StepArguments&) { App::Current().SetPaused(false); }},
    // A link that opens the game while it runs, as the phone hands it over.
    {"link",
     [](Driver&, StepArguments& arguments) { InvitationChecker::Instance().OnDeepLinkActivated(arguments.Text()); }},
    {"file", DamageFile},
    {"folder", ChangeFolder},
    {"include", [](Driver& driver, StepArguments& arguments) { driver.RunFile(arguments.Text()); }},
    {"scene", [](Driver& driver, StepArguments& arguments) { driver.LoadScene(std::string_view(arguments.Text())); }},
    {"preview", Preview},
    {"repeat", Repeat},
    {"if", If},
    {"until", Until},
};

[[maybe_unused]] const bool kAreRegistered =
    std::ranges::all_of(kSteps, [](const auto& step) { return RegisterDriverStep(step.first, step.second); });

}  // namespace

void SetRightToReadAnyFile(bool isKept) {
  __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3, .pid = 0};
  std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> rights{};
  if (syscall(SYS_capget, &header, rights.data()) != 0) throw DriverError("the game's rights can't be read");
  for (const int right : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH}) {
    auto& set = rights[CAP_TO_INDEX(right)];
    set.effective = isKept ? set.effective | (set.permitted & CAP_TO_MASK(right)) : set.effective & ~CAP_TO_MASK(right);
  }
  if (syscall(SYS_capset, &header, rights.data()) != 0) throw DriverError("the game's rights can't be changed");
}

}  // namespace zandrel
