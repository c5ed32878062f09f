// `ParticleEmitter` throws small sprites that fly, spin and fade. They are quads of one mesh, not objects.
#pragma once

#include <vector>

#include "engine/render/graphic.h"
#include "engine/sprites/sprite.h"

namespace zandrel {

// Each Vec2 called a range holds the least and the greatest value, between which every particle draws its own.
struct ParticleStyle {
  zandrel::Sprite Sprite;
  // Particles at the start, and particles a second from then on.
  int Burst = 0;
  float Rate = 0;
  // Seconds of emitting; zero for ever.
  float Duration = 0;
  bool PlayOnEnable = true;
  // Starts as if it had been running for a while, for ambient effects.
  bool Prewarm = false;
  // Decoration that may come to rest (AmbientMotion): it stops where it is and fades out.
  bool Ambient = false;

  Vec2 LifeRange{1, 1};
  Vec2 SpeedRange{100, 100};
  Vec2 SizeRange{24, 24};
  // Degrees anticlockwise from the right, and degrees a second.
  Vec2 AngleRange{0, 360};
  Vec2 SpinRange;
  float Gravity = 0;
  // The rate at which speed is lost, a second.
  float Drag = 0;
  float EndScale = 1;
  // Each particle takes a colour between these.
  zandrel::Color Color;
  zandrel::Color Color2;
  bool Additive = false;
};

// Particles are born anywhere in the object's rectangle.
class ParticleEmitter : public Graphic {
 public:
  const ParticleStyle& Style() const { return style_; }
  void SetStyle(ParticleStyle style) { style_ = std::move(style); }

  void Play();
  // Ends the emission; the particles in flight live on unless they are cleared.
  void Stop() { emitting_ = false; }
  void Clear();
  bool IsPlaying() const { return emitting_ || !particles_.empty(); }
  int ParticleCount() const { return static_cast<int>(particles_.size()); }

 private:
  struct Particle {
    Vec2 Birthplace;  // As a fraction of the rectangle, which may not be laid out yet.
    Vec2 Travelled;
    Vec2 Velocity;
    float Size;
    float Rotation;
    float Spin;
    float Life;
    zandrel::Color Color;
    float Age = 0;
  };

  void OnEnable_() override;
  void OnDisable_() override;
  void OnUpdate_(float deltaTime) override;
  void BuildMesh_(Mesh& mesh, const MeshContext& context) override;

  void Advance_(float deltaTime);
  void Emit_(int count);
  void Move_(float deltaTime);

  ParticleStyle style_;
  std::vector<Particle> particles_;
  float elapsed_ = 0;
  float owed_ = 0;
  float rest_ = 0;
  bool emitting_ = false;
};

}  // namespace zandrel
