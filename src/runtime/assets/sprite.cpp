/*
 * Serves a sprite's pixels at the density asked for. Fixed sprites hold one raster at scale 1 and
 * return it unchanged; painted ones keep a few rasters at different scales in the shared atlas.
 * Region reuses a raster that fits, else takes one begun by PaintAhead, else paints on the spot.
 * Both methods clamp the density with scaleFor and compare with Serves, so that they agree on what
 * fits. The const methods change these caches.
 */
#include "runtime/assets/sprite.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "runtime/assets/atlas.h"
#include "runtime/assets/image_codec.h"
#include "runtime/core/statics.h"

namespace runtime {
namespace {

/// Art painted for one density serves down to this fraction of it, so that zooming repaints only in steps.
constexpr float kLeastReusedFraction = 0.7F;
/// Art that has just outgrown its pixels is probably still growing.
constexpr float kGrowthHeadroom = 1.25F;
constexpr float kScaleTolerance = 0.98F;
constexpr float kLargestPaintedSide = 4096;
constexpr std::size_t kMostRasters = 4;

// At least one pixel, so that tiny art never asks for an empty texture.
int PixelsFor(float units, float scale) { return std::max(1, static_cast<int>(std::lround(units * scale))); }

/// Whether pixels painted at `painted` serve a picture that needs `wanted`.
bool Serves(float painted, float wanted) {
  // For a wanted scale of 1, pixels painted at 0.98 up to about 1.42 serve. Below that they would
  // look blurred, and above it they are needlessly large.
  return painted >= wanted * kScaleTolerance && painted * kLeastReusedFraction <= wanted;
}

struct WhiteSprite {
  SpritePtr sprite = std::make_shared<Sprite>("White", 4, 4, [](int width, int height) {
    return std::make_shared<Texture>(width, height, Pixel{255, 255, 255, 255});
  });
};

}  // namespace

TextureRegion TextureRegion::Whole(TexturePtr texture) {
  // The size is read before the pointer is moved away in the return statement.
  const int width = texture->Width();
  const int height = texture->Height();
  return {std::move(texture), 0, 0, width, height};
}

float TextureRegion::U(float fromLeft) const {
  return (static_cast<float>(x) + fromLeft * static_cast<float>(width)) /
         static_cast<float>(texture->Width());
}

float TextureRegion::V(float fromTop) const {
  return (static_cast<float>(y) + fromTop * static_cast<float>(height)) /
         static_cast<float>(texture->Height());
}

// The single raster has no painter behind it that could replace it, so Region returns it before
// any code that drops rasters.
Sprite::Sprite(std::string name, TextureRegion region, SpriteBorder border)
    : name(std::move(name)),
      width(static_cast<float>(region.width)),
      height(static_cast<float>(region.height)),
      border(border),
      rasters{{1, std::move(region)}} {}

Sprite::Sprite(std::string name, TexturePtr texture, SpriteBorder border)
    : Sprite(std::move(name), TextureRegion::Whole(std::move(texture)), border) {}

Sprite::Sprite(std::string name, float width, float height, Painter painter, SpriteBorder border)
    : name(std::move(name)), width(width), height(height), border(border), painter(std::move(painter)) {}

SpritePtr Sprite::White() { return Static<WhiteSprite>().sprite; }

TextureRegion Sprite::Region(float pixelsPerUnit) const {
  if (!painter) return rasters.front().region;

  float scale = scaleFor(pixelsPerUnit);
  // Regions the atlas calls stale must go before the search, or one of them could be returned.
  std::erase_if(rasters, [](const Raster& raster) { return Atlas::Shared().IsStale(raster.region); });
  for (const Raster& raster : rasters) {
    if (Serves(raster.scale, scale)) return raster.region;
  }
  if (const auto found =
          std::ranges::find_if(aheads, [&](const Ahead& ahead) { return Serves(ahead.scale, scale); });
      found != aheads.end()) {
    // Copied out first, because erasing invalidates the iterator. If the background painting
    // failed, its entry is gone by then and the art is painted below instead.
    const Ahead ahead = *found;
    aheads.erase(found);
    ahead.picture.Wait();
    if (ahead.picture.Status() == TaskStatus::Succeeded) {
      return keep({ahead.scale, Atlas::Shared().Add(ahead.picture.Result())});
    }
  }

  // The last raster is the newest. If it has scale 1 and 1.1 is wanted, it no longer serves, so
  // the art is painted at 1.25, which then lasts until about 1.27. A jump to 1.25 or beyond is
  // painted exactly as asked.
  if (!rasters.empty() && scale > rasters.back().scale && scale < rasters.back().scale * kGrowthHeadroom) {
    scale = rasters.back().scale * kGrowthHeadroom;
  }
  return keep({scale, paint(scale)});
}

void Sprite::PaintAhead(float pixelsPerUnit) const {
  if (!painter) return;
  const float scale = scaleFor(pixelsPerUnit);
  const auto serves = [&](const auto& painted) { return Serves(painted.scale, scale); };
  if (std::ranges::any_of(rasters, serves) || std::ranges::any_of(aheads, serves)) return;
  // The task gets its own copy of the painter and finished sizes, so it does not touch the sprite,
  // which may be gone before it runs. The painter must therefore be able to run off the calling
  // thread. Adding the result to the atlas is left to Region.
  aheads.push_back(
      {scale, RunInBackground([painter = painter, width = PixelsFor(width, scale),
                               height = PixelsFor(height, scale)] { return painter(width, height); })});
}

TexturePtr Sprite::ToTexture(int pixelWidth, int pixelHeight) const {
  if (painter) return painter(pixelWidth, pixelHeight);

  const TextureRegion& region = rasters.front().region;
  Texture cut(region.width, region.height);
  // The negative offset brings the region's corner to the origin: a region at (10, 20) is pasted
  // at (-10, -20).
  cut.Paste(*region.texture, -region.x, -region.y);
  return ScaleImage(cut, pixelWidth, pixelHeight);
}

float Sprite::AlphaAt(float fromLeft, float fromBottom) const {
  // Any raster will do, since the point is given in fractions. Art not painted yet is painted at
  // one pixel per unit.
  const TextureRegion region = rasters.empty() ? Region(1) : rasters.back().region;
  const auto pixelAt = [](float fraction, int side) {
    // The clamp keeps the far edge inside: on a side of 4 pixels, fraction 1 gives 4, which
    // becomes 3.
    return std::clamp(static_cast<int>(fraction * static_cast<float>(side)), 0, side - 1);
  };
  const Pixel pixel = region.texture->At(region.x + pixelAt(fromLeft, region.width),
                                         region.y + pixelAt(1 - fromBottom, region.height));
  return static_cast<float>(pixel.a) / 255;
}

// Keeps the longer side between 1 and kLargestPaintedSide pixels. For a sprite of 100 by 50 units,
// the scale stays from 0.01 to 40.96. The floor of 1 on the side avoids dividing by zero.
float Sprite::scaleFor(float pixelsPerUnit) const {
  const float longSide = std::max({width, height, 1.0F});
  return std::min(std::max(1 / longSide, pixelsPerUnit), kLargestPaintedSide / longSide);
}

const TextureRegion& Sprite::keep(Raster raster) const {
  if (rasters.size() == kMostRasters) {
    // The front is the raster painted longest ago. The returned reference holds only until the
    // list changes again, so Region copies it out.
    rasters.erase(rasters.begin());
  }
  return rasters.emplace_back(std::move(raster)).region;
}

TextureRegion Sprite::paint(float scale) const {
  return Atlas::Shared().Add(painter(PixelsFor(width, scale), PixelsFor(height, scale)));
}

}  // namespace runtime
