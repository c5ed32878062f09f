// The scene "lottery": draws a lottery of seven entries 1 to 100,000 times a tap, and shows each entry's count and
// share next to the share it should have.
#include "framework/framework_modules.h"
#include "framework/random/lottery.h"
#include "framework/text/format.h"
#include "tools/scenes/tool_screen.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/text_view.h"

namespace zandrel {
namespace {

// The six draw buttons stand in the order of kDrawCounts and the seven entry texts in that of
// kProbabilities, because the code pairs them by index alone. A change to either list here needs
// the same change there.
constexpr std::string_view kScreen = R"xml(
<Box name="lottery" style="backdrop">
  <Text style="title" text="Lottery" top="40" height="60"/>
  <Panel left="16" right="16" top="130" height="76" layout="row" gap="10">
    <Repeat each="1 10 100 1000 10000 100000"><Button name="draw" style="secondary" grow="1" text="$item"/></Repeat>
  </Panel>
  <Panel left="40" right="40" top="250" layout="column" gap="14" align="top">
    <Repeat count="7"><Text name="entry" style="body" align="left" height="60"/></Repeat>
  </Panel>
  <Text name="total" style="heading" left="40" right="40" bottom="200" height="60"/>
  <Text name="verdict" style="label" left="40" right="40" bottom="120" height="60"/>
</Box>)xml";

struct LotteryScreenView : UIViewBase {
  Children<UIButtonView> Draws{this, "draw"};
  Children<UITextView> Entries{this, "entry"};
  Child<UITextView> Total{this, "total"};
  Child<UITextView> Verdict{this, "verdict"};
};

class TestLotContainer : public ISceneLoop {
 public:
  // The lottery takes its tolerance as a fraction, so SetUp hands it 1 / 100 = 0.01, while Show_
  // compares in points.
  static constexpr float kTolerance = 1;  // Percentage points.
  // Button i draws kDrawCounts[i] times: the fourth button, index 3, is labelled 1000 and draws
  // 1000 times.
  static constexpr int kDrawCounts[] = {1, 10, 100, 1000, 10000, 100000};

  void SetUp() override {
    lots_.SetTolerance(kTolerance / 100);
    view_ = Handle<LotteryScreenView>(BuildToolScreen<LotteryScreenView>(kScreen));
    // The index is captured by value, so each button keeps its own after the loop has moved on.
    for (int i = 0; i < std::ssize(kDrawCounts); ++i)
      view_->Draws[i].RegisterOnClick([this, i] { Draw_(kDrawCounts[i]); });
    Show_();
  }

  void OnUpdate(float) override {}

 private:
  void Draw_(int times) {
    // Counts add up over taps: a tap on 10 and then one on 100 leave 110 draws. The whole batch
    // runs inside the click, and the texts are refreshed once at its end.
    for (int i = 0; i < times; ++i) lots_.AddCount(lots_.Draw(), 1);
    Show_();
  }

  // Before the first draw there is no share to show.
  void Show_() {
    // The total is summed from the lottery's own counts, so it can't drift from the figures shown
    // beside it.
    int numberOfDraws = 0;
    for (int i = 0; i < std::ssize(kProbabilities); ++i) numberOfDraws += lots_.GetCount(i);
    // Starts false with no draws; otherwise a single entry outside the tolerance turns it false
    // for good.
    bool within = numberOfDraws > 0;
    for (int i = 0; i < std::ssize(kProbabilities); ++i) {
      const int count = lots_.GetCount(i);
      const float expected = kProbabilities[i] * 100;
      // The float 100.f comes first so that the division isn't done in whole numbers: 18 of 100
      // gives 18, not 0. Without draws the share is 0, which avoids dividing by zero.
      const float share = numberOfDraws > 0 ? 100.f * count / numberOfDraws : 0;
      // Small batches can't pass: with 10 draws each share is a multiple of 10, so the entry
      // expected at 18 is at best 2 points away, at 20.
      within = within && std::abs(share - expected) <= kTolerance;
      view_->Entries[i].SetText(numberOfDraws > 0
                                    ? Format("{0}: {1:F0}%   {2} drawn, {3:F1}%", i + 1, expected, count, share)
                                    : Format("{0}: {1:F0}%", i + 1, expected));
    }
    view_->Total->SetText(Format("{0} draws", numberOfDraws));
    view_->Verdict->SetText(numberOfDraws == 0 ? "" : within ? "Every share within 1 point" : "Some shares are off");
  }

  // The seven values add up to 1. They feed both the lottery and the expected shares on screen, so
  // an edit here changes both together.
  static constexpr float kProbabilities[] = {0.10f, 0.18f, 0.16f, 0.12f, 0.14f, 0.20f, 0.10f};
  LotContainer lots_{{std::begin(kProbabilities), std::end(kProbabilities)}};
  Handle<LotteryScreenView> view_;
};

}  // namespace

void BuildLotteryToolScene() {
  static constexpr SceneInjectModule kModules[] = {LocalizationModule, LobbyCanvasModule};
  ComposeScene<TestLotContainer>(kModules);
}

}  // namespace zandrel
