// The scene "sweep-rows": rows, switches and tabs whose faults the sweep of every control must find by what they show,
// each beside its like that works. Eight rows alike, each of which names its own entry, and eight of which those past
// the fifth name the fifth's; six friends, each with the time since its last visit, which ticks, whose tip's profile
// names its friend, and six whose sixth's names the fifth;
// six emoticons that play their own picture for a moment, and six that each play the first's; two pairs of On and Off
// that each light their own, and two of which the first's Off lights the second's too; two sliders that each set their
// own level, and two of which the first sets the second's; and two tabs over the arena's
// boards, the best players' and the newcomers', each asking the server for its own, and two that show each other's;
// and two forms of two cyclers, a size and a colour, whose Find shows the list of what their values pick, of which the
// second's sends its last colour as the one before it.
#include <memory>

#include "driver/extension.h"
#include "engine/scene/object.h"
#include "engine/widgets/image.h"
#include "engine/widgets/scroll_view.h"
#include "framework/audio/game_audio.h"
#include "framework/framework_modules.h"
#include "framework/inject/composition_root.h"
#include "framework/localization/localization.h"
#include "framework/view/game_canvas.h"
#include "lobby/settings/settings_views.h"
#include "net/connection/network_panel_view.h"
#include "net/connection/network_procedure.h"
#include "net/protocol_hooks.h"
#include "net/protocols/account/balances.h"
#include "net/protocols/modes/ranking_boards.h"
#include "tests/scenes/connected_scene.h"
#include "ui/lobby_canvases.h"
#include "ui/screen/screen_modules.h"
#include "ui/screen/screen_views.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/tabs.h"
#include "ui/widgets/text_view.h"

namespace zandrel {
namespace {

constexpr std::string_view kScreen = R"(
<Box style="backdrop">
  <Panel fill="18" layout="column" gap="12" align="top">
    {rows}
    {late}
    <Panel layout="row" gap="12" height="120">{crowd}{crowd_late}</Panel>
    <Panel name="emotes" layout="row" gap="4" height="100">{emotes}</Panel>
    <Panel name="emotes_late" layout="row" gap="4" height="100">{emotes_late}</Panel>
    <Panel layout="row" gap="12" height="80">
      <Panel name="switches" layout="row" gap="4" width="336">{music}{effects}</Panel>
      <Panel name="crossed" layout="row" gap="4" width="336">{sound}{push}</Panel>
    </Panel>
    <Panel layout="row" gap="12" height="44">
      <Panel name="levels" layout="row" gap="4" width="336">{loud}{soft}</Panel>
      <Panel name="levels_crossed" layout="row" gap="4" width="336">{quiet}{hushed}</Panel>
    </Panel>
    <Panel layout="row" gap="12" height="100">{boards}{swapped}</Panel>
    {form}
    {form_late}
  </Panel>
  <Panel name="crowd_tip" fill="true" active="false">
    <Button name="outside" style="tap-area" fill="true" bleed="true"/>
    <Panel right="60" bottom="60" width="240" height="100">
      <Button name="profile" style="secondary" width="240" text="Profile"/>
    </Panel>
  </Panel>
</Box>)";

constexpr int kRows = 8;
constexpr int kFriends = 6;
constexpr std::string_view kFriendNames[kFriends] = {"Ann", "Bo", "Cy", "Di", "Ed", "Flo"};
constexpr std::string_view kPictures[kFriends] = {"icon/thumb-up:amber",   "icon/angry-eyes:red",
                                                  "icon/tear-tracks:blue", "icon/surprised:amber",
                                                  "icon/sleepy:teal",      "icon/laurel-crown:gold"};
// Past the fifth, the rows of a faulty list do the fifth's deed.
constexpr int kFifth = 4;
// How long an emoticon's picture plays: over before the screen has settled.
constexpr float kPlaying = 0.5f;

// What the forms find: each of a size and a colour, which each value of the forms' cyclers tells apart.
struct Found {
  std::string_view Name;
  int Size;    // 1 small, 2 large.
  int Colour;  // 1 red, 2 blue, 3 green.
};
constexpr Found kFound[] = {{"Ann", 1, 1}, {"Bo", 1, 2}, {"Cy", 1, 3}, {"Di", 2, 1}, {"Ed", 2, 2}, {"Flo", 2, 3}};
constexpr std::string_view kSizes[] = {"Any size", "Small", "Large"};
constexpr std::string_view kColours[] = {"Any colour", "Red", "Blue", "Green"};

std::string RowName(int row) { return std::string(1, static_cast<char>('A' + row)); }

std::string OnOff(std::string_view name) {
  return Format(R"(<Panel name="{0}" width="166" height="64">
    <Button name="switchOff" style="secondary small-button" left="0" width="81" text="Off"><Box name="selected" style="pill" fill="true" active="false"/></Button>
    <Button name="switchOn" style="secondary small-button" right="0" width="81" text="On"><Box name="selected" style="pill" fill="true"/></Button>
  </Panel>)",
                name);
}

