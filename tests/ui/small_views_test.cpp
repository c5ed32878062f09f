/*
 * Checks the milestone bar, the skip button, the rotation and the particle emitters, each built
 * from a scrap of XML. Time passes only as a test steps the app, by given seconds or frame by
 * frame. What is logged is collected, since the bar reports bad settings and counts in the log.
 */
#include "ui/widgets/small_views.h"

#include <gmock/gmock.h>

#include "engine/app/app.h"
#include "engine/base/log.h"
#include "engine/widgets/box.h"
#include "engine/widgets/button.h"
#include "ui/effects/particle_performers.h"

namespace zandrel {
namespace {

using testing::ElementsAre;

class SmallViewsTest : public testing::Test {
 protected:
  ExpBarView& Bar(const std::string& items) {
    auto* bar =
        InstantiateXml(R"(<Box name="bar" view="ExpBarView" style="bar"><List name="datas">)" + items + "</List></Box>")
            .Get<ExpBarView>();
    bar->SetUp();
    return *bar;
  }
  static float FillOf(ExpBarView& bar) { return bar.GetObject().Find("fill")->Get<Box>()->FillAmount(); }

  // Particles go from x 0 to 100, so a position reads as a percentage of the way. The two points
  // are children as well, which puts the first particle at index 2.
  ParticlePerformer& PointEmitter(const std::string& fields) {
    return *InstantiateXml(R"(<Panel view="PointParticlePerformer"><Fields )" + fields +
                           R"(/><Panel name="startPoint" x="0"/><Panel name="endPoint" x="100"/></Panel>)")
                .Get<ParticlePerformer>();
  }
  void Run(float seconds) {
    for (float time = 0; time < seconds; time += App::kFrameTime) app_.Step();
  }

