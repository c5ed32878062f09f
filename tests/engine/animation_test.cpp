/*
 * Checks how animated objects look at chosen moments: easing curves, clips and the states they
 * belong to, skeleton tracks, tweens, and the resting of decorative motion. A typical test builds
 * a small scene from markup, lets time pass in fixed steps through Pass, and reads back positions,
 * scales, alpha or the draw list. Because the steps are fixed, the expected numbers can be worked
 * out by hand from the keys in the markup. The ambient tests add a second clock to follow, the
 * time since the last input or news, which drives a rest level that reaches 1 when decorations
 * stand still.
 */
#include <functional>

#include "engine/animation/ambient_motion.h"
#include "engine/animation/animator.h"
#include "engine/animation/skeleton.h"
#include "engine/animation/tween.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/render/damage.h"
#include "engine/render/draw_list.h"
#include "tests/engine/template_fixture.h"

namespace zandrel {
namespace {

class AnimationTest : public TemplateTest {
 protected:
  // In steps that floats hold exactly.
  void Pass(float seconds) {
    constexpr float kStep = 0.125f;
    // A length that isn't a multiple of the step is rounded up: Pass(0.2f) runs two steps, 0.25 s.
    // Zero runs none.
    for (; seconds > 0; seconds -= kStep) app_.Step(kStep);
  }
};

TEST(EasingTest, EveryCurveRunsFromZeroToOneWithoutAJump) {
  // The loop covers the whole enum as long as EaseInOutElastic stays its last value; a curve added
  // after it would go untested.
  for (int i = 0; i <= static_cast<int>(Ease::EaseInOutElastic); ++i) {
    EXPECT_NEAR(Eased(Ease{i}, 0.00001f), 0, 0.01) << i;
    // The samples lie on both sides of the middle, where an in-out curve changes from one formula
    // to the other.
    EXPECT_NEAR(Eased(Ease{i}, 0.49999f), Eased(Ease{i}, 0.50001f), 0.02) << i;
    EXPECT_NEAR(Eased(Ease{i}, 0.99999f), 1, 0.01) << i;
  }
  // 1 - (1 - 0.5)^4 = 1 - 0.0625 = 0.9375.
  EXPECT_FLOAT_EQ(Eased(Ease::EaseOutQuart, 0.5f), 0.9375f);
  EXPECT_EQ(ParseEase("in-out-back"), Ease::EaseInOutBack);
  EXPECT_EQ(ParseEase("back"), std::nullopt);
}

TEST_F(AnimationTest, AClipIsRelativeToWhereverCodePutsItsObject) {
  Object& card = Build("<Panel y='10' size='10' enter='t-rise'/>");
  Pass(0.5f);
  // The clip adds its offset to the authored y: 10 + 50 after half a second.
  EXPECT_EQ(card.Rect().AnchoredPosition().y, 60);
  // A position set while the clip plays replaces the base under the offset, not the sum. The base
  // becomes 500, and the finished clip still holds its full 100 on top, hence 600.
  card.Rect().SetAnchoredPosition({0, 500});
  Pass(1);
  EXPECT_EQ(card.Rect().AnchoredPosition().y, 600);

  // Switching the object off takes the clip's offset away at once, with no step in between.
  // Switching it on starts the entrance again from the beginning, so a quarter of a second later
  // the offset is 25 and not 100.
  card.SetActive(false);
  EXPECT_EQ(card.Rect().AnchoredPosition().y, 500);
  card.SetActive(true);
  Pass(0.25f);
  EXPECT_EQ(card.Rect().AnchoredPosition().y, 525);
}

// A portrait of two bones: the body sways on one track, the face blinks on the other.
class SkeletonTest : public AnimationTest {
 protected:
  SkeletonTest() {
    Object& root = Build(R"(
      <Panel>
        <Panel name="body" size="10"/> <Panel name="eyes" size="10"/>
        <Clip name="Idle" length="2"> <Key t="0" target="body" y="0"/> <Key t="2" target="body" y="20"/> </Clip>
        <Clip name="Happy" length="1"> <Key t="0" target="body" y="100"/> <Key t="1" target="body" y="100"/> </Clip>
        <Clip name="Face_Blink" length="0.5"> <Key t="0" target="eyes" scaleY="0"/> </Clip>
      </Panel>)");
    // The skeleton plays the states that the markup's clips gave the Animator, so the scene has to
    // be built first.
    skeleton_ = &root.Add<SkeletonAnimation>(root.Get<Animator>()->States());
    body_ = root.Find("body");
    eyes_ = root.Find("eyes");
  }

