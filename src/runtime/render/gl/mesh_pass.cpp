/*
 * Draws meshes with their materials and the scene's lights. `BeginCamera` comes first: it stores
 * the matrix, the eye and the lamps that later draws read. `DrawOpaque` groups surfaces by look,
 * which is what one shader setup can share, and draws each group from one buffer of world-space
 * corners, rebuilt when its list of surfaces differs. `Draw` handles a single surface from its
 * mesh's own copy. Both go through `lookOf`, `paintOf` and `use`, so they shade alike.
 * `EndPicture` lets go of what has been idle for long.
 */
#include "runtime/render/gl/mesh_pass.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <limits>

#include "runtime/assets/material.h"
#include "runtime/render/mesh.h"
#include "runtime/scene/enabled_list.h"
#include "runtime/scene/transform.h"

namespace runtime::gl {

namespace {

/// What both stages need to work out the light: the vertex stage for surfaces lit at their corners, the
/// fragment stage for the rest, so that the two ways agree.
constexpr std::string_view kLighting = R"(
uniform vec3 ambient;
uniform float skyShare;
uniform vec4 lightPlaces[4];
uniform vec4 lightColors[4];

vec3 SkyLight(vec3 normal) { return ambient * (1.0 + skyShare * normal.y); }

// The light of lamp `index` that reaches `point`, and in `toLight` the way to the lamp.
vec3 Arriving(int index, vec3 point, out vec3 toLight) {
  toLight = lightPlaces[index].xyz - point * lightPlaces[index].w;
  float squaredDistance = dot(toLight, toLight);
  float fade = max(1.0 - squaredDistance * lightColors[index].w, 0.0);
  toLight *= inversesqrt(squaredDistance);
  return lightColors[index].rgb * fade * fade;
}

// Light wraps a little round corners, as it does in a room that scatters it.
float Facing(vec3 normal, vec3 toLight) { return max(0.8 * dot(normal, toLight) + 0.2, 0.0); }
)";

// Locations 3 and 4 are constants for a single surface and per-corner data in a merged draw, whose
// corners arrive already in world space, under an identity matrix. `flat` takes one corner's value
// for the whole triangle, which loses nothing because its corners belong to one surface.
constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 localNormal;
layout(location = 2) in vec2 localUv;
layout(location = 3) in vec4 surfaceColor;
// The emission, and the gloss in w.
layout(location = 4) in vec4 surfaceShine;
uniform mat4 toWorld;
uniform mat4 worldToClip;
uniform mat3 normalToWorld;
uniform vec4 tilingAndShift;
out vec3 worldPoint;
out vec3 worldNormal;
out vec2 uv;
flat out vec4 color;
flat out vec4 shine;
#if VERTEX_LIT
out vec3 vertexLight;
#endif

void main() {
  color = surfaceColor;
  shine = surfaceShine;
  worldPoint = (toWorld * vec4(position, 1.0)).xyz;
  worldNormal = normalize(normalToWorld * localNormal);
  uv = localUv * tilingAndShift.xy + tilingAndShift.zw;
  gl_Position = worldToClip * vec4(worldPoint, 1.0);
#if VERTEX_LIT
  vec3 light = SkyLight(worldNormal);
  for (int index = 0; index < LIGHTS; ++index) {
    vec3 toLight;
    light += Arriving(index, worldPoint, toLight) * Facing(worldNormal, toLight);
  }
  vertexLight = light;
#endif
}
)";

// Colours leave here multiplied by their alpha, to suit blending by GL_ONE and
// GL_ONE_MINUS_SRC_ALPHA. The surface colour arrives that way, while emission, sheen and dither
// are multiplied here. The sheen falls off steeply: an alignment of 1 gives 1 / (40 - 39) = 1, and
// 0.9 gives 0.9 / 4.9, about 0.18.
constexpr std::string_view kFragmentShader = R"(
in vec3 worldPoint;
in vec3 worldNormal;
in vec2 uv;
flat in vec4 color;
flat in vec4 shine;
uniform lowp sampler2D picture;
uniform vec3 eye;
#if VERTEX_LIT
in vec3 vertexLight;
#endif
out vec4 result;

// Less than one step of 8-bit colour, which keeps wide dark gradients from showing bands.
float dither() { return (fract(dot(gl_FragCoord.xy, vec2(0.7548777, 0.5698403))) - 0.5) / 270.0; }

