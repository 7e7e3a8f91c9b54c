#pragma once

#include <array>
#include <list>
#include <map>
#include <optional>
#include <span>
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
  /// Draws opaque surfaces, from near to far, and those that look alike in one draw call: their corners are
  /// moved into the world once, with their paint, and kept for as long as none of them moves or changes.
  /// Returns how many calls it took.
  int DrawOpaque(std::span<const WorldItem> items, TextureCache& textures);
  void EndPicture();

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

    /// Of the lamps in use alone.
    bool operator==(const Lighting& other) const;
  };

  /// Everything that a draw sets but its corners, where they stand and what they carry.
  struct Look {
    Features features;
    const Texture* texture = nullptr;
    Sampling sampling = Sampling::Direct;
    /// Lit at all, rather than shown in its own colours.
    bool lit = false;
    Lighting lamps;

    bool operator==(const Look& other) const;
  };

  /// What the corners of a surface carry, so that surfaces in other colours can share a draw.
  struct Paint {
    Vector4 color{1};
    /// The emission, and the gloss in w.
    Vector4 shine{};
    /// Of the texture coordinates, which a merged draw has already applied.
    Vector4 tilingAndShift{1, 1, 0, 0};

    bool operator==(const Paint&) const = default;
  };

  /// A surface of a merged draw, as it stood when the draw's corners were worked out.
  struct Member {
    std::uint64_t mesh = 0;
    std::size_t submesh = 0;
    Matrix4 toWorld{1};
    Paint paint;

    bool operator==(const Member&) const = default;
  };

  struct Merged {
    Look look;
    std::vector<Member> members;
    std::optional<Geometry> geometry;
    std::size_t indexCount = 0;
    bool drawnThisPicture = false;
    int idlePictures = 0;
  };

  Look lookOf(const WorldItem& item, const MeshCopy& copy) const;
  static Paint paintOf(const WorldItem& item);
  /// Sets everything but the raster state for a draw of surfaces that stand at `toWorld`.
  void use(const Look& look, const Paint& paint, const Matrix4& toWorld, TextureCache& textures);
  Merged& mergedFor(const Look& look);
  /// Out of `items`, the surfaces of `merged.members`.
  static void build(Merged& merged, std::span<const WorldItem* const> items);

  /// Whether the mesh's triangles are small enough, as it stands within `bounds`, to be lit by `lamps` at
  /// their corners.
  static bool isFineEnough(const MeshCopy& copy, const Matrix4& toWorld, const Bounds& bounds,
                           const Lighting& lamps);
  static Lighting sceneLighting();
  /// The scene's lighting without the lamps whose range ends short of `bounds`: they add nothing there.
  Lighting reaching(const Bounds& bounds) const;
  const Program& programFor(Features features);

  Matrix4 worldToClip;
  Vector3 eye;
  Lighting lighting;
  std::map<Features, Program> programs;
  CopyCache<MeshCopy> meshes;
  /// Kept between pictures, so that their memory is reused.
  std::vector<Look> looks;
  std::vector<std::size_t> lookOfItem;
  std::vector<std::size_t> lookStarts;
  std::vector<const WorldItem*> alike;
  std::vector<Member> standing;
  std::list<Merged> merged;
};

}  // namespace runtime::gl
