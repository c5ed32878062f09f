// The scene "sweep-sounds": heroes' rows whose taps speak, whose faults the sweep of every control must find by what
// the player hears, each beside its like that works. Four rows, each of a hero's name, whose tap says its hero's line
// in its hero's voice; four whose rows past the first speak in the first's voice; and four that ask for a voice by an
// id that no hero speaks with, as a skin's, and so play no clip; and four whose rows past the first say their line
// twice over.
#include "driver/extension.h"
#include "engine/scene/object.h"
#include "framework/audio/game_audio.h"
#include "framework/framework_modules.h"
#include "framework/inject/composition_root.h"
#include "framework/localization/localization.h"
#include "net/connection/network_procedure.h"
#include "tests/scenes/connected_scene.h"
#include "ui/lobby_canvases.h"
#include "ui/screen/screen_modules.h"
#include "ui/widgets/button_view.h"

namespace zandrel {
namespace {

struct Speaker {
  int HeroId;
  std::string_view Name;  // As the hero table names it in English.
};
constexpr Speaker kSpeakers[] = {{10011, "Brannoch"}, {10012, "Theron"}, {10013, "Maren"}, {10014, "Lian"}};
// Those that the rows of "voices_placed" put in their place, one each.
constexpr Speaker kIncoming[] = {{10021, "Halvard"}, {10023, "Grukk"}, {10031, "Tobin"}, {10033, "Hayato"}};
constexpr std::string_view kLists[] = {"voices", "voices_late", "voices_silent", "voices_twice", "voices_placed"};

std::string Screen() {
  std::string rows;
  for (const Speaker& speaker : kSpeakers)
    rows += Format(R"(<Button name="row" style="secondary" width="160" text="{0}"/>)", speaker.Name);
  std::string lists;
  for (const std::string_view list : kLists) {
    lists += Format(R"(<Panel name="{0}" layout="column" gap="4" height="100">
      <Panel name="line" layout="row" gap="4" height="52">{1}</Panel>
      <Text name="said" style="heading" height="40" text="-"/>
    </Panel>)",
                    list, rows);
  }
  return Format(R"(<Box style="backdrop"><Panel fill="18" layout="column" gap="24" align="top">{0}</Panel></Box>)",
                lists);
}

class SweepSoundsSceneLoop : public TouchedSceneLoop {
 public:
  void SetUp() override {
    SetUpTouchedScreen_(Screen());
    LogIn_("sweep-sounds");
    for (const std::string_view list : kLists) {
      const std::vector<Object*> rows = screen_->Find(Format("{0}/line", list))->Children();
      for (std::size_t row = 0; row < std::size(kSpeakers); ++row) {
        const Speaker& speaker = list == "voices_placed" ? kIncoming[row] : kSpeakers[row];
        const int voiced = list == "voices_late"     ? kSpeakers[0].HeroId
                           : list == "voices_silent" ? speaker.HeroId * 10 + 1
                                                     : speaker.HeroId;
        detail::Adopt<UIButtonView>(*rows[row]).RegisterOnClick([this, list, speaker, voiced] {
          sounds_->PlayHeroVoice(voiced, HeroVoiceType::OpenInfo);
          if (list == "voices_twice" && speaker.HeroId != kSpeakers[0].HeroId)
            sounds_->PlayHeroVoice(voiced, HeroVoiceType::OpenInfo);
          Say_(Format("{0}/said", list), Format(list == "voices_placed" ? "{0} joins" : "{0} speaks", speaker.Name));
        });
      }
    }
  }

 private:
  Inject<GameSoundPlayer> sounds_;
};

constexpr SceneInjectModule kModules[] = {
    NetworkingModule, LocalizationModule, LobbyCanvasModule, PlayerBehaviourBlockModule,
    TouchModule,      AudioModule,        SoundModule};

const bool kIsRegistered = RegisterTestScene("sweep-sounds", [] { ComposeScene<SweepSoundsSceneLoop>(kModules); });

}  // namespace
}  // namespace zandrel
