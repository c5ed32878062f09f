#include "engine/app/app.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "engine/animation/ambient_motion.h"
#include "engine/app/device.h"
#include "engine/app/main_thread.h"
#include "engine/app/window.h"
#include "engine/base/checked.h"
#include "engine/base/data_folder.h"
#include "engine/base/folder_lock.h"
#include "engine/base/folder_walk.h"
#include "engine/base/log.h"
#include "engine/base/paths.h"
#include "engine/input/input.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"

namespace zandrel {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

// After a stall the game goes on from where it was rather than jump.
constexpr float kLongestFrame = 1.0f / 3;
// The loop wakes a little before the display is ready and leaves the exact beat to its vertical sync.
constexpr float kWaitShare = 0.9f;

App* current = nullptr;
// The signal that ends the loop, or 0.
volatile std::sig_atomic_t interrupted = 0;

std::string MakeTemporaryFolder() {
  std::string path = std::filesystem::temp_directory_path() / "zandrel-XXXXXX";
  if (!mkdtemp(path.data())) throw std::runtime_error("Cannot create " + path);
  return path;
}

void RunCompletionsUntil(Clock::time_point deadline) {
  while (Clock::now() < deadline && MainThread::WaitForWork(deadline)) MainThread::RunPosted();
}

}  // namespace

App::App(const AppOptions& options)
    : previousDataFolder_(DataFolder()),
      window_(options.Headless ? nullptr : std::make_unique<Window>(options.Title)),
      device_(window_ ? window_->MakeDevice() : std::make_unique<HeadlessDevice>()),
      drawList_(std::make_unique<DrawList>()),
      world_(std::make_unique<World>()) {
  if (!options.DataFolder.empty()) {
    SetDataFolder(options.DataFolder);
  } else if (options.Headless) {
    temporaryFolder_ = MakeTemporaryFolder();
    SetDataFolder(temporaryFolder_);
  }
  HoldDataFolder();
  world_->SetScreenSize(window_ ? window_->PixelSize() : options.ScreenSize);
  // Pictures that the processor draws are paid for in every moving pixel.
  if (window_ && window_->DrawsOnProcessor()) AmbientMotion::Current().SetRestsWhenIdle(true);
  current = this;
}

App::~App() {
  world_.reset();
  MainThread::DropPosted();
  current = nullptr;
  if (dataFolderLock_) LetGoOfDataFolder(dataFolderLock_->Descriptor());
  SetDataFolder(previousDataFolder_);
  if (!temporaryFolder_.empty()) RemoveFolder(temporaryFolder_);
}

App& App::Current() {
  if (!current) throw std::logic_error("There is no App");
  return *current;
}

bool App::Exists() { return current != nullptr; }

World& App::GetWorld() { return World::Current(); }

bool App::HoldDataFolder() {
  if (dataFolderLock_ && dataFolderLock_->IsHeld()) return true;
  dataFolderLock_ = std::make_unique<FolderLock>(DataFolder());
  // From now on the game reads and saves in the folder that it holds, wherever it is moved.
  if (dataFolderLock_->IsHeld()) HoldDataFolderAt(DataFolder(), dataFolderLock_->Descriptor());
  const std::error_code& error = dataFolderLock_->Error();
  if (error && !dataFolderLock_->IsHeldElsewhere()) {
    LogWarn("The game can't keep " + DataFolder() + " for itself alone: " + error.message());
  }
  return !dataFolderLock_->IsHeldElsewhere();
}

bool App::IsDataFolderInUse() const { return dataFolderLock_->IsHeldElsewhere(); }

void App::Step(float deltaTime) {
  MainThread::RunPosted();
  const SceneToken scene = world_->CurrentScene();
  world_->BeginFrame(deltaTime);
  Input& input = Input::Current();
  AmbientMotion& ambient = AmbientMotion::Current();
  // A finger still down is input too; a new scene is a screen opened.
  if (!scene || input.HasQueuedEvents() || !input.Touches().empty()) ambient.Wake();
  input.Dispatch();
  ambient.Advance(deltaTime);
  world_->FinishFrame();
}

int App::Run() {
  interrupted = 0;
  for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int caught) { interrupted = caught; });
  Clock::time_point previous = Clock::now();
  while (!quitting_ && !interrupted) {
    const Clock::time_point now = Clock::now();
    const float elapsed = Seconds(now - std::exchange(previous, now)).count();
    if (window_) window_->PumpEvents(*this);
    bool synchronised = false;
    if (!paused_) {
      Step(std::min(elapsed, kLongestFrame));
      if (window_) synchronised = window_->Present(BuildDrawList());
    }
    // A frame that showed nothing new, or was shown without waiting for the display, keeps the beat itself.
    const Seconds wait(synchronised ? window_->RefreshInterval() * kWaitShare : kFrameTime);
    RunCompletionsUntil(now + std::chrono::duration_cast<Clock::duration>(wait));
  }
  for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, SIG_DFL);
  return interrupted;
}

const DrawList& App::BuildDrawList() {
  drawList_->Build(*world_);
  return *drawList_;
}

Bitmap App::Capture() {
  const Vec2 size = world_->GetStage().ScreenSize();
  SoftwareRenderer renderer;
  renderer.Render(BuildDrawList(), ToInt(size.x), ToInt(size.y));
  return renderer.Picture();
}

void App::SetPaused(bool paused) {
  if (std::exchange(paused_, paused) == paused) return;
  if (paused) Input::Current().CancelTouches();
  for (const PauseListener& listener : std::vector(pauseListeners_)) {
    if (listener.Owner) Guarded([&] { listener.Notify(paused); });
  }
}

void App::AddPauseListener(Trackable& owner, Callback<bool> listener) {
  std::erase_if(pauseListeners_, [](const PauseListener& old) { return !old.Owner; });
  pauseListeners_.push_back({owner, std::move(listener)});
}

}  // namespace zandrel
