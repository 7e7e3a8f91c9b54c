/*
 * Keeps a picture as one block of four-byte pixels, row after row, and records which rows have
 * changed. Writes go through EditRow, which stamps the row with a new revision; Paste, Blend and
 * ScaleImage rely on it for that. RowsChangedSince compares the stamps with a revision that the
 * caller has seen. ScaleImage works out the filter weights once per axis, then lets Resample
 * combine a column list and a row list for a pixel of the result.
 */
#include "runtime/assets/texture.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>

#include "runtime/core/exceptions.h"

namespace runtime {
namespace {

int CheckedSide(int side) {
  if (side < 1 || side > Texture::kMaxSide) {
    throw ArgumentException("A texture's sides must be between 1 and 8192 pixels.");
  }
  return side;
}

Pixel* Allocate(std::size_t count, Pixel fill) {
  // The pixels live in raw memory that is filled without constructors and freed without
  // destructors, which only a trivial type allows.
  static_assert(std::is_trivially_copyable_v<Pixel> && sizeof(Pixel) == 4);
  const bool isClear = fill == Pixel{};
  auto* memory =
      static_cast<Pixel*>(isClear ? std::calloc(count, sizeof(Pixel)) : std::malloc(count * sizeof(Pixel)));
  if (memory == nullptr) throw std::bad_alloc();
  if (!isClear) {
    std::fill_n(memory, count, fill);
  }
  return memory;
}

std::uint64_t NextId() {
  static std::atomic<std::uint64_t> last = 0;
  return ++last;
}

struct Tap {
  int index;
  float weight;
};

/// For each pixel along one axis of the result, the source pixels under a tent filter.
std::vector<std::vector<Tap>> TapsFor(int from, int to) {
  const float step = static_cast<float>(from) / static_cast<float>(to);
  // Shrinking widens the tent to cover the source pixels that merge into one; enlarging keeps it
  // at 1, which blends two neighbours.
  const float reach = std::max(step, 1.0F);
  std::vector<std::vector<Tap>> result(to);
  for (int target = 0; target < to; ++target) {
    // Pixel centres lie at halves. From 4 to 2 pixels, step and reach are 2 and target 0 has its
    // centre at 0.5, so indices -1 to 2 weigh 0.25, 0.75, 0.75 and 0.25.
    const float centre = (static_cast<float>(target) + 0.5F) * step - 0.5F;
    for (int index = static_cast<int>(std::ceil(centre - reach)); static_cast<float>(index) < centre + reach;
         ++index) {
      const float weight = 1 - std::abs(static_cast<float>(index) - centre) / reach;
      if (weight > 0) {
        // An index beyond the edge counts for the edge pixel, which may then appear in the list
        // more than once.
        result[target].push_back({std::clamp(index, 0, from - 1), weight});
      }
    }
  }
  return result;
}

/// Colours count by their opacity, so that those of clear pixels do not bleed into the edges.
Pixel Resample(const Texture& source, const std::vector<Tap>& columns, const std::vector<Tap>& rows) {
  float red = 0;
  float green = 0;
  float blue = 0;
  float opacity = 0;
  float area = 0;
  for (const Tap& row : rows) {
    const Pixel* line = source.Row(row.index).data();
    for (const Tap& column : columns) {
      const Pixel pixel = line[column.index];
      const float weight = row.weight * column.weight;
      const float share = weight * static_cast<float>(pixel.a);
      red += share * static_cast<float>(pixel.r);
      green += share * static_cast<float>(pixel.g);
      blue += share * static_cast<float>(pixel.b);
      opacity += share;
      area += weight;
    }
  }
  // Without opacity there is no colour to average, and the division below would be 0 by 0.
  if (opacity == 0) return {};
  const auto toByte = [](float value) { return static_cast<std::uint8_t>(std::lround(value)); };
  // The weights need not add up to 1, hence the division by area. Opaque red and a clear pixel in
  // equal parts give red 255 with alpha 128, not a darker red.
  return {toByte(red / opacity), toByte(green / opacity), toByte(blue / opacity), toByte(opacity / area)};
}

}  // namespace

// The sides are checked before the allocation because they are declared ahead of the pixels. Rows
// start at revision 1, so a caller that has seen 0 gets the whole picture.
Texture::Texture(int width, int height, Pixel fill)
    : width(CheckedSide(width)),
      height(CheckedSide(height)),
      id(NextId()),
      pixels(Allocate(offsetOfRow(height), fill)),
      rowRevisions(height, revision) {}

void Texture::Release::operator()(Pixel* memory) const { std::free(memory); }

std::span<const Pixel> Texture::Row(int y) const {
  return Pixels().subspan(offsetOfRow(std::clamp(y, 0, height - 1)), width);
}

Pixel Texture::At(int x, int y) const { return Row(y)[std::clamp(x, 0, width - 1)]; }

std::span<Pixel> Texture::EditRow(int y) {
  // Unlike Row, this does not clamp: a row outside the picture throws here.
  rowRevisions.at(y) = ++revision;
  return std::span(pixels.get() + offsetOfRow(y), width);
}

void Texture::Paste(const Texture& source, int x, int y) {
  const int left = std::max(x, 0);
  const int right = std::min(x + source.width, width);
  if (left >= right) return;

  for (int row = std::max(y, 0); row < std::min(y + source.height, height); ++row) {
    // With x = -3, a source 10 wide and a picture 8 wide, columns 0 to 6 receive source columns 3
    // to 9.
    std::ranges::copy(source.Row(row - y).subspan(left - x, right - left), EditRow(row).begin() + left);
  }
}

void Texture::Blend(int x, int y, Pixel color) {
  // Returning before EditRow keeps the revision still when nothing would change.
  if (x < 0 || y < 0 || x >= width || y >= height || color.a == 0) return;
  Pixel& under = EditRow(y)[x];
  under = Over(under, color);
}

Pixel Over(Pixel under, Pixel over) {
  if (over.a == 0) return under;
  // The weights are alphas scaled by 255, so total is at most 65025 and the products fit an int.
  // White with alpha 128 over opaque black gives 32640 of 65025, hence grey 128 with alpha 255.
  const int overWeight = over.a * 255;
  const int underWeight = under.a * (255 - over.a);
  const int total = overWeight + underWeight;
  const auto mix = [&](int above, int below) {
    return static_cast<std::uint8_t>((above * overWeight + below * underWeight + total / 2) / total);
  };
  return {mix(over.r, under.r), mix(over.g, under.g), mix(over.b, under.b),
          static_cast<std::uint8_t>((total + 127) / 255)};
}

// Trims unchanged rows from both ends only. If rows 2 and 7 changed, the range is 2 with a count
// of 6, including the unchanged rows between; with no change the count is 0.
Texture::RowRange Texture::RowsChangedSince(std::uint64_t seenRevision) const {
  int first = 0;
  int end = height;
  while (first < end && rowRevisions[first] <= seenRevision) {
    ++first;
  }
  while (end > first && rowRevisions[end - 1] <= seenRevision) {
    --end;
  }
  return {first, end - first};
}

std::size_t Texture::offsetOfRow(int y) const { return static_cast<std::size_t>(y) * width; }

TexturePtr ScaleImage(const Texture& source, int width, int height) {
  auto result = std::make_shared<Texture>(width, height);
  // A plain copy also keeps the colours of clear pixels, which Resample would turn to zero.
  if (width == source.Width() && height == source.Height()) {
    result->Paste(source, 0, 0);
    return result;
  }

  const auto columns = TapsFor(source.Width(), width);
  const auto rows = TapsFor(source.Height(), height);
  for (int y = 0; y < height; ++y) {
    const auto line = result->EditRow(y);
    for (int x = 0; x < width; ++x) {
      line[x] = Resample(source, columns[x], rows[y]);
    }
  }
  return result;
}

}  // namespace runtime
