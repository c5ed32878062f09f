/*
 * Spawns images at a steady rate, moves and tints them over their lives and destroys them at the
 * end. The base class reads the template's fields once on waking and starts a fresh cycle whenever
 * it is enabled. Each update of a subclass calls Advance_ and EndCycleIfOver_, while its Prepare_,
 * Launch_ and Move_ supply the start conditions and the path.
 */
#include "ui/effects/particle_performers.h"

#include "engine/assets/fields.h"
#include "engine/widgets/image.h"
#include "framework/random/random.h"
#include "framework/view/view.h"

namespace zandrel {

REGISTER_VIEW(PointParticlePerformer)
REGISTER_VIEW(RadiationParticlePerformer)

namespace {

constexpr float kLeastSpeed = 1e-5f;  // Anything slower has no direction.

// Three values get their keys at 0, 0.5 and 1, so the first applies at birth and the last at the
// end of life.
template <class T>
Curve<T> SpreadEvenly(const std::vector<T>& values) {
  Curve<T> curve;
  for (int i = 0; i < Count(values); ++i) curve.Keys.push_back({Fraction(i, Count(values) - 1), values[i]});
  return curve;
}

}  // namespace

void ParticlePerformer::OnWake_() {
  // Each member's initial value doubles as the fallback for a field that the template leaves out.
  const Fields fields = Fields::Of(GetObject());
  playOnAwake_ = fields.Bool("playOnAwake", playOnAwake_);
  isLoop_ = fields.Bool("isLoop", isLoop_);
  lifeDuration_ = fields.Float("lifeDuration", lifeDuration_);
  particleArriveTime_ = fields.Float("particleArriveTime", particleArriveTime_);
  particlePerSecond_ = fields.Int("particlePerSecond", particlePerSecond_);
  particleSize_ = fields.Float("particleSize", particleSize_);
  if (fields.Has("particleObject")) particleObject_ = fields.Template("particleObject");
  if (fields.Has("particleSprite")) particleSprite_ = fields.Sprite("particleSprite");
  if (fields.Has("particleColor")) particleColor_ = SpreadEvenly(fields.Colors("particleColor"));
  if (fields.Has("scaleCurve")) scaleCurve_ = SpreadEvenly(fields.Floats("scaleCurve"));
}

void ParticlePerformer::OnEnable_() {
  // Prepare_ runs only when playOnAwake_ is set; if it fails, updating stays off until the next
  // enabling.
  isPlaying_ = playOnAwake_ && Prepare_();
  currentPassingDuration_ = 0;
  nextSpawnParticleTime_ = 0;
  SetUpdating_(isPlaying_);
}

void ParticlePerformer::OnDisable_() {
  isPlaying_ = false;
  // Marking them all lets RemoveSpent_ destroy the images too, so none stay frozen on screen when
  // it is enabled again.
  for (Particle& particle : particles_) particle.IsSpent = true;
  RemoveSpent_();
}

void ParticlePerformer::Advance_(float deltaTime) {
  Spawn_(deltaTime);
  // Has to come before the loop: it also drops particles whose image is already gone, and the loop
  // uses each image unchecked.
  RemoveSpent_();
  for (Particle& particle : particles_) {
    particle.IsSpent = particle.Age >= particleArriveTime_;  // It is still drawn once, at its end.
    const float progress = Fraction(particle.Age, particleArriveTime_);
    Move_(particle, progress, deltaTime);
    RectTransform& rect = particle.Image->GetObject().Rect();
    rect.SetAnchoredPosition(particle.Position);
    rect.SetScale(scaleCurve_.At(progress));
    particle.Image->SetColor(particleColor_.At(progress));
    // Added after drawing, so a particle created with age 0 is first drawn at progress 0.
    particle.Age += deltaTime;
  }
}

void ParticlePerformer::EndCycleIfOver_() {
  if (currentPassingDuration_ <= lifeDuration_) return;
  if (isLoop_) {
    currentPassingDuration_ = 0;
    // Both clocks restart together. With only the first reset, nothing would be due until it
    // caught up with the old spawn time. Particles in flight carry on into the new cycle.
    nextSpawnParticleTime_ = 0;
  } else if (particles_.empty()) {
    isPlaying_ = false;
    SetUpdating_(false);
  }
}

void ParticlePerformer::Spawn_(float deltaTime) {
  if (currentPassingDuration_ > lifeDuration_) return;
  if (particlePerSecond_ > 0) {
    const float perParticleTime = 1.f / particlePerSecond_;
    // At 10 per second with 0.24 s passed and 0 s accounted for, 2 are due. The spawn time then
    // moves to 0.2, and the remaining 0.04 counts towards the next one.
    const int due = std::max(0, ToInt((currentPassingDuration_ - nextSpawnParticleTime_) / perParticleTime));
    // Particles due in the same frame get ages one interval apart, such as 0 and 0.1, so they
    // don't all share one progress.
    for (int i = 0; i < due; ++i) particles_.push_back(Create_(i * perParticleTime));
    nextSpawnParticleTime_ += due * perParticleTime;
  }
  currentPassingDuration_ += deltaTime;
}

ParticlePerformer::Particle ParticlePerformer::Create_(float age) {
  Image& image = BuildView<Image>(particleObject_, GetObject());
  image.GetObject().Rect().SetSize({particleSize_, particleSize_});
  image.SetSprite(particleSprite_);
  Particle particle{image, age};
  Launch_(particle);
  return particle;
}

void ParticlePerformer::RemoveSpent_() {
  for (const Particle& particle : particles_) {
    if (particle.IsSpent && particle.Image) particle.Image->GetObject().Destroy();
  }
  std::erase_if(particles_, [](const Particle& particle) { return particle.IsSpent || !particle.Image; });
}

bool PointParticlePerformer::Prepare_() {
  const Object* start = GetObject().Find("startPoint");
  const Object* end = GetObject().Find("endPoint");
  if (!start || !end) return false;
  startPosition_ = start->Rect().AnchoredPosition();
  endPosition_ = end->Rect().AnchoredPosition();
  return true;
}

void PointParticlePerformer::Move_(Particle& particle, float progress, float /*deltaTime*/) {
  particle.Position = Lerp(startPosition_, endPosition_, progress);
}

void PointParticlePerformer::OnUpdate_(float deltaTime) {
  Advance_(deltaTime);
  // Checked after advancing, so removing the last particle of a cycle that doesn't loop stops the
  // updates at once.
  EndCycleIfOver_();
}

bool RadiationParticlePerformer::Prepare_() {
  const Fields fields = Fields::Of(GetObject());
  gravitySpeed_ = fields.Float("gravitySpeed", 0);
  speed_ = fields.Float("speed", 0);
  spawnRadius_ = fields.Float("spawnRadius", 0);
  arc_ = fields.Float("arc", 0);
  return true;
}

void RadiationParticlePerformer::Launch_(Particle& particle) {
  // The rotated x axis has length 1, so speed_ alone sets the pace: an angle of 90 at speed 200
  // gives a velocity straight up of 200.
  particle.Velocity = Affine::From({}, Random::Range(0.f, arc_), {1, 1}).xAxis * speed_;
  const float speed = particle.Velocity.Length();
  // The start lies along the direction of flight, so particles always head away from the centre.
  // Without a direction the division is skipped and the position stays as created.
  if (speed > kLeastSpeed) particle.Position = particle.Velocity / speed * Random::Range(0.f, spawnRadius_);
}

void RadiationParticlePerformer::Move_(Particle& particle, float /*progress*/, float deltaTime) {
  // Gravity changes the velocity first, and the step below already uses the new value.
  particle.Velocity.y -= gravitySpeed_ * deltaTime;
  particle.Position += particle.Velocity * deltaTime;
}

void RadiationParticlePerformer::OnUpdate_(float deltaTime) {
  // Checked before advancing, so a cycle that starts over does its first spawning step in this
  // same update.
  EndCycleIfOver_();
  Advance_(deltaTime);
}

}  // namespace zandrel
