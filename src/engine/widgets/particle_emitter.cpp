/*
 * Simulates short-lived sprites and draws each as one quad. Play starts the emission; from then on
 * updates run Advance_, which moves the living, drops the dead and emits the new, until nothing is
 * left and updates stop. BuildMesh_ works out each place from a birthplace and a distance
 * travelled, within the current rectangle. Ambient effects slow down by shortening the time step.
 */
#include "engine/widgets/particle_emitter.h"

#include <random>

#include "engine/animation/ambient_motion.h"
#include "engine/base/checked.h"
#include "engine/sprites/picture.h"

namespace zandrel {
namespace {

constexpr int kMostParticles = 1000;
constexpr float kPrewarmStep = 0.1f;
constexpr float kFadeIn = 0.1f;  // Shares of a particle's life.
constexpr float kFadeOut = 0.4f;

// Not the game's generator: how many sparks were shown must not change what it draws next.
float Draw(Vec2 range) {
  static std::minstd_rand source;
  return Lerp(range.x, range.y, std::generate_canonical<float, 24>(source));
}

}  // namespace

void ParticleEmitter::Play() {
  emitting_ = true;
  elapsed_ = 0;
  owed_ = 0;
  SetUpdating_(true);
  Emit_(style_.Burst);
  // Runs through one longest life, so that particles of many ages are in flight: about 30 steps
  // for a life of 3 seconds. `emitting_` must be set by now, or the steps would emit nothing.
  for (float time = 0; style_.Prewarm && time < style_.LifeRange.y; time += kPrewarmStep) Advance_(kPrewarmStep);
}

void ParticleEmitter::Clear() {
  particles_.clear();
  InvalidateMesh_();
}

void ParticleEmitter::OnEnable_() {
  if (style_.PlayOnEnable) Play();
}

void ParticleEmitter::OnDisable_() {
  Stop();
  Clear();
}

void ParticleEmitter::OnUpdate_(float deltaTime) {
  const float rest = style_.Ambient ? AmbientMotion::Current().Rest() : 0;
  // At rest, and drawn so: nothing changes.
  if (rest == 1 && rest_ == 1) return;
  // The first update at full rest still gets here, stores the 1 and advances by no time, which has
  // the mesh rebuilt once without particles.
  rest_ = rest;
  Advance_(deltaTime * (1 - rest));
}

void ParticleEmitter::Advance_(float deltaTime) {
  Move_(deltaTime);
  elapsed_ += deltaTime;
  if (style_.Rate <= 0 || (style_.Duration > 0 && elapsed_ > style_.Duration)) Stop();
  if (emitting_) {
    // At a rate of 25 and 60 updates a second each adds about 0.42, so the third reaches 1.25,
    // emits one and carries 0.25 over.
    owed_ += style_.Rate * deltaTime;
    Emit_(ToInt(owed_));
    owed_ -= std::floor(owed_);
  }
  SetUpdating_(IsPlaying());
  InvalidateMesh_();
}

void ParticleEmitter::Emit_(int count) {
  // Particles past the limit are dropped, not owed for later.
  for (int i = 0; i < count && ParticleCount() < kMostParticles; ++i) {
    particles_.push_back({
        .Birthplace = {Draw({0, 1}), Draw({0, 1})},
        .Velocity = Affine::From({}, Draw(style_.AngleRange), {1, 1}).xAxis * Draw(style_.SpeedRange),
        .Size = Draw(style_.SizeRange),
        .Rotation = style_.SpinRange == Vec2{} ? 0 : Draw({0, 360}),
        .Spin = Draw(style_.SpinRange),
        .Life = Draw(style_.LifeRange),
        .Color = Lerp(style_.Color, style_.Color2, Draw({0, 1})),
    });
  }
}

void ParticleEmitter::Move_(float deltaTime) {
  // An exponential makes the loss independent of the step: a drag of 2 keeps about 0.37 over half
  // a second, in one step or in thirty.
  const float kept = std::exp(-style_.Drag * deltaTime);
  for (Particle& particle : particles_) {
    particle.Velocity = particle.Velocity * kept - Vec2{0, style_.Gravity * deltaTime};
    particle.Travelled += particle.Velocity * deltaTime;
    particle.Age += deltaTime;
  }
  std::erase_if(particles_, [](const Particle& particle) { return particle.Age >= particle.Life; });
}

void ParticleEmitter::BuildMesh_(Mesh& mesh, const MeshContext& context) {
  const Picture* picture = style_.Sprite.GetPicture();
  if (!picture || particles_.empty() || rest_ == 1) return;
  // The longer side becomes 1, so a 200 by 100 picture gives (1, 0.5) and Size is the length of
  // the longer side.
  const Vec2 shape = picture->Size() / std::max(picture->Size().x, picture->Size().y);
  const Picture::Look look = context.Greyed ? Picture::Look::Grey : Picture::Look::Plain;
  const AtlasRegion& region = picture->RegionFor(shape * style_.SizeRange.y * context.PixelScale, look);
  const Paint paint = style_.Sprite.GetPaint() ? *style_.Sprite.GetPaint() : Paint{};
  mesh.SetBlend(style_.Additive ? Blend::Additive : Blend::Normal);

  for (const Particle& particle : particles_) {
    const float spent = Fraction(particle.Age, particle.Life);
    // Opaque from 0.1 to 0.6 of its life, apart from rest: at 0.05 the first term gives 0.5, at
    // 0.8 the second does.
    const Color color =
        particle.Color * Color{}.WithAlpha(Clamp01(std::min(spent / kFadeIn, (1 - spent) / kFadeOut)) * (1 - rest_));
    const Affine place = Affine::From(context.Rect.min + context.Rect.Size() * particle.Birthplace + particle.Travelled,
                                      particle.Rotation + particle.Spin * particle.Age,
                                      shape * particle.Size * Lerp(1.f, style_.EndScale, spent));
    const auto corner = [&](Vec2 fraction) {
      return Mesh::Corner{place.Apply(fraction - Vec2{0.5f, 0.5f}), fraction,
                          color * Lerp(paint.Bottom, paint.Top, fraction.y)};
    };
    mesh.AddQuad(region, corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1}));
  }
}

}  // namespace zandrel
