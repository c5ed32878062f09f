// What each saved setting does once the game starts again, read as a player meets it: how loud the music and the
// effects are heard, whether reminders are planned as the game goes to the background, the sparkle under a finger,
// whether friends may watch, and the language that the texts read in.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "app/model/analytics.h"
#include "driver/screen.h"
#include "engine/audio/mixer.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/widgets/button.h"
#include "framework/audio/audio_players.h"
#include "scenes/scene_services.h"
#include "tests/support/lobby_test.h"
#include "ui/touch/touch_effects.h"

namespace zandrel {
namespace {

constexpr std::string_view kOpenSettings = "tap menu/toggle\ntap menu/Setting\nwait settings/options";
constexpr std::string_view kCloseSettings = "tap settings/close\nwait no settings";

class SavedSettings : public LobbyTest {
 protected:
  // The last that a source of the mixer was asked to play: the clip and how loud, muted or not.
  static std::string LastPlayed(std::string_view source, bool isTrack) {
    const std::deque<PlayedSound>& played = World::Current().Service<Mixer>().Played();
    const auto last = std::find_if(played.rbegin(), played.rend(), [&](const PlayedSound& sound) {
      return sound.Source == source && sound.IsTrack == isTrack;
    });
    if (last == played.rend()) return "nothing";
    return fmt::format("{} at {:.1f}{}", last->Clip, last->Volume, last->IsMuted ? ", muted" : "");
  }

  std::string Music() {
    Play("wait 1");
    const AudioSource& playing = World::Current().Service<BGMPlayer>().Source();
    return fmt::format("{}, playing at {:.1f}{}", LastPlayed("music", true), playing.Volume(),
                       playing.IsMuted() ? ", muted" : "");
  }

  std::string Effects() {
    Play("tap menu/toggle\nwait menu/entries");
    const std::string heard = LastPlayed("effects", false);
    Play("tap menu/toggle\nwait no menu/entries");
    return heard;
  }

  std::string Reminders() {
    Play("minimise\nwait 0.5");
    const std::size_t planned = DeviceServiceRecord::Current().Notifications.size();
    Play("restore\nwait 1");
    return planned > 0 ? "reminders planned" : "no reminder";
  }

  // Whether a finger held on the settings' title, which takes no press, shows the sparkle.
  std::string Sparkle() {
    Play(kOpenSettings);
    const Vec2 ground = driver_.WaitFor("settings/title").Rect().WorldRect().Center();
    driver_.Touch(TouchPhase::Began, ground);
    Play("wait 0.2");
    const std::vector<Object*> shown = FindWidgets("particles");
    const bool sparkles = std::ranges::any_of(shown, [](const Object* object) {
      for (const Object* at = object; at; at = at->Parent()) {
        if (at->Get<TouchScreenEFXContainerView>()) return true;
      }
      return false;
    });
    driver_.Touch(TouchPhase::Ended, ground);
    Play(std::string(kCloseSettings));
    return sparkles ? "a sparkle under the finger" : "no sparkle";
  }

  std::string InSettings(std::string_view target) {
    Play(kOpenSettings);
    const std::string shown = TextOf(driver_.WaitFor(target));
    Play(kCloseSettings);
    return shown;
  }