// A slider of whole steps, as a volume bar.
std::string Level(std::string_view name) {
  return Format(R"(<Panel name="{0}" width="166" height="44">
    <Panel name="bar" fill="true">
      <Box style="bar-thin" face="blue" left="0" right="0" height="20"/>
      <Box name="knob" paint="ivory" radius="999" size="40" border="2" borderColor="outline"/>
    </Panel>
  </Panel>)",
                name);
}

// A list of buttons in a line, and what their taps say below it.
std::string Listed(std::string_view name, std::string_view size, std::string_view buttons) {
  return Format(R"(<Panel name="{0}" layout="column" gap="4" {1}>
      <Panel name="line" layout="row" gap="4" height="52">{2}</Panel>
      <Text name="said" style="heading" height="40" text="-"/>
    </Panel>)",
                name, size, buttons);
}

// Two tabs over a board.
std::string Boards(std::string_view name) {
  return Format(R"(<Panel name="{0}" layout="column" gap="4" width="336">
      <Panel name="tabs" style="tabs" height="44">
        <Button name="tab" style="tab" text="Best" on="true"/><Button name="tab" style="tab" text="New"/>
      </Panel>
      <Text name="standing" style="heading" height="48" text="-"/>
    </Panel>)",
                name);
}

// A form of two cyclers and a Find, beside the list of what it found.
std::string Form(std::string_view name) {
  std::string found;
  for (const Found& each : kFound)
    found += Format(R"(<Text name="row" style="body" height="28" text="{0}"/>)", each.Name);
  return Format(R"(<Panel layout="row" gap="12" height="200">
      <Panel name="{0}" layout="column" gap="4" width="336">
        <Panel name="size" height="44"><Text name="content" style="label" fill="0 60 0 0" text="{1}"/><Button name="next" style="next" size="44" right="0"/></Panel>
        <Panel name="colour" height="44"><Text name="content" style="label" fill="0 60 0 0" text="{2}"/><Button name="next" style="next" size="44" right="0"/></Panel>
        <Button name="find" style="secondary" height="44" text="Find"/>
        <Text name="said" style="heading" height="40" text="-"/>
      </Panel>
      <Scroll name="{0}_found" width="336" layout="column" gap="2" align="top">{3}</Scroll>
    </Panel>)",
                name, kSizes[0], kColours[0], found);
}

std::string Screen() {
  std::string rows;
  std::string friends;
  std::string emotes;
  for (int row = 0; row < kRows; ++row) rows += Format(R"(<Button name="row" style="tab" text="{0}"/>)", RowName(row));
  for (int row = 0; row < kFriends; ++row) {
    friends += Format(R"(<Button name="row" style="secondary" width="52" text="{0}">
      <Text name="seen" style="small" bottom="-20" height="18" text="-"/>
    </Button>)",
                      kFriendNames[row]);
    emotes += Format(R"(<Panel name="cell" size="100"><Button name="tap" fill="true">
      <Image name="icon" sprite="{0}" fill="8"/><Image name="playing" sprite="{0}" fill="8" active="false"/>
    </Button></Panel>)",
                     kPictures[row]);
  }
  return FillMarks(std::string(kScreen), {{"{rows}", Listed("rows", R"(height="100")", rows)},
                                          {"{late}", Listed("late", R"(height="100")", rows)},
                                          {"{crowd}", Listed("crowd", R"(width="336")", friends)},
                                          {"{crowd_late}", Listed("crowd_late", R"(width="336")", friends)},
                                          {"{emotes}", emotes},
                                          {"{emotes_late}", emotes},
                                          {"{music}", OnOff("music")},
                                          {"{effects}", OnOff("effects")},
                                          {"{push}", OnOff("push")},
                                          {"{sound}", OnOff("sound")},
                                          {"{loud}", Level("loud")},
                                          {"{soft}", Level("soft")},
                                          {"{quiet}", Level("quiet")},
                                          {"{hushed}", Level("hushed")},
                                          {"{boards}", Boards("boards")},
                                          {"{swapped}", Boards("swapped")},
                                          {"{form}", Form("form")},
                                          {"{form_late}", Form("form_late")}});
}