void main() {
  vec4 surface = color;
#if TEXTURED
  // The bias keeps lettering sharp on a box that is turned a little.
  surface *= texture(picture, uv, -0.6);
#endif
#if VERTEX_LIT
  result = vec4(surface.rgb * vertexLight + (shine.rgb + dither()) * surface.a, surface.a);
#else
  vec3 normal = worldNormal;
  vec3 light = SkyLight(normal);
  vec3 sheen = vec3(0.0);
  vec3 mirrored = reflect(normalize(worldPoint - eye), normal);
  for (int index = 0; index < LIGHTS; ++index) {
    vec3 toLight;
    vec3 arriving = Arriving(index, worldPoint, toLight);
    light += arriving * Facing(normal, toLight);
#if GLOSSY
    float alignment = clamp(dot(mirrored, toLight), 0.0, 1.0);
    sheen += arriving * (alignment / (40.0 - 39.0 * alignment));
#endif
  }
  result = vec4(surface.rgb * light + (sheen * shine.a + shine.rgb + dither()) * surface.a, surface.a);
#endif
}
)";

/// Light that is worked out at the corners of triangles and blended between them looks the same as light
/// worked out for each pixel while no triangle is longer than these shares of the range of each lamp and of
/// its distance: neither the fade nor the angle at which the light falls then bends visibly across one.
constexpr float kSpanOfRange = 1.0F / 7;
// A lamp 5 units away allows edges of about 2 units.
constexpr float kSpanOfDistance = 0.4F;
/// Across a rounded edge, light blended between corners misses the sheen of the turn: that needs each pixel.
constexpr float kLeastAlignment = 0.94F;

// Facing straight up, a surface gets 1.25 times the ambient light, and straight down 0.75 times.
constexpr float kSkyShare = 0.25F;
/// A merged draw that has not been drawn for this many pictures is let go.
constexpr int kMaxIdlePictures = 60;
/// Of the squared distance over the squared range.
constexpr float kBeyondRange = 1.001F;

/// The shader's attribute locations of what a surface's vertices share.
constexpr unsigned kColorLocation = 3;
constexpr unsigned kShineLocation = 4;
/// Of a corner that no triangle of a merged draw has brought in yet.
constexpr std::uint32_t kUnplaced = std::numeric_limits<std::uint32_t>::max();

/// A corner of a merged draw: moved into the world, and with the looks of its own surface.
struct MergedVertex {
  Vector3 position;
  Vector3 normal;
  Vector2 uv;
  Vector4 color;
  Vector4 shine;
};

Vector3 Rgb(Color color) { return {color.r, color.g, color.b}; }

Sampling SamplingOf(const Material& material) {
  const bool repeats =
      material.HasProperty(Material::kTiling) || material.HasProperty(Material::kTextureOffset);
  return repeats ? Sampling::Tiled : Sampling::Reduced;
}

// Blended surfaces leave depth unwritten, so that one does not cut out another drawn after it. A
// mirroring transform reverses the winding, so the front face is switched with it.
void SetRasterState(bool opaque, bool mirrored) {
  (opaque ? glDisable : glEnable)(GL_BLEND);
  glDepthMask(opaque ? GL_TRUE : GL_FALSE);
  glEnable(GL_CULL_FACE);
  glFrontFace(mirrored ? GL_CCW : GL_CW);
}

// A scale of (-1, 1, 1) has determinant -1 and mirrors; (-1, -1, 1) has 1 and is just a half turn.
bool IsMirrored(const Matrix4& toWorld) { return glm::determinant(toWorld) < 0; }

}  // namespace

// Joins the submeshes' indices into one buffer and notes where each starts: submeshes of 6 and 12
// indices start at 0 and 6. It also measures, once, what `isFineEnough` needs of the mesh.
MeshPass::MeshCopy::MeshCopy(const Mesh& mesh)
    : geometry(sizeof(MeshVertex), {{3, offsetof(MeshVertex, position)},
                                    {3, offsetof(MeshVertex, normal)},
                                    {2, offsetof(MeshVertex, uv)}}) {
  Mesh::Triangles indices;
  for (const Mesh::Triangles& submesh : mesh.Submeshes()) {
    submeshStarts.push_back(indices.size());
    indices.insert(indices.end(), submesh.begin(), submesh.end());
  }
  geometry.Upload(std::as_bytes(mesh.Vertices()), indices, Geometry::Usage::Kept);
  const std::span<const MeshVertex> vertices = mesh.Vertices();
  for (std::size_t corner = 0; corner < indices.size(); ++corner) {
    const MeshVertex& here = vertices[indices[corner]];
    // The third corner of a triangle wraps to its first: corner 5 is compared with corner 3.
    const MeshVertex& next = vertices[indices[corner % 3 == 2 ? corner - 2 : corner + 1]];
    longestEdge = std::max(longestEdge, glm::distance(here.position, next.position));
    leastAlignment = std::min(leastAlignment, glm::dot(here.normal, next.normal));
  }
}

