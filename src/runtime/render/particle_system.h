#pragma once

#include <random>
#include <vector>

#include "runtime/core/transient.h"
#include "runtime/render/renderer.h"

namespace runtime {

/// Soft dots that drift, change colour and fade: sparks, embers, dust. They move with the object, on scaled
/// time, and always face the camera.
class ParticleSystem : public Renderer {
 public:
  float particlesPerSecond = 20;
  float lifetime = 1.5F;
  /// The size of the box around the object in which particles are born.
  Vector3 birthArea;
  Vector3 velocity{0, 1, 0};
  /// How far a particle's velocity may differ from `velocity`, either way.
  Vector3 velocitySpread{0.2F, 0.2F, 0.2F};
  Vector3 acceleration;
  float startSize = 0.1F;
  float endSize = 0.05F;
  Color startColor = Color::White();
  Color endColor = Color::White().WithAlpha(0);

  /// Switching this off lets the living particles end in their own time.
  bool emitting = true;

  int ParticleCount() const { return static_cast<int>(swarm->particles.size()); }

  Bounds LocalBounds() const override;
  void Paint(WorldList& list, const Camera& camera) const override;

 private:
  struct Particle {
    Vector3 position;
    Vector3 velocity;
    float age = 0;
  };

  struct Swarm {
    std::vector<Particle> particles;
    float owed = 0;
    // Not the app's source: decoration must not change what a seeded game deals.
    std::minstd_rand random{std::random_device()()};
  };

  void Update() override;
  Vector3 randomWithin(Vector3 extents);

  Transient<Swarm> swarm;
};

}  // namespace runtime