class SweepRowsSceneLoop : public TouchedSceneLoop {
 public:
  void SetUp() override {
    SetUpTouchedScreen_(Screen());
    LogIn_("sweep-rows", [this](const auto&) {
      ShowBoard_("boards", BoardType::Global);
      ShowBoard_("swapped", BoardType::Rookie);
    });
    // Rows alike, each of which asks for its entry and names it; of the late ones, those past the fifth name the
    // fifth's.
    for (const char* list : {"rows", "late"}) {
      const std::vector<Object*> rows = screen_->Find(Format("{0}/line", list))->Children();
      for (int row = 0; row < kRows; ++row) {
        const int named = std::string_view(list) == "late" && row > kFifth ? kFifth : row;
        detail::Adopt<UIButtonView>(*rows[row]).RegisterOnClick([this, list, named] {
          currency_->Send(
              {}, [this, list, named](const auto&) { Say_(Format("{0}/said", list), "Row " + RowName(named)); });
        });
      }
    }
    // Friends whose rows open one tip, whose profile names the friend of the row that opened it; of the late ones,
    // the sixth's names the fifth.
    for (const char* list : {"crowd", "crowd_late"}) {
      const std::vector<Object*> rows = screen_->Find(Format("{0}/line", list))->Children();
      for (int row = 0; row < kFriends; ++row) {
        seen_.push_back(&detail::Adopt<UITextView>(*rows[row]->Find("seen")));
        const int named = std::string_view(list) == "crowd_late" && row > kFifth ? kFifth : row;
        detail::Adopt<UIButtonView>(*rows[row]).RegisterOnClick([this, list, named] {
          tipFriend_ = named;
          tipList_ = list;
          Say_(Format("{0}/said", list), "-");
          screen_->Find("crowd_tip")->SetActive(true);
        });
      }
    }
    On_("crowd_tip/profile", [this] {
      screen_->Find("crowd_tip")->SetActive(false);
      Say_(Format("{0}/said", tipList_), Format("Profile of {0}", kFriendNames[tipFriend_]));
    });
    On_("crowd_tip/outside", [this] { screen_->Find("crowd_tip")->SetActive(false); });
    // Emoticons that each play their picture in their cell for a moment; the late ones, each the first's.
    for (const char* list : {"emotes", "emotes_late"}) {
      const std::vector<Object*> cells = screen_->Find(list)->Children();
      for (int cell = 0; cell < kFriends; ++cell) {
        const int played = std::string_view(list) == "emotes_late" ? 0 : cell;
        Object* playing = cells[cell]->Find("playing");
        Object* icon = cells[cell]->Find("icon");
        detail::Adopt<UIButtonView>(*cells[cell]->Find("tap")).RegisterOnClick([this, playing, icon, played] {
          playing->Get<Image>()->SetSprite(kPictures[played]);
          playing->SetActive(true);
          icon->SetActive(false);
          playing_.push_back({playing, icon, kPlaying});
        });
      }
    }
    // Pairs of On and Off, each of which lights its own; the push's Off lights the sound's too.
    for (const char* pair : {"music", "effects", "push", "sound"}) {
      for (const bool isOn : {false, true}) {
        On_(Format("{0}/{1}", pair, isOn ? "switchOn" : "switchOff"), [this, pair, isOn] {
          Light_(pair, isOn);
          if (std::string_view(pair) == "push" && !isOn) Light_("sound", false);
        });
      }
    }
    // Sliders, each of which sets its own level; the quiet one's sets the hushed one's.
    for (const char* slider : {"loud", "soft", "quiet", "hushed"}) {
      VolumeBarView& bar = detail::Adopt<VolumeBarView>(*screen_->Find(slider));
      bar.SetLevel(VolumeLevels::kLoudest);
      const char* set = std::string_view(slider) == "quiet" ? "hushed" : slider;
      bar.RegisterOnVolumeChanged(
          [this, set](int level) { screen_->Find(set)->Get<VolumeBarView>()->SetLevel(level); });
    }
    // Tabs over the boards: the first the best players', the second the newcomers'; swapped, each the other's.
    for (const char* strip : {"boards", "swapped"}) {
      detail::Adopt<TabStripView>(*screen_->Find(Format("{0}/tabs", strip))).RegisterOnSelect([this, strip](int index) {
        const bool isBest = (index == 0) == (std::string_view(strip) == "boards");
        ShowBoard_(strip, isBest ? BoardType::Global : BoardType::Rookie);
      });
    }
    // Forms whose cyclers each step a value, and whose Find shows what the values pick; the late one sends its last
    // colour as the one before it.
    for (const char* form : {"form", "form_late"}) {
      const auto picks = std::make_shared<std::pair<int, int>>();
      On_(Format("{0}/size/next", form), [this, form, picks] {
        picks->first = (picks->first + 1) % std::ssize(kSizes);
        Say_(Format("{0}/size/content", form), kSizes[picks->first]);
      });
      On_(Format("{0}/colour/next", form), [this, form, picks] {
        picks->second = (picks->second + 1) % std::ssize(kColours);
        Say_(Format("{0}/colour/content", form), kColours[picks->second]);
      });
      On_(Format("{0}/find", form), [this, form, picks] {
        const bool isLate = std::string_view(form) == "form_late";
        const int colour = isLate && picks->second == 3 ? 2 : picks->second;
        const std::vector<Object*>& rows =
            screen_->Find(Format("{0}_found", form))->Get<ScrollView>()->Content().Children();
        int shown = 0;
        for (std::size_t index = 0; index < rows.size(); ++index) {
          const bool isPicked = (picks->first == 0 || kFound[index].Size == picks->first) &&
                                (colour == 0 || kFound[index].Colour == colour);
          rows[index]->SetActive(isPicked);
          shown += isPicked ? 1 : 0;
        }
        Say_(Format("{0}/said", form), Format("{0} found", shown));
      });
    }
  }

