// What each saved setting does once the game starts again, read as a player meets it: how loud the music and the
// effects are heard, whether reminders are planned as the game goes to the background, the sparkle under a finger,
// whether friends may watch, and the language that the texts read in.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <set>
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
// setting added there is read too.
TEST_F(SavedSettings, EachDoesWhatItWasSetToOnceTheGameStartsAgain) {
  struct Row {
    std::string_view Control;  // Of the settings' options.
    std::string_view Change;   // In the settings shown.
    std::function<std::string()> Does;
    std::string Before;
    std::string After;
  };
  const std::vector<Row> rows = {
      {"music", "tap music/bar", [&] { return Music(); }, "music/Lobby at 1.0, playing at 1.0",
       "music/Lobby at 0.5, playing at 0.5"},
      {"effects", "swipe effects/knob left 600", [&] { return Effects(); }, "effects/NormalButton at 1.0",
       "effects/NormalButton at 0.0"},
      {"notify", "tap notify/switchOff", [&] { return Reminders(); }, "reminders planned", "no reminder"},
      {"touchEffects", "tap touchEffects/switchOff", [&] { return Sparkle(); }, "a sparkle under the finger",
       "no sparkle"},
      {"spectate", "tap spectate/switchOff\nwait spectate/switchOff/selected", [&] { return Watched(); },
       "friends may watch", "nobody may watch"},
      {"language", "tap options/language\ntap Japanese\ntap select_language/confirm\ntap double_check_dialog/confirm",
       [&] { return InSettings("options/language/label"); }, "English", "日本語"},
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
  for (const Row& row : rows) Play(row.Change);
  Play("wait 1");
  Restart();
  for (const Row& row : rows) EXPECT_EQ(row.Does(), row.After) << row.Control << ", once the game starts again";
}

}  // namespace
}  // namespace zandrel