  SkeletonAnimation* skeleton_;
  Object* body_;
  Object* eyes_;
};

TEST_F(SkeletonTest, AnimationsHaveTheirDurationsAndAMissingOneChangesNothing) {
  EXPECT_EQ(skeleton_->Duration("Happy"), 1);
  // An unknown animation has length 0, so a caller that waits for its end waits no time.
  EXPECT_EQ(skeleton_->Duration("Sad"), 0);
  EXPECT_TRUE(skeleton_->SetAnimation(0, "Idle", true));
  EXPECT_FALSE(skeleton_->SetAnimation(0, "Sad", false));
  // The animation exists here; it is the track number 2 that is refused. Neither refusal disturbs
  // the Idle already on track 0.
  EXPECT_FALSE(skeleton_->SetAnimation(2, "Idle", false));
  EXPECT_EQ(skeleton_->CurrentAnimation(0), "Idle");
  Pass(2.5f);
  EXPECT_EQ(skeleton_->TrackTime(0), 0.5f);  // It loops.
  // 2.5 s into a 2 s loop is 0.5 s, a quarter of the way from 0 to 20.
  EXPECT_EQ(body_->Rect().AnchoredPosition().y, 5);
}

TEST_F(SkeletonTest, TracksCrossFadeByTheirPairsMixAndDriveTheirOwnBones) {
  skeleton_->SetDefaultMix(0.5f);
  // A mix belongs to an ordered pair: this one covers Idle to Happy, while Happy to Idle keeps the
  // default of 0.5 s.
  skeleton_->SetMix("Idle", "Happy", 1);
  skeleton_->SetAnimation(0, "Idle", false);
  skeleton_->SetAnimation(1, "Face_Blink", false);
  // The first pose is applied by SetAnimation itself, before any step.
  EXPECT_EQ(eyes_->Rect().Scale().y, 0);
  EXPECT_EQ(skeleton_->MixOf("Happy", "Idle"), 0.5f);

  skeleton_->SetAnimation(0, "Happy", false);  // From y 0 of Idle towards 100, over 1 s.
  EXPECT_TRUE(skeleton_->IsMixing(0));
  Pass(0.5f);
  // The outgoing Idle keeps running while it fades, so it contributes y 5 and not the 0 it had at
  // the switch. With both weights at a half the result is 2.5 + 50 = 52.5.
  EXPECT_NEAR(body_->Rect().AnchoredPosition().y, 0.5f * 5 + 0.5f * 100, 0.001);
  Pass(0.5f);
  EXPECT_FALSE(skeleton_->IsMixing(0));
  EXPECT_EQ(body_->Rect().AnchoredPosition().y, 100);
  EXPECT_EQ(eyes_->Rect().Scale().y, 0);  // The other track holds its pose.
}

TEST_F(AnimationTest, StatesFollowEachOtherAndPutBackWhatTheLastOneChanged) {
  Object& root = Build(R"(
    <Panel scale="2">
      <Panel name="glow" active="false"/>
      <Clip name="Show" trigger="Appear" next="Idle">
        <Key t="0" scale="0"/> <Key t="1" scale="1" ease="in-quad"/> <Key t="0.5" target="glow" active="true"/>
      </Clip>
      <Clip name="Idle" base="t-rise" target="glow" length="2" loop="true"/>
    </Panel>)");
  // Show has no next key for the glow after 0.5 s and hands over to Idle at 1 s. Idle borrows the
  // motion of t-rise, stretches it to 2 s and aims it at the glow instead of the root.
  Animator& animator = *root.Get<Animator>();
  const Object& glow = *root.Find("glow");
  EXPECT_EQ(animator.ClipLength("Idle"), 2);

  animator.SetTrigger("Appear");
  // The trigger enters the state and applies its first key immediately. Scale keys multiply the
  // authored scale of 2, so 0 gives 0.
  EXPECT_EQ(root.Rect().Scale().x, 0);
  Pass(0.5f);
  // in-quad gives 0.5 * 0.5 = 0.25 at half time, and 2 * 0.25 = 0.5.
  EXPECT_EQ(root.Rect().Scale().x, 0.5f);
  EXPECT_TRUE(glow.IsActive());
  // 4 s in all: 1 s of Show, then 3 s of Idle, which is 1 s into its second round. Half of the
  // stretched rise is y 50. The glow is inactive again because leaving Show undid its key.
  Pass(3.5f);
  EXPECT_EQ(animator.CurrentState(), "Idle");
  EXPECT_FALSE(glow.IsActive());
  EXPECT_EQ(glow.Rect().AnchoredPosition().y, 50);
  // Show starts halfway through, so its pose is there without a step, and the offset that Idle
  // gave the glow is gone.
  animator.Play("Show", 0.5f);
  EXPECT_EQ(root.Rect().Scale().x, 0.5f);
  EXPECT_EQ(glow.Rect().AnchoredPosition().y, 0);
}

// Turning rays, a bobbing glyph and drifting motes, all marked as decoration, over a light that blinks to say
// something.
class AmbientMotionTest : public AnimationTest {
 protected:
  // The rays turn 90 degrees a second and the glyph bobs between y 20 and 30. Blink and Punch
  // carry no ambient mark, so the light isn't treated as decoration.
  AmbientMotionTest() {
    Object& root = Build(R"(
      <Panel size="300">
        <Box name="rays" color="white" size="200" enter="Turn">
          <Clip name="Turn" loop="true" ambient="true"> <Key t="0" rotation="0"/> <Key t="4" rotation="-360"/> </Clip>
        </Box>
        <Box name="glyph" color="white" y="20" size="50" enter="Drift">
          <Clip name="Drift" loop="true" ambient="true"> <Key t="0" y="0"/> <Key t="1" y="10"/> <Key t="2" y="0"/> </Clip>
        </Box>
        <Particles name="motes" sprite="ui/sparkle" rate="20" life="1 1" speed="40 40" ambient="true" fill="true"/>
        <Box name="light" color="red" x="100" size="20" enter="Blink">
          <Clip name="Blink" loop="true"> <Key t="0" alpha="1"/> <Key t="1" alpha="0"/> </Clip>
          <Clip name="Punch"> <Key t="0" scale="1.2"/> <Key t="0.2" scale="1"/> </Clip>
        </Box>
      </Panel>)");
    rays_ = root.Find("rays");
    glyph_ = root.Find("glyph");
    light_ = root.Find("light");
  }

