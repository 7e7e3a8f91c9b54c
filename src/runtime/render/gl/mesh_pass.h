#pragma once

#include <array>
#include <map>
#include <vector>

#include "runtime/render/gl/texture_cache.h"
#include "runtime/render/light.h"
#include "runtime/render/world_list.h"

namespace runtime::gl {

/// Draws meshes with their materials, under the scene's lights.
class MeshPass {
 public:
  /// Looks at the lights as they are now.
  void BeginCamera(const Matrix4& worldToClip, Vector3 eye);
  /// Takes one draw call.
  void Draw(const WorldItem& item, TextureCache& textures);
  void EndPicture() { meshes.EndPicture(); }

 private:
  struct MeshCopy {
    explicit MeshCopy(const Mesh& mesh);

    Geometry geometry;
    std::vector<std::size_t> submeshStarts;
    /// Of its triangles, in the mesh's own space.
    float longestEdge = 0;
    /// The least cosine between the normals at two corners of a triangle.
    float leastAlignment = 1;
  };

  /// A program is made for each combination in use, so that no pixel pays for what it does not need.
  struct Features {
    int lights = 0;
    bool textured = false;
    bool glossy = false;
    /// Lit at the corners of the triangles, not for each pixel.
    bool vertexLit = false;

    auto operator<=>(const Features&) const = default;
  };

  struct Lighting {
    Vector3 ambient;
    int count = 0;
    /// A position with w = 1, or the way towards a distant light with w = 0.
    std::array<Vector4, Light::kMaxDirectLights> places;
    /// With 1 / range² in w.
    std::array<Vector4, Light::kMaxDirectLights> colors;
  };

  /// Whether the mesh's triangles are small enough, as it stands within `bounds`, to be lit by `lamps` at
  /// their corners.
  static bool isFineEnough(const MeshCopy& copy, const Matrix4& toWorld, const Bounds& bounds,
                           const Lighting& lamps);
  static Lighting sceneLighting();
  /// The scene's lighting without the lamps whose range ends short of `bounds`: they add nothing there.
  Lighting reaching(const Bounds& bounds) const;
  const Program& programFor(Features features);
  void setLighting(const Program& program, const Material& material, const Lighting& lamps) const;

  Matrix4 worldToClip;
  Vector3 eye;
  Lighting lighting;
  std::map<Features, Program> programs;
  CopyCache<MeshCopy> meshes;
};

}  // namespace runtime::gl
