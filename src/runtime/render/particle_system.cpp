/*
 * Ages, moves and spawns particles in `Update`, then paints them as soft quads on a sheet that
 * faces the camera. Positions stay in the object's own space: `LocalBounds` uses them as they are,
 * and `Paint` takes them through world space onto the sheet.
 */
#include "runtime/render/particle_system.h"

#include "runtime/core/time.h"
#include "runtime/render/world_list.h"
#include "runtime/scene/camera.h"
#include "runtime/scene/transform.h"

namespace runtime {

namespace {
/// The share of its life over which a particle appears, so that none pops in.
constexpr float kFadeIn = 0.1F;
}  // namespace

void ParticleSystem::Update() {
  const float step = Time::DeltaTime();
  std::vector<Particle>& particles = swarm->particles;
  if (step == 0) return;
  // Asked before the dead are removed, so that the last one's disappearance is drawn too. Newborn
  // particles can wait for the next update, as their alpha is 0 at age 0.
  if (!particles.empty()) {
    InvalidatePicture();
  }

  for (Particle& particle : particles) {
    particle.age += step;
    particle.velocity += acceleration * step;
    particle.position += particle.velocity * step;
  }
  std::erase_if(particles, [this](const Particle& particle) { return particle.age >= lifetime; });

  swarm->owed += emitting ? particlesPerSecond * step : 0;
  // The fraction is carried over: 20 a second at steps of 0.016 owes 0.32 each time, so the first
  // is born on the fourth update and 0.28 remains.
  for (; swarm->owed >= 1; swarm->owed -= 1) {
    particles.push_back({randomWithin(birthArea / 2.0F), velocity + randomWithin(velocitySpread)});
  }
}

Vector3 ParticleSystem::randomWithin(Vector3 extents) {
  std::uniform_real_distribution<float> unit(-1, 1);
  return extents * Vector3{unit(swarm->random), unit(swarm->random), unit(swarm->random)};
}

Bounds ParticleSystem::LocalBounds() const {
  Bounds bounds;
  for (const Particle& particle : swarm->particles) {
    bounds.Encapsulate(particle.position);
  }
  // Adds the larger of the two sizes on every side, as the positions are only the dots' centres.
  bounds.size += 2 * std::max(startSize, endSize);
  return bounds;
}

void ParticleSystem::Paint(WorldList& list, const Camera& camera) const {
  // All particles are laid onto one sheet through the emitter, parallel to the screen.
  const Matrix4 sheet = PoseMatrix(transform().Position(), camera.transform().Rotation(), Vector3(1));
  const Matrix4 toSheet = glm::inverse(sheet) * transform().LocalToWorld();
  // The matrix moves only the centres, so sizes are scaled apart, by the x axis alone; a mirrored
  // object must not make them negative.
  const float scale = std::abs(transform().WorldScale().x);
  for (const Particle& particle : swarm->particles) {
    const float life = particle.age / lifetime;
    const float size = Lerp(startSize, endSize, life) * scale;
    const Color color = Lerp(startColor, endColor, life);
    list.Quads().quads.push_back(SoftQuad(MultiplyPoint(toSheet, particle.position), Vector2(size), size / 2,
                                          size, color.WithAlpha(color.a * Clamp01(life / kFadeIn))));
  }
  list.AddSheet(sheet, rankFor(camera));
}

}  // namespace runtime