  float Turned() const { return rays_->Rect().Rotation(); }
  // Whether this frame's draw list draws something else than the last one's.
  bool Redraws() {
    // Compare also remembers the list it is given, so a call made just to set the starting point
    // is useful even when its result is dropped.
    const std::size_t boxes = damage_.Compare(app_.BuildDrawList(), 720, 1280).size();
    return boxes > 0;
  }

  // The wait before rest begins plus the time taken to settle into it; after that the rest level
  // is 1.
  static constexpr float kUntilRest = AmbientMotion::kRestAfter + AmbientMotion::kSettling;
  Object* rays_;
  Object* glyph_;
  Object* light_;
  Damage damage_;
};

TEST_F(AmbientMotionTest, DecorationRestsWhenLeftAloneAndWakesAtInput) {
  AmbientMotion::Current().SetRestsWhenIdle(true);
  // This and the next quarter second end before kRestAfter, so the decorations must still be in
  // full motion.
  Pass(AmbientMotion::kRestAfter - 0.5f);
  const float turning = Turned();
  Pass(0.25f);
  EXPECT_NE(Turned(), turning);
  EXPECT_NE(glyph_->Rect().AnchoredPosition().y, 20);

  // At rest: the turn stops where it is, the glyph is back where it rests, the motes are gone, and the light that says
  // something still blinks.
  Pass(kUntilRest - AmbientMotion::kRestAfter + 0.5f);
  const float stopped = Turned();
  // Not a whole number of turns, so the rays stopped where they were and didn't swing back to
  // their authored angle.
  EXPECT_NE(std::fmod(stopped, 360.f), 0);
  const float blinking = light_->Alpha();
  Pass(0.25f);
  EXPECT_NE(light_->Alpha(), blinking);
  // The light goes on blinking at rest and would change every picture, so it is hidden before
  // stillness is checked.
  light_->SetActive(false);
  // Hiding the light is itself a change; this call absorbs it, so that the comparison after the
  // wait sees just what moved since.
  Redraws();
  Pass(2);
  EXPECT_EQ(Turned(), stopped);
  EXPECT_EQ(glyph_->Rect().AnchoredPosition().y, 20);
  EXPECT_FALSE(Redraws()) << "a still screen draws nothing";
  // Each quad has four vertices. This count without motes is what the woken screen is measured
  // against.
  const std::size_t stillQuads = app_.BuildDrawList().Vertices().size() / 4;

  // A touch wakes it, and after a while without input it rests again.
  Input::Current().Push(TouchEvent{TouchPhase::Moved, {10, 10}});
  Pass(AmbientMotion::kSettling);
  EXPECT_NE(Turned(), stopped);
  EXPECT_GT(glyph_->Rect().AnchoredPosition().y, 20);
  EXPECT_GT(app_.BuildDrawList().Vertices().size() / 4, stillQuads + 1) << "the motes are back";
  Pass(kUntilRest);
  const float stoppedAgain = Turned();
  Pass(1);
  EXPECT_EQ(Turned(), stoppedAgain);
}

// Motion that the code starts is news on the screen, a hit or coins flying, as in a battle's replay that the player
// watches without a touch: a tween or a clip played once wakes the decorations; a loop started doesn't.
TEST_F(AmbientMotionTest, MotionThatTheCodeStartsWakesTheDecorations) {
  AmbientMotion& ambient = AmbientMotion::Current();
  ambient.SetRestsWhenIdle(true);
  // The two starts are lambdas of different types, which std::function lets one table hold; the
  // names go into the failure messages.
  const std::pair<const char*, std::function<void()>> starts[] = {
      {"a tween", [&] { Tween::Scale(*light_, 2, {.Seconds = 0.5f}); }},
      {"a clip played once", [&] { light_->Get<Animator>()->Play("Punch"); }},
  };
  for (const auto& [name, start] : starts) {
    Pass(kUntilRest + 0.5f);
    // Each case has to begin at full rest, or a level still below 1 from the previous case would
    // pass for a wake-up.
    ASSERT_EQ(ambient.Rest(), 1) << name;
    start();
    Pass(0.5f);
    EXPECT_LT(ambient.Rest(), 1) << name << " wakes them";
  }
  Pass(kUntilRest + 0.5f);
  light_->Get<Animator>()->Play("Blink");
  Pass(0.5f);
  EXPECT_EQ(ambient.Rest(), 1) << "a loop started keeps them at rest";
}

TEST_F(AmbientMotionTest, DecorationNeverRestsWhereTheGraphicsCardDraws) {
  // Unlike its neighbours, this test doesn't call SetRestsWhenIdle, and the same wait that brings
  // rest elsewhere leaves the rays turning.
  Pass(kUntilRest + 1);
  const float turning = Turned();
  Pass(0.25f);
  EXPECT_NE(Turned(), turning);
  EXPECT_TRUE(Redraws());
}

// A looping cue rests too, but held where it shows most, so that the still picture still says it: a pulse at its peak
// (also when stretched), a blink fully shown. Decoration built on the same pulse goes back to its resting pose.
TEST_F(AnimationTest, ALoopingCueRestsAtItsMostVisiblePoseAndMovesAgainWhenWoken) {
  Object& root = Build(R"(
    <Panel size="400">
      <Box name="claim" color="white" size="100" rotation="10" enter="t-pulse"/>
      <Box name="slow" color="white" size="50" x="150" enter="Slow">
        <Clip name="Slow" base="t-pulse" length="4" loop="true"/>
      </Box>
      <Box name="glow" color="white" size="50" y="150" enter="t-swell"/>
      <Box name="light" color="red" size="20" x="-150" enter="Blink">
        <Clip name="Blink" loop="true" restsAt="0"> <Key t="0" alpha="1"/> <Key t="1" alpha="0.2"/> <Key t="2" alpha="1"/> </Clip>
      </Box>
    </Panel>)");
  Object& claim = *root.Find("claim");
  Object& slow = *root.Find("slow");
  Object& glow = *root.Find("glow");
  Object& light = *root.Find("light");
  Damage damage;
  // As with Redraws, each call compares with the list from the call before.
  const auto redraws = [&] { return !damage.Compare(app_.BuildDrawList(), 720, 1280).empty(); };
  AmbientMotion::Current().SetRestsWhenIdle(true);
  // Half a second short of full rest, the level lies strictly between 0 and 1: settling is
  // gradual, not a switch.
  Pass(AmbientMotion::kRestAfter + AmbientMotion::kSettling - 0.5f);
  EXPECT_GT(AmbientMotion::Current().Rest(), 0);
  EXPECT_LT(AmbientMotion::Current().Rest(), 1);

  Pass(0.5f);
  // Records the picture at full rest for the loop below to compare with.
  redraws();
  Pass(0.125f);
  EXPECT_FLOAT_EQ(claim.Rect().Scale().x, 2);
  // The borrowed pulse runs for 4 s here, and its resting moment is stretched along with it, so it
  // still lands on the peak of 2.
  EXPECT_FLOAT_EQ(slow.Rect().Scale().x, 2);
  EXPECT_FLOAT_EQ(glow.Rect().Scale().x, 1);
  EXPECT_FLOAT_EQ(light.Alpha(), 1);
  // 24 steps of 0.125 s make 3 s, checked one by one, so a brief change between two still pictures
  // would show as well.
  for (int frame = 0; frame < 24; ++frame) {
    Pass(0.125f);
    EXPECT_FALSE(redraws()) << "frame " << frame << ": a cue at rest stops changing the picture";
  }
  EXPECT_FLOAT_EQ(claim.Rect().Scale().x, 2);

  // Woken, it pulses again from where it was held, and holds its peak again at the next rest.
  Input::Current().Push(TouchEvent{TouchPhase::Moved, {10, 10}});
  // Leaves time to come out of rest completely before two moments of the pulse are compared.
  Pass(AmbientMotion::kSettling + 0.25f);
  const float pulsing = claim.Rect().Scale().x;
  Pass(0.25f);
  EXPECT_NE(claim.Rect().Scale().x, pulsing);
  EXPECT_TRUE(redraws());
  Pass(AmbientMotion::kRestAfter + AmbientMotion::kSettling);
  EXPECT_FLOAT_EQ(claim.Rect().Scale().x, 2);
  EXPECT_FLOAT_EQ(light.Alpha(), 1);
}

TEST_F(AnimationTest, AClipThatHidesItsObjectStillReportsItsEndAndLeavesItWhole) {
  Object& root = Build("<Panel active='false'><Clip name='Hide'><Key t='1' alpha='0' active='false'/></Clip></Panel>");
  int ends = 0;
  // The object is inactive, so the clip waits: neither its time nor its callback moves until the
  // object is switched on.
  root.Get<Animator>()->Play("Hide", [&] { ++ends; });
  Pass(2);
  EXPECT_EQ(ends, 0);
  root.SetActive(true);
  Pass(0.5f);
  // Without a key at 0 the clip starts from the object's own alpha: halfway from 1 to 0.
  EXPECT_EQ(root.Alpha(), 0.5f);
  Pass(2);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(root.IsActive());
  // The final active='false' stays, but the faded alpha is put back, so the object is fully
  // visible when shown again.
  EXPECT_EQ(root.Alpha(), 1);
}

TEST_F(AnimationTest, AnUnknownStateIsLoggedAndChangesNothing) {
  std::string logged;
  // Each line overwrites the one before, so the check below reads the last line logged. The string
  // is declared before the listener and therefore outlives it.
  const LogListener listener([&](LogLevelEnum, std::string_view line) { logged = line; });
  Animator& animator = *Build("<Panel enter='t-rise'/>").Get<Animator>();
  animator.Play("Dance");
  EXPECT_NE(logged.find("no state 'Dance'"), std::string::npos);
  EXPECT_EQ(animator.CurrentState(), "t-rise");
}

TEST_F(AnimationTest, ATweenWaitsBowsArrivesAndMayStartTheNext) {
  Object& coin = Build("<Panel size='10'/>");
  const auto fade = [&] { Tween::Fade(coin, 0, {.Seconds = 1}); };
  Tween::Move(coin, {100, 0}, {.Seconds = 1, .Ease = Ease::Linear, .Delay = 1, .Arc = 30, .OnEnd = fade});
  Pass(1.5f);
  // One second of delay, then half of the way: x is 50, and the arc is at its top of 30.
  EXPECT_LT((coin.Rect().AnchoredPosition() - Vec2{50, 30}).Length(), 0.001f);
  // The move ends at 2 s and starts the fade, which ends at 3 s, within the 3.5 s that have passed
  // by now.
  Pass(2);
  EXPECT_EQ(coin.Rect().AnchoredPosition(), (Vec2{100, 0}));
  EXPECT_EQ(coin.Alpha(), 0);
  EXPECT_FALSE(Tween::IsRunning(coin));
}

TEST_F(AnimationTest, AReplacedOrOrphanedTweenNeverCallsBack) {
  Object& kept = Build("<Panel/>");
  Object& lost = Build("<Panel/>");
  // The callback fails the test if it runs at all.
  for (Object* object : {&kept, &lost}) Tween::Scale(*object, 5, {.OnEnd = [] { ADD_FAILURE(); }});
  // A second scale tween on the same object takes the place of the first, whose end is then not
  // reported.
  Tween::Scale(kept, 2);
  lost.Destroy();
  Pass(1);
  EXPECT_EQ(kept.Rect().Scale().x, 2);
}

}  // namespace
}  // namespace zandrel