// Has to run before `Draw` and `DrawOpaque` for each camera, as they read these fields. The lamps
// are gathered here once rather than for each surface.
void MeshPass::BeginCamera(const Matrix4& cameraWorldToClip, Vector3 cameraEye) {
  worldToClip = cameraWorldToClip;
  eye = cameraEye;
  lighting = sceneLighting();
}

// Decides whether light worked out at the corners will do. One sharp turn between normals, or one
// point lamp too near or too short in range for the longest edge, sends the surface to the
// fragment stage.
bool MeshPass::isFineEnough(const MeshCopy& copy, const Matrix4& toWorld, const Bounds& bounds,
                            const Lighting& lamps) {
  const glm::mat3 turn(toWorld);
  // The columns are the images of the unit axes, so the longest gives the greatest stretch of a
  // turned and scaled mesh: a scale of (1, 3, 2) makes an edge of 0.5 count as 1.5.
  const float stretch = std::max({glm::length(turn[0]), glm::length(turn[1]), glm::length(turn[2])});
  const float span = copy.longestEdge * stretch;
  if (copy.leastAlignment < kLeastAlignment) return false;
  for (int index = 0; index < lamps.count; ++index) {
    const Vector4 place = lamps.places[index];
    if (place.w == 0) continue;
    const Vector3 lamp(place);
    // Clamping the lamp into the box gives the box's nearest point. For a lamp inside, the
    // distance is 0 and a span above 0 fails.
    const float distance = glm::distance(lamp, glm::clamp(lamp, bounds.Min(), bounds.Max()));
    // 1 / range² is kept.
    const bool isShortRange = span * span * lamps.colors[index].w > kSpanOfRange * kSpanOfRange;
    // With a range of 7 the first test fails spans above 1, since the squared span over 49 is held
    // against 1 / 49.
    if (isShortRange || span > kSpanOfDistance * distance) return false;
  }
  return true;
}

// Adds up the ambient lights and packs the direct ones into the shader's layout. Direct lights
// past `Light::kMaxDirectLights` are passed over in list order, and so are those with a range of 0
// or less, which also rules out a division by zero.
MeshPass::Lighting MeshPass::sceneLighting() {
  Lighting sum;
  for (const Light* light : EnabledList<Light>::All()) {
    const Vector3 color = Rgb(light->GetColor()) * light->Intensity();
    if (light->Kind() == LightKind::Ambient) {
      sum.ambient += color;
    } else if (sum.count < Light::kMaxDirectLights && light->Range() > 0) {
      const bool isPoint = light->Kind() == LightKind::Point;
      const Transform& pose = light->transform();
      // The shader computes `place - point * w`: with w at 1 that leads from the point to the
      // lamp, and with 0 it is the same direction everywhere, against the light's forward axis.
      sum.places[sum.count] = isPoint ? Vector4(pose.Position(), 1) : Vector4(-pose.Forward(), 0);
      // The inverse squared range scales the fade: for a range of 5 it is 0.04, and at distance 5
      // the fade is 1 - 25 * 0.04 = 0. With 0, a directional light does not fade.
      sum.colors[sum.count] = Vector4(color, isPoint ? 1 / (light->Range() * light->Range()) : 0);
      ++sum.count;
    }
  }
  return sum;
}

