// How long a player waits, and how much memory a battle takes. Each figure is the whole life of a real process, its
// exit included, so it errs on the long side. The local server runs here, in a thread.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bench/outcome.h"
#include "bench/returning_player.h"
#include "engine/base/data_folder.h"
#include "engine/base/draft_file.h"
#include "engine/base/folder_walk.h"
#include "engine/base/paths.h"
#include "engine/render/bitmap.h"
#include "framework/files/encryption.h"
#include "framework/files/files.h"

namespace zandrel {
namespace {

constexpr double kFirstFrameBudgetSeconds = 0.3;
constexpr double kMostResidentMegabytes = 150;
constexpr double kStoresFirstVisitBudgetSeconds = 1;
constexpr double kLobbyWithLargeFilesBudgetSeconds = 2;
// Beside the game's own files in LobbyPastManyForeignFiles.
constexpr int kForeignFiles = 100000;
constexpr int kNamedForeignFiles = 3750;
constexpr int kLargeForeignFiles = 1000;
constexpr off_t kLargeForeignFileBytes = off_t{1} << 30;  // Holes, which read as zeros at no cost to the disk.
// Beside them in LobbyPastManyEmptyFolders.
constexpr int kEmptyFolders = 100000;

// The budget holds for the time on the wall; the time on the processor is reported beside it, since on a busy machine
// the other programs take much of the wait.
template <class RunOnce>
void Measure(benchmark::State& state, double budgetSeconds, RunOnce run) {
  double totalSeconds = 0;
  double totalOnProcessor = 0;
  for (auto _ : state) {
    const ProcessCost cost = run();
    state.SetIterationTime(cost.Seconds);
    totalSeconds += cost.Seconds;
    totalOnProcessor += cost.ProcessorSeconds;
  }
  const double mean = totalSeconds / static_cast<double>(state.iterations());
  const double meanOnProcessor = totalOnProcessor / static_cast<double>(state.iterations());
  state.counters["processor_s"] = meanOnProcessor;
  if (mean > budgetSeconds) OverBudget(state, "the mean", mean, budgetSeconds, "s");
}

// The second frame is the first with a picture, which the processor draws here.
void FirstFrame(benchmark::State& state) {
  const ReturningPlayer player;
  Measure(state, kFirstFrameBudgetSeconds, [&] { return player.Run("zandrel", {"--headless", "2"}); });
}
ZANDREL_BENCHMARK(FirstFrame)->UseManualTime()->Iterations(FullOrShort(5, 1))->Unit(benchmark::kMillisecond);

// How a driver's frames waited for their next beat: with a call out, or with nothing else to wait for; and what its
// process spent on the processor from the script's last press to its last frame.
struct FramePace {
  double WaitingForCalls = 0;
  double WaitingForTheBeat = 0;
  double ProcessorFromTheLastPress = 0;
};

FramePace ReadFramePace(const std::string& path) {
  FramePace pace;
  std::ifstream file(path);
  for (std::string name; file >> name;) {
    double value = 0;
    file >> value;
    if (name == "waiting_for_calls_s") pace.WaitingForCalls = value;
    if (name == "waiting_for_the_beat_s") pace.WaitingForTheBeat = value;
    if (name == "processor_from_the_last_press_s") pace.ProcessorFromTheLastPress = value;
  }
  return pace;
}

// The driver's script that waits for the lobby to settle, then for `after`; answers its path.
std::string LobbyScript(std::string_view after = "") {
  const std::string script = DataFolder() + "/lobby.drive";
  std::ofstream(script) << "wait lobby_hero\nwait no loading_page\n" << after;
  return script;
}

// At 60 frames a second of real time, without drawing. The budget is what the lobby can't do without: the work on the
// processor, the frames' own beat (the features advance once a frame, so a step begun in one is seen in the next),
// and twice the time that the same calls take when replayed one after another with no game around them. It is
// reported beside the time that the frames waited with a call out.
void ReturningPlayersLobby(benchmark::State& state) {
  const ReturningPlayer player;
  const std::string script = LobbyScript();
  const std::string times = DataFolder() + "/times.txt";
  double wall = 0;
  double processor = 0;
  double beat = 0;
  double calls = 0;
  double replay = 0;
  for (auto _ : state) {
    const std::size_t start = player.CallLogSize();
    const ProcessCost cost = player.Run("zandrel-drive", {"--times", times, script});
    state.SetIterationTime(cost.Seconds);
    const FramePace pace = ReadFramePace(times);
    wall += cost.Seconds;
    processor += cost.ProcessorSeconds;
    beat += pace.WaitingForTheBeat;
    calls += pace.WaitingForCalls;
    replay += player.ReplayCalls(start);
  }
  const double runs = static_cast<double>(state.iterations());
  const double budget = (processor + beat + 2 * replay) / runs;
  state.counters["processor_s"] = processor / runs;
  state.counters["beat_s"] = beat / runs;
  state.counters["calls_s"] = calls / runs;
  state.counters["replay_s"] = replay / runs;
  state.counters["budget_s"] = budget;
  // Printed as well, since a failed benchmark shows no counters.
  std::printf(
      "returning player's lobby: %.3f s on the wall, %.3f s on the processor, %.3f s waiting for the beat, "
      "%.3f s waiting with a call out, %.3f s for the calls replayed\n",
      wall / runs, processor / runs, beat / runs, calls / runs, replay / runs);
  if (wall / runs > budget) OverBudget(state, "on the wall", wall / runs, budget, "s");
}
ZANDREL_BENCHMARK(ReturningPlayersLobby)->UseManualTime()->Iterations(FullOrShort(5, 1))->Unit(benchmark::kMillisecond);

// Keeps a copy of the player's folder as it stands, under `name`; answers what puts the folder back so.
std::function<void()> KeepPlayersFolder(const std::string& name) {
  namespace fs = std::filesystem;
  const std::string folder = DataFolder() + "/player";
  const std::string kept = DataFolder() + "/" + name;
  fs::copy(folder, kept, fs::copy_options::recursive);
  return [folder, kept] {
    fs::remove_all(folder);
    fs::copy(kept, folder, fs::copy_options::recursive);
  };
}

// From the tap on the store's button in a returning player's lobby to its sections filled and its spinner gone: the
// same start run with and without the visit, and the difference taken, so that the start and the exit cancel out.
// Its time on the processor is the visit's own process's, from the tap on, as the driver measures it: the difference
// of two processes' would hold the noise of two starts, larger than the visit. Before each run the player's folder is
// put back as it was before the store was ever opened, so that every visit is a first one, with the store's pictures
// not yet in the picture cache.
void StoresFirstVisit(benchmark::State& state) {
  const ReturningPlayer player;
  const auto putBack = KeepPlayersFolder("player-before-the-store");
  const std::string times = DataFolder() + "/times.txt";
  const auto runFromTheLobby = [&](const std::string& script) {
    putBack();
    return player.Run("zandrel-drive", {"--times", times, script});
  };
  const std::string lobby = DataFolder() + "/lobby.drive";
  const std::string store = DataFolder() + "/store.drive";
  const std::string reachLobby =
      "include " + JourneyPath("parts/settle-in-lobby.drive") + "\nwait no loading_page\nwait @LobbyMenuStore\n";
  std::ofstream(lobby) << reachLobby;
  std::ofstream(store) << reachLobby << "tap @LobbyMenuStore\nwait season_pass\nwait no store_page/loading\n";
  double total = 0;
  double totalOnProcessor = 0;
  double slowest = 0;
  for (auto _ : state) {
    const ProcessCost without = runFromTheLobby(lobby);
    const ProcessCost withVisit = runFromTheLobby(store);
    const double visit = std::max(0.0, withVisit.Seconds - without.Seconds);
    state.SetIterationTime(visit);
    total += visit;
    totalOnProcessor += ReadFramePace(times).ProcessorFromTheLastPress;
    slowest = std::max(slowest, visit);
  }
  const double runs = static_cast<double>(state.iterations());
  std::printf("store's first visit: %.3f s on the wall (slowest %.3f s), %.3f s of it on the processor\n", total / runs,
              slowest, totalOnProcessor / runs);
  state.counters["processor_s"] = totalOnProcessor / runs;
  state.counters["slowest_s"] = slowest;
  if (total / runs > kStoresFirstVisitBudgetSeconds)
    OverBudget(state, "the mean", total / runs, kStoresFirstVisitBudgetSeconds, "s");
}
ZANDREL_BENCHMARK(StoresFirstVisit)->UseManualTime()->Iterations(FullOrShort(5, 1))->Unit(benchmark::kMillisecond);

// The peak resident size of a game that plays into a battle, places its heroes and takes a picture, drawn on the
// processor as where there is no graphics driver.
void BattleResidentMemory(benchmark::State& state) {
  const ReturningPlayer player({{"search", "0"}, {"calm"}});
  const std::string script = DataFolder() + "/battle.drive";
  std::ofstream(script) << "include " << JourneyPath("parts/settle-in-lobby.drive")
                        << "\ntap lobby/battle\nwait finish/incomplete 60\n"
                           "tap hand_hero[0]/touch\ntap row_hero[0]/place\nshot battle\n";
  double peak = 0;
  for (auto _ : state) {
    peak = std::max(
        peak, player.Run("zandrel-drive", {"--shots", DataFolder() + "/shots", script}, true).PeakResidentMegabytes);
  }
  state.counters["peak_resident_MB"] = peak;
  if (peak > kMostResidentMegabytes) OverBudget(state, "the peak resident", peak, kMostResidentMegabytes, "MB");
}
ZANDREL_BENCHMARK(BattleResidentMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

// A returning player's lobby with every picture of the download cache replaced by a valid PNG of the largest size
// that is taken, 4096 pixels a side, against the same start with the cache emptied, whose pictures are downloaded;
// each stands two seconds in the lobby, so that its pictures have all come. The peak resident memory of the first is
// held to the budget, and both times are reported. The pictures are smooth,
// so that each is a file of a few megabytes, under the download's bound, as a hostile server would make them.
void LobbyWithLargePicturesInTheCache(benchmark::State& state) {
  namespace fs = std::filesystem;
  const ReturningPlayer player;
  const fs::path cache = DataFolder() + "/player/AccountData/DownloadSprites";
  std::vector<fs::path> names;
  for (const auto& entry : fs::directory_iterator(cache)) names.push_back(entry.path().filename());
  if (names.empty()) return FailBench(state, "the lobby cached no picture");
  const std::string script = LobbyScript("wait 2\n");
  std::vector<std::string> large;
  for (std::size_t i = 0; i < names.size(); ++i) {
    Bitmap bitmap(4096, 4096);
    for (int y = 0; y < bitmap.Height; ++y) {
      for (int x = 0; x < bitmap.Width; ++x) {
        bitmap.At(x, y) = {static_cast<std::uint8_t>(x / 16), static_cast<std::uint8_t>(y / 16),
                           static_cast<std::uint8_t>(i * 20), 255};
      }
    }
    large.push_back(EncodePng(bitmap));
  }
  double clean = 0;
  double withLarge = 0;
  double cleanPeak = 0;
  double peak = 0;
  for (auto _ : state) {
    fs::remove_all(cache);
    const ProcessCost downloaded = player.Run("zandrel-drive", {script}, true);
    fs::create_directories(cache);
    for (std::size_t i = 0; i < names.size(); ++i) std::ofstream(cache / names[i], std::ios::binary) << large[i];
    const ProcessCost cost = player.Run("zandrel-drive", {script}, true);
    state.SetIterationTime(cost.Seconds);
    clean += downloaded.Seconds;
    withLarge += cost.Seconds;
    cleanPeak = std::max(cleanPeak, downloaded.PeakResidentMegabytes);
    peak = std::max(peak, cost.PeakResidentMegabytes);
  }
  const double runs = static_cast<double>(state.iterations());
  state.counters["pictures"] = static_cast<double>(names.size());
  state.counters["peak_resident_MB"] = peak;
  state.counters["clean_peak_resident_MB"] = cleanPeak;
  state.counters["clean_s"] = clean / runs;
  std::printf(
      "lobby with %zu pictures of 4096x4096 in the cache: %.3f s, peak %.1f MB; with the cache emptied: %.3f s, "
      "peak %.1f MB\n",
      names.size(), withLarge / runs, peak, clean / runs, cleanPeak);
  if (peak > kMostResidentMegabytes) OverBudget(state, "the peak resident", peak, kMostResidentMegabytes, "MB");
}
ZANDREL_BENCHMARK(LobbyWithLargePicturesInTheCache)
    ->UseManualTime()
    ->Iterations(FullOrShort(3, 1))
    ->Unit(benchmark::kMillisecond);

// Spaces out the first line of a file whose first line is JSON, enciphered or not, so that the file holds just under
// `bytes`, or under the bound of a line for a lone text, number or choice, and the same value. False for any other
// file, left as it is.
bool SpaceOut(const std::string& path, std::size_t bytes) {
  const std::string text = ReadWholeFile(path);
  const std::size_t end = std::min(text.find('\n'), text.size());
  const std::string rest = text.substr(end);
  std::string line = text.substr(0, end);
  const auto isJson = [](const std::string& each) { return each.starts_with('{') || each.starts_with('['); };
  const bool isEnciphered = !isJson(line);
  if (isEnciphered) {
    try {
      line = EncryptionTool::Decrypt(line);
    } catch (const std::exception&) {
      return false;
    }
    if (!isJson(line)) return false;
  }
  // A line that carries a check of its own text, as the purchase history does, holds other values once spaced out.
  if (line.find(R"(,"Check":")") != std::string::npos) return false;
  // A text, a number or a choice, alone in its list, is a short line.
  if (line.find_first_of("[{", 1) == line.rfind('[') && line.find('{', 1) == std::string::npos)
    bytes = std::min(bytes, kMostLineBytes);
  // Enciphered, eight bytes at most are added and three take four.
  const std::size_t room = bytes - rest.size() - 64;
  const std::size_t lineBytes = isEnciphered ? room / 4 * 3 - 8 : room;
  if (lineBytes <= line.size()) return false;
  line.insert(1, lineBytes - line.size(), ' ');
  WriteWholeFile(path, (isEnciphered ? EncryptionTool::Encrypt(line) : line) + rest);
  return true;
}

// A returning player's start, to the lobby, with every file of the player's folder that holds JSON spaced out to just
// under the most that its kind holds, as a restore from a backup or another program might leave it with the same
// values: what the servers sent (a define, a store's stock, a "Get..." file) under the bound of what is kept of an
// answer, the rest under that of a feature's own record. Its peak resident memory and its time are held to the
// budgets, and the same start with the folder as the game left it is reported beside them.
void LobbyWithLargeStateFiles(benchmark::State& state) {
  namespace fs = std::filesystem;
  const ReturningPlayer player;
  const fs::path folder = DataFolder() + "/player";
  const auto restore = KeepPlayersFolder("player-as-left");
  const std::string script = LobbyScript();
  // Each start's time over the runs, and its highest peak.
  struct Starts {
    double Seconds = 0;
    double PeakMegabytes = 0;
    void Add(const ProcessCost& cost) {
      Seconds += cost.Seconds;
      PeakMegabytes = std::max(PeakMegabytes, cost.PeakResidentMegabytes);
    }
  } asLeft, spaced;
  int spacedOut = 0;
  for (auto _ : state) {
    restore();
    asLeft.Add(player.Run("zandrel-drive", {script}, true));
    restore();
    spacedOut = 0;
    for (const auto& entry : fs::recursive_directory_iterator(folder / "AccountData")) {
      const std::string name = fs::relative(entry.path(), folder / "AccountData").generic_string();
      if (!entry.is_regular_file() || name.starts_with("DownloadSprites/")) continue;
      const bool isAnswer = name.starts_with("Protocol/") || name.starts_with("CoolingStore/") ||
                            entry.path().filename().string().starts_with("Get");
      spacedOut += SpaceOut(entry.path().string(), isAnswer ? kMostKeptAnswerBytes : kMostRecordBytes);
    }
    const ProcessCost cost = player.Run("zandrel-drive", {script}, true);
    state.SetIterationTime(cost.Seconds);
    spaced.Add(cost);
  }
  const double runs = static_cast<double>(state.iterations());
  const double seconds = spaced.Seconds / runs;
  const double peak = spaced.PeakMegabytes;
  state.counters["files"] = spacedOut;
  state.counters["peak_resident_MB"] = peak;
  state.counters["clean_peak_resident_MB"] = asLeft.PeakMegabytes;
  state.counters["clean_s"] = asLeft.Seconds / runs;
  std::printf(
      "lobby with %d files spaced out to their bounds: %.3f s, peak %.1f MB; as the game left them: %.3f s, "
      "peak %.1f MB\n",
      spacedOut, seconds, peak, asLeft.Seconds / runs, asLeft.PeakMegabytes);
  if (spacedOut == 0) return FailBench(state, "no file of the player's folder held JSON");
  if (peak > kMostResidentMegabytes) OverBudget(state, "the peak resident", peak, kMostResidentMegabytes, "MB");
  if (seconds > kLobbyWithLargeFilesBudgetSeconds)
    OverBudget(state, "the mean", seconds, kLobbyWithLargeFilesBudgetSeconds, "s");
}
ZANDREL_BENCHMARK(LobbyWithLargeStateFiles)
    ->UseManualTime()
    ->Iterations(FullOrShort(3, 1))
    ->Unit(benchmark::kMillisecond);

// The name of a draft that a killed game left.
constexpr const char* kLeftDraftName = "Mail.txt.draft-0123456789abcdef";

// A nest of `depth` folders in the folder `within` the data folder `dataFolder`, one inside another, each of the
// longest name that a file system allows and holding a file, made from the one above it, and in the deepest in which a
// path from the data folder names a draft, as the game names one, a draft left by a killed game long enough ago to be
// removed. Answers that folder, open, or none where the nest couldn't be made.
Descriptor PlantNest(const std::string& dataFolder, std::string_view within, int depth) {
  const std::string name(255, 'n');
  const std::string folder = dataFolder + "/" + std::string(within);
  std::filesystem::create_directory(folder);
  Descriptor at(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  const auto write = [&](const char* file) {
    const Descriptor made(openat(at.Get(), file, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
    return made && ::write(made.Get(), "{}\n", 3) == 3;
  };
  std::size_t pathBytes = within.size();
  const std::size_t draftBytes = 1 + std::strlen(kLeftDraftName);
  Descriptor named;
  for (int level = 0; at && level < depth; ++level) {
    if (!write("Mail.txt") || mkdirat(at.Get(), name.c_str(), 0700) != 0) return {};
    at = Descriptor(openat(at.Get(), name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    pathBytes += 1 + name.size();
    if (at && pathBytes + draftBytes < PATH_MAX) named = Descriptor(fcntl(at.Get(), F_DUPFD_CLOEXEC, 0));
  }
  const std::time_t left = std::time(nullptr) - std::chrono::seconds(kLeftDraftAge).count() - 60;
  const timespec times[] = {{.tv_sec = left, .tv_nsec = 0}, {.tv_sec = left, .tv_nsec = 0}};
  std::swap(at, named);
  if (!at || !write(kLeftDraftName) || utimensat(at.Get(), kLeftDraftName, times, 0) != 0) return {};
  return at;
}

// The mean of a returning player's starts to the lobby past what `plant` leaves beside the game's files, one a run,
// and of the same start without it, which is reported beside it. Each answers why it failed, or nothing: `plant` as it
// plants, `undone` after the start past it, which it checks and then removes what was planted. Nothing once one has.
struct StartsPast {
  double Seconds = 0;
  double Clean = 0;
};
std::optional<StartsPast> TimeStartsPast(benchmark::State& state, const ReturningPlayer& player,
                                         const std::function<std::string()>& plant,
                                         const std::function<std::string()>& undone) {
  const std::string script = LobbyScript();
  StartsPast mean;
  for (auto _ : state) {
    mean.Clean += player.Run("zandrel-drive", {script}).Seconds;
    std::string why = plant();
    if (why.empty()) {
      const ProcessCost cost = player.Run("zandrel-drive", {script});
      state.SetIterationTime(cost.Seconds);
      mean.Seconds += cost.Seconds;
      why = undone();
    }
    if (!why.empty()) {
      FailBench(state, why);
      return std::nullopt;
    }
  }
  const double runs = static_cast<double>(state.iterations());
  mean.Seconds /= runs;
  mean.Clean /= runs;
  state.counters["clean_s"] = mean.Clean;
  return mean;
}

// A returning player's start, to the lobby, past a nest of folders below the player's folder that no game made, far
// deeper than a path can name, each of the longest name and holding a file. The game names each of its files by its
// path, so the start walks the nest only as deep as a path names one, where it removes the draft that a killed game
// left. Its time is held to twice that of the same start without the nest, reported beside it. A walk that went on to
// the bottom would take the nest's depth; one that made the path of each file that it met, the square of it.
void LobbyPastANestOfFolders(benchmark::State& state) {
  constexpr int kDepth = 30000;
  const ReturningPlayer player;
  const std::string nest = DataFolder() + "/player/AccountData/Nest";
  Descriptor named;
  const std::optional<StartsPast> starts = TimeStartsPast(
      state, player,
      [&] {
        named = PlantNest(DataFolder() + "/player", "AccountData/Nest", kDepth);
        return named ? std::string() : "the nest could not be made";
      },
      [&] {
        const bool isLeft = faccessat(named.Get(), kLeftDraftName, F_OK, AT_SYMLINK_NOFOLLOW) == 0;
        named = Descriptor();
        RemoveFolder(nest);
        return isLeft ? "the start didn't walk the nest as deep as a path names a draft" : std::string();
      });
  if (!starts) return;
  const double budget = 2 * starts->Clean;
  std::printf("lobby past a nest of %d folders: %.3f s; without it: %.3f s\n", kDepth, starts->Seconds, starts->Clean);
  if (starts->Seconds > budget) OverBudget(state, "the mean", starts->Seconds, budget, "s");
}
ZANDREL_BENCHMARK(LobbyPastANestOfFolders)
    ->UseManualTime()
    ->Iterations(FullOrShort(3, 1))
    ->Unit(benchmark::kMillisecond);

// What another program may leave beside the game's own files, in a folder below the player's: 100,000 empty files, a
// few files far larger than any that the game reads there, a draft left by a killed game long enough ago to be removed,
// and a list of the names not yet told naming thousands of those files, of which none was set aside. Answers the
// folder, or an empty path where it couldn't be made.
std::string PlantForeignFiles(const std::string& accountData) {
  const std::string folder = accountData + "/d";
  std::filesystem::create_directory(folder);
  const Descriptor at(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  for (int file = 0; at && file < kForeignFiles; ++file) {
    if (!Descriptor(openat(at.Get(), std::to_string(file).c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600))) return {};
  }
  for (int file = 0; at && file < kLargeForeignFiles; ++file) {
    const Descriptor large(
        openat(at.Get(), ("large-" + std::to_string(file)).c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600));
    if (!large || ftruncate(large.Get(), kLargeForeignFileBytes) != 0) return {};
  }
  const std::time_t left = std::time(nullptr) - std::chrono::seconds(kLeftDraftAge).count() - 60;
  const timespec times[] = {{.tv_sec = left, .tv_nsec = 0}, {.tv_sec = left, .tv_nsec = 0}};
  if (!at || !Descriptor(openat(at.Get(), kLeftDraftName, O_WRONLY | O_CREAT | O_CLOEXEC, 0600)) ||
      utimensat(at.Get(), kLeftDraftName, times, 0) != 0)
    return {};
  std::ofstream untold(accountData + "/UntoldSetAsideFiles.txt");
  for (int file = 0; file < kNamedForeignFiles; ++file) untold << "d/" << file << '\n';
  return untold ? folder : std::string();
}

// A returning player's start, to the lobby, past what another program left beside the game's files
// (PlantForeignFiles): each folder is listed once, however many names the list gives, and no file is read further
// than the game reads one of the player's. Its time is held to twice that of the same start without them, reported
// beside it; the start must have removed the draft and the names of what was never set aside.
void LobbyPastManyForeignFiles(benchmark::State& state) {
  const ReturningPlayer player;
  const std::string accountData = DataFolder() + "/player/AccountData";
  std::string folder;
  const std::optional<StartsPast> starts = TimeStartsPast(
      state, player,
      [&] {
        folder = PlantForeignFiles(accountData);
        return folder.empty() ? "the foreign files could not be made" : std::string();
      },
      [&] {
        const bool isDraftLeft =
            std::filesystem::exists(std::filesystem::symlink_status(folder + "/" + kLeftDraftName));
        const bool isListLeft = std::filesystem::exists(accountData + "/UntoldSetAsideFiles.txt");
        RemoveFolder(folder);
        if (isDraftLeft) return std::string("the start didn't remove the draft beside the foreign files");
        return isListLeft ? "the start kept names of files that were never set aside" : std::string();
      });
  if (!starts) return;
  const double budget = 2 * starts->Clean;
  std::printf("lobby past %d foreign files, %d of them named: %.3f s; without them: %.3f s\n", kForeignFiles,
              kNamedForeignFiles, starts->Seconds, starts->Clean);
  if (starts->Seconds > budget) OverBudget(state, "the mean", starts->Seconds, budget, "s");
}
ZANDREL_BENCHMARK(LobbyPastManyForeignFiles)
    ->UseManualTime()
    ->Iterations(FullOrShort(3, 1))
    ->Unit(benchmark::kMillisecond);

// A returning player's start, to the lobby, past 100,000 empty folders in a folder below the player's, as another
// program may leave them, and a draft left by a killed game in the last of them. Its time is held to twice that of the
// same start without them, reported beside it; the start must have removed the draft.
void LobbyPastManyEmptyFolders(benchmark::State& state) {
  const ReturningPlayer player;
  const std::string folder = DataFolder() + "/player/AccountData/e";
  const std::string last = folder + "/" + std::to_string(kEmptyFolders - 1);
  const std::optional<StartsPast> starts = TimeStartsPast(
      state, player,
      [&] {
        std::filesystem::create_directory(folder);
        const Descriptor at(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        for (int made = 0; at && made < kEmptyFolders; ++made) {
          if (mkdirat(at.Get(), std::to_string(made).c_str(), 0700) != 0) return "the empty folders could not be made";
        }
        const std::time_t left = std::time(nullptr) - std::chrono::seconds(kLeftDraftAge).count() - 60;
        const timespec times[] = {{.tv_sec = left, .tv_nsec = 0}, {.tv_sec = left, .tv_nsec = 0}};
        const std::string draft = last + "/" + kLeftDraftName;
        if (!at || !Descriptor(open(draft.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600)) ||
            utimensat(AT_FDCWD, draft.c_str(), times, 0) != 0)
          return "the empty folders could not be made";
        return "";
      },
      [&] {
        const bool isDraftLeft = std::filesystem::exists(std::filesystem::symlink_status(last + "/" + kLeftDraftName));
        RemoveFolder(folder);
        return isDraftLeft ? "the start didn't remove the draft past the empty folders" : "";
      });
  if (!starts) return;
  const double budget = 2 * starts->Clean;
  std::printf("lobby past %d empty folders: %.3f s; without them: %.3f s\n", kEmptyFolders, starts->Seconds,
              starts->Clean);
  if (starts->Seconds > budget) OverBudget(state, "the mean", starts->Seconds, budget, "s");
}
ZANDREL_BENCHMARK(LobbyPastManyEmptyFolders)
    ->UseManualTime()
    ->Iterations(FullOrShort(3, 1))
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zandrel
