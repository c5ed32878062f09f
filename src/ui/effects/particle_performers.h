// Emitters whose particles are ordinary images under their own object. They run while that is switched on, and are
// set up by their template alone:
//
//   <Panel view="PointParticlePerformer">
//     <Fields particleSprite="ui/coin" particleSize="48" particleColor="white white white/0" scaleCurve="0.5 1 1"/>
//     <Panel name="startPoint" y="-200"/> <Panel name="endPoint" x="200" y="500"/>
//   </Panel>
//
// The values of `particleColor` and `scaleCurve` are spread evenly over a particle's life. The other fields are
// `particleObject` (a template), `playOnAwake`, `isLoop`, `lifeDuration`, `particleArriveTime` and `particlePerSecond`.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/scene/component.h"
#include "engine/sprites/sprite.h"

namespace zandrel {

class Image;

class ParticlePerformer : public Component {
 public:
  bool IsPlaying() const { return isPlaying_; }
  int ParticleCount() const { return static_cast<int>(particles_.size()); }

 protected:
  struct Particle {
    Handle<zandrel::Image> Image;
    float Age = 0;
    Vec2 Position;
    Vec2 Velocity;
    bool IsSpent = false;
  };

  // Whether it has all it needs to start.
  virtual bool Prepare_() = 0;
  virtual void Launch_(Particle& /*particle*/) {}
  // `progress` runs from 0 at birth to 1 at the end of its life.
  virtual void Move_(Particle& particle, float progress, float deltaTime) = 0;

  void Advance_(float deltaTime);
  void EndCycleIfOver_();

 private:
  void OnWake_() override;
  void OnEnable_() override;
  void OnDisable_() override;

  void Spawn_(float deltaTime);
  Particle Create_(float age);
  void RemoveSpent_();

  std::string particleObject_ = "ui/particle";
  bool playOnAwake_ = true;
  bool isLoop_ = true;
  float lifeDuration_ = 5;
  float particleArriveTime_ = 1;
  int particlePerSecond_ = 10;
  float particleSize_ = 100;
  Sprite particleSprite_;
  Curve<Color> particleColor_;
  Curve<float> scaleCurve_{{{0, 1}}};

  bool isPlaying_ = false;
  float currentPassingDuration_ = 0;
  float nextSpawnParticleTime_ = 0;
  std::vector<Particle> particles_;
};

// Particles fly straight from the child "startPoint" to the child "endPoint", as these stand when it is switched on.
class PointParticlePerformer : public ParticlePerformer {
 private:
  bool Prepare_() override;
  void Move_(Particle& particle, float progress, float deltaTime) override;
  void OnUpdate_(float deltaTime) override;

  Vec2 startPosition_;
  Vec2 endPosition_;
};

// Particles burst from a disc of `spawnRadius` at `speed`, in a fan of `arc` degrees anticlockwise from the right, and
// fall with `gravitySpeed`.
class RadiationParticlePerformer : public ParticlePerformer {
 private:
  bool Prepare_() override;
  void Launch_(Particle& particle) override;
  void Move_(Particle& particle, float progress, float deltaTime) override;
  void OnUpdate_(float deltaTime) override;

  float gravitySpeed_ = 0;
  float speed_ = 0;
  float spawnRadius_ = 0;
  float arc_ = 0;
};

}  // namespace zandrel