  std::string Watched() {
    Play(kOpenSettings);
    const bool isAllowed = !FindWidgets("spectate/switchOn/selected").empty();
    Play(kCloseSettings);
    return isAllowed ? "friends may watch" : "nobody may watch";
  }
};

// Each setting that the settings' options save, changed there, does what it was set to once the game has started
// again, read as it is heard, planned or shown; and the table holds a row for every control of the options, so that a
// setting added there is read too. What was set does it at once, and holds past the lobby's first showing: through the
// title that a language's change goes by, and once the player has logged out and in again.
TEST_F(SavedSettings, EachDoesWhatItWasSetToOnceTheGameStartsAgain) {
  struct Row {
    std::string_view Control;  // Of the settings' options.
    std::string_view Change;   // In the settings shown.
    std::function<std::string()> Does;
    std::string Before;
    std::string After;
    // What it does as the game goes on, where that differs: the track that was playing as the music was set goes on
    // at the level set, as it does through the title that the language's change goes by to the same track.
    std::string Going = "";
    const std::string& AsItGoesOn() const { return Going.empty() ? After : Going; }
  };
  const std::vector<Row> rows = {
      {"music", "tap music/bar", [&] { return Music(); }, "music/Lobby at 1.0, playing at 1.0",
       "music/Lobby at 0.5, playing at 0.5", "music/Lobby at 1.0, playing at 0.5"},
      {"effects", "swipe effects/knob left 600", [&] { return Effects(); }, "effects/NormalButton at 1.0",
       "effects/NormalButton at 0.0"},
      {"notify", "tap notify/switchOff", [&] { return Reminders(); }, "reminders planned", "no reminder"},
      {"touchEffects", "tap touchEffects/switchOff", [&] { return Sparkle(); }, "a sparkle under the finger",
       "no sparkle"},
      {"spectate", "tap spectate/switchOff\nwait spectate/switchOff/selected", [&] { return Watched(); },
       "friends may watch", "nobody may watch"},
      {"language", "tap options/language\ntap Japanese\ntap select_language/confirm\ntap double_check_dialog/confirm",
       [&] { return InSettings("options/language/label"); }, "English", "日本語"},  // Last: it goes by the title.
  };
  SettleInLobby();
  for (const Row& row : rows) EXPECT_EQ(row.Does(), row.Before) << row.Control << ", as the game first starts";

  Play(kOpenSettings);
  std::set<std::string> unread;
  const auto read = [&](const Object& object, const auto& recurse) -> void {
    const std::string path = object.Path();
    if (object.Get<Button>() && std::ranges::none_of(rows, [&](const Row& row) {
          return path.find("/" + std::string(row.Control)) != path.npos;
        }))
      unread.insert(path);
    for (const Object* child : object.Children()) recurse(*child, recurse);
  };
  read(driver_.WaitFor("settings/options"), read);
  EXPECT_THAT(unread, testing::IsEmpty()) << "a setting of the options that no row reads";
  // Each but the language, which goes last, does what it was set to at once.
  const std::span<const Row> rest(rows.begin(), rows.end() - 1);
  for (const Row& row : rest) Play(row.Change);
  Play(std::string(kCloseSettings) + "\nwait 1");
  for (const Row& row : rest) EXPECT_EQ(row.Does(), row.AsItGoesOn()) << row.Control << ", as soon as it is set";
  // The language's change takes the game through its title to the lobby again, as another screen does: what was set
  // holds there as it does at a start.
  Play(std::string(kOpenSettings) + "\n" + std::string(rows.back().Change) + "\nwait lobby_hero\nwait 1");
  SettleInLobby();
  for (const Row& row : rows)
    EXPECT_EQ(row.Does(), row.AsItGoesOn()) << row.Control << ", once the language's change has gone through the title";
  Restart();
  for (const Row& row : rows) EXPECT_EQ(row.Does(), row.After) << row.Control << ", once the game starts again";
  // A logout keeps what was set, for the guest that a tap brings back and the track that its title starts.
  Play(std::string(kOpenSettings) +
       "\nreveal logout\ntap logout\ntap double_check_dialog/confirm\nwait touch_to_start\ntap touch_to_start\n"
       "tap login_buttons/guest\nwait no login_page\nwait no loading_page");
  SettleInLobby();
  for (const Row& row : rows)
    EXPECT_EQ(row.Does(), row.After) << row.Control << ", once the player has logged out and in";
}

// The spectators' switch whose answer timed out, the server doing it only after the first read again: once read again
// after it, the switch shows what the server holds, where it kept the state of before.
TEST_F(SavedSettings, TheSpectatorsSwitchWhoseAnswerCameTooLateShowsWhatTheServerHolds) {
  SettleInLobby();
  Play(kOpenSettings);
  Play(R"(expect spectate/switchOn/selected
          server delay SetAllowSpectateState 20
          tap spectate/switchOff
          wait connection_failed 20
          tap connection_failed/confirm
          wait no connection_failed
          wait spectate/switchOff/selected 30
          expect no spectate/switchOn/selected
          server expect SetAllowSpectateState 1)");
  Play(kCloseSettings);
  EXPECT_EQ(Watched(), "nobody may watch");
}

// A sign-in linked whose answer timed out, the server linking it only after the first read again: once read again after
// it, the account section shows Google's linked and offers no other, where it offered the account unlinked and
// Facebook's sign-in then failed.
TEST_F(SavedSettings, ALinkWhoseAnswerCameTooLateShowsTheAccountLinked) {
  SettleInLobby();
  Play(kOpenSettings);
  Play(R"(expect account/facebook
          server delay BindAccountUserID 20
          tap account/google
          tap sandbox_sheet/succeed
          wait connection_failed 20
          tap connection_failed/confirm
          wait no connection_failed
          wait 30
          expect google/bound
          expect no account/facebook
          server expect BindAccountUserID 1)");
  // Google's button, ticked, signs in again, and is told that the account is linked already: the server keeps one
  // link, and no word says that signing in failed.
  Play(R"(tap account/google
          tap sandbox_sheet/succeed
          wait simple_dialog/@BindingThirdPartyLinkedAlready
          expect no @BindingThirdPartyFailed
          expect simple_dialog "*Google*"
          tap simple_dialog/confirm
          expect google/bound
          server expect BindAccountUserID 2)");
}

}  // namespace
}  // namespace zandrel
