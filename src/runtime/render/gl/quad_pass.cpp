/*
 * Gathers quads into batches and draws them in order with blending. Both entry points empty the
 * shared batcher, refill it and go through the same drawing step, so no quads carry over between
 * calls. That step uploads the corners of all batches at once, then picks one of four variants of
 * a single shader pair for each batch.
 */
#include "runtime/render/gl/quad_pass.h"

#include <GLES3/gl3.h>
#include <glm/gtc/type_ptr.hpp>

namespace runtime::gl {

namespace {

// Flat outputs come from one corner of a triangle, so the corners of a quad must agree on them.
constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 cornerUv;
layout(location = 2) in vec4 cornerColor;
layout(location = 3) in vec2 cornerBoxPoint;
layout(location = 4) in vec4 cornerBox;
layout(location = 5) in vec2 cornerStyle;
layout(location = 6) in vec4 cornerBorderColor;
uniform mat4 toClip;
out vec2 uv;
out vec4 color;
out vec2 boxPoint;
flat out vec4 box;
flat out vec2 style;
flat out vec4 borderColor;

void main() {
  uv = cornerUv;
  color = cornerColor;
  boxPoint = cornerBoxPoint;
  box = cornerBox;
  style = cornerStyle;
  borderColor = cornerBorderColor;
  gl_Position = toClip * vec4(position, 1.0);
}
)";

// `outside` is the signed distance to a box with half size box.xy and corner radius box.z, below 0
// within. For box (50, 20, 8) and point (50, 0), beyondCore is (8, -12) and outside is 8 + 0 - 8 =
// 0: the edge, where coverage is half. A style.x of 0 turns the border off, and a style.y of 0
// leaves the texture out.
constexpr std::string_view kFragmentShader = R"(
in vec2 uv;
in vec4 color;
in vec2 boxPoint;
flat in vec4 box;
flat in vec2 style;
flat in vec4 borderColor;
uniform lowp sampler2D picture;
out vec4 result;

void main() {
  result = color;
#ifdef TEXTURED
  result *= mix(vec4(1.0), texture(picture, uv), style.y);
#endif
#ifdef SHAPED
  vec2 beyondCore = abs(boxPoint) - box.xy + box.z;
  float outside = length(max(beyondCore, 0.0)) + min(max(beyondCore.x, beyondCore.y), 0.0) - box.z;
  float inBorder = clamp((outside + style.x) * box.w + 0.5, 0.0, 1.0) * sign(style.x);
  float coverage = smoothstep(0.0, 1.0, 0.5 - outside * box.w);
  result = mix(result, borderColor, inBorder) * coverage;
#endif
}
)";

}  // namespace

QuadPass::QuadPass()
    : geometry(sizeof(BatchVertex), {{3, offsetof(BatchVertex, position)},
                                     {2, offsetof(BatchVertex, uv)},
                                     {4, offsetof(BatchVertex, color)},
                                     {2, offsetof(BatchVertex, boxPoint)},
                                     {4, offsetof(BatchVertex, box)},
                                     {2, offsetof(BatchVertex, style)},
                                     {4, offsetof(BatchVertex, borderColor)}}) {}

int QuadPass::Draw(std::span<const DrawQuad> quads, const Matrix4& toClip, TextureCache& textures) {
  batcher.Clear();
  batcher.Add(quads);
  return drawBatches(toClip, textures);
}

int QuadPass::DrawSheets(std::span<const WorldItem> sheets, std::span<const DrawQuad> quads,
                         const Matrix4& worldToClip, TextureCache& textures) {
  batcher.Clear();
  for (const WorldItem& sheet : sheets) {
    // Not cleared between sheets, so that neighbours can share a batch. Each sheet's range must
    // lie within `quads`.
    batcher.Add(quads.subspan(sheet.firstQuad, sheet.quadCount), sheet.toWorld);
  }
  return drawBatches(worldToClip, textures);
}

int QuadPass::drawBatches(const Matrix4& toClip, TextureCache& textures) {
  if (batcher.Batches().empty()) return 0;
  geometry.Upload(std::as_bytes(batcher.Vertices()), batcher.Indices(), Geometry::Usage::DrawnOnce);

  glEnable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  // Depth writes are off so that a quad does not hide what is blended behind it later.
  glDepthMask(GL_FALSE);
  for (const Batch& batch : batcher.Batches()) {
    const Program& program = programFor(batch);
    program.Use();
    glUniformMatrix4fv(program.Uniform("toClip"), 1, GL_FALSE, glm::value_ptr(toClip));
    if (batch.texture) {
      textures.Bind(*batch.texture, batch.reduced ? Sampling::Reduced : Sampling::Direct);
    }
    geometry.Draw(batch.firstIndex, batch.indexCount);
  }
  return static_cast<int>(batcher.Batches().size());
}

const Program& QuadPass::programFor(const Batch& batch) {
  const bool isTextured = batch.texture != nullptr;
  // A reference to the member, so that the program made below is kept for later batches.
  std::optional<Program>& program =
      batch.plain ? (isTextured ? picture : plain) : (isTextured ? textured : shaped);
  if (!program) {
    const std::string definitions =
        std::string(batch.plain ? "" : "#define SHAPED\n") + (isTextured ? "#define TEXTURED\n" : "");
    program.emplace(kVertexShader, kFragmentShader, definitions);
  }
  return *program;
}

}  // namespace runtime::gl