  App app_;
  // Declared before the listener that writes into it, so that the listener is destroyed first.
  std::vector<std::string> log_;
  LogListener listener_{[this](LogLevelEnum, std::string_view line) { log_.emplace_back(line); }};
};

TEST_F(SmallViewsTest, TheBarFillsInStraightLinesBetweenMilestones) {
  ExpBarView& bar = Bar(R"(<Item targetExp="0.25" targetDrawCount="10"/><Item targetExp="0.5" targetDrawCount="20"/>
                           <Item targetExp="0.9" targetDrawCount="40"/>)");
  // Between milestones the fill is interpolated: 30 lies halfway from 20 to 40, so it gives 0.7,
  // halfway from 0.5 to 0.9. Past the last one the same slope goes on, 0.9 + 3 * 0.02 = 0.96 for
  // 43, up to a full bar.
  for (const auto& [count, fill] : {std::pair{0, 0.f}, {5, 0.125f}, {10, 0.25f}, {30, 0.7f}, {43, 0.96f}, {99, 1.f}}) {
    bar.UpdateExp(count);
    EXPECT_FLOAT_EQ(FillOf(bar), fill) << count;
  }
  bar.SetTargetDrawCount({0, 4, 8});
  // Two counts for three milestones are refused, and the bar keeps 0, 4 and 8: a count of 0 gives
  // the first milestone's 0.25, and 4 the second's 0.5. The -1 is refused too and leaves the fill
  // as it was.
  bar.SetTargetDrawCount({1, 2});
  bar.UpdateExp(0);
  EXPECT_FLOAT_EQ(FillOf(bar), 0.25f);
  bar.UpdateExp(4);
  bar.UpdateExp(-1);
  EXPECT_FLOAT_EQ(FillOf(bar), 0.5f);
  EXPECT_THAT(log_, ElementsAre("invalid count of datas", "SceneObject Name [bar] Draw Count Can not less than zero"));
}

TEST_F(SmallViewsTest, TheBarReportsMilestonesThatDoNotRise) {
  Bar(R"(<Item targetExp="0.5" targetDrawCount="10"/><Item targetExp="0.5" targetDrawCount="5"/>)");
  Bar("");
  EXPECT_THAT(log_, ElementsAre("SceneObject Name [bar] TargetExp Set Error Please Check  datas_[ 1 ] Setting)",
                                "SceneObject Name [bar] ExpBarData Lenth Is Zero,Please Check Your Data Is Correct"));
}

TEST_F(SmallViewsTest, TheSkipButtonStartsHiddenAndHandsOnItsClick) {
  auto& view = *InstantiateXml(R"(<Panel view="SkipButtonView"><Button name="skip"/></Panel>)").Get<SkipButtonView>();
  view.SetUp();
  EXPECT_FALSE(view.IsActive());
  int skips = 0;
  view.RegisterOnClickSkipButtonEvent([&] { ++skips; });
  view.GetObject().GetInChildren<Button>()->OnClick();
  EXPECT_EQ(skips, 1);
}

TEST_F(SmallViewsTest, RotateTurnsAtItsRate) {
  Object& wheel = InstantiateXml(R"(<Panel view="Rotate"><Fields rotate="90"/></Panel>)");
  app_.Step(0.25f);
  EXPECT_FLOAT_EQ(wheel.Rect().Rotation(), 22.5f);
}

TEST_F(SmallViewsTest, ALongFrameSpawnsSeveralParticlesAlreadyOnTheirWay) {
  ParticlePerformer& emitter = PointEmitter("");
  app_.Step(0.15f);
  app_.Step(0.2f);
  app_.Step(0);
  ASSERT_EQ(emitter.ParticleCount(), 3);
  const auto& children = emitter.GetObject().Children();
  // The first particle has moved for the 0.2 s of the second step. The two spawned in that step
  // are set 10 units, or 0.1 s, apart instead of both at the start.
  EXPECT_NEAR(children[2]->Rect().AnchoredPosition().x, 20, 0.01);
  EXPECT_NEAR(children[3]->Rect().AnchoredPosition().x, 0, 0.01);
  EXPECT_NEAR(children[4]->Rect().AnchoredPosition().x, 10, 0.01);

  emitter.GetObject().SetActive(false);
  app_.Step();
  EXPECT_EQ(children.size(), 2u);
}

TEST_F(SmallViewsTest, AnEmitterLoopsOrEndsAfterItsLastParticle) {
  ParticlePerformer& looping = PointEmitter(R"(lifeDuration="2")");
  ParticlePerformer& single = PointEmitter(R"(lifeDuration="2" isLoop="false")");
  // The single emitter's 2 s are over here, but it plays on until its last particle has ended its
  // way, which takes 1 s.
  Run(2.5f);
  EXPECT_TRUE(single.IsPlaying());
  Run(1);
  EXPECT_FALSE(single.IsPlaying());
  EXPECT_NEAR(looping.ParticleCount(), 10, 1);
}

TEST_F(SmallViewsTest, APointEmitterWithoutAnEndNeverStarts) {
  Object& object = InstantiateXml(R"(<Panel view="PointParticlePerformer"><Panel name="startPoint"/></Panel>)");
  EXPECT_FALSE(object.Get<ParticlePerformer>()->IsPlaying());
}

TEST_F(SmallViewsTest, RadiationWithoutAnArcShootsToTheRightAndFalls) {
  Object& object = InstantiateXml(
      R"(<Panel view="RadiationParticlePerformer"><Fields speed="100" spawnRadius="10" gravitySpeed="200"/></Panel>)");
  Run(0.6f);
  const Vec2 oldest = At(object.Children(), 0)->Rect().AnchoredPosition();
  // At an age of 0.5 s a particle is 10 + 100 * 0.5 = 60 to the right and 200 * 0.5 * 0.5 / 2 = 25
  // down; the tolerances leave room for an age that is off by a few hundredths.
  EXPECT_NEAR(oldest.x, 55, 9);
  EXPECT_NEAR(oldest.y, -25, 4);
}

}  // namespace
}  // namespace zandrel
