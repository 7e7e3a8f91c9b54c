#pragma once

#include <array>
#include <vector>

#include "runtime/maths/color.h"
#include "runtime/maths/geometry.h"
#include "runtime/maths/vector.h"

namespace runtime {

class Texture;

struct DrawVertex {
  /// Pixels from the bottom left of the screen (or of a canvas that stands in the world).
  Vector2 position{};
  /// As `Texture` counts them: v = 0 is the top row.
  Vector2 uv{};
  /// Straight alpha; multiplies the texture.
  Color color{};
  /// Where this corner lies relative to the centre of the quad's `RoundedBox`, in pixels along its axes.
  Vector2 boxPoint{};
};

/// The outline that a quad is cut to. With `d` the signed distance of a pixel from it (negative inside), the
/// pixel's coverage falls smoothly from 1 at `d = -softness / 2` to 0 at `d = softness / 2`, and where
/// `d > -borderWidth` the border's colour takes the place of the fill. All lengths are pixels.
struct RoundedBox {
  Vector2 halfSize{};
  float radius = 0;
  /// 1 gives an anti-aliased edge, more a soft shadow. 0 means that the quad is not cut at all.
  float softness = 0;
  float borderWidth = 0;
  Color borderColor{};
};

/// The one primitive of the user interface: a glyph, a picture, a panel or a shadow.
struct DrawQuad {
  /// Bottom left, top left, top right, bottom right; drawn as triangles 0-1-2 and 0-2-3, from either side.
  std::array<DrawVertex, 4> vertices{};
  /// None for plain colour. Valid until the scene next changes.
  const Texture* texture = nullptr;
  RoundedBox box{};
  /// Nothing is drawn outside this rectangle, in pixels. Quads wholly outside it are never listed.
  Rect clip{};
};

/// What a canvas hands to the renderer, back to front. Keep one and clear it, so that its memory is reused.
struct DrawList {
  std::vector<DrawQuad> quads;
};

}  // namespace runtime