// Picks the lamps that can light something inside `bounds`. They keep their order, so that
// surfaces within reach of the same lamps get equal lists and can share a look.
MeshPass::Lighting MeshPass::reaching(const Bounds& bounds) const {
  Lighting near{.ambient = lighting.ambient};
  for (int index = 0; index < lighting.count; ++index) {
    const Vector4 place = lighting.places[index];
    const Vector3 lamp(place);
    const Vector3 nearest = glm::clamp(lamp, bounds.Min(), bounds.Max());
    // Past its range a lamp's fade is nothing; the margin covers rounding in the shader.
    if (place.w != 0 && glm::dot(lamp - nearest, lamp - nearest) * lighting.colors[index].w > kBeyondRange) {
      continue;
    }
    near.places[near.count] = place;
    near.colors[near.count] = lighting.colors[index];
    ++near.count;
  }
  return near;
}

bool MeshPass::Lighting::operator==(const Lighting& other) const {
  if (ambient != other.ambient || count != other.count) return false;
  for (int index = 0; index < count; ++index) {
    if (places[index] != other.places[index] || colors[index] != other.colors[index]) return false;
  }
  return true;
}

// Surfaces with equal looks can go into one draw. Their colour, emission and tiling may still
// differ, since those are in `Paint` and get stored at the corners.
bool MeshPass::Look::operator==(const Look& other) const {
  return features == other.features && texture == other.texture && sampling == other.sampling &&
         lit == other.lit && lamps == other.lamps;
}

MeshPass::Look MeshPass::lookOf(const WorldItem& item, const MeshCopy& copy) const {
  const SurfaceDraw& surface = item.surface;
  const Material& material = *surface.material;
  const Bounds bounds = surface.mesh->LocalBounds().Transformed(item.toWorld);
  const bool isLit = material.IsLit() && lighting.count > 0;
  // With no light enabled at all, a lit material is drawn as if unlit, in its full colour instead
  // of black.
  Look look{.lit = material.IsLit() && !EnabledList<Light>::All().empty()};
  look.lamps = isLit ? reaching(bounds) : Lighting{};
  if (!look.lit) {
    look.lamps.ambient = Vector3(1);
  }
  const float gloss = material.GetFloat(Material::kGloss);
  const TexturePtr& texture = material.GetTexture(Material::kTexture);
  look.texture = texture.get();
  look.sampling = SamplingOf(material);
  // Gloss rules out corner lighting, because sheen is worked out for each pixel. Without lamps
  // just the sky's light is left, so the mesh need not be measured.
  look.features = {
      .lights = look.lamps.count,
      .textured = texture != nullptr,
      .glossy = gloss > 0,
      .vertexLit = gloss <= 0 && (!isLit || isFineEnough(copy, item.toWorld, bounds, look.lamps))};
  // At the corners a lamp costs little, and one beyond its range adds nothing: all of them are used, so
  // that more surfaces look alike.
  if (isLit && look.features.vertexLit) {
    look.lamps = lighting;
    look.features.lights = lighting.count;
  }
  return look;
}

// An opaque material counts as alpha 1 whatever its colour holds. A transparent (1, 0.5, 0) with
// alpha 0.5 becomes (0.5, 0.25, 0, 0.5). Emission is left unmultiplied, since the fragment shader
// does that.
MeshPass::Paint MeshPass::paintOf(const WorldItem& item) {
  const Material& material = *item.surface.material;
  const Color color = material.GetColor(Material::kColor);
  const float alpha = material.IsTransparent() ? color.a : 1;
  const Vector3 emission = Rgb(material.GetColor(Material::kEmission, Color::Black()) + item.surface.glow);
  return {.color = Vector4(Rgb(color) * alpha, alpha),
          .shine = Vector4(emission, material.GetFloat(Material::kGloss)),
          .tilingAndShift =
              Vector4(Vector2(material.GetVector(Material::kTiling, Vector4(1))), material.TextureShift())};
}

