#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace runtime {

/// An sRGB colour with straight (not premultiplied) alpha, laid out as the bytes R, G, B, A.
struct Pixel {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  bool operator==(const Pixel&) const = default;
};

/// A picture in main memory. Row 0 is the top one, and has the texture coordinate v = 0.
/// The renderer keeps a copy per `Id()` and refreshes it when `Revision()` moves.
class Texture {
 public:
  static constexpr int kMaxSide = 8192;

  struct RowRange {
    int first = 0;
    int count = 0;
  };

  /// Throws unless both sides are between 1 and `kMaxSide`.
  Texture(int width, int height, Pixel fill = {});
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  int Width() const { return width; }
  int Height() const { return height; }
  std::span<const Pixel> Pixels() const { return {pixels.get(), offsetOfRow(height)}; }
  std::span<const Pixel> Row(int y) const;
  /// Positions outside the picture read its nearest edge.
  Pixel At(int x, int y) const;

  /// Counts as a change of that row.
  std::span<Pixel> EditRow(int y);
  /// Replaces pixels with those of `source`, whose top left corner goes to (x, y). Clips.
  void Paste(const Texture& source, int x, int y);
  /// Lays `color` over one pixel. Does nothing outside the picture.
  void Blend(int x, int y, Pixel color);

  /// Never reused, unlike the address.
  std::uint64_t Id() const { return id; }
  /// Starts at 1, so 0 can stand for "never uploaded".
  std::uint64_t Revision() const { return revision; }
  RowRange RowsChangedSince(std::uint64_t seenRevision) const;

 private:
  std::size_t offsetOfRow(int y) const;

  int width;
  int height;
  std::uint64_t id;
  std::uint64_t revision = 1;
  struct Release {
    void operator()(Pixel* memory) const;
  };

  /// Clear pixels come from zeroed memory, which the system hands out only as it is written: the unused
  /// rows of a large picture, such as a page of the atlas, then cost nothing.
  std::unique_ptr<Pixel[], Release> pixels;
  std::vector<std::uint64_t> rowRevisions;
};

/// `over` laid on `under`, as `Texture::Blend` lays it.
Pixel Over(Pixel under, Pixel over);

using TexturePtr = std::shared_ptr<Texture>;

/// A smoothly resampled copy.
TexturePtr ScaleImage(const Texture& source, int width, int height);

}  // namespace runtime