  void OnUpdate(float deltaTime) override {
    ConnectedSceneLoop::OnUpdate(deltaTime);
    // The time since a friend's last visit, which ticks.
    elapsed_ += deltaTime;
    for (std::size_t row = 0; row < seen_.size(); ++row) {
      const int seconds = 50 + static_cast<int>(row) * 7 + static_cast<int>(elapsed_);
      seen_[row]->SetLiteralText(Format("{0}:{1:02}", seconds / 60, seconds % 60));
    }
    std::erase_if(playing_, [&](Playing& each) {
      each.Left -= deltaTime;
      if (each.Left > 0) return false;
      each.Picture->SetActive(false);
      each.Icon->SetActive(true);
      return true;
    });
  }

 private:
  struct Playing {
    Object* Picture;
    Object* Icon;
    float Left = 0;
  };

  void Light_(std::string_view pair, bool isOn) {
    screen_->Find(Format("{0}/switchOn/selected", pair))->SetActive(isOn);
    screen_->Find(Format("{0}/switchOff/selected", pair))->SetActive(!isOn);
  }

  void ShowBoard_(std::string_view strip, BoardType type) {
    board_->Send({.BoardType = BoardText(type, 0)}, [this, strip = std::string(strip)](const auto& answer) {
      std::string names;
      for (std::size_t index = 0; index < answer.TopPlayers.size() && index < 2; ++index)
        names += (index > 0 ? ", " : "") + answer.TopPlayers[index].Name;
      Say_(Format("{0}/standing", strip), names);
    });
  }

  Inject<GetPlayerCurrencyCommand> currency_;
  Inject<GetArenaRankingBoardCommand> board_;
  std::vector<UITextView*> seen_;
  float elapsed_ = 0;
  int tipFriend_ = 0;
  std::string tipList_;
  std::vector<Playing> playing_;
};

constexpr SceneInjectModule kModules[] = {NetworkingModule, LocalizationModule, LobbyCanvasModule,
                                          PlayerBehaviourBlockModule, TouchModule};

const bool kIsRegistered = RegisterTestScene("sweep-rows", [] { ComposeScene<SweepRowsSceneLoop>(kModules); });

}  // namespace
}  // namespace zandrel