void MeshPass::use(const Look& look, const Paint& paint, const Matrix4& toWorld, TextureCache& textures) {
  const Program& program = programFor(look.features);
  program.Use();
  // The inverse transpose keeps normals at right angles to surfaces that are scaled unevenly.
  const glm::mat3 normalToWorld = glm::inverseTranspose(glm::mat3(toWorld));
  glUniformMatrix4fv(program.Uniform("toWorld"), 1, GL_FALSE, glm::value_ptr(toWorld));
  glUniformMatrix4fv(program.Uniform("worldToClip"), 1, GL_FALSE, glm::value_ptr(worldToClip));
  glUniformMatrix3fv(program.Uniform("normalToWorld"), 1, GL_FALSE, glm::value_ptr(normalToWorld));
  // A merged draw's corners carry their own and override these.
  glVertexAttrib4fv(kColorLocation, glm::value_ptr(paint.color));
  glVertexAttrib4fv(kShineLocation, glm::value_ptr(paint.shine));
  glUniform4fv(program.Uniform("tilingAndShift"), 1, glm::value_ptr(paint.tilingAndShift));
  // An unlit look gets ambient 1 and no sky share, so `SkyLight` returns 1 and the surface keeps
  // its own colour.
  glUniform3fv(program.Uniform("ambient"), 1, glm::value_ptr(look.lit ? lighting.ambient : Vector3(1)));
  glUniform1f(program.Uniform("skyShare"), look.lit ? kSkyShare : 0);
  glUniform3fv(program.Uniform("eye"), 1, glm::value_ptr(eye));
  if (look.lamps.count > 0) {
    glUniform4fv(program.Uniform("lightPlaces"), look.lamps.count, glm::value_ptr(look.lamps.places.front()));
    glUniform4fv(program.Uniform("lightColors"), look.lamps.count, glm::value_ptr(look.lamps.colors.front()));
  }
  if (look.texture) {
    textures.Bind(*look.texture, look.sampling);
  }
}

void MeshPass::Draw(const WorldItem& item, TextureCache& textures) {
  const SurfaceDraw& surface = item.surface;
  const MeshCopy& copy = meshes.Get(surface.mesh->Id(), *surface.mesh);
  use(lookOf(item, copy), paintOf(item), item.toWorld, textures);
  SetRasterState(item.IsOpaque(), IsMirrored(item.toWorld));
  copy.geometry.Draw(copy.submeshStarts[surface.submesh], surface.mesh->Submeshes()[surface.submesh].size());
}

// Draws one merged geometry for each distinct look and returns how many draws that took. The items
// are expected from near to far, an order that the grouping keeps.
int MeshPass::DrawOpaque(std::span<const WorldItem> items, TextureCache& textures) {
  // Each look in the order of its nearest surface, and the surfaces of each look from near to far.
  looks.clear();
  lookOfItem.clear();
  for (const WorldItem& item : items) {
    const Look look = lookOf(item, meshes.Get(item.surface.mesh->Id(), *item.surface.mesh));
    const auto found = std::ranges::find(looks, look);
    lookOfItem.push_back(static_cast<std::size_t>(found - looks.begin()));
    if (found == looks.end()) {
      looks.push_back(look);
    }
  }
  lookStarts.clear();
  alike.clear();
  for (std::size_t look = 0; look < looks.size(); ++look) {
    // Looks A, B, A give `alike` the items 0, 2, 1 and `lookStarts` the values 0, 2, 3, where the
    // last one closes the final group.
    lookStarts.push_back(alike.size());
    for (std::size_t index = 0; index < items.size(); ++index) {
      if (lookOfItem[index] == look) alike.push_back(&items[index]);
    }
  }
  lookStarts.push_back(alike.size());

  // One state fits all groups, because `build` has already turned round the triangles of mirrored
  // surfaces.
  SetRasterState(/*opaque=*/true, /*mirrored=*/false);
  for (std::size_t index = 0; index < looks.size(); ++index) {
    const auto surfaces =
        std::span(alike).subspan(lookStarts[index], lookStarts[index + 1] - lookStarts[index]);
    Merged& draw = mergedFor(looks[index]);
    standing.clear();
    for (const WorldItem* item : surfaces) {
      standing.push_back({item->surface.mesh->Id(), item->surface.submesh, item->toWorld, paintOf(*item)});
    }
    // Surfaces at rest cost no upload, while one that moves, changes its paint or swaps places in
    // the list rebuilds its whole group.
    if (!draw.geometry || draw.members != standing) {
      draw.members = standing;
      build(draw, surfaces);
    }
    use(draw.look, {}, Matrix4(1), textures);
    draw.geometry->Draw(0, draw.indexCount);
  }
  return static_cast<int>(looks.size());
}

MeshPass::Merged& MeshPass::mergedFor(const Look& look) {
  // A merged draw already used in this picture is passed over. Otherwise two cameras that share a
  // look but see different surfaces would overwrite each other's corners in every picture.
  const auto found = std::ranges::find_if(
      merged, [&](const Merged& candidate) { return !candidate.drawnThisPicture && candidate.look == look; });
  Merged& draw = found != merged.end() ? *found : merged.emplace_back();
  // The texture may be another at the same address; the corners are checked by their surfaces.
  draw.look = look;
  draw.drawnThisPicture = true;
  return draw;
}

