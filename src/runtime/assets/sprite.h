#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/assets/texture.h"
#include "runtime/core/task.h"

namespace runtime {

/// A rectangle of a texture, in pixels from its top left corner.
struct TextureRegion {
  TexturePtr texture;
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  static TextureRegion Whole(TexturePtr texture);

  /// Texture coordinates of a point given as fractions of the region, from its left and from its top.
  float U(float fromLeft) const;
  float V(float fromTop) const;
};

/// The margins of a sprite that keep their size when it is drawn sliced, in the sprite's units.
struct SpriteBorder {
  float left = 0;
  float bottom = 0;
  float right = 0;
  float top = 0;
};

class Sprite;
using SpritePtr = std::shared_ptr<Sprite>;

/// A named picture for the interface: either fixed pixels, or art that is painted on demand at the
/// density at which it is shown.
class Sprite {
 public:
  /// Paints the art onto a new texture of exactly this many pixels.
  using Painter = std::function<TexturePtr(int width, int height)>;

  /// One unit of the sprite is one pixel of the region.
  Sprite(std::string name, TextureRegion region, SpriteBorder border = {});
  Sprite(std::string name, TexturePtr texture, SpriteBorder border = {});
  Sprite(std::string name, float width, float height, Painter painter, SpriteBorder border = {});

  /// Plain white. It shares its texture with glyphs and small art, so it never breaks a batch.
  static SpritePtr White();

  const std::string& Name() const { return name; }
  float Width() const { return width; }
  float Height() const { return height; }
  const SpriteBorder& Border() const { return border; }

  /// Pixels that look sharp when one unit of the sprite covers `pixelsPerUnit` screen pixels.
  /// The region's texture is never null.
  TextureRegion Region(float pixelsPerUnit) const;
  /// Begins to paint the art on another thread for a picture that is soon shown at this density, unless
  /// pixels that would serve it are painted or being painted. `Region` takes them, waiting if it must.
  void PaintAhead(float pixelsPerUnit) const;
  /// The picture alone on a texture of the given size, for meshes and for drawing onto.
  TexturePtr ToTexture(int pixelWidth, int pixelHeight) const;
  /// Opacity from 0 to 1 at a point given as fractions of the sprite, from its bottom left corner.
  float AlphaAt(float fromLeft, float fromBottom) const;

 private:
  struct Raster {
    float scale;
    TextureRegion region;
  };

  struct Ahead {
    float scale;
    Task<TexturePtr> picture;
  };

  float scaleFor(float pixelsPerUnit) const;
  const TextureRegion& keep(Raster raster) const;
  TextureRegion paint(float scale) const;

  std::string name;
  float width;
  float height;
  SpriteBorder border;
  Painter painter;
  mutable std::vector<Raster> rasters;
  mutable std::vector<Ahead> aheads;
};

}  // namespace runtime
