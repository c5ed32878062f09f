// A local server, run in a thread of the benchmark, and the data folder of a player who has been in its lobby once.
#pragma once

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "devserver/core/local_server.h"
#include "devserver/development_key.h"
#include "driver/journeys.h"
#include "engine/app/app.h"
#include "engine/app/main_thread.h"
#include "engine/net/http_client.h"

namespace zandrel {

// What a finished process cost.
struct ProcessCost {
  double Seconds = 0;
  // On the processor, its own and the system's for it.
  double ProcessorSeconds = 0;
  double PeakResidentMegabytes = 0;
};

// The high-water mark of a running process's resident memory, or 0 once it has ended.
inline long PeakResidentKilobytes(pid_t process) {
  std::ifstream status("/proc/" + std::to_string(process) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmHWM:")) return std::stol(line.substr(line.find(':') + 1));
  }
  return 0;
}

// Starts a program, named by its path or found on the PATH, with `environment` (`NAME=value`) before this process's
// own; answers its id, or 0 if it couldn't start.
inline pid_t Spawn(std::vector<std::string> words, const std::vector<std::string>& environment = {},
                   const posix_spawn_file_actions_t* actions = nullptr) {
  std::vector<char*> arguments;
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);
  std::vector<std::string> variables(environment);
  for (char** variable = environ; *variable; ++variable) variables.emplace_back(*variable);
  std::vector<char*> pointers;
  for (std::string& variable : variables) pointers.push_back(variable.data());
  pointers.push_back(nullptr);
  pid_t process = 0;
  return posix_spawnp(&process, arguments[0], actions, nullptr, arguments.data(), pointers.data()) == 0 ? process : 0;
}

// A server, and the data folder of a player who has been in its lobby once.
class ReturningPlayer {
 public:
  // `battle` are the words of `server battle` commands, run before the server starts to serve.
  explicit ReturningPlayer(const std::vector<devserver::Words>& battle = {})
      : server_({.Host = host_, .DataDir = DataFolder() + "/server", .LogFile = DataFolder() + "/calls.log"}) {
    devserver::UseDevelopmentKey();
    server_.RunScriptCommand("tutorial", {"done"});
    for (const auto& words : battle) server_.RunScriptCommand("battle", words);
    serving_ = std::jthread([this](std::stop_token stop) {
      while (!stop.stop_requested()) {
        server_.Poll(std::chrono::milliseconds(10));
        RunQueuedCommands_();
      }
    });
    Run("zandrel-drive", {JourneyPath("parts/reach-lobby.drive")});
  }

  // A command of the server's script, as a journey's `server NAME WORDS...` gives it, run between two of its polls.
  // Throws what the command threw.
  void RunServerCommand(std::string name, devserver::Words words) {
    std::unique_lock lock(commandsMutex_);
    commands_.push_back({std::move(name), std::move(words)});
    const std::size_t number = ++commandsQueued_;
    commandRun_.wait(lock, [&] { return commandsRun_ >= number; });
    if (!commandError_.empty()) throw std::runtime_error(std::exchange(commandError_, {}));
  }

  // Where the next call will be logged.
  std::size_t CallLogSize() const { return std::filesystem::file_size(DataFolder() + "/calls.log"); }

  // Sends the calls logged from `start` on again, one after another, through the game's own HTTP client and with no
  // scene, and returns how long they took. The connections are kept alive from one replay to the next.
  double ReplayCalls(std::size_t start) const {
    std::ifstream log(DataFolder() + "/calls.log");
    log.seekg(static_cast<std::streamoff>(start));
    std::vector<HttpRequest> requests;
    for (std::string line; std::getline(log, line);) {
      const std::size_t port = line.find(R"("port":)") + 7;
      const std::size_t path = line.find(R"("path":")") + 8;
      const std::size_t body = line.find(R"("request":)") + 10;
      const std::size_t answer = line.rfind(R"(,"answer":)");
      if (answer == std::string::npos || line.find(R"("request":null)") != std::string::npos) continue;
      requests.push_back({.Url = "https://" + host_ + ":" + line.substr(port, line.find(',', port) - port) + "/" +
                                 line.substr(path, line.find('"', path) - path),
                          .JsonBody = line.substr(body, answer - body),
                          .CaFile = server_.CaFile()});
    }
    const auto begin = std::chrono::steady_clock::now();
    for (HttpRequest& request : requests) {
      bool isDone = false;
      HttpClient::Shared().Send(std::move(request), [&](const HttpResponse& response) {
        if (!response.Succeeded()) throw std::runtime_error("a replayed call failed: " + response.Error);
        isDone = true;
      });
      while (!isDone) {
        if (MainThread::WaitForWork(std::chrono::steady_clock::now() + std::chrono::seconds(15)))
          MainThread::RunPosted();
      }
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  }

  // Throws unless the program succeeds. Its peak resident size is sampled only if asked, every millisecond, from the
  // kernel's high-water mark of its own memory: the one that `wait4` reports also holds that of this process, whose
  // memory a spawned process shares until it starts its program.
  // Starts one of the game's programs as the player, with `environment` (`NAME=value`) added to this one's and its
  // streams as `actions` set them; answers its id, or 0 if it couldn't start.
  pid_t Start(const std::string& program, std::vector<std::string> words,
              const std::vector<std::string>& environment = {},
              const posix_spawn_file_actions_t* actions = nullptr) const {
    words.insert(words.begin(), {ContentFolder() + "/../bin/" + program, "--host", host_, "--ca", server_.CaFile(),
                                 "--data-dir", DataFolder() + "/player"});
    return Spawn(std::move(words), environment, actions);
  }

  ProcessCost Run(const std::string& program, std::vector<std::string> words, bool samplesMemory = false) const {
    const auto start = std::chrono::steady_clock::now();
    const pid_t process = Start(program, std::move(words));
    int status = 0;
    rusage usage{};
    long peakKilobytes = 0;
    const bool hasSpawned = process > 0;
    pid_t waited = 0;
    while (hasSpawned && (waited = wait4(process, &status, samplesMemory ? WNOHANG : 0, &usage)) == 0) {
      peakKilobytes = std::max(peakKilobytes, PeakResidentKilobytes(process));
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (waited != process || status != 0 || (samplesMemory && peakKilobytes == 0)) {
      throw std::runtime_error(program + " failed");
    }
    const auto seconds = [](const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec * 1e-6; };
    return {.Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
            .ProcessorSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime),
            .PeakResidentMegabytes = static_cast<double>(peakKilobytes) / 1024};
  }

 private:
  App app_;  // For its temporary folder.
  std::string host_ = devserver::LocalServer::PrivateAddress();
  void RunQueuedCommands_() {
    const std::lock_guard lock(commandsMutex_);
    for (const auto& [name, words] : std::exchange(commands_, {})) {
      try {
        server_.RunScriptCommand(name, words);
      } catch (const std::exception& error) {
        commandError_ = name + ": " + error.what();
      }
      ++commandsRun_;
    }
    commandRun_.notify_all();
  }

  devserver::LocalServer server_;
  std::mutex commandsMutex_;
  std::condition_variable commandRun_;
  std::vector<std::pair<std::string, devserver::Words>> commands_;
  std::size_t commandsQueued_ = 0;
  std::size_t commandsRun_ = 0;
  std::string commandError_;
  std::jthread serving_;
};

}  // namespace zandrel