// Fills the geometry with the surfaces' corners, moved into the world. `merged.members` has to
// match `items` in length and order, since each paint is taken from there by index.
void MeshPass::build(Merged& merged, std::span<const WorldItem* const> items) {
  std::vector<MergedVertex> vertices;
  Mesh::Triangles indices;
  // A software driver works out every corner from the least to the greatest that a draw names, so a surface
  // brings only the corners of its own triangles, not those of the mesh's other surfaces.
  std::vector<std::uint32_t> placeOf;
  for (std::size_t index = 0; index < items.size(); ++index) {
    const WorldItem& item = *items[index];
    const Paint& paint = merged.members[index].paint;
    const glm::mat3 normalToWorld = glm::inverseTranspose(glm::mat3(item.toWorld));
    const std::span<const MeshVertex> corners = item.surface.mesh->Vertices();
    // Starts afresh for each surface: a mesh that appears twice needs its corners twice, as
    // transform and paint may differ.
    placeOf.assign(corners.size(), kUnplaced);
    const auto place = [&](std::uint32_t corner) {
      // A corner shared by triangles is stored once: a quad with indices 0 1 2 0 2 3 adds four
      // vertices, not six.
      if (placeOf[corner] == kUnplaced) {
        const MeshVertex& vertex = corners[corner];
        placeOf[corner] = static_cast<std::uint32_t>(vertices.size());
        vertices.push_back({.position = Vector3(item.toWorld * Vector4(vertex.position, 1)),
                            .normal = normalToWorld * vertex.normal,
                            .uv = vertex.uv * Vector2(paint.tilingAndShift) +
                                  Vector2(paint.tilingAndShift.z, paint.tilingAndShift.w),
                            .color = paint.color,
                            .shine = paint.shine});
      }
      return placeOf[corner];
    };
    // Seen from the same side once the mirror is undone.
    const bool mirrored = IsMirrored(item.toWorld);
    const Mesh::Triangles& triangles = item.surface.mesh->Submeshes()[item.surface.submesh];
    for (std::size_t corner = 0; corner < triangles.size(); corner += 3) {
      indices.push_back(place(triangles[corner]));
      // For a mirrored surface, 4 5 6 becomes 4 6 5.
      indices.push_back(place(triangles[corner + (mirrored ? 2 : 1)]));
      indices.push_back(place(triangles[corner + (mirrored ? 1 : 2)]));
    }
  }
  if (!merged.geometry) {
    merged.geometry.emplace(sizeof(MergedVertex),
                            std::initializer_list<Geometry::Attribute>{{3, offsetof(MergedVertex, position)},
                                                                       {3, offsetof(MergedVertex, normal)},
                                                                       {2, offsetof(MergedVertex, uv)},
                                                                       {4, offsetof(MergedVertex, color)},
                                                                       {4, offsetof(MergedVertex, shine)}});
  }
  merged.geometry->Upload(std::as_bytes(std::span(vertices)), indices, Geometry::Usage::Kept);
  merged.indexCount = indices.size();
}

// Runs once after a picture's last camera. Clearing `drawnThisPicture` frees the merged draws for
// the next picture; one left undrawn goes in its 61st idle picture.
void MeshPass::EndPicture() {
  meshes.EndPicture();
  std::erase_if(merged, [](Merged& draw) {
    draw.idlePictures = std::exchange(draw.drawnThisPicture, false) ? 0 : draw.idlePictures + 1;
    return draw.idlePictures > kMaxIdlePictures;
  });
}

// Compiles a variant the first time its features are asked for and finds it in the map afterwards.
// `{:d}` writes a bool as 0 or 1, which `#if` can evaluate.
const Program& MeshPass::programFor(Features features) {
  if (const auto found = programs.find(features); found != programs.end()) return found->second;
  const std::string definitions = fmt::format(
      "#define LIGHTS {}\n#define TEXTURED {:d}\n#define GLOSSY {:d}\n#define VERTEX_LIT {:d}\n{}",
      features.lights, features.textured, features.glossy, features.vertexLit, kLighting);
  return programs.try_emplace(features, kVertexShader, kFragmentShader, definitions).first->second;
}

}  // namespace runtime::gl
