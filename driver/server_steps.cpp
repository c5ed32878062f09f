// The driver's own local server, the `server ...` steps of scripts, and the `phone ...` steps that set the phone's
// clock.
#include <algorithm>

#include "driver/driver.h"
#include "driver/lockstep_server.h"
#include "engine/app/app.h"
#include "framework/text/format.h"
#include "framework/text/strings.h"

namespace zandrel {
namespace {

using devserver::Fault;

class OwnServer : public DriverService, public LockstepServer {
 public:
  explicit OwnServer(const DriverOptions& options)
      : LockstepServer({.DataDir = options.DataDir + "/server",
                        .LogFile = options.LogFile,
                        .Seed = options.Seed,
                        .ExtraRoutes = options.ExtraRoutes}) {}

  void AfterFrame() override { PassTime(App::kFrameTime); }
};

std::unique_ptr<DriverService> StartServer(Driver& driver) {
  const DriverOptions& options = driver.Options();
  if (options.Host.empty()) return std::make_unique<OwnServer>(options);
  HostDefine::Configure({.HostName = options.Host, .CaFile = options.CaFile});
  return nullptr;
}

LockstepServer& ServerOf(Driver& driver) { return driver.Service<LockstepServer>(); }

// server fail|garble|empty|lose CALL, server refuse CALL [RESULT], server delay|late CALL SECONDS,
// server extreme CALL huge|negative|zero, server damage CALL; then [times N | always]
template <Fault::Kind Kind>
void SetFault(Driver& driver, StepArguments& arguments) {
  const std::string path = arguments.Text();
  Fault fault{.What = Kind, .Value = 1};
  if (Kind == Fault::Kind::Delay || Kind == Fault::Kind::Late ||
      (Kind == Fault::Kind::Refuse && arguments.NextIsNumber())) {
    fault.Value = arguments.Number();
  }
  if (Kind == Fault::Kind::Extreme) {
    const std::string word = arguments.Text();
    const auto named = [&](devserver::Extreme each) { return EqualsIgnoreCase(EnumName(each), word); };
    const auto extremes = EnumValues<devserver::Extreme>();
    const auto extreme = std::ranges::find_if(extremes, named);
    if (extreme == extremes.end()) throw DriverError("an extreme is huge, negative or zero, not " + word);
    fault.Value = static_cast<int>(*extreme);
  }
  if (arguments.Accept("times")) fault.Times = arguments.Int();
  if (arguments.Accept("always")) fault.Times = Fault::kAlways;
  ServerOf(driver).SetFault(path, fault);
  if (Kind == Fault::Kind::Fail || Kind == Fault::Kind::Delay || Kind == Fault::Kind::Garble ||
      Kind == Fault::Kind::Empty || Kind == Fault::Kind::Lose || Kind == Fault::Kind::Late) {
    driver.AllowError("/" + path + " ");
  }
}

// 90s, 5m, 3h or 2d
TimeSpan TakeDuration(StepArguments& arguments) {
  constexpr std::pair<char, TimeSpan (*)(double)> kUnits[] = {{'s', TimeSpan::FromSeconds},
                                                              {'m', TimeSpan::FromMinutes},
                                                              {'h', TimeSpan::FromHours},
                                                              {'d', TimeSpan::FromDays}};
  const std::string word = arguments.Text();
  for (const auto& [unit, toSpan] : kUnits) {
    if (word.ends_with(unit)) return toSpan(ParseDouble(word.substr(0, word.size() - 1)));
  }
  throw DriverError("a duration ends with s, m, h or d");
}

void MoveBothClocks(Driver& driver, StepArguments& arguments) {
  SystemClock::Advance(TakeDuration(arguments));
  driver.Frame();
}

// The phone's settings: its clock set ahead or behind, and its zone's offset moved, as summer time does. Neither moves
// the time that passes, nor the server's.
void MovePhoneClock(Driver& driver, StepArguments& arguments) {
  SystemClock::MoveWallClock(TakeDuration(arguments));
  driver.Frame();
}

void MovePhoneZone(Driver& driver, StepArguments& arguments) {
  SystemClock::SetUtcOffset(SystemClock::UtcOffset() + TakeDuration(arguments));
  driver.Frame();
}

void MoveServerClock(Driver& driver, StepArguments& arguments) {
  devserver::Realm& realm = ServerOf(driver).GetRealm();
  realm.Transact([&] { realm.MoveClock(TakeDuration(arguments)); });
}

void ExpectCall(Driver& driver, StepArguments& arguments) {
  const std::string path = arguments.Text();
  const std::optional<int> wanted = arguments.AtEnd() ? std::nullopt : std::optional(arguments.Int());
  const auto count = [&] { return std::ranges::count(ServerOf(driver).RequestedPaths(), path); };
  if (!driver.WaitUntil([&] { return count() >= wanted.value_or(1); }) || (wanted && count() != *wanted)) {
    throw DriverError(Format("{0} was called {1} times", path, count()));
  }
}

// These reach the game outside a frame. Unless it is waited for, chance decides in which frame that is noticed.
void DropSockets(Driver& driver, StepArguments&) {
  ServerOf(driver).DropSockets();
  ServerOf(driver).Settle();
}

void RestartServer(Driver& driver, StepArguments&) {
  ServerOf(driver).Restart();
  ServerOf(driver).Settle();
}

// server certificate expired|not-yet-valid|valid: what a device whose clock is years ahead or behind sees of the
// current certificate, from the next connection on. Every call and the battle's link then fail, and the errors of the
// refusals, the battle's messages lost on the refused link among them, are expected until the certificate is valid
// again.
void ShowCertificate(Driver& driver, StepArguments& arguments) {
  using devserver::CertificateDates;
  constexpr std::pair<std::string_view, CertificateDates> kDates[] = {
      {"valid", CertificateDates::Valid},
      {"expired", CertificateDates::Expired},
      {"not-yet-valid", CertificateDates::NotYetValid},
  };
  const std::string word = arguments.Text();
  const auto dates = std::ranges::find(kDates, word, &std::pair<std::string_view, CertificateDates>::first);
  if (dates == std::end(kDates)) throw DriverError("a certificate is valid, expired or not-yet-valid, not " + word);
  constexpr std::string_view kRefusals[] = {"certificate has expired", "certificate is not yet valid",
                                            "Recv protocol failed: ", "Websocket is disconnect. "};
  const bool wasValid = ServerOf(driver).ShownCertificate() == CertificateDates::Valid;
  ServerOf(driver).ShowCertificate(dates->second);
  const bool isValid = dates->second == CertificateDates::Valid;
  if (wasValid == isValid) return;
  for (const std::string_view part : kRefusals) {
    isValid ? driver.ForbidError(part) : driver.AllowError(std::string(part));
  }
}

void RunScriptCommand(Driver& driver, StepArguments& arguments) {
  const std::string name = arguments.Text();
  devserver::Words words;
  while (!arguments.AtEnd()) words.push_back(arguments.Text());
  ServerOf(driver).RunScriptCommand(name, words);
  ServerOf(driver).Settle();
}

// kill: the game is killed now, and starts again. kill after CALL STEP: it is killed once STEP has sent CALL and the
// server has done its work, in that frame, before the answer reaches the game; the step is cut there. A step that
// doesn't send CALL, nor the frames after it, fails.
void KillGame(Driver& driver, StepArguments& arguments) {
  if (!arguments.Accept("after")) return driver.Kill();
  const std::string path = arguments.Text();
  const std::string step = arguments.Rest();
  driver.KillAfterCall(path);
  try {
    driver.RunStep(step);
    driver.WaitUntil([] { return false; });
  } catch (const GameKilled&) {
    return;
  } catch (...) {
    driver.CancelKill();
    throw;
  }
  driver.CancelKill();
  throw DriverError(path + " was not called");
}

[[maybe_unused]] const bool kRegistered[] = {
    RegisterDriverService(StartServer),
    RegisterDriverStep("server fail", SetFault<Fault::Kind::Fail>),
    RegisterDriverStep("server delay", SetFault<Fault::Kind::Delay>),
    RegisterDriverStep("server garble", SetFault<Fault::Kind::Garble>),
    RegisterDriverStep("server empty", SetFault<Fault::Kind::Empty>),
    RegisterDriverStep("server refuse", SetFault<Fault::Kind::Refuse>),
    RegisterDriverStep("server extreme", SetFault<Fault::Kind::Extreme>),
    RegisterDriverStep("server damage", SetFault<Fault::Kind::Damage>),
    RegisterDriverStep("server lose", SetFault<Fault::Kind::Lose>),
    RegisterDriverStep("server late", SetFault<Fault::Kind::Late>),
    RegisterDriverStep("server heal", [](Driver& driver, StepArguments&) { ServerOf(driver).ClearFaults(); }),
    RegisterDriverStep("server drop", DropSockets),
    RegisterDriverStep("server restart", RestartServer),
    RegisterDriverStep("server certificate", ShowCertificate),
    RegisterDriverStep("server clock", MoveBothClocks),
    RegisterDriverStep("server skew", MoveServerClock),
    RegisterDriverStep("phone clock", MovePhoneClock),
    RegisterDriverStep("phone zone", MovePhoneZone),
    RegisterDriverStep("server state",
                       [](Driver& driver, StepArguments& words) { ServerOf(driver).ApplyAccountState(words.Text()); }),
    RegisterDriverStep("server expect", ExpectCall),
    RegisterDriverStep("server", RunScriptCommand),
    RegisterDriverStep("kill", KillGame),
};

}  // namespace
}  // namespace zandrel
