// The scene "sweep-picks": filters whose faults the sweep of every control must find by what their options pick once
// confirmed. Three filters of six entries by kind and land, whose options light as they are picked, pick only once
// confirmed and stay lit after, beside a kind that no entry bears: one whose options each pick their own, one whose
// third land picks the second kind's, and one whose first kind picks none.
#include <algorithm>
#include <map>

#include "driver/extension.h"
#include "engine/scene/object.h"
#include "framework/framework_modules.h"
#include "framework/inject/composition_root.h"
#include "framework/localization/localization.h"
#include "framework/view/game_canvas.h"
#include "net/connection/network_panel_view.h"
#include "net/connection/network_procedure.h"
#include "net/protocol_hooks.h"
#include "tests/scenes/connected_scene.h"
#include "ui/lobby_canvases.h"
#include "ui/screen/screen_modules.h"
#include "ui/screen/screen_views.h"
#include "ui/widgets/tabs.h"

namespace zandrel {
namespace {

constexpr std::string_view kScreen = R"(
<Box style="backdrop">
  <Panel fill="18" layout="column" gap="24" align="top">
    <Panel layout="row" gap="12" height="148">{sift}{sift_late}</Panel>
    <Panel layout="row" gap="12" height="148">{sift_blank}</Panel>
  </Panel>
</Box>)";

// A filter's entries, each of a kind and a land. The last kind is no entry's.
constexpr int kKinds = 4;
constexpr int kLands = 3;
struct Sifted {
  int Kind, Land;
};
constexpr Sifted kSifted[] = {{0, 0}, {0, 1}, {1, 1}, {1, 2}, {2, 2}, {2, 0}};
constexpr std::string_view kSifts[] = {"sift", "sift_late", "sift_blank"};

std::string EntryName(int entry) { return std::string(1, static_cast<char>('A' + entry)); }

// A filter: its options by kind and by land, its reset and its confirm, and the entries that it picks.
std::string Sift(std::string_view name) {
  std::string kinds;
  std::string lands;
  for (int kind = 0; kind < kKinds; ++kind)
    kinds += Format(R"(<Button name="option" style="tab" text="K{0}"/>)", kind + 1);
  for (int land = 0; land < kLands; ++land)
    lands += Format(R"(<Button name="option" style="tab" text="L{0}"/>)", land + 1);
  return Format(R"(<Panel name="{0}" layout="column" gap="8" width="336">
      <Panel name="kinds" layout="row" gap="4" height="40">{1}</Panel>
      <Panel name="lands" layout="row" gap="4" height="40">{2}</Panel>
      <Panel layout="row" gap="4" height="52">
        <Button name="reset" style="secondary small-button" width="96" text="Reset"/>
        <Button name="confirm" style="secondary small-button" width="96" text="OK"/>
        <Text name="pool" style="heading" width="136" text="-"/>
      </Panel>
    </Panel>)",
                name, kinds, lands);
}

std::string Screen() {
  return FillMarks(std::string(kScreen),
                   {{"{sift}", Sift(kSifts[0])}, {"{sift_late}", Sift(kSifts[1])}, {"{sift_blank}", Sift(kSifts[2])}});
}

class SweepPicksSceneLoop : public ConnectedSceneLoop {
 public:
  void SetUp() override {
    SetUpScreen_(Screen());
    for (const std::string_view each : kSifts) {
      const std::string sift(each);
      Filter& filter = filters_[sift];
      for (const char* group : {"kinds", "lands"}) {
        const std::vector<Object*> options = screen_->Find(Format("{0}/{1}", sift, group))->Children();
        std::vector<int>& picked = std::string_view(group) == "kinds" ? filter.Kinds : filter.Lands;
        for (int option = 0; option < Count(options); ++option) {
          auto& view = detail::Adopt<UITabView>(*options[option]);
          view.Deselect();
          view.RegisterOnClick([&view, &picked, option] {
            if (std::erase(picked, option) == 0) picked.push_back(option);
            Contains(picked, option) ? view.Select() : view.Deselect();
          });
        }
      }
      On_(Format("{0}/reset", sift), [this, sift] {
        filters_[sift] = {};
        for (const char* group : {"kinds", "lands"}) {
          for (Object* option : screen_->Find(Format("{0}/{1}", sift, group))->Children())
            detail::Adopt<UITabView>(*option).Deselect();
        }
      });
      On_(Format("{0}/confirm", sift), [this, sift] { Say_(Format("{0}/pool", sift), Picked_(sift)); });
    }
  }

 private:
  struct Filter {
    std::vector<int> Kinds, Lands;
  };

  // The entries that a filter's picks leave, as its confirm reads them: the late one's third land as the second
  // kind, the blank one's first kind as the last.
  std::string Picked_(const std::string& sift) const {
    Filter filter = filters_.at(sift);
    if (sift == "sift_late" && std::erase(filter.Lands, 2) > 0) filter.Kinds.push_back(1);
    if (sift == "sift_blank") std::ranges::replace(filter.Kinds, 0, kKinds - 1);
    const auto allows = [](const std::vector<int>& picked, int value) {
      return picked.empty() || Contains(picked, value);
    };
    std::string names;
    for (int entry = 0; entry < std::ssize(kSifted); ++entry) {
      if (allows(filter.Kinds, kSifted[entry].Kind) && allows(filter.Lands, kSifted[entry].Land))
        names += (names.empty() ? "" : " ") + EntryName(entry);
    }
    return names.empty() ? "None" : names;
  }

  std::map<std::string, Filter, std::less<>> filters_;
};

constexpr SceneInjectModule kModules[] = {NetworkingModule, LocalizationModule, LobbyCanvasModule,
                                          PlayerBehaviourBlockModule};

const bool kIsRegistered = RegisterTestScene("sweep-picks", [] { ComposeScene<SweepPicksSceneLoop>(kModules); });

}  // namespace
}  // namespace zandrel
